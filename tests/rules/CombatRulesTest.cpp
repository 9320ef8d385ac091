/*
 * Checks the arithmetic of a hit and what follows from it: damage, dodges, kills, experience and
 * recovery. Duel sets up two plain fighters and feeds chosen numbers to the random generator, so
 * that each step of CalDamage gives a figure that can be worked out by hand. The later tests use
 * the hero in the yard and let time pass, because damage and experience are collected first and
 * applied later. CombatRules switches off the day's bonus events before each test, since they
 * would change the figures. Species, events, boosts and the attacker count are shared state, so
 * their order and their reset matter.
 */
#include <deque>

#include "combat/attack/AttackBase.h"
#include "core/Define.h"
#include "core/ObjectPart.h"
#include "data/gift/DbHelperGift.h"
#include "data/master/MMonster.h"
#include "data/master/MPassiveSkill.h"
#include "data/player/DbHelperPlayer.h"
#include "data/save/PlayingDataSave.h"
#include "data/sheets/CsvReaderHelper.h"
#include "data/sheets/MBonusExtras.h"
#include "engine/base/Random.h"
#include "engine/draw/SpriteRenderer.h"
#include "field/actor/Player.h"
#include "online/web/WebApiManager.h"
#include "presentation/overhead/DamageDisplayUi.h"
#include "presentation/overhead/ObjectInfo.h"
#include "rules/CharacterParameter.h"
#include "rules/GameParameterHelper.h"
#include "rules/GiftSys.h"
#include "rules/PlayingData.h"
#include "rules/bonus/EquipData.h"
#include "rules/bonus/EquipSkillData.h"
#include "rules/bonus/PartySkillData.h"
#include "rules/boost/Products.h"
#include "support/FieldTest.h"
#include "ui/menu/UIManager.h"

namespace gf {
namespace {

using enum CAL_DAMAGE_RESULT_TYPE;
using Status = ACTOR_STATUS;

/// An actor that does nothing by itself.
Ref<Actor> Dummy(BASE_TYPE type, int species, int level) {
    // The named parts are created before ObjectPart and Actor are added, so both find a complete
    // figure. The parent is a plain object without any controller.
    const Ref<Object> root = Object::Create("dummy");
    for (const char* part : {"char_parm", "char_group", "atk_manager", "sprite_root", "head_sp", "eye_sp", "hat_sp",
                             "body_sp", "l_hand_sp", "r_hand_sp", "tail_sp"}) {
        Object::Create(part, root)->Add<SpriteRenderer>();
    }
    root->Add<ObjectPart>();
    const auto actor = root->Add<Actor>();
    CharacterParameter& block = *actor->charparam();
    block.baseType = type;
    block.MMonster_id = species;
    block.lv = level;
    // Both the current and the highest health are 150, which the kill test relies on.
    block.hp = block.MasterMaxHp = 150;
    return actor;
}

/// Left as it is, a hit deals 100 with a hit of 365 against a flee of 100.
struct Duel {
    static constexpr int kHuman = 4, kDevilBeast = 7;

    /// Humans and devil beasts, as plain as a species can be.
    static void PlainSpecies() {
        // Clears the shared species rows in place and fills in only what a hit needs. Both ids
        // must exist in the table. Call this before the first Duel, so that nothing of the real
        // species enters the figures.
        for (const auto& [id, tags] : {std::pair{kHuman, "3"}, {kDevilBeast, "1,7"}}) {
            MMonster& species = *MMonster::Get(id) = {};
            species.id = id;
            species.tag = tags;
            species.baseAtkPercent = species.baseMatkPercent = 100;
        }
    }

    // The target is a devil beast, so the passives against animals and against devils both apply
    // to it. The attacker is a human of level 90, and its plain hit of 100 is its level plus 10.
    Ref<Actor> attacker = Dummy(BASE_TYPE::SUBPLAYER, kHuman, 90), target = Dummy(BASE_TYPE::MONSTER, kDevilBeast, 0);
    // These refer to the blocks of the two actors and so have to be declared after them.
    CharacterParameter &a = *attacker->charparam(), &t = *target->charparam();
    PartySkillData mine, theirs;
    ATTACK_TYPE type = ATTACK_TYPE::NORMAL;
    bool allowCri = true;

    // Clears the passives of both sides first, so that Give adds to nothing and is not wiped
    // later.
    Duel() {
        mine.ResetPassive();
        theirs.ResetPassive();
    }
    static void Give(PartySkillData& side, PASSIVE_TYPE passive, float value) {
        side.AllPassiveData->passiveSkill->SetValue(passive, value);
    }

    /// The draws are: critical, lucky dodge, dodge, then the share lost to flee if there is any, then double damage.
    /// Those that are not given come out highest.
    DamageResult Hit(std::deque<double> draws) {
        GameRandom().Rig([&draws](double low, double high) {
            // A range without width takes no number from the list, so the later draws stay in line
            // with their steps. High numbers mean failure for chances: with an empty list there is
            // no critical, no dodge and no double.
            if (draws.empty() || low == high) return high;
            const double draw = draws.front();
            draws.pop_front();
            return draw;
        });
        const DamageResult result = GameParameterHelper::CalDamage(*attacker, *target, type, {.partySkillData = &mine},
                                                                   {.partySkillData = &theirs}, allowCri);
        // The function above refers to the local list, so the generator must be released before
        // this returns.
        GameRandom().Rig({});
        return result;
    }
};

class CombatRules : public FieldTest {
protected:
    void SetUp() override {
        // The yard is entered first. The list of events is fetched only once, so that LiveEvents
        // can turn rows on again after it has turned them all off.
        EnterYard();
        // Whatever event runs on the day of the test would change the figures.
        events = CsvReaderHelper::Instance()->TodayAllBonusExtraList();
        // Two events are run at the same time in one of the cases below.
        ASSERT_GE(events.size(), 2u);
        LiveEvents({});
    }

    /// Runs an event all day for each damage factor, in percent, and no other event.
    void LiveEvents(const std::vector<int>& factors) {
        // The event at each position takes the factor at the same position, and the rest are
        // turned off. Factors beyond the number of events would be ignored.
        for (size_t i = 0; i < events.size(); ++i) {
            MBonusExtras& event = *events[i];
            event.active = i < factors.size();
            std::tie(event.dailyBonus, event.bonusFrom, event.bonusTo) = std::tuple(1, "0", "24");
            event.dmgExtra = i < factors.size() ? factors[i] : 0;
        }
        // The rows are changed in memory, and this makes the running bonuses follow them. It has
        // to come after the loop.
        WebApiManager::Instance()->ExtraBonusCheck();
    }
    Rows<MBonusExtras> events;

    static GameParameterHelper& Rules() { return *GameParameterHelper::Instance(); }
    static CharacterParameter& Block() { return *Hero().charparam(); }
    // Returns a copy, so a caller that waits for a change has to call it again.
    static TPlayerCharacter Stored() { return *Owned().GetCurrentPlayerData()->tPlayerCharacter; }
};

// Each case changes one thing about the plain duel and gives the draws, the kind of result and the
// power. A chance succeeds when the draw lies below it: with a dodge chance of 50, a draw of 49 is
// a miss and 50 is not.
TEST_F(CombatRules, EveryStepOfAHitCounts) {
    Duel::PlainSpecies();
    using enum PASSIVE_TYPE;
    // Defence takes its percentage first and VIT is subtracted after it: 100 becomes 50 and then
    // 40.
    const auto armour = [](Duel& d) { d.t.def = 50, d.t.Vit = 10; };
    const auto nimble = [](Duel& d) { d.t.Agi = 1360; };  // A dodge chance of 50.
    // The chance of 75 is held at 70, so a draw of 69 misses while 70 lands and goes on to lose a
    // share of 50.
    const auto blinded = [](Duel& d) { d.t.Agi = 900, d.attacker->AddStatus(Status::HITDOWN); };  // 75, not 27.
    // Fire against water halves the 100. On a broken guard that 50 stays whole, and otherwise
    // magic defence and INT bring it down to 37.
    const auto fireball = [](Duel& d) {
        d.type = ATTACK_TYPE::MAGIC_FIRE, d.t.elementType = ELEMENT_TYPE::WATER, d.t.Int = 20, d.t.def = 80;
    };
    const struct {
        const char* name;
        std::function<void(Duel&)> prepare;
        std::deque<double> draws;
        CAL_DAMAGE_RESULT_TYPE kind;
        float power;
    } cases[] = {
        {"plain", [](Duel&) {}, {0, 0, 0}, NORMAL, 100},
        {"a mage strikes with MATK",
         [](Duel& d) { d.a.charType = CHARACTER_TYPE::INT, d.a.Int = 100; },
         {},
         NORMAL,
         302},
        {"attack down", [](Duel& d) { d.attacker->AddStatus(Status::ATKDOWN); }, {}, NORMAL, 34},
        {"frenzy wins",
         [](Duel& d) { d.attacker->AddStatus(Status::ATKDOWN), d.attacker->AddStatus(Status::FRENZY); },
         {},
         NORMAL,
         201},
        {"boss", [](Duel& d) { d.a.isBoss = true; }, {}, NORMAL, 300},
        {"critical", [](Duel& d) { d.a.Luk = 1000; }, {14}, CRI, 3200},
        {"luck against luck", [](Duel& d) { d.a.Luk = 1000, d.t.Luk = 200; }, {14}, NORMAL, 100},
        {"no criticals", [](Duel& d) { d.a.Luk = 1000, d.allowCri = false; }, {0}, NORMAL, 100},
        {"lucky dodge", [](Duel& d) { d.t.Luk = 200; }, {100, 4}, LUCKY, 0},
        {"stunned", [](Duel& d) { d.t.Luk = d.t.Agi = 9000, d.target->AddMiniStun(); }, {100, 0, 0}, NORMAL, 100},
        {"dodged", nimble, {100, 100, 49}, MISS, 0},
        {"grazed", nimble, {100, 100, 50, 25}, NORMAL, 75},
        {"hit down", blinded, {100, 100, 69}, MISS, 0},
        {"the ceiling of a dodge", blinded, {100, 100, 70, 50}, NORMAL, 50},
        {"element",
         [](Duel& d) { d.a.elementType = ELEMENT_TYPE::FIRE, d.t.elementType = ELEMENT_TYPE::WIND; },
         {},
         NORMAL,
         200},
        {"defence, then VIT", armour, {}, NORMAL, 40},
        {"broken guard", [&](Duel& d) { armour(d), d.target->AddStatus(Status::GUARDBREAK); }, {}, NORMAL, 100},
        {"own broken guard", [&](Duel& d) { armour(d), d.attacker->AddStatus(Status::GUARDBREAK); }, {}, NORMAL, 40},
        {"absorbed", [](Duel& d) { d.t.Vit = 999; }, {}, NORMAL, 1},
        {"mobbed",
         [&](Duel& d) { armour(d), d.t.baseType = BASE_TYPE::PLAYER, Player::GettingAtkCount = 7; },
         {},
         NORMAL,
         60},
        {"races compound",
         [](Duel& d) {
             // The target is both animal and devil, so 1.5 times 2 gives 300. The elf bonus does
             // not concern it.
             d.Give(d.mine, animalAtkPercent, 50), d.Give(d.mine, devilAtkPercent, 100),
                 d.Give(d.mine, elfAtkPercent, 9);
         },
         {},
         NORMAL,
         300},
        {"the attacker's race",
         [](Duel& d) { d.Give(d.theirs, humanDefPercent, 20), d.Give(d.theirs, animalDefPercent, 50); },
         {},
         NORMAL,
         80},
        {"magic", fireball, {}, NORMAL, 37},
        {"magic on a broken guard",
         [&](Duel& d) { fireball(d), d.target->AddStatus(Status::GUARDBREAK); },
         {},
         NORMAL,
         50},
        {"heal", [](Duel& d) { d.type = ATTACK_TYPE::HEALHP, d.t.Int = 20; }, {}, NORMAL, 100},
        {"unconverted", [](Duel& d) { d.type = ATTACK_TYPE::PHYSICLE_WATER; }, {}, MISS, 0},
        {"cap", [](Duel& d) { d.a.lv = 2'000'000; }, {}, NORMAL, 999'999},
        {"lifted cap",
         [](Duel& d) { d.a.lv = 131'062, d.a.Luk = 1'000'000, ProductDmgLimit::Instance()->isActive = true; },
         {0},
         CRI,
         3'262'144},
        {"a live event", [this](Duel&) { LiveEvents({150}); }, {}, NORMAL, 150},
        {"live events add up", [this](Duel&) { LiveEvents({150, 120}); }, {}, NORMAL, 270},
        {"an event of other bonuses", [this](Duel&) { LiveEvents({0}); }, {}, NORMAL, 100},
        {"an event under the cap", [this](Duel& d) { d.a.lv = 2'000'000, LiveEvents({150}); }, {}, NORMAL, 999'999},
        {"advert", [](Duel&) { NonProductAtkPlus::Instance()->ActivateAfterAds(); }, {}, NORMAL, 200},
        {"an event beside the advert",
         [this](Duel&) { NonProductAtkPlus::Instance()->ActivateAfterAds(), LiveEvents({150}); },
         {},
         NORMAL,
         350},
        {"no event for monsters",
         [this](Duel& d) { d.a.baseType = BASE_TYPE::MONSTER, Player::GettingAtkCount = 8, LiveEvents({150}); },
         {},
         NORMAL,
         100},
        {"no advert for monsters",
         [](Duel& d) { d.a.baseType = BASE_TYPE::MONSTER, Player::GettingAtkCount = 8; },
         {},
         NORMAL,
         100},
    };
    // The order of the last cases matters. The advert's boost is not taken back after a case, so
    // it is still running for those that follow, and the final one about monsters depends on that.
    // A new case with a player's attacker belongs before the first advert. In the case with the
    // lifted cap, a critical is twice the hit plus three times LUK: 2 times 131072 plus 3 million
    // is 3262144.
    for (const auto& c : cases) {
        // A new pair for each case, so that statuses and values set by one do not reach the next.
        Duel duel;
        c.prepare(duel);
        const DamageResult result = duel.Hit(c.draws);
        EXPECT_EQ(result.type, c.kind) << c.name;
        EXPECT_EQ(result.power(), c.power) << c.name;
        // These live outside the duel and would otherwise carry over.
        Player::GettingAtkCount = 0;
        ProductDmgLimit::Instance()->isActive = false;
        LiveEvents({});
    }

    // Ends the advert's boost, which would double all the figures below.
    Saved().atkX2StartTick = 0;
    Duel duel;
    duel.attacker->_attackManager->doubleDamagePercent = 50;
    duel.Give(duel.theirs, reflectDamagePercent, 30);
    // Successes in a row build up: the first leaves 100, the second gives 200 and the third 400.
    // The draw of 50 fails against the chance of 50 and breaks the row, so the next success starts
    // at 100 again. The reflected power stays 30 even when the hit is 400.
    for (const auto& [draw, power] : {std::pair{0., 100}, {0, 200}, {0, 400}, {50, 100}, {0, 100}}) {
        const DamageResult result = duel.Hit({100, 100, 100, draw});
        EXPECT_EQ(result.power(), power);
        EXPECT_EQ(result.reflectPower, 30);
    }

    // A dodged swing still rolls for the double and shows it, but the next success starts again from nothing.
    const auto doubles = [] {
        // Numbers are pooled, so one that is not active must not be counted.
        return std::ranges::count_if(Object::FindComponents<DamageDisplayUi>(), [](const Ref<DamageDisplayUi>& shown) {
            return shown->object().IsActive() && shown->damage && shown->damage->IsDOUBLE();
        });
    };
    // The double is shown over the attacker's head, which needs this component.
    duel.attacker->object().Add<ObjectInfo>();
    duel.t.Agi = 1360;
    // The last hit left one success in the row. This swing is dodged by the third draw, yet its
    // roll is the second success and puts up a double.
    EXPECT_EQ(duel.Hit({100, 100, 0, 0, 0}).type, MISS);
    EXPECT_EQ(doubles(), 1);
    // The miss has ended the row, so this success counts as the first: the power is 100 and no
    // second double is shown.
    EXPECT_EQ(duel.Hit({100, 100, 100, 0, 0}).power(), 100);
    EXPECT_EQ(doubles(), 1);
}

// The main character strikes with what it wears and its own cards' passives besides, as its attack manager asks.
TEST_F(CombatRules, TheMainCharactersBlowAddsItsGearAndItsOwnPassives) {
    Duel::PlainSpecies();
    using enum PASSIVE_TYPE;
    // Each case starts from the same 100 as the pet in the duel and adds one thing to the gear or
    // to the hero's own passives. A weapon's 20 ATK, for example, makes 120.
    const struct {
        const char* name;
        std::function<void(EquipData&, MPassiveSkill&)> prepare;
        float power;
    } cases[] = {
        {"as the pet", [](EquipData&, MPassiveSkill&) {}, 100},
        {"a weapon's ATK", [](EquipData& worn, MPassiveSkill&) { worn.ATK = 20; }, 120},
        {"worn STR, and a blow is whole", [](EquipData& worn, MPassiveSkill&) { worn.STR = 8; }, 131},
        {"its own race passive", [](EquipData&, MPassiveSkill& own) { own.SetValue(devilAtkPercent, 50); }, 150},
        {"its own ATK passive", [](EquipData&, MPassiveSkill& own) { own.SetValue(atkPlus, 30); }, 130},
    };
    // This is the live hero, not a dummy, so each round must set back everything that an earlier
    // case or the hero's own gear might have left.
    Player& hero = Hero();
    CharacterParameter& block = Block();
    for (const auto& c : cases) {
        // The pet of the duel, in the main character's place.
        block.MMonster_id = Duel::kHuman, block.lv = 90, block.charType = CHARACTER_TYPE::STR;
        block.elementType = ELEMENT_TYPE::NOELEMENT, block.Str = block.Vit = block.Dex = 0;
        block.Agi = block.Int = block.Luk = 0;
        EquipData& worn = *hero.eqData;
        worn.ATK = worn.STR = worn.DEX = 0;
        hero.eqSkillData->ResetPassive();
        hero.partySkillData->ResetPassive();
        // Comes after the resets, which would otherwise wipe what the case has set.
        c.prepare(worn, *hero.eqSkillData->AllPassiveData->passiveSkill);
        Duel duel;
        // The highest draw each time rules out dodges and doubles, and criticals are switched off
        // in the call.
        GameRandom().Rig([](double, double high) { return high; });
        const DamageResult result = GameParameterHelper::CalDamage(
            hero, *duel.target, ATTACK_TYPE::NORMAL, hero.bonuses(), {.partySkillData = &duel.theirs}, false);
        GameRandom().Rig({});
        EXPECT_EQ(result.type, NORMAL) << c.name;
        EXPECT_EQ(result.power(), c.power) << c.name;
    }
}

TEST_F(CombatRules, HitsAreBatchedAndAKillPaysOnce) {
    const Ref<Actor> monster = Dummy(BASE_TYPE::MONSTER, 4, 2), gone = Dummy(BASE_TYPE::MONSTER, 4, 2);
    monster->charparam()->exp = 10;
    // A hit is still waiting for this monster when it is destroyed. Applying the batch later must
    // cope with a target that is gone.
    Rules().MinusHp(gone, 999);
    gone->object().DestroyNow();
    for (int hit = 0; hit < 10; ++hit) Rules().MinusHp(monster, 100);
    // Ten hits of 100 have been reported, but none has been taken off yet. They are applied
    // together within the next 0.6 seconds.
    EXPECT_EQ(monster->charparam()->hp, 150);
    Wait(0.6f);
    EXPECT_TRUE(monster->charparam()->IsDead());
    // The monster is already dead, and hitting it again must not pay a second time.
    Rules().MinusHp(monster, 100);
    Wait(2);
    // The monster's 10 experience and its level of 2 make 12, which is multiplied by 14 to give
    // 168.
    EXPECT_EQ(Stored().exp, (10 + 2) * 14);
    PlayUntil([&] { return !monster; });
}

TEST_F(CombatRules, ExperienceWaitsForMenusOutlastsAWarpAndGivesOneLevelABatch) {
    const int points = Stored().statusPoint;
    // Anything under the interface root counts as an open menu and holds back the experience.
    Object::Create("menu", UIManager::Instance()->uiRoot);
    Wait(1.2f);
    GiftSys::Instance()->AddGift("", "", GIFT_TYPE::EXP, 10);
    DbHelperGift::Instance()->TakeGift(Saved().currentGiftLevelId);
    Wait(3);
    EXPECT_EQ(Stored().exp, 0);
    // Entering the yard again clears the menu. The experience that was waiting must survive the
    // change of map and arrive as 10 times 14.
    EnterYard();
    PlayUntil([] { return Stored().exp == 140; });

    // Far more than one level needs. A batch still gives a single level, and the rest is dropped:
    // the experience ends at 0.
    PlayingData::AddEXP(1e9f, false);
    Wait(4);
    EXPECT_EQ(Stored().level, 2);
    EXPECT_EQ(Stored().exp, 0);
    EXPECT_EQ(Stored().statusPoint, points + 11);
    // The level and the points are kept in the stored row, in the actor's block and in
    // PlayingData, and all of them must agree.
    EXPECT_EQ(Block().lv, 2);
    EXPECT_EQ(PlayingData::Instance()->CurrentPlayerStatusPoint, points + 11);
}

TEST_F(CombatRules, TheLivingRegenerateAndAFullRecoveryIsSavedWithinTheCap) {
    Block().hp = Block().sp = 1;
    // Stops at the first recovery, so the figures below are those of one step from a value of 1.
    PlayUntil([] { return Block().hp > 1; }, 13);
    const int most = PlayingData::Instance()->CurrentPlayerMAXHP;
    // One step gives VIT times 2.5 as a whole number plus a tenth of the full health, with the
    // remainder cut off.
    EXPECT_EQ(Block().hp, 1 + ToInt(Hero().VIT() * 2.5f) + most / 10);
    EXPECT_EQ(Block().sp, 1 + Hero().INT() / 5);

    Rules().MinusHp(Hero(), 999'999);
    // The same 13 seconds in which the living hero recovered must bring nothing to a dead one.
    Wait(13);
    EXPECT_TRUE(Block().IsDead());

    // Raises the possible health far beyond the cap, so that only the cap can limit the recovery.
    Block().hpPlus = 1e9;
    // A negative loss is a recovery. The second one starts from a full bar and would go over the
    // cap if the sum were not limited. No time passes before the checks, so unlike the hits above
    // these calls take effect and are saved at once.
    for (int recovery = 0; recovery < 2; ++recovery) {
        Rules().MinusHp(Hero(), -Define::MAX_HPSP, true);
        Rules().MinusSp(Hero(), -Define::MAX_HPSP, true);
    }
    EXPECT_FALSE(Block().IsDead());
    EXPECT_EQ(Saved().GetHP(Block().MMonster_id), Define::MAX_HPSP);
    EXPECT_EQ(Saved().GetSP(Block().MMonster_id), Define::MAX_HPSP);
}

}  // namespace
}  // namespace gf
