/*
 * Plays the opening of a pack and then lays out the prizes. InitFn loads the records, picks the
 * rank to show first and arms the buttons, or goes straight to the result when ForceSkip is set
 * and the record was found. Each accepted tap runs TapStep, which may raise the shown rank and
 * flashes the frames and gauges. The skip button and the countdown both lead to EndProcess, whose
 * last TapStep reaches maxRank and ends in ShowResult. The opener must set the target, the ids and
 * ForceSkip before opening, because InitFn reads them.
 */
#include "features/item/UI_OpenItem.h"

#include <algorithm>

#include "core/ExClass.h"
#include "core/pool/ObjectPool.h"
#include "core/pool/PoolBase.h"
#include "detail/ItemDetailManager.h"
#include "engine/base/Format.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/layout/GridLayout.h"
#include "engine/draw/ParticleEmitter.h"
#include "engine/object/Clock.h"
#include "inventory/InventoryDataConnector.h"
#include "inventory/icon/AllIcon.h"
#include "presentation/animation/ObjectAnimation.h"
#include "presentation/animation/SpriteSheetGroupPlayer.h"
#include "presentation/sound/Sound.h"
#include "presentation/sprite/SpriteStore.h"
#include "ui/button/CommonButton.h"

namespace gf {
namespace {

constexpr float kTappingSeconds = 3.9f;
constexpr int ShowMaxOnStartPercent = 5, NeverChangeUntilEndPercent = 5;
// The first is the chance of a rise at an ordinary tap. The second replaces it in the closing
// step, which must not depend on luck.
constexpr int kRisePercent = 30, kCertainPercent = 101;
constexpr int kMostColumns = 4;
constexpr float kLonePrizeScale = 2.2f;

/// By TARGET.
constexpr struct {
    INVENTORY_TYPE list;
    // A member pointer, called on the one SpriteStore in ShowPack. The table is indexed by the
    // numeric value of currentTarget, so its rows must keep the order of the enum.
    SpritePtr (SpriteStore::*pack)(int rank, bool smallSprite);
} kTargets[] = {
    {INVENTORY_TYPE::CHARACTER, &SpriteStore::GetGachaEggSprite},
    {INVENTORY_TYPE::EQUIPMENT, &SpriteStore::GetGachaBoxSprite},
    {INVENTORY_TYPE::CARD, &SpriteStore::GetGachaCardSprite},
};

}  // namespace

void UI_OpenItem::InitParts() {
    minAliveTime = 0;
    main_btn = Part<CommonButton>("main_btn");
    skip_btn = Part<CommonButton>("skip_btn");
    result_ok = Part<CommonButton>("result_ok");
    // Ranks and part names count from 1 and the arrays from 0, so "frame3" sits at index 2.
    for (int rank = 1; rank <= kTopRank; ++rank) {
        FrameList[rank - 1] = Part<ObjectAnimation>(Format("frame{0}", rank));
        GaugeList[rank - 1] = Part<ObjectAnimation>(Format("gauge{0}", rank));
    }
    jumpGroup = Part<ObjectAnimation>("jump_group");
    mainImgAni = Part<ObjectAnimation>("main_img");
    ResultGroup = Part<SpriteSheetGroupPlayer>("result_content");
    item_box = Part("item_box");
    main_img = Part<Image>("main_img");
    explode_eff = Part("explode_eff");
}

Routine UI_OpenItem::InitFn() {
    // The object is pooled and still holds the state of its last opening, so the flags, the timer
    // and the chance are set afresh.
    isStart = isEnd = false;
    TimeOut = kTappingSeconds;
    lvUpPercent = kRisePercent;
    // OK gets its action at the end of ShowResult, so pressing it earlier cannot close the reveal.
    result_ok->ResetAction();
    main_img->SetEnabled(false);  // It still has the last opening's pack.
    co_await LoadRecords();
    // The clamp keeps the rank usable as an array index. Without a record it is 1.
    maxRank = data ? std::clamp(data->rarity, 1, kTopRank) : 1;
    if (data && ForceSkip) {
        ShowStartingRank(maxRank);
        co_await ShowResult();
        co_return;
    }

    ShowMaxOnStart = ExClass::CheckPercent(ShowMaxOnStartPercent);
    NeverChangeUntilEnd = ExClass::CheckPercent(NeverChangeUntilEndPercent);
    // The order of the tests matters: if both chances came up, starting at the real rank wins.
    ShowStartingRank(ShowMaxOnStart ? maxRank : NeverChangeUntilEnd ? 1 : ExClass::RandomMeFrom0(maxRank, 1));
    // Wired only now, because a tap relies on maxRank and on the starting rank. EndProcess
    // disabled both buttons in the last opening, hence the enabling below.
    main_btn->pointerUpAction = [this] { Touch(false); };
    skip_btn->pointerUpAction = [this] { EndProcess(); };
    for (const auto& button : {main_btn, skip_btn}) button->SetEnabled(true);
}

// Fetches the whole list for the target and keeps only the wanted rows. allData therefore follows
// the order of the fetched list, not that of toshowTpIdList.
Routine UI_OpenItem::LoadRecords() {
    const auto keepPrizes = [this](Rows<InventoryDataUI> records) {
        data = nullptr;
        allData.clear();
        for (const auto& record : records) {
            if (record->inventoryId == toshowTpId) data = record;
            if (std::ranges::count(toshowTpIdList, record->inventoryId) > 0) allData.push_back(record);
        }
    };
    co_await InventoryDataConnector::GetInventoryData(kTargets[static_cast<int>(currentTarget)].list, keepPrizes);
}

// One frame is lit, but the gauges fill up to the rank: for 3, frame 3 and gauges 1 to 3. Both
// buffers take the same rank, so a first flash without a rise sees no change.
void UI_OpenItem::ShowStartingRank(int shown) {
    currentShowingRank = shown;
    currentShowingRankBuffer.fill(shown);
    ShowPack();
    mainImgAni->On_();
    for (int rank = 1; rank <= kTopRank; ++rank) {
        rank == shown ? FrameList[rank - 1]->On_() : FrameList[rank - 1]->Off_();
        rank <= shown ? GaugeList[rank - 1]->On_() : GaugeList[rank - 1]->Off_();
    }
}

void UI_OpenItem::ShowPack() {
    SpriteStore& sprites = *SpriteStore::Instance();
    main_img->sprite = (sprites.*kTargets[static_cast<int>(currentTarget)].pack)(currentShowingRank, false);
    main_img->SetEnabled(data != nullptr);
}

// The countdown waits for isStart, which the first TapStep sets, so an untouched pack stays open.
void UI_OpenItem::OnUpdate() {
    if (!isStart || isEnd) return;
    TimeOut -= Clock::Delta();
    if (TimeOut >= 0) return;
    TimeOut = 0;
    EndProcess();
}

void UI_OpenItem::Touch(bool endProcess) {
    if (!tap_) tap_ = StartRoutine(TapStep(endProcess));
}

void UI_OpenItem::EndProcess() {
    for (const auto& button : {main_btn, skip_btn}) button->SetEnabled(false);
    // A button and the timer can both get here, and only the first call goes on.
    if (std::exchange(isEnd, true)) return;
    // Touch does nothing while a tap is running, so that tap is stopped first or the closing step
    // would be lost.
    tap_.Stop();
    Touch(true);
}

Routine UI_OpenItem::TapStep(bool endProcess) {
    isStart = true;
    // The closing step lifts the hold and the odds, so a pack still below maxRank rises now.
    if (endProcess) {
        lvUpPercent = kCertainPercent;
        NeverChangeUntilEnd = false;
    }
    if (!IsMaxRank() && !NeverChangeUntilEnd && ExClass::CheckPercent(lvUpPercent)) Rise(endProcess);
    // Stopped before the new ones start, so that two flashes never drive the same animations. The
    // step waits for the jump alone, and the flashes run on beside it.
    frameFlash_.Stop();
    gaugeFlash_.Stop();
    frameFlash_ = StartRoutine(Flash(FrameList, 0));
    gaugeFlash_ = StartRoutine(Flash(GaugeList, 1));
    co_await jumpGroup->On();
    if (endProcess) co_await ShowResult();
}

// With rank 2 shown and maxRank 5, a tap moves to 3 and fills gauges 1 and 2, while the closing
// step moves to 5 and fills gauges 1 to 4. The gauge of the new rank is left to Flash. Callers
// check IsMaxRank first, so the step by one cannot pass maxRank.
void UI_OpenItem::Rise(bool toTheTop) {
    currentShowingRank = toTheTop ? maxRank : currentShowingRank + 1;
    for (int rank = 1; rank < currentShowingRank; ++rank) GaugeList[rank - 1]->On_();
    Sound::Instance()->PlaySe(SE_UI::ui_alert);
    ShowPack();
    mainImgAni->Play();
    for (const auto& emitter : explode_eff->GetAllInChildren<ParticleEmitter>()) emitter->Play();
}

// Frames and gauges each have their own buffer slot, since the exchange in one flash would hide
// the change from the other. After a rise from 2 to 3, the animation of rank 3 plays. Without a
// rise at 3, that of rank 4 goes on and off again.
Routine UI_OpenItem::Flash(RankAnimations animations, int bufferIndex) {
    const int shown = currentShowingRank;
    const int before = std::exchange(currentShowingRankBuffer[bufferIndex], shown);
    // The last flash may have been stopped half way.
    animations[before - 1]->On_();
    // Index `shown` belongs to the next rank up, which does not exist at the top rank.
    if (shown < kTopRank) animations[shown]->Off_();

    if (shown != before) {
        co_await animations[shown - 1]->On();
    } else if (shown < kTopRank) {
        co_await animations[shown]->On();  // A glimpse of the next rank.
        co_await animations[shown]->Off();
    }
}

Routine UI_OpenItem::ShowResult() {
    Sound::Instance()->PlaySe(SE_UI::ui_alert2);
    ResultGroup->object().SetActive(true);
    for (const auto& record : allData) AddIcon(record);
    // At least one column even without prizes, and at most four: 3 prizes give 3 columns, 10 give
    // 4.
    Part<GridLayout>("result_icons")->columns = std::clamp(static_cast<int>(allData.size()), 1, kMostColumns);
    Part("result_icons")->SetLocalScale(Vec3(allData.size() == 1 ? kLonePrizeScale : 1));
    Part<Label>("result_name")->SetText(data ? data->GetName() : "");
    Part<Image>("result_stars")->sprite = SpriteStore::Instance()->GetUiSprite(Format("{0}star", maxRank));
    co_await ResultGroup->On();
    item_box->SetActive(false);
    // Set only after the result animation has finished, so the menu cannot be closed from here
    // halfway through it.
    result_ok->pointerUpAction = [this] { Close(); };
}

void UI_OpenItem::AddIcon(const std::shared_ptr<InventoryDataUI>& record) {
    const Ref<Object> cell = ObjectPool::Instance()->GetNormal(PoolEnum::selectitemNew);
    cell->SetParent(Part("result_icons"), Keep::LocalPlacement);
    ExClass::Parts(cell)->Get<AllIcon>("allicon")->ShowAfterStart(record);
    // The handler holds the record by shared pointer, so the details can be opened for as long as
    // the handler exists.
    cell->Get<CommonButton>()->pointerUpAction = [this, record] {
        StartRoutine(ItemDetailManager::Instance()->ShowDetailIE(record, /*ViewOnly=*/true));
    };
}

// Waits a frame before the object goes back to the pool, where a later opening can pick it up.
Routine UI_OpenItem::DeactiveProcess() {
    co_await NextFrame();
    object().Get<PoolBase>()->Release();
}

}  // namespace gf
