/*
 * Writes the abilities of a species or a piece as flowing text, several to a line.
 * RawUniqueSkillText and RawPartySkillText choose the abilities and their order, and
 * RawUniqueSkillTextInner returns the text of one, breaks and separators included. The running
 * `count` links the calls: it tells each one how full the line is, so it must start at 0 and be
 * handed on unchanged.
 */
#include "core/ExClass.h"
#include "data/master/MPassiveSkill.h"
#include "data/player/SkillData.h"
#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "rules/bonus/Passives.h"
#include "rules/upgrade/CardMenuHelper.h"

namespace gf {
namespace {

using enum PASSIVE_TYPE;

// In the same units as the block widths, so a line holds three blocks of 1 or two of 1.5. The
// widths are multiples of 0.5, which a float adds exactly, so the comparisons with the full line
// are reliable.
constexpr float kLineWidth = 3;
/// Too wide to share a line with another of its size.
constexpr float kWide = 2;

constexpr PASSIVE_TYPE kUniqueOrder[] = {shadow,
                                         healhp,
                                         healsp,
                                         slow,
                                         stun,
                                         frenzy,
                                         rushstrike,
                                         atkdown,
                                         hitdown,
                                         guardbreak,
                                         firePillaOnAtkPercent,
                                         doubleLastDamageOnAtkPercent};

struct PartyItem {
    PASSIVE_TYPE type;
    const char* style;
    float width;
    // Asks for a new line before the item, which RawPartySkillText grants only when there is no
    // header.
    bool startsGroup = false;
};

/// These come between the boxes and traps, and the races.
constexpr PartyItem kPartyStats[] = {
    {multiplePhysicleAttack, "0", 1.5f},
    {aoePhysicleDamagePercent, "0.0", 1.5f},
    {blackHolePercent, "0.0", 1.5f},
    {hpDrain, "0.0", 1.5f},
    {spDrain, "0.0", 1.5f},
    {reflectDamagePercent, "0.0", kWide},
    {damageEverySecons, "0", kWide},
    {doubleAttackPercent, "0.0", 1.5f, true},
    {tripleAttackPercent, "0.0", 1.5f},
    {quadAttackPercent, "0.0", 1.5f},
    {hpRegen, "0", 1.5f, true},
    {spRegen, "0", 1.5f},
    {hpPlus, "0", 1},
    {spPlus, "0", 1},
    {atkPlus, "0", 1, true},
    {mAtkPlas, "0", 1},
    {defPlus, "0", 1, true},
    {fleePlus, "0", 1},
    {hitPlus, "0", 1},
    {perFectDodgePlus, "0.00", 1},
    {critical, "0.00", 1},
    {atkSpeedPlus, "0.00", 1, true},
    {moveSpeedPlus, "0.00", 1},
    {strPlus, "0", 0.5f, true},
    {vitPlus, "0", 1},
    {intPlus, "0", 1},
    {agiPlus, "0", 1},
    {dexPlus, "0", 1},
    {lukPlus, "0", 1},
};

std::string Title(const char* title, bool noHeader) {
    return noHeader ? "" : Format("<color=#1E51E4>{0}</color>\n", title);
}

}  // namespace

std::string CardMenuHelper::RawUniqueSkillTextInner(float rate, MTEXT_NUM baseText, float& count, bool forceNewLine,
                                                    bool lastItem, const char* format, float blockSize) {
    std::string piece;
    const auto breakLine = [&] {
        piece += '\n';
        count = 0;
    };
    // Comes before the test of the rate, so a group still starts on a new line when its first
    // ability is missing. An empty line is not broken again.
    if (forceNewLine && count > 0) breakLine();
    if (rate <= 0) return piece;

    // With 1.5 used, a block of 2 would reach 3.5, so it moves to the next line; a block of 1.5
    // just fits.
    if (count + blockSize > kLineWidth) breakLine();
    if (count > 0) piece += " / ";
    // The label's "|" becomes a space before the number is filled in, so "label|{0}" with 5 reads
    // "label 5".
    piece += Format(ReplaceAll(ExClass::Text(baseText), "|", " "), ToText(rate, format));
    count += blockSize;
    // A full line is closed at once and the count returns to 0, so the next item adds no second
    // break. The last item leaves the line open, to avoid a trailing one.
    if (count >= kLineWidth && !lastItem) breakLine();
    return piece;
}

std::string CardMenuHelper::RawUniqueSkillText(const SkillData& skData, bool noHeader) {
    const MPassiveSkill& skill = *skData.passiveSkill;
    // Leaves before the title is made, so no bare heading appears.
    if (!skill.HasUniqueAbility()) return "";
    std::string text = Title("Unique Skill", noHeader);
    float used = 0;
    for (const PASSIVE_TYPE type : kUniqueOrder) {
        const bool isLast = type == doubleLastDamageOnAtkPercent;
        // Each block is kWide: after the first the count is 2, and 2 + 2 exceeds 3, so every
        // ability gets its own line.
        text += RawUniqueSkillTextInner(skill.GetValue(type), Passives::Of(type).text, used, false, isLast, "0", kWide);
    }
    return text;
}

std::string CardMenuHelper::RawPartySkillText(const SkillData& skData, bool noHeader) {
    std::string body;
    float used = 0;
    // `used` runs on through all the loops below, so a trap of width 2 and hpPlus of width 1 share
    // a line if nothing comes between them.
    const auto add = [&](const PartyItem& item) {
        body += RawUniqueSkillTextInner(skData.passiveSkill->GetValue(item.type), Passives::Of(item.type).text, used,
                                        item.startsGroup && noHeader, false, item.style, item.width);
    };
    for (const Passives::Info& dropped : Passives::Dropped()) add({dropped.type, "0.0", kWide});
    for (const PartyItem& item : kPartyStats) add(item);
    for (const Passives::Race& race : Passives::kRaces) {
        // A block of the full width never shares: it breaks a line already begun and closes its
        // own.
        add({race.attack, "0", kLineWidth});
        add({race.defense, "0", kLineWidth});
    }
    for (const Passives::Info& extra : Passives::OnHitExtras()) add({extra.type, "0", kLineWidth});
    // The body is empty only if no ability has a value above 0, and then the title is dropped too.
    return body.empty() ? "" : Title("Party Bonus", noHeader) + body;
}

}  // namespace gf
