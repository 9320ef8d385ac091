/*
 * Runs the boss menu, from the list that the web service sends to the warp into battle. InitFnCore
 * fills a pooled page and sets up a tab for the bosses whose monster is known, and closes the menu
 * when there is none. The buttons of a page hold on to its boss's row, so that joining, ranking
 * and chat still have it after the loop has moved on. Joining leaves the boss and a fresh damage
 * count in the menu's fields, and EndFn reads isFromRetry to decide whether the game scene is
 * loaded anew.
 */
#include "features/boss/UI_BossMenu.h"

#include <algorithm>
#include <functional>

#include "combat/monster/MonsterGenerateManager.h"
#include "core/DefineUI.h"
#include "core/ExClass.h"
#include "core/pool/ObjectPool.h"
#include "core/startup/ChangeSceneManager.h"
#include "data/gift/DbHelperGift.h"
#include "data/master/DbHelperMaster.h"
#include "data/master/MMonster.h"
#include "data/player/DbHelperPlayer.h"
#include "data/sheets/MDailyBosses.h"
#include "engine/base/Format.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/text/RichText.h"
#include "features/boss/BossCard.h"
#include "features/item/UseItemManager.h"
#include "online/web/WebApiManager.h"
#include "presentation/animation/ObjectAnimation.h"
#include "presentation/animation/SpriteSheetGroupPlayer.h"
#include "presentation/sprite/SpriteStore.h"
#include "rules/CharacterParameter.h"
#include "rules/GameParameterHelper.h"
#include "rules/PlayingData.h"
#include "ui/button/CommonButton.h"
#include "ui/hud/SubMenuManager.h"
#include "ui/overlay/GlobalMenuManager.h"

namespace gf {
namespace {

constexpr float kProgressAsked = 0.1f;
constexpr int kTagSlots = 3;
// The order matters: the first kTagSlots that fit are shown. A monster tagged animal, ghost, human
// and undead shows the first three, and undead is left out.
constexpr TAG kShownTags[] = {TAG::animal, TAG::devil, TAG::elf,   TAG::ghost, TAG::god,
                              TAG::human,  TAG::man,   TAG::woman, TAG::undead};
constexpr const char* kNobody = "-";
constexpr auto kOneBlowEnds = static_cast<MTEXT_NUM>(3408);

void ShowTags(ObjectPart& page, const MMonster& monster) {
    std::vector<TAG> tags;
    std::ranges::copy_if(kShownTags, std::back_inserter(tags), [&](TAG tag) { return monster.IsTag(tag); });
    for (int slot = 1; slot <= kTagSlots; ++slot) {
        const Ref<Image> icon = page.Get<Image>(Format("type{0}_img", slot));
        icon->object().SetActive(slot <= std::ssize(tags));
        // With two tags, slot 3 is hidden and left here, before tags[2] would be read past the
        // end.
        if (slot > std::ssize(tags)) continue;
        // The enumerator's name is both the text shown and part of the icon's key, so renaming a
        // TAG changes which icon is asked for.
        const std::string name = EnumName(tags[slot - 1]);
        icon->sprite = SpriteStore::Instance()->GetInGameIcon("t_" + name);
        page.Get<Label>(Format("type{0}_text", slot))->SetText(name);
    }
}

/// The boss's stat block as its battle builds it, for as long as `read` takes.
void ReadBossStats(const MDailyBosses& boss, const std::function<void(CharacterParameter&)>& read) {
    // The stats live on an object made for this one call and destroyed at its end, so `read` must
    // take out what it needs and keep no reference to them.
    const Ref<Object> scratch = Object::Create("boss_stats");
    CharacterParameter& stats = *scratch->Add<CharacterParameter>();
    MonsterGenerateManager::initBossParameter(stats, boss);
    read(stats);
    scratch->Destroy();
}

bool Casts(const CharacterParameter& stats) { return stats.charType == CHARACTER_TYPE::INT; }

// The same test picks the formula here and the MATK or ATK caption in ShowStats, so that the
// number and its name agree.
float Power(CharacterParameter& stats) {
    return Casts(stats) ? GameParameterHelper::GetMagicDamage(&stats) : GameParameterHelper::GetDamage(&stats);
}

void ShowStats(ObjectPart& page, const MDailyBosses& boss) {
    ReadBossStats(boss, [&page](CharacterParameter& stats) {
        // The numbers in the braces pick arguments, not positions: {4}, the caption, comes last in
        // the call but first in the text.
        page.Get<Label>("status1_text")
            ->SetText(Format("{4} {0:0}\n  STR {1}\n  AGI {2}\n  DEX {3}", Power(stats), stats.Str, stats.Agi,
                             stats.Dex, Casts(stats) ? "MATK" : "ATK"));
        page.Get<Label>("status2_text")
            ->SetText(Format("DEF {3}\n  INT {0}\n  VIT {1}\n  LUK {2}", stats.Int, stats.Vit, stats.Luk, stats.def));
    });
}

/// The question to join, with a word of warning to one whom a single blow of the boss can fell.
std::string JoinQuestion(const MDailyBosses& boss) {
    std::string question = ExClass::Text(MTEXT_NUM::UI_ALERT_MSG_Doyouwanttojoinnthebossbattle);
    const Ref<PlayingData> playing = PlayingData::Instance();
    if (!playing) return question;
    float power = 0;
    ReadBossStats(boss, [&power](CharacterParameter& stats) { power = Power(stats); });
    // Measured against full health, not what is left of it, and a tie counts: with a maximum of
    // 500, a power of 500 adds the warning and 499 does not.
    if (power >= static_cast<float>(playing->CurrentPlayerMAXHP))
        question += "\n\n" +
                    Format(ExClass::Text(kOneBlowEnds), ToText(power, "N0"), ToText(playing->CurrentPlayerMAXHP, "N0"));
    return question;
}

}  // namespace

void UI_BossMenu::InitMyLocalPart() {
    rankingGroup = Part<SpriteSheetGroupPlayer>("ranking_group");
    for (const char* key : {"ranking_close_btn", "ranking_close_bg"}) {
        OnClick(key, [this] { StartRoutine(CloseRanking()); });
    }
}

Routine UI_BossMenu::InitFn() {
    // Awaited first, so that the lock message is up before the base class begins its work.
    co_await GlobalMenuManager::Instance()->ShowLockMsgIE();
    co_await UI_SwapMenuCore::InitFn();
    GlobalMenuManager::Instance()->HideLockMsg();
}

Routine UI_BossMenu::InitFnCore() {
    GlobalMenuManager::Instance()->SetLockLoadPercent(kProgressAsked);
    // Emptied before asking: when the answer holds no list, the callback changes nothing, and the
    // last visit's bosses must not be shown again.
    dailyBossList.clear();
    co_await WebApiManager::Instance()->GetDailyBossBuffer([this](std::optional<Rows<MDailyBosses>> bosses) {
        if (bosses) dailyBossList = std::move(*bosses);
    });

    for (const std::shared_ptr<MDailyBosses>& boss : dailyBossList) {
        const auto monster = DbHelperMaster::Instance()->GetMMonsterById(boss->useMonsterId);
        // maxIndex counts filled pages, not rows. A boss that is passed over leaves no gap: the
        // next one takes the same content and tab.
        if (maxIndex >= kTabs || !monster) continue;
        const Ref<ObjectPart> page = ObjectPool::Instance()->GetNormal<ObjectPart>(PoolEnum::boss_content);
        page->object().SetParent(a_content[maxIndex]->object(), Keep::LocalPlacement);
        co_await FillPage(page, boss, monster);
        TabButton(tabbtn[maxIndex], maxIndex);
        ++maxIndex;
    }
    // Without a page there is nothing to show, whether no list came, it was empty or no monster in
    // it was known.
    if (maxIndex > 0) co_return;
    GlobalMenuManager::Instance()->HideLockMsg();
    CloseWhenAble();
}

Routine UI_BossMenu::FillPage(Ref<ObjectPart> page, std::shared_ptr<MDailyBosses> boss,
                              std::shared_ptr<MMonster> monster) {
    co_await BossCard::Fill(page, boss, monster);

    const int64_t hp = boss->GetHP(boss->currentLv);
    const int64_t left = hp - boss->currentDamage;
    const std::pair<const char*, std::string> labels[] = {
        {"name_text", monster->name()},
        {"date_text", boss->GetTimeLeftText()},
        {"lv_text", Format("Lv.{0}", boss->currentLv)},
        {"challanger_text", Format(ExClass::Text(MTEXT_NUM::UI_BOSS_Challengers0), boss->countUser)},
        {"hp_text", DefineUI::LeftHPSPTextCal(left)},
    };
    for (const auto& [key, text] : labels) page->Get<Label>(key)->SetText(text);
    // Both are cast before dividing, as whole numbers would give 0 for anything short of full.
    // With 1000 health and 250 damage, 750 is left and the gauge stands at 0.75.
    page->Get<Image>("hp_gauge")->fill = static_cast<float>(left) / static_cast<float>(hp);
    page->Get<Image>("element_img")->sprite = SpriteStore::Instance()->GetElementIconSprite(monster->Element());
    ShowTags(*page, *monster);
    ShowStats(*page, *boss);

    page->Get<CommonButton>("battle_btn")->pointerUpAction = [this, boss] { AskToJoin(boss); };
    page->Get<CommonButton>("ranking_btn")->pointerUpAction = [this, boss] {
        StartRoutine(ShowRanking(boss->rankingList));
    };
    page->Get<CommonButton>("chat_btn")->pointerUpAction = [boss, monster] {
        // The name may hold line breaks for the page's layout; the chat gets it on one line.
        SubMenuManager::Instance()->ShowChat(CHAT_TYPE::BOSS, boss->bossId, ReplaceAll(monster->name(), "\n", ""));
    };
}

void UI_BossMenu::AskToJoin(std::shared_ptr<MDailyBosses> boss) {
    // The warp comes last, so that the fields are set by the time it begins. The action captures
    // `this` and runs only after the player's answer, hence WhileAlive around it.
    const auto join = [this, boss] {
        isFromRetry = false;
        bossData = boss;
        totalDmg = 0;
        IsBattlingBoss = true;
        UseItemManager::Instance()->WarpToAny(MAPENUM::BOSS_001, "main");
    };
    GlobalMenuManager::Instance()->ShowAlert(JoinQuestion(*boss), "", nullptr, WhileAlive(join), [] {});
}

Routine UI_BossMenu::EndFn() {
    co_await UI_SwapMenuCore::EndFn();
    // The exchange clears the flag as it reads it, so one retry loads the scene once.
    if (std::exchange(isFromRetry, false)) ChangeSceneManager::Instance()->LoadScene(SCENE::GameScene);
}

Routine UI_BossMenu::ShowRanking(std::shared_ptr<TDailyBossRankingsList> ranking) {
    ExClass::On(rankingGroup);
    if (const auto user = DbHelperPlayer::Instance()->GetCurrentUserData()) {
        // A boss without a ranking counts as an empty one, which leaves a dash in every name and
        // damage.
        FillRanking(ranking ? *ranking : TDailyBossRankingsList(), user->userId);
    }
    co_await rankingGroup->On();
}

Routine UI_BossMenu::CloseRanking() {
    // The reverse of ShowRanking: the group is switched off only after its closing animation has
    // been awaited, or that would not be seen.
    co_await rankingGroup->Off();
    ExClass::Off(rankingGroup);
}

void UI_BossMenu::FillRanking(const TDailyBossRankingsList& ranking, const std::string& ownId) {
    // Both lists outlive the call, so dashes first wipe out what another boss's ranking left
    // there.
    nameList.fill(kNobody);
    dmgList.fill(kNobody);
    const std::vector<TDailyBossRankings>& rows = ranking.arrObject;
    for (int place = 0; place < std::ssize(rows); ++place) {
        const TDailyBossRankings& row = rows[place];
        const std::string sum = ToText(row.SumDamage(), "N0");
        // A sum of 0 earns no line: its place keeps the dashes.
        if (place < kPlaces && row.SumDamage() != 0) {
            // Players choose their names, and markup in one would otherwise be read as formatting.
            nameList[place] = EscapeRichText(row.userName);
            dmgList[place] = sum;
        }
        // The last damage entry is for the "YOU" line. It comes from the row with the player's id
        // or from the one just after the listed places; if both occur, the later row stands.
        if (place == kPlaces || row.userId == ownId) dmgList.back() = sum;
    }

    const auto showLine = [this](const std::string& key, const std::string& name, const std::string& damage) {
        const Ref<ObjectPart> line = Part<ObjectPart>(key);
        line->Get<Label>("name")->SetText(name);
        line->Get<Label>("dmg")->SetText(damage);
        return line;
    };
    // The rows carry the boss's id, so an empty ranking has none; -1 makes GemText skip the lookup
    // and show the amounts.
    const int bossId = rows.empty() ? -1 : rows.front().bossId;
    for (int place = 0; place < kPlaces; ++place) {
        // Places count from 0 here and from 1 on the screen: place 0 fills "r1" and reads "1. -"
        // when nobody holds it.
        const auto line =
            showLine(Format("r{0}", place + 1), Format("{0}. {1}", place + 1, nameList[place]), dmgList[place]);
        line->Get<Label>("gem")->SetText(GemText(bossId, place));
    }
    showLine("ryou", "YOU", dmgList.back());
}

std::string UI_BossMenu::GemText(int bossId, int rank) {
    // An empty bonus list counts as already obtained. `rank` starts at 0 and also indexes
    // getGList, so it must stay below that table's size.
    const bool obtained = bossId > 0 && DbHelperGift::Instance()->GetRankingBonus(bossId, rank).empty();
    return obtained ? ExClass::Text(MTEXT_NUM::UI_COMMON_Get) : ToText(WebApiManager::getGList[rank]);
}

}  // namespace gf
