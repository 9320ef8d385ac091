#pragma once

#include <array>
#include <vector>

#include "data/Records.h"
#include "data/master/RankTable.h"
#include "ui/menu/UI_ManagerCore.h"

namespace gf {

class Image;
class InventoryDataUI;
class ObjectAnimation;

/// Reveals what an egg, a box or a gacha has already granted: a pack whose rank may rise at each tap, then the prizes.
class UI_OpenItem : public UI_ManagerCore {
public:
    enum class TARGET { MONSTER, EQUIP, CARD };

    /// Ignored while the last tap is still playing.
    void Touch(bool endProcess);
    /// Jumps to the real rank, and shows the prizes.
    void EndProcess();
    bool IsMaxRank() const { return currentShowingRank == maxRank; }

    // Set by the opener. The ids are those of owned rows.
    TARGET currentTarget = TARGET::MONSTER;
    int toshowTpId = 0;
    std::vector<int> toshowTpIdList;
    /// Straight to the prizes.
    bool ForceSkip = false;

    int currentShowingRank = 1;
    /// The real one.
    int maxRank = 1;

protected:
    void InitParts() override;
    Routine InitFn() override;
    Routine DeactiveProcess() override;

private:
    using RankAnimations = RankTable<Ref<ObjectAnimation>>;

    void OnUpdate() override;

    Routine LoadRecords();
    void ShowStartingRank(int rank);
    void ShowPack();
    Routine TapStep(bool endProcess);
    void Rise(bool toTheTop);
    Routine Flash(RankAnimations animations, int bufferIndex);
    Routine ShowResult();
    void AddIcon(const std::shared_ptr<InventoryDataUI>& record);

    /// The rank that the frames, and that the gauges, last flashed for.
    std::array<int, 2> currentShowingRankBuffer{};
    /// Counts down from the first tap.
    float TimeOut = 0;
    bool isStart = false, isEnd = false;
    bool ShowMaxOnStart = false, NeverChangeUntilEnd = false;
    int lvUpPercent = 0;

    Ref<CommonButton> main_btn, skip_btn, result_ok;
    RankAnimations FrameList, GaugeList;
    Ref<ObjectAnimation> jumpGroup, mainImgAni;
    Ref<SpriteSheetGroupPlayer> ResultGroup;
    Ref<Object> item_box, explode_eff;
    Ref<Image> main_img;

    RoutineHandle tap_, frameFlash_, gaugeFlash_;
    std::shared_ptr<InventoryDataUI> data;
    Rows<InventoryDataUI> allData;
};

}  // namespace gf
