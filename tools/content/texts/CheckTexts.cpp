/*
 * Checks the text table in two passes: one over its rows, for the name and both wordings, and one
 * over the enumeration, for ids that no row carries. WordingProblem tests one wording and returns
 * the first thing wrong with it. TextProblems gathers these for a row and compares the
 * placeholders of the two languages last, once each wording is known to parse.
 */
#include "content/texts/CheckTexts.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "core/GlobalEnum.h"
#include "engine/base/Strings.h"
#include "engine/base/Utf8.h"

namespace gf::content {
namespace {

constexpr const char* kTable = "tables/MTexts.csv";

int Count(std::string_view text, std::string_view piece) {
    int count = 0;
    for (size_t at = text.find(piece); at != text.npos; at = text.find(piece, at + 1)) ++count;
    return count;
}

/// The arguments that a wording shows; none when a brace is stray.
std::optional<std::set<int>> Placeholders(std::string_view text) {
    // Equal counts do not prove that the braces pair up, so the loop below must still find a
    // number after each opening one.
    if (Count(text, "{") != Count(text, "}")) return std::nullopt;
    std::set<int> numbers;
    for (size_t open = text.find('{'); open != text.npos; open = text.find('{', open + 1)) {
        // A format may follow the number: in "{0:N0}" the name ends at the colon, which leaves
        // "0".
        const size_t end = text.find_first_of("}:,", open);
        const std::optional<int> number = ParseInt(text.substr(open + 1, end - open - 1));
        if (!number) return std::nullopt;
        // A set, so order and repeats do not matter: "{1} of {0}" shows the same arguments as
        // "{0}: {0}/{1}".
        numbers.insert(*number);
    }
    return numbers;
}

/// Whether the detail windows split this text into a label and a value format.
bool IsDetailRow(MTEXT_NUM id) {
    using enum MTEXT_NUM;
    // Both ends of a run belong to it, and runs follow the order of the enumeration's values. A
    // member added between two ends therefore becomes a detail row, and its text must be written
    // as one.
    constexpr std::pair<MTEXT_NUM, MTEXT_NUM> kRuns[] = {
        {UI_Skill0, UI_Skill0},
        {UI_Activeat0, UI_Activeat0},
        {UI_MENU_EQUIPMENT_Extradamagetoanimal0, UI_MENU_EQUIPMENT_Extradefensetoghost0},
        {UI_MENU_COMMON_STATUS_HP0, UI_RecoverySPevery10sec0},
        {UI_PetCreateShadow0, UI_GuardBreak0},
        {UI_PetHealHp0, UI_PetHealSp0},
        {UI_MENU_SKILL_KnockBack0, UI_MENU_SKILL_KnockBack0},
        {UI_PullnearbyMonster0, UI_PullnearbyMonster0},
        {UI_RushStrike0, UI_RushStrike0},
        {UI_wGiftBox0, UI_wVermillionTrap0},
        {UI_MENU_EQUIPMENT_FirePillaAtk0, UI_MENU_EQUIPMENT_DoubleDamageAtk0},
    };
    return std::ranges::any_of(kRuns, [id](const auto& run) { return id >= run.first && id <= run.second; });
}

// Null means that the wording is sound. The order of the tests decides which problem is named when
// there are several.
const char* WordingProblem(MTEXT_NUM id, std::string_view text) {
    if (Trim(text).empty()) return "is empty";
    if (!IsValidUtf8(text)) return "is not UTF-8";
    if (!Placeholders(text)) return "has a stray brace";
    if (Count(text, "<color=") != Count(text, "</color>")) return "leaves a colour open";
    // A colour written as <color=#ff0000> contains "=#", and its # would turn the page in the
    // middle of the tag.
    if (EnumName(id).starts_with("UI_NPC_") && Contains(text, "=#")) return "is a talk, where # turns the page";
    if (!IsDetailRow(id)) return Contains(text, "|") ? "has a | but is no detail row" : nullptr;
    const std::vector<std::string> pieces = Split(text, '|');
    // "Attack|+{0}%" passes. "Attack {0}|%" fails, since the placeholder must be in the second
    // piece, and so does a text with two bars.
    return pieces.size() == 2 && Contains(pieces[1], "{0}") ? nullptr : "must be label|format with {0}";
}

}  // namespace

std::vector<std::string> TextProblems(const Value& row) {
    const auto id = static_cast<MTEXT_NUM>(row["id"].AsInt());
    std::vector<std::string> problems;
    // An id outside the enumeration has no name to compare with.
    if (IsEnumMember(id) && row["name"].AsText() != EnumName(id)) problems.push_back("name must be " + EnumName(id));
    for (const char* language : {"jpn", "eng"}) {
        if (const char* problem = WordingProblem(id, row[language].AsText()))
            problems.push_back(fmt::format("{} {}", language, problem));
    }
    // Compared only when nothing else is wrong, so both sides hold a set and not the empty result
    // of a stray brace.
    if (problems.empty() && Placeholders(row["jpn"].AsText()) != Placeholders(row["eng"].AsText()))
        problems.emplace_back("jpn and eng have different placeholders");
    return problems;
}

void CheckTexts(Build& build) {
    std::set<MTEXT_NUM> present;
    for (const Value& row : build.Table(kTable)) {
        present.insert(static_cast<MTEXT_NUM>(row["id"].AsInt()));
        for (const std::string& problem : TextProblems(row)) build.Error(row, problem);
    }
    for (const MTEXT_NUM id : EnumValues<MTEXT_NUM>()) {
        // A missing row has no line of its own, so the error points at the top of the table.
        if (!present.contains(id)) build.Error(kTable, 1, EnumName(id) + " has no row");
    }
}

}  // namespace gf::content
