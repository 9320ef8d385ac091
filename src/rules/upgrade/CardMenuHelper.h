#pragma once

#include "data/Records.h"
#include "rules/upgrade/IUpgradeHelper.h"

namespace gf {

/// The formulas and texts of cards, and of passives shown as cards.
class CardMenuHelper : public IUpgradeHelper {
public:
    /// In percent; 0 without an active skill.
    static int GetAttackPower(const SkillData& card);
    static int GetAttackCount(const SkillData& card);
    /// A passive's value `main`, grown by the card's level, rebirths and rarity. 0 stays 0.
    static float GetPassivePlus(float main, float plusPerlevel, const SkillData& data);
    /// The active skill's figures, with its power and hits as grown.
    static MActiveSkill GetActiveSkillStatus(const SkillData& card);

    /// The price of a rank-up, in coins.
    static int GetRebornMoney(const SkillData& card);
    static std::string GetRebornMoneyText(const SkillData& card) { return std::to_string(GetRebornMoney(card)); }
    static bool CheckRebornMoney(const SkillData& card) { return CanPay(GetRebornMoney(card)); }

    /// Rich text, with its level.
    static std::string GetCardName(const SkillData& card);
    static std::string GetSkillName(const SkillData& card);
    static std::string GetActiveSkillDetail(const SkillData& card);

    static RowLines GetCardTextActive(const SkillData& card);
    static RowLines GetCardTextPassive(const std::shared_ptr<SkillData>& data, bool isBigTitle);
    static RowLines GetCardTextHeader(const SkillData& card);
    static RowLines GetActiveSkillHeader(const SkillData& card) { return GetCardTextHeader(card); }
    /// One number as an indented line of plain text.
    static std::string SingleParameterAddOld(MTEXT_NUM textCode, float num, const char* outPut, bool continueLine);

    // A species' or a piece's abilities as short paragraphs, a few to a line.
    static std::string RawUniqueSkillText(const SkillData& skData, bool noHeader);
    static std::string RawPartySkillText(const SkillData& skData, bool noHeader);
    /// What one ability adds to a paragraph. `count` is how much of the line is used, and `blockSize` what this takes.
    static std::string RawUniqueSkillTextInner(float rate, MTEXT_NUM baseText, float& count, bool forceNewLine,
                                               bool lastItem, const char* format, float blockSize);

    std::string IGetItemName(const IUpgradeData& data) const override;
    int IGetRebornMoney(const IUpgradeData& data) const override;
};

}  // namespace gf
