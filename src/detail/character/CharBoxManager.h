#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/ObjectPart.h"
#include "data/Records.h"

namespace gf {

class DropArea;
class Image;
class InventoryDataUI;
class Label;
class PlayingData;

/// One character with its picture, rank and skills; the main character with its gauges, or with the party's slots.
/// It draws itself once, when it starts, so other data takes a new component.
class CharBoxManager : public Component {
public:
    using Record = std::shared_ptr<InventoryDataUI>;

    bool ShowPet() const { return SubInvenToryData.has_value(); }
    bool showHpSp() const;

    Record invenToryData;
    /// The pets. Without a list the box has no slots.
    std::optional<Rows<InventoryDataUI>> SubInvenToryData;
    /// The picture opens the detail window.
    bool clickAble = false;
    /// Shown while a pet is dragged. Without it pets cannot be dragged.
    Ref<Object> content_drop;
    /// The gauges have been filled.
    bool IsReady = false;

protected:
    void OnStart() override { StartRoutine(Begin()); }

private:
    void OnUpdate() override { UpdateHpSp(); }

    template <class T>
    Ref<T> Part(std::string_view key) const {
        return object().Get<ObjectPart>()->Get<T>(key);
    }
    Ref<Object> Part(std::string_view key) const { return object().Get<ObjectPart>()->Get(key); }
    /// One of the parts that have parts of their own: a gauge or a slot.
    ObjectPart& Group(std::string_view key) const { return *Part<ObjectPart>(key); }

    Routine Begin();
    Routine InitUi();
    void ShowProfile();
    void UpdateHpSp();
    void InitGuage();
    void FillGauge(std::string_view key, float fill, std::string text) const;

    Routine ShowPets();
    Routine ShowFriends();
    void MakeDraggable(Ref<ObjectPart> slot, Record pet);
    bool IsDropProcessing() const;
    Routine CloseDropAll();

    Ref<PlayingData> pdata;
    float refTime = -10;
    std::vector<Ref<DropArea>> dropList;
};

}  // namespace gf
