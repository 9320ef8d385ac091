/*
 * Turns an NPC's entry into nested steps by recursion: Speech chains the lines and ends in a
 * Choice, Choice collects a step from each Offer, and Offer calls Speech again for what follows
 * it. On the way Offer notes the warps, shops and missions it meets, for the caller to check
 * against other sources.
 */
#include "content/maps/Npcs.h"

#include <fmt/format.h>

#include "content/maps/MapRecipe.h"
#include "content/maps/MapTemplate.h"

namespace gf::content {
namespace {

constexpr size_t kMostChoices = 5;
constexpr std::string_view kTextPrefix = "UI_NPC_";

MTEXT_NUM ReadText(const Value& name) {
    const std::optional<MTEXT_NUM> text = ParseEnum<MTEXT_NUM>(std::string(kTextPrefix) + name.AsText());
    if (!text) name.Fail(fmt::format("there is no text {}{}", kTextPrefix, name.AsText()));
    return *text;
}

Value Step(NPC_ACTION action, MTEXT_NUM line) {
    return MapOf({{"action", EnumName(action)}, {"talkEnumName", EnumName(line)}});
}

}  // namespace

NpcScript::NpcScript(const Value& entry) {
    // Checked only here: an offer may go without lines, and Speech then gives just its choice or
    // null.
    if (entry["says"].items().empty()) entry.Fail("an NPC starts by saying something");
    firstStep = Speech(entry);
}

Value NpcScript::Speech(const Value& entry) {
    Value next = entry.Find("offers") ? Choice(entry["offers"]) : Value();
    const std::vector<Value>& lines = entry["says"].items();
    // Built from the last line back, since each step contains the one after it. With lines a and b
    // and some offers, b gets the choice as its nextAction, then a gets b.
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
        Value talk = Step(NPC_ACTION::TALK, ReadText(*line));
        talk.Set("nextAction", next);
        next = talk;
    }
    return next;
}

Value NpcScript::Choice(const Value& offers) {
    Value choices;
    for (const Value& offer : offers.items()) choices.Append(Offer(offer));
    choices.Append(Step(NPC_ACTION::CLOSE, MTEXT_NUM::UI_NPC_cancel));
    if (choices.items().size() > kMostChoices) offers.Fail("the choice box holds four offers and the way out");
    return MapOf({{"action", EnumName(NPC_ACTION::CHOICE)}, {"choice", choices}});
}

Value NpcScript::Offer(const Value& offer) {
    if (offer.IsText()) {
        // A town shop has the id of the text that names it.
        const MTEXT_NUM label = ReadText(offer);
        Value step = Step(NPC_ACTION::SHOP, label);
        shops.push_back(step.Set("actionValue", static_cast<int>(label)));
        // The number was made here, so it takes the file and line of the offer for error messages.
        shops.back().SetOrigin(offer.file(), offer.line());
        return step;
    }
    // The label may be any text, such as the name of a map.
    const std::optional<MTEXT_NUM> fullName = ParseEnum<MTEXT_NUM>(offer["label"].AsText());
    // SKIP stays when the offer has no warp, rewards or save and merely talks on.
    Value step = Step(NPC_ACTION::SKIP, fullName ? *fullName : ReadText(offer["label"]));
    const auto act = [&step](NPC_ACTION action, int value) {
        step.Set("action", EnumName(action));
        step.Set("actionValue", value);
    };
    if (const Value* map = offer.Find("warp")) {
        // emplace_back returns the stored map, so the list and the step get the same value.
        act(NPC_ACTION::WARP, static_cast<int>(warps.emplace_back(ReadMapId(map->AsText(), *map))));
        step.Set("errAction", Step(NPC_ACTION::TALK, MTEXT_NUM::UI_NPC_warpNoMoney));
    } else if (const Value* mission = offer.Find("rewards")) {
        act(NPC_ACTION::OPENQUESTRESULTMENU, missions.emplace_back(*mission).AsInt());
    } else if (offer["save"].AsBool()) {
        act(NPC_ACTION::SAVEPOSITION, 0);
    }
    step.Set("nextAction", Speech(offer));
    return step;
}

}  // namespace gf::content
