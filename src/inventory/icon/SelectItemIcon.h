#pragma once

#include <memory>

#include "engine/object/Object.h"

namespace gf {

class Image;
class InventoryDataUI;
class Label;

/// A record's icon made of named parts, with its equipped mark. Usable once its object has been active.
class SelectItemIcon : public Component {
public:
    void SetToshowData(std::shared_ptr<InventoryDataUI> e) { Init(std::move(e)); }
    void Init(std::shared_ptr<InventoryDataUI> e);

protected:
    void OnCreate() override;

private:
    Routine LoadPictures(std::shared_ptr<InventoryDataUI> e);

    Ref<Image> item_frame, item_img, item2_img, element_img;
    Ref<Object> item_eye_img, clover_group, itemcount_group, equipping_img;
    Ref<Label> clover_text, itemcount_text;
    RoutineHandle loading_;
};

}  // namespace gf
