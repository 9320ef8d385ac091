#include "core/Define.h"
#include "data/master/MMonster.h"
#include "data/player/DbHelperPlayer.h"
#include "field/actor/Player.h"
#include "rules/CharacterMenuHelper.h"
#include "rules/GameParameterHelper.h"
#include "rules/bonus/EquipData.h"
#include "rules/bonus/EquipSkillData.h"
#include "rules/bonus/PartySkillData.h"
#include "rules/upgrade/CardMenuHelper.h"
#include "rules/upgrade/EquipmentMenuHelper.h"
#include "support/SmallTablesTest.h"

namespace gf {
namespace {

using Rules = GameParameterHelper;
using testing::ElementsAre;
using testing::IsSupersetOf;

class Stats : public SmallTablesTest {
protected:
    ~Stats() override { Player::GettingAtkCount = 0; }

    static CharacterParameter* Block(int id) {
        const auto block = Object::Create("character")->Add<CharacterParameter>();
        CharacterMenuHelper::initCharParameter(*Owned().GetPlayerData(id), *block);
        return block.Get();
    }

    StatBonuses MainBonuses() {
        const auto worn = Object::Create("gear")->Add<EquipData>();
        worn->Reload();
        return {worn.Get(), &own_.emplace(Owned().GetCurrentPlayerData()), &party_.emplace()};
    }

private:
    std::optional<EquipSkillData> own_;
    std::optional<PartySkillData> party_;
};

TEST_F(Stats, FollowTypeLevelAndRank) {
    // The interval is 1 s less 0.0015 s a speed point; those points are worked out here, and the last step is left to
    // 32-bit floats, where 526 points take off a little more than 0.789.
    const struct {
        int id;
        float atk, matk, hit, flee, speedPoints, hp, sp;
    } cases[] = {
        {kKnight, 398.5f, 49, 326, 161, 29, 550.24f, 75},
        {kFox, 338.25f, 152.24f, 450, 285, 157, 108270, 695},
        {kWisp, 615, 871.5f, 825, 660, 526, 461250, 2650},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        const CharacterParameter* block = Block(c.id);
        EXPECT_EQ(Rules::GetDamage(block), c.atk);
        EXPECT_EQ(Rules::GetMagicDamage(block), c.matk);
        EXPECT_EQ(Rules::GetHit(block), c.hit);
        EXPECT_EQ(Rules::GetFlee(block), c.flee);
        EXPECT_EQ(Rules::GetAttackSpeed(block), 1 - c.speedPoints * 0.0015f);
        EXPECT_EQ(block->maxHp(), c.hp);
        EXPECT_EQ(block->maxSp(), c.sp);
    }
}

TEST_F(Stats, CountEquipmentCardsAndPets) {
    CharacterParameter* block = Block(kKnight);
    const StatBonuses bonuses = MainBonuses();
    EXPECT_EQ(Rules::GetMainParam(STATUS_POINT::STR, block, bonuses), 100 + (10 + 48 + 10) + 2);
    EXPECT_EQ(Rules::GetDamage(block, bonuses), 667.25f + (100 + 52 + 100) + 1005 + 1 + 5);
    EXPECT_EQ(Rules::GetHit(block, bonuses), 326 + 1 + 4 * 36 * 10);
    EXPECT_EQ(Rules::GetDefense(block, bonuses), 5 + 1 + 1);
    EXPECT_EQ(bonuses.Own(PASSIVE_TYPE::animalAtkPercent), 3);
    EXPECT_EQ(EquipSkillData(Owned().GetPlayerData(kFox)).GetValue(PASSIVE_TYPE::atkPlus), 0);

    block->hp = 1e6;
    Rules::ReloadEquipAndCardPlusStatus(*block, bonuses);
    EXPECT_EQ(block->CurrentHp(), 550 + 3100 + 39);
    Rules::ReloadEquipAndCardPlusStatus(*block, {});
    EXPECT_EQ(block->CurrentHp(), 550);
}

TEST_F(Stats, StopAtCapsThatTheSwitchesLift) {
    CharacterParameter* block = Block(kWisp);
    block->Str = block->Vit = block->Dex = block->Agi = block->Int = block->Luk = Define::MAX_HPSP;
    const auto capped = [block] {
        return std::vector{Rules::GetMoveSpeed(block), Rules::GetCritical(block), Rules::GetPerFectDodge(block),
                           Rules::GetAttackSpeed(block), Rules::GetSpellChargeTime(block)};
    };
    EXPECT_THAT(capped(), ElementsAre(28, 70, 50, 0.1f, 0.94f));
    ProductSpdLimit::Instance()->isActive = ProductLuckyLimit::Instance()->isActive = true;
    ProductAtkSpdLimit::Instance()->isActive = ProductMagicLimit::Instance()->isActive = true;
    EXPECT_THAT(capped(), ElementsAre(38, 80, 60, 0.05f, 1));
    // The advert halves the interval below the lowered floor, though never a monster's.
    NonProductAtkSpdPlus::Instance()->ActivateAfterAds();
    EXPECT_EQ(Rules::GetAttackSpeed(block), 0.025f);
    EXPECT_EQ(Rules::GetCriticalText(*block, {}), "<color=#0A3D00>(MAX) 80%</color>");
    EXPECT_EQ(block->Power(), INT32_MAX);
    EXPECT_EQ(block->maxHp(), 2.1e9f);
    EXPECT_EQ(block->maxSp(), 2.1e9f);
    block->baseType = BASE_TYPE::MONSTER;
    EXPECT_THAT(capped(), ElementsAre(28, 25, 5, 0.05f, 1));
}

TEST_F(Stats, ACrowdStrengthensMonstersAndWeakensThePlayer) {
    CharacterParameter* boss = Block(kWisp);
    boss->baseType = BASE_TYPE::MONSTER;
    boss->isBoss = true;
    const struct {
        int crowd;
        float strength, guard;
    } cases[] = {{0, 35, 1}, {7, 0.65f, 0.5f}, {8, 1, 0.3f}, {10, 2.5f, 0.05f}, {30, 25, 0.05f}};
    for (const auto& c : cases) {
        Player::GettingAtkCount = c.crowd;
        EXPECT_FLOAT_EQ(Rules::GetDamage(boss), 615 * 2 * c.strength);
        EXPECT_FLOAT_EQ(Rules::GetMagicDamage(boss), 871.5f / 2 * c.strength);
        EXPECT_FLOAT_EQ(Rules::GetFlee(Block(kKnight)), 161 * c.guard);
    }
}

TEST_F(Stats, RebirthSharesRoundTiesToEven) {
    const struct {
        int rank, value, share;
    } cases[] = {{1, 3, 1}, {3, 5, 2}, {3, 7, 4}, {0, 9, 1}, {6, 0, 0}};
    for (const auto& c : cases) EXPECT_EQ(EquipmentMenuHelper::GetRebornPlusMainStatus(c.rank, c.value, 1), c.share);
}

TEST_F(Stats, DetailRowsReadInBothLanguages) {
    const auto coat = Owned().GetEquipmentDataByTPlayerEquipmentId(2);
    const auto card = Owned().GetSkillDataByTPlayerCardtId(2);
    const auto knight = Owned().GetPlayerData(kKnight);
    Define::CURRENT_LANG = LANGUAGE::ENG;
    EXPECT_EQ(EquipmentMenuHelper::GetItemName(*coat), "+1 Coat");
    EXPECT_THAT(EquipmentMenuHelper::GetItemStatusTextForEquipMenu(*coat),
                ElementsAre("2|HP|100 <color=#0A3D00>+(3000)</color>", "2|DEF|5 <color=#0A3D00>+(1)</color>", "",
                            "2|VIT|2 <color=#0A3D00>+(4)</color>", "2|Damage to beasts|+<color=red>50.0</color>%",
                            testing::HasSubstr("20.0")));
    EXPECT_THAT(
        CardMenuHelper::GetCardTextActive(*card),
        ElementsAre("1|「Spring」| ", "2|Healing power|<color=red>700.0</color>%", "6|Heals|<color=red>20</color>",
                    "6|Heals every|0.5s", "6|Lasts|4.0s", "", "2|Type|Area", testing::StartsWith("6|Element|"), "",
                    testing::StartsWith("2|SP cost|"), "2|Cooldown|6.0s", ""));
    EXPECT_EQ(MMonster::Get(kFox)->RawPartyBuffDescText(),
              "<color=#1E51E4>Unique Skill</color>\nStun 10%\n<color=#1E51E4>Party Bonus</color>\nHP drain 3.0% / SP "
              "drain 4.0%\nDEF 2 / STR 2");
    EXPECT_EQ(CardMenuHelper::RawPartySkillText(*MMonster::Get(kFox)->skData, true),
              "HP drain 3.0% / SP drain 4.0%\nDEF 2\nSTR 2");
    EXPECT_THAT(
        CharacterMenuHelper::GetCharcterDetailWithEquipmentAndSkill(*knight, MainBonuses(), 7, false),
        IsSupersetOf({"1|Element|Neutral", "1|Attack|398<color=#0A3D00>+1467</color>", "2|「Rank 0」BonusAtk|100.0%",
                      "2|Range|2.400", "1|Free|161", "1|Defense|Vit[16]  Def(0<color=#0A3D00>+7</color>)%",
                      "3|STR|100<color=#0A3D00>+70</color>|INT|40", "8|Status Point|7"}));
    EXPECT_EQ(CharacterMenuHelper::GetCharcterDetailWithEquipmentAndSkill(*knight, {}, 7, true).size(), 16u);
    EXPECT_EQ(CharacterMenuHelper::GetBuyablePassiveSkill(*knight, 1).back(), "9|1|1");

    Define::CURRENT_LANG = LANGUAGE::JPN;
    EXPECT_THAT(CharacterMenuHelper::GetCharcterPassiveSkill(*knight, 2),
                ElementsAre("1|状態|<color=red>ロック中</color>", "7|解放ランク|20", "1|「剛力」| ",
                            "2|ATK|<color=red>505</color>", "2|命中|+<color=red>721</color>",
                            "2|どうぶつ特効|+<color=red>3.0</color>%", ""));
    EXPECT_THAT(MMonster::Get(kFox)->RawPartyBuffDescText(), testing::HasSubstr("スタン 10%"));
}

}  // namespace
}  // namespace gf
