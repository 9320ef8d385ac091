/*
 * Holds the gauges with their labels, the mini-map's parts, and the last drawn values that let
 * UpdateMe and GenMap skip work already done.
 */
#pragma once

#include <optional>

#include "core/GlobalEnum.h"
#include "core/loop/CorutineManager.h"
#include "ui/menu/UI_ManagerCore.h"
#include "ui/widget/GlidingGauge.h"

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
    struct Gauge : GlidingGauge {
        Ref<Label> text;
    };

    void CycleMap();
    void INITMapCore();
    void GenMap();
    void UpdateMe_Map(Vec2 player);

    Gauge hp, sp, exp;
    int currentFrameCount = 0;
    // Here and in shownLevel, -1 stands for nothing drawn yet.
    int lastMId = -1;
    int shownLevel = -1;

    Ref<Image> map;
    Ref<Box> map_frame, maprect, player_img;
    std::optional<MAPENUM> lastMap;
    // A copy of the saved choice, refreshed by INITMapCore.
    MAP_STATUS mapStatus = MAP_STATUS::HIDE;
};

}  // namespace gf
