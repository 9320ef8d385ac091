#include "rules/upgrade/EquipmentMenuHelper.h"

#include "core/ColorDefine.h"
#include "core/Define.h"
#include "data/master/RankTable.h"
#include "data/player/EquipmentData.h"
#include "engine/base/Format.h"
#include "rules/bonus/Passives.h"

namespace gf {
namespace {

using enum MTEXT_NUM;
using Stat = int_ MEquipment::*;

constexpr RankTable<int> kAtkPerLevel = {3, 9, 13, 18, 25, 40};

constexpr struct {
    Stat stat;
    float perLevel;
} kGrowth[] = {
    {&MEquipment::STR, Define::strPlus_perLv}, {&MEquipment::AGI, Define::agiPlus_perLv},
    {&MEquipment::INT, Define::intPlus_perLv}, {&MEquipment::DEX, Define::dexPlus_perLv},
    {&MEquipment::VIT, Define::vitPlus_perLv}, {&MEquipment::LUK, Define::lukPlus_perLv},
    {&MEquipment::hp, Define::hpPlus_perLv},   {&MEquipment::sp, Define::spPlus_perLv},
};

struct TextLine {
    const char* title;
    Stat stat;
    int narrowTabs, wideTabs;
};
constexpr TextLine kTextLines[] = {
    {"ATK", &MEquipment::atk, 2, 2}, {"MATK", &MEquipment::mAtk, 1, 2}, {"STR", &MEquipment::STR, 2, 3},
    {"VIT", &MEquipment::VIT, 2, 3}, {"AGI", &MEquipment::AGI, 2, 3},   {"DEX", &MEquipment::DEX, 2, 2},
    {"INT", &MEquipment::INT, 2, 3}, {"LUK", &MEquipment::LUK, 2, 3},   {"DEF", &MEquipment::def, 2, 3},
    {"HP", &MEquipment::hp, 2, 3},   {"SP", &MEquipment::sp, 2, 3},
};

template <class Number>
std::string BonusText(Number bonus, const char* style = "") {
    return bonus > 0 ? Format("<color={0}>+({1})</color>", ColorDefine::GREEN, ToText(bonus, style)) : "";
}

template <class Number>
std::string BaseAndBonus(Number base, Number bonus, const char* style) {
    return base > 0 ? ToText(base, style) + " " + BonusText(bonus, style) : CommonMenuHelper::kSkip;
}

std::string TextBlock(const EquipmentData& item, int TextLine::* tabs) {
    const MEquipment bonus = EquipmentMenuHelper::GetItemPlusStatus(item);
    std::string text;
    for (const TextLine& line : kTextLines) {
        text += EquipmentMenuHelper::CreateEquipParameterString(line.title, line.*tabs, *item.equipment.*line.stat,
                                                                bonus.*line.stat);
    }
    return text;
}

}  // namespace

int EquipmentMenuHelper::GetLevelPlusMainStatus(int rank, int mainValue, float upPerlevel, int level) {
    if (mainValue < 1 || level < 1) return 0;
    return std::max(1, ToInt(static_cast<float>(RankMultiplier(rank)) * level * upPerlevel));
}

int EquipmentMenuHelper::GetPlusAtkStatus(int rank, int mainValue, int level) {
    if (mainValue < 1 || level < 1) return 0;
    return Saturate(int64_t{AtRank(kAtkPerLevel, rank).value_or(1)} * level);
}

int EquipmentMenuHelper::GetRebornPlusMainStatus(int rank, int mainValue, int rebornTimes) {
    if (mainValue < 1 || rebornTimes < 1) return 0;
    return std::max(1, RoundToInt(rank / Define::MAX_EQUIP_RANK * mainValue * rebornTimes));
}

MEquipment EquipmentMenuHelper::GetItemPlusStatus(const EquipmentData& item) {
    const MEquipment& master = *item.equipment;
    const int level = item.GetLevel();
    MEquipment bonus;
    const auto grow = [&](Stat stat, int64_t byLevel) {
        bonus.*stat = Saturate(byLevel + GetRebornPlusMainStatus(master.rank, master.*stat, item.GetReborn()));
    };
    for (const auto& [stat, perLevel] : kGrowth)
        grow(stat, GetLevelPlusMainStatus(master.rank, master.*stat, perLevel, level));
    for (const Stat stat : {&MEquipment::atk, &MEquipment::mAtk})
        grow(stat, GetPlusAtkStatus(master.rank, master.*stat, level));
    bonus.def = master.equipmentType() == EQUIPMENT_TYPE::WEAPON ? 0 : level;
    return bonus;
}

std::string EquipmentMenuHelper::GetItemName(const EquipmentData& item) {
    const std::string name = item.equipment->name();
    return item.GetLevel() >= 1 ? Format("+{0} {1}", item.GetLevel(), name) : name;
}

std::string EquipmentMenuHelper::IGetItemName(const IUpgradeData& data) const {
    return GetItemName(dynamic_cast<const EquipmentData&>(data));
}

int EquipmentMenuHelper::GetRebornMoney(const EquipmentData& item) { return BasePrice(item); }

RowLines EquipmentMenuHelper::GetItemStatusTextForEquipMenu(const EquipmentData& item) {
    const MEquipment& master = *item.equipment;
    const MEquipment bonus = GetItemPlusStatus(item);
    RowLines rows;
    const auto add = [&](MTEXT_NUM text, Stat stat) {
        CommonMenuHelper::SingleParameterAdd(rows, RowType::kValue, text,
                                             CreateEquipPlusString((master.*stat).value(), (bonus.*stat).value()));
    };
    add(UI_MENU_COMMON_STATUS_ATK0, &MEquipment::atk);
    CommonMenuHelper::SingleParameterAdd(rows, RowType::kSubValue, UI_MENU_COMMON_STATUS_ATKSPDPLUS,
                                         CreateEquipPlusString(master.minusAttackSpeed, 0.f));
    add(UI_MENU_COMMON_STATUS_MATK0, &MEquipment::mAtk);
    add(UI_MENU_COMMON_STATUS_HP0, &MEquipment::hp);
    add(UI_MENU_COMMON_STATUS_SP0, &MEquipment::sp);
    add(UI_MENU_COMMON_STATUS_DEF0, &MEquipment::def);
    rows.emplace_back();
    add(UI_MENU_COMMON_STATUS_STR0, &MEquipment::STR);
    add(UI_MENU_COMMON_STATUS_VIT0, &MEquipment::VIT);
    add(UI_MENU_COMMON_STATUS_INT0, &MEquipment::INT);
    add(UI_MENU_COMMON_STATUS_AGI0, &MEquipment::AGI);
    add(UI_MENU_COMMON_STATUS_DEX0, &MEquipment::DEX);
    add(UI_MENU_COMMON_STATUS_LUK0, &MEquipment::LUK);
    for (const Passives::Info& passive : Passives::OfEquipment()) {
        CommonMenuHelper::SingleParameterAdd(rows, RowType::kValue, passive.text, master.GetValue(passive.type),
                                             passive.style);
    }
    return rows;
}

RowLines EquipmentMenuHelper::GetEquipmentTextHeader(const EquipmentData& item) { return HeaderRows(item); }

std::string EquipmentMenuHelper::CreateEquipPlusString(int base, int bonus) { return BaseAndBonus(base, bonus, ""); }
std::string EquipmentMenuHelper::CreateEquipPlusString(float base, float bonus) {
    return BaseAndBonus(base, bonus, "0.0");
}

std::string EquipmentMenuHelper::GetItemStatusTextAfterUpgrade(const EquipmentData& item) {
    return TextBlock(item, &TextLine::narrowTabs);
}

std::string EquipmentMenuHelper::GetItemStatusTextForEquipMenuOld(const EquipmentData& item) {
    return "\n" + TextBlock(item, &TextLine::wideTabs) + "\n";
}

std::string EquipmentMenuHelper::CreateEquipParameterString(const std::string& title, int tabTime, int baseInt,
                                                            int plusInt) {
    if (baseInt <= 0) return "";
    return Format(" {0}{1}: {2}\t{3}\n", title, std::string(tabTime, '\t'), baseInt, BonusText(plusInt));
}

}  // namespace gf
