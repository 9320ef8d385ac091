#pragma once

#include <optional>

#include "core/GlobalEnum.h"
#include "core/loop/CorutineManager.h"
#include "ui/menu/UI_ManagerCore.h"

namespace gf {

class Box;
class Image;
class Label;

/// The main character's HP, SP and experience gauges, and the mini-map.
class UI_StatusMenu : public Updated<UI_ManagerCore> {
public:
    void UpdateMe() override;

protected:
    void InitParts() override;
    Routine InitFn() override;

private:
    struct Gauge {
        Ref<Label> text;
        Ref<Image> bar;
        /// What it was last sent toward. These two make a full gauge.
        int val = -1, maxval = -1;
        RoutineHandle co;

        float Ratio() const { return maxval == 0 ? 0 : static_cast<float>(val) / static_cast<float>(maxval); }
    };

    /// Starts a glide when the numbers have changed, and says so.
    bool CalGauge(Gauge& gauge, int val, int maxval);
    void CycleMap();
    void INITMapCore();
    void GenMap();
    void UpdateMe_Map(Vec2 player);

    Gauge hp, sp, exp;
    int currentFrameCount = 0;
    int lastMId = -1;

    Ref<Image> map;
    Ref<Box> map_frame, maprect, player_img;
    std::optional<MAPENUM> lastMap;
    MAP_STATUS mapStatus = MAP_STATUS::HIDE;
};

}  // namespace gf
