/*
 * Turns the keyed map written in a template into groups of entries. Timing written once for a
 * whole entry is first copied into its channels, after which FromValue can decode each channel by
 * itself.
 */
#include "presentation/animation/ObjectAnimationData.h"

#include <algorithm>

namespace gf {
namespace {

constexpr std::string_view kTimingNames[] = {"time", "delay", "curve"};

// An entry with time 2, fade 1 and a scale map holding time 3 becomes a fade channel with to 1 and
// time 2, while scale keeps its 3.
ObjectAnimationData ReadEntry(const Value& entry, const ReadContext& context) {
    Value channels = Value::Map();
    for (const auto& [name, written] : entry.entries()) {
        if (std::ranges::count(kTimingNames, name) > 0) continue;
        Value& channel = channels.Set(name, written.IsMap() ? written : Value::Map());
        channel.SetOrigin(written.file(), written.line());
        if (!written.IsMap()) channel.Set("to", written);
        for (const std::string_view timing : kTimingNames) {
            if (!channel.Find(timing) && entry.Find(timing)) channel.Set(timing, entry[timing]);
        }
    }
    return FromValue<ObjectAnimationData>(channels, context);
}

}  // namespace

void Codec<std::vector<ObjectAnimationDataGroup>>::Read(std::vector<ObjectAnimationDataGroup>& groups,
                                                        const Value& value, const ReadContext& context) {
    groups.clear();
    for (const auto& [key, written] : value.entries()) {
        ObjectAnimationDataGroup& group = groups.emplace_back(key);
        // A key written without a list is read as a list of one.
        for (const Value& entry : written.IsList() ? written.items() : std::vector{written}) {
            group.aniData.push_back(ReadEntry(entry, context));
        }
    }
}

}  // namespace gf
