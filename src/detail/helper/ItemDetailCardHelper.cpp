/*
 * Shows a card in the detail window and carries out equipping and rank-up. The first rows and the
 * selected tab are chosen by the same test, so a card with an active skill starts on that skill
 * and one without it on the passive. The short overrides near the end give ItemDetailGearHelper
 * the card's own reads, writes and next form, so that shared steps need not know which kind of
 * gear they handle. After a rank-up the window is loaded again by the card's id.
 */
#include "detail/helper/ItemDetailCardHelper.h"

#include "core/ExClass.h"
#include "data/player/DbHelperPlayer.h"
#include "engine/base/Format.h"
#include "inventory/InventoryDataUI.h"
#include "presentation/sound/Sound.h"
#include "rules/upgrade/CardMenuHelper.h"
#include "ui/button/ButtonGroup.h"
#include "ui/overlay/GlobalMenuManager.h"

namespace gf {
namespace {

constexpr float kRowsHeight = 150;

// A card may lack one of the two skills; its line then shows a dash.
std::string NameOrDash(const ModelBase* skill) { return skill ? skill->name() : "-"; }

}  // namespace

Routine ItemDetailCardHelper::InitTopContent(Ref<Object>, Record record) {
    const SkillData& card = *record->cardData;
    ShowGrade(card);
    return ShowTop(
        record, Tagged(card.cardData->name(), EnumName(card.cardData->Type())),
        Format("Active : {0}\nPassive : {1}", NameOrDash(card.activeSkill.get()), NameOrDash(card.passiveSkill.get())));
}

void ItemDetailCardHelper::InitMainContent(Ref<Object>, Record record) {
    SetContentHeight(kRowsHeight);
    Start(record->cardData->IsActiveSkill() ? InitCardActive() : InitCardPassive());
}

void ItemDetailCardHelper::InitDetailTopBtn(Ref<Object>, Record record) {
    const Ref<Object> tabs = ClearTabs();
    const auto addTab = [&](MTEXT_NUM name, Action show, bool exists, bool isFirst) {
        const std::string label = ExClass::Text(name);
        CommonMenuHelper::InitCommonBtn(tabs, label, Keeping(std::move(show)), std::nullopt, exists, label, isFirst);
    };
    // A missing skill still gets its tab, but an inactive one. The passive tab is selected only
    // when there is no active skill, so exactly one tab starts selected.
    const bool hasActive = record->cardData->IsActiveSkill(), hasPassive = record->cardData->passiveSkill != nullptr;
    addTab(MTEXT_NUM::UI_Activeskill, [this] { Start(InitCardActive()); }, hasActive, hasActive);
    addTab(MTEXT_NUM::UI_Passiveskill, [this] { Start(InitCardPassive()); }, hasPassive, !hasActive);
    tabs->Add<ButtonGroup>();
}

Routine ItemDetailCardHelper::InitCardActive() {
    return ShowRows(CardMenuHelper::GetCardTextActive(*_invData->cardData));
}

Routine ItemDetailCardHelper::InitCardPassive() {
    return ShowRows(CardMenuHelper::GetCardTextPassive(_invData->cardData, /*isBigTitle=*/false));
}

Routine ItemDetailCardHelper::DoEquip(Record record, Ref<Object>) {
    // Passes the opposite of the present state, so the same action equips the card and takes it
    // off.
    DbHelperPlayer::Instance()->EquipCard(record->inventoryId, !record->IsEquip());
    co_await AnnounceEquip(record, CardMenuHelper::GetCardName(*record->cardData));
    GlobalMenuManager::Instance()->HideLockMsg();
}

Routine ItemDetailCardHelper::DoRankupCard(int baseId, int materailId, Action callback) {
    // Read before the write, because the announcement is given the next form as seen from the card
    // before its rank-up.
    const auto before = Read(baseId);
    if (!before || !DbHelperPlayer::Instance()->CardRankup(baseId, materailId)) co_return;
    co_await AnnounceRankUp(before->GetReborn(), baseId);
    ReloadAllData(false);
    co_await ReloadWindowById(baseId);
    ReloadAllData(false);
    ExClass::Call(callback);
}

std::shared_ptr<IUpgradeData> ItemDetailCardHelper::Read(int id) const {
    return DbHelperPlayer::Instance()->GetSkillDataByTPlayerCardtId(id);
}

bool ItemDetailCardHelper::RaiseLevel(int id) const { return DbHelperPlayer::Instance()->CardLevelUp(id); }
bool ItemDetailCardHelper::Delete(int id) const { return DbHelperPlayer::Instance()->DeleteCard(id); }
int ItemDetailCardHelper::Grant(int masterId) const { return DbHelperPlayer::Instance()->GetCard(masterId, false); }

std::shared_ptr<MItem> ItemDetailCardHelper::LevelUpItemOf(const InventoryDataUI& record) const {
    return record.cardData->cardData->GetUpgradeItem();
}

ItemDetailGearHelper::NextForm ItemDetailCardHelper::DrawNextForm(const InventoryDataUI& record) const {
    const auto next = record.cardData->cardData->GetRebornTo();
    // Id 0 stands for no next form.
    return {next, next ? next->id : 0};
}

void ItemDetailCardHelper::OnEvolved() const { Sound::Instance()->PlaySe(SE_UI::ui_evo); }

}  // namespace gf
