/*
 * Builds the text rows of the character windows. A PlayerData is first copied into a
 * CharacterParameter, either the caller's own or a short-lived one held by Preview, and
 * GameParameterHelper then turns that block and the bonuses into text. Rows are strings led by a
 * row type, and an empty string stands as a blank row. Both init methods go through FillShared and
 * then add what differs between the main character and a pet.
 */
#include "rules/CharacterMenuHelper.h"

#include "core/ExClass.h"
#include "data/master/DbHelperMaster.h"
#include "data/master/MMonster.h"
#include "data/master/MPassiveSkill.h"
#include "data/player/DbHelperPlayer.h"
#include "data/save/PlayingDataSaveManager.h"
#include "engine/base/Format.h"
#include "rules/CharacterParameter.h"
#include "rules/GameParameterHelper.h"
#include "rules/upgrade/CardMenuHelper.h"

namespace gf {
namespace {

using namespace RowType;
using Rules = GameParameterHelper;

// The least attack range a block gets: a species with 1.5 is raised to 2.4, one with 5 keeps 5.
constexpr float kShortestReach = 2.4f;

// Pairs each stat of the block with the same stat of the owned row, so that both init methods copy
// all six in one loop.
constexpr struct {
    int_ CharacterParameter::* block;
    int_ TPlayerCharacter::* row;
} kStats[] = {
    {&CharacterParameter::Str, &TPlayerCharacter::Str}, {&CharacterParameter::Agi, &TPlayerCharacter::Agi},
    {&CharacterParameter::Dex, &TPlayerCharacter::Dex}, {&CharacterParameter::Int, &TPlayerCharacter::Int},
    {&CharacterParameter::Vit, &TPlayerCharacter::Vit}, {&CharacterParameter::Luk, &TPlayerCharacter::Luk},
};

// The two stats of a pair share one row, which makes three rows in this order.
constexpr std::pair<STATUS_POINT, STATUS_POINT> kStatPairs[] = {{STATUS_POINT::STR, STATUS_POINT::INT},
                                                                {STATUS_POINT::VIT, STATUS_POINT::DEX},
                                                                {STATUS_POINT::AGI, STATUS_POINT::LUK}};

/// The stat block of a character that is only being looked at.
class Preview {
public:
    // The member initializer of block_ has already run here, so there is a component to fill.
    // playerData must have both its species and its row, as they are dereferenced unchecked.
    explicit Preview(const PlayerData& playerData) { CharacterMenuHelper::initCharParameter(playerData, *block_); }
    // The component lives on an object made just for it, which has to be destroyed along with the
    // preview, whichever return the caller takes.
    ~Preview() { block_->object().DestroyNow(); }
    // A copy would hold the same object and destroy it a second time.
    Preview(const Preview&) = delete;
    Preview& operator=(const Preview&) = delete;

    const CharacterParameter& operator*() const { return *block_; }

private:
    Ref<CharacterParameter> block_ = Object::Create("buffer")->Add<CharacterParameter>();
};

// Sets what the main character and a pet have in common. baseType, the six stats, hp, sp, def and
// exp are left to the caller, which must set them afterwards.
void FillShared(const PlayerData& playerData, CharacterParameter& block) {
    const MMonster& species = *playerData.baseMonsterData;
    const TPlayerCharacter& row = *playerData.tPlayerCharacter;
    block.MMonster_id = species.id;
    block.tplayer_id = row.id;
    block.size = 1;
    block.charType = species.Type();
    block.elementType = species.Element();
    block.lv = row.level;
    // Rebirths act as the block's rank: with 5 of them, a base percentage of 120 gains 6 more.
    block.CloverRank = row.reborn;
    block.attackSpeed = species.attackSpeed;
    block.attackRange = std::max(species.atkRange, kShortestReach);
    block.moveSpeed = species.moveSpeed;
    block.isInit = true;
}

std::string ElementName(ELEMENT_TYPE element) {
    switch (element) {
        case ELEMENT_TYPE::NOELEMENT: return ExClass::Text(MTEXT_NUM::UI_NoElement);
        case ELEMENT_TYPE::FIRE: return ExClass::Text(MTEXT_NUM::UI_Fire);
        case ELEMENT_TYPE::WATER: return ExClass::Text(MTEXT_NUM::UI_Water);
        case ELEMENT_TYPE::WIND: return ExClass::Text(MTEXT_NUM::UI_Wind);
        default: return "";
    }
}

// Base and bonus are worked out separately so that a row can show them as two figures. isFull adds
// the cast time row, shows VIT in the defense and changes how the rank rows are worded.
RowLines StatusRows(const CharacterParameter& block, const StatBonuses& bonuses, bool isFull) {
    RowLines rows;
    const auto add = [&rows](int type, const std::string& title, const std::string& value) {
        rows.push_back(CommonMenuHelper::RowLine(type, title, value));
    };
    const auto addRankBonus = [&](const char* stat, float base, float plus) {
        // The percent sign moves between title and value. For rank 3 and "Atk" the full list has
        // the title "「Rank 3」BonusAtk" and a value ending in %, the short one the title "「3」Rank
        // BonusAtk%" and a bare value.
        add(kValue, Format(isFull ? "「Rank {0}」Bonus{1}" : "「{0}」Rank Bonus{1}%", block.CloverRank, stat),
            Rules::GetFloatMainPlusSubText(base, plus, false, "0.0") + (isFull ? "%" : ""));
    };
    add(kHeading, "Main Parameter", EnumName(block.charType));
    add(kHeading, "Element", ElementName(block.elementType));
    // The first call is the character without these bonuses. The second, with no character, is
    // what the bonuses add, before any species percentage.
    add(kHeading, "Attack", Rules::GetMainPlusSubText(Rules::GetDamage(&block), Rules::GetDamage(nullptr, bonuses)));
    addRankBonus("Atk", block.BaseAtkPerent(), block.BaseAtkPerentPlus());
    add(kValue, "Range", ToText(block.attackRange, "0.000"));
    add(kValue, "Attack Speed", Rules::GetAttackSpeedText(block, bonuses));
    add(kValue, "Hit", Rules::GetHitText(block, bonuses));
    add(kValue, "Critical", Rules::GetCriticalText(block, bonuses));
    add(kHeading, "Magic Attack",
        Rules::GetMainPlusSubText(Rules::GetMagicDamage(&block), Rules::GetMagicDamage(nullptr, bonuses)));
    addRankBonus("MAtk", block.BaseMAtkPerent(), block.BaseMAtkPerentPlus());
    if (isFull) add(kValue, "Spell CastTime", Rules::GetSpellChargeTimeText(block, bonuses));
    add(kHeading, "Defense", Rules::GetDefenseText(block, bonuses, /*showVit=*/isFull));
    add(kHeading, "Free", Rules::GetFleeText(block, bonuses));
    add(kValue, "Perfect Dodge", Rules::GetPerFectDodgeText(block, bonuses));
    add(kHeading, "Move Speed", Rules::GetMoveSpeedText(block, bonuses));
    // A blank row closes the block, so whatever a caller appends starts after a gap.
    rows.emplace_back();
    return rows;
}

// The caller picks the row type: kStatPair where points can be spent, kPair in the plain list.
void AddStatPairs(RowLines& rows, int type, const CharacterParameter& block, const StatBonuses& bonuses) {
    const auto value = [&](STATUS_POINT stat) {
        return Rules::GetMainPlusSubText(block.Stat(stat), bonuses.WholeStat(stat));
    };
    for (const auto& [left, right] : kStatPairs) {
        rows.push_back(
            CharacterMenuHelper::CreateCardEffString(type, EnumName(left), value(left), EnumName(right), value(right)));
    }
}

void Append(RowLines& rows, const RowLines& more) { rows.insert(rows.end(), more.begin(), more.end()); }

}  // namespace

void CharacterMenuHelper::initCharParameter(const PlayerData& playerData, CharacterParameter& charParameter) {
    const TPlayerCharacter& row = *playerData.tPlayerCharacter;
    PlayingDataSave& saved = PlayingDataSaveManager::Instance()->pData;
    FillShared(playerData, charParameter);
    charParameter.baseType = BASE_TYPE::PLAYER;
    for (const auto& stat : kStats) charParameter.*stat.block = row.*stat.row;
    // Both lookups go by MMonster_id, so FillShared has to run first. The saved values belong to
    // the species id, not to the owned row's id.
    charParameter.hp = saved.GetHP(charParameter.MMonster_id);
    charParameter.sp = saved.GetSP(charParameter.MMonster_id);
    charParameter.def = row.def;
    charParameter.exp = row.exp;
}

void CharacterMenuHelper::initSubCharParameter(const PlayerData& playerData, CharacterParameter& charParameter,
                                               float Rate) {
    FillShared(playerData, charParameter);
    charParameter.baseType = BASE_TYPE::SUBPLAYER;
    // The scaled value is cut to a whole number: 80 at a Rate of 0.5 gives 40.
    for (const auto& stat : kStats) charParameter.*stat.block = ToInt(*playerData.tPlayerCharacter.*stat.row * Rate);
    // A pet takes no saved values. IsDead is false for SUBPLAYER whatever its hp, so 1 just fills
    // the field.
    charParameter.hp = charParameter.sp = 1;
    charParameter.def = charParameter.exp = 1;
}

RowLines CharacterMenuHelper::GetCharcterDetailWithEquipmentAndSkill(const PlayerData& playerData,
                                                                     const StatBonuses& bonuses, int statusPoint,
                                                                     bool isViewMode) {
    const Preview block(playerData);
    RowLines rows = StatusRows(*block, bonuses, /*isFull=*/true);
    // The early return still carries the full status rows with their closing blank.
    if (playerData.tPlayerCharacter->id == 0 || isViewMode) return rows;
    AddStatPairs(rows, kStatPair, *block, bonuses);
    rows.push_back(CreateCardEffString(kStatusPoints, "Status Point", ToText(statusPoint)));
    rows.emplace_back();
    return rows;
}

RowLines CharacterMenuHelper::GetCharcterDetail(const PlayerData& playerData) {
    const Preview block(playerData);
    // With empty bonuses, the second figure of each row is worked out from no equipment and no
    // passives.
    RowLines rows = StatusRows(*block, {}, /*isFull=*/false);
    AddStatPairs(rows, kPair, *block, {});
    rows.emplace_back();
    return rows;
}

RowLines CharacterMenuHelper::GetCharcterPassiveSkill(const PlayerData& playerData, int lv) {
    const auto skill =
        DbHelperPlayer::Instance()->GetCharacterPassiveSkillByLevel(lv, playerData, /*showAllData=*/true);
    if (!skill) return {};
    RowLines rows;
    // A locked skill gets two rows ahead of its description: the lock in red, and the rebirths
    // needed to activate it.
    if (!playerData.IsSkillActive(lv)) {
        CommonMenuHelper::SingleParameterAdd(rows, kHeading, MTEXT_NUM::UI_SkillStatus0,
                                             CommonMenuHelper::AddRedColorCode(ExClass::Text(MTEXT_NUM::UI_Lock)));
        CommonMenuHelper::SingleParameterAdd(rows, kRebirths, MTEXT_NUM::UI_Activeat0,
                                             ToText(playerData.GetRequireReborn(lv)));
    }
    Append(rows, CardMenuHelper::GetCardTextPassive(skill, /*isBigTitle=*/false));
    return rows;
}

RowLines CharacterMenuHelper::GetBuyablePassiveSkill(const PlayerData& playerData, int rank) {
    const TPlayerCharacter& row = *playerData.tPlayerCharacter;
    RowLines rows;
    for (const auto& skill : DbHelperMaster::Instance()->GetBuyableMPassiveSkill(rank)) {
        // Skills already bought are left out together with their purchase row, so buying them all
        // gives an empty list.
        if (row.HasBroughtSkill(skill->id)) continue;
        Append(rows, CardMenuHelper::GetCardTextPassive(MPassiveSkill::GetSkillDataFromPassiveId(skill->id),
                                                        /*isBigTitle=*/true));
        // This row carries ids instead of display text: the owned row's id in the name field and
        // the skill's id in the value field.
        rows.push_back(CreateCardEffString(kPurchase, ToText(row.id), ToText(skill->id)));
    }
    return rows;
}

std::string CharacterMenuHelper::CreateCardEffString(int type, const std::string& name, const std::string& value,
                                                     const std::string& name2, const std::string& value2) {
    // The order of the fields is fixed, with the type first: type 3 with STR 10 and INT 4 gives
    // "3|STR|10|INT|4". The texts are joined as they are, so they must not contain "|" themselves.
    return Format("{0}|{1}|{2}|{3}|{4}", type, name, value, name2, value2);
}

}  // namespace gf
