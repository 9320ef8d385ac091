#pragma once

#include <memory>

#include "engine/object/Object.h"

namespace gf {

class Image;
class InventoryDataUI;

/// The picture that follows the finger while a record is dragged.
class DragObject : public Component {
public:
    void SetDragObject(std::shared_ptr<InventoryDataUI> data);

private:
    Routine SetDragObject_(std::shared_ptr<InventoryDataUI> data);

    Ref<Image> Item() const;
    /// A card's monster.
    Ref<Image> Item2() const;
    Ref<Image> Eye() const;

    RoutineHandle filling_;
};

}  // namespace gf
