/*
 * Turns the sound sources into Ogg clips and files them as game assets. BuildSounds first reads
 * every source into a Clip, then compares the clip names with the sound enums, and last renders
 * the clips in parallel. Each job passes its clip through Render and Package, with the build's
 * cache in between. The jobs share the clip list, which nothing changes after reading. A failed
 * rendering is reported at the source line the clip came from.
 */
#include "content/sound/Sounds.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "content/sound/Studio.h"
#include "core/enums/SoundIds.h"
#include "engine/base/Strings.h"

namespace gf::content {
namespace {

/// Raise this whenever the same source would now give another clip.
constexpr int kRenderingVersion = 2;

// Decibels below full scale. Effects are judged by their loudest moment, loops as a whole.
constexpr double kEffectLoudness = -17;
constexpr double kAmbienceLoudness = -23;
constexpr double kTuneLoudness = -22;
constexpr double kMomentSeconds = 0.1;
constexpr double kAmbienceOverlapSeconds = 2;

const std::string kEffectsFile = "sound/effects.csv";
const std::string kAmbienceFile = "sound/ambience.csv";
const std::string kTunesFolder = "sound/tunes";

enum class Kind { Effect, Ambience, Tune };

struct Clip {
    Kind kind;
    std::string name, recipe;
    double level;
    std::string source;
    int line;
};

/// The first voice's bars at the tune's metre and tempo. Repeats are written out, so bar lines can be counted.
double TuneSeconds(const std::string& abc) {
    // All of these start at zero, so a missing M: or Q: line makes the division below give
    // infinity or no number, which the check after it turns into an error.
    int beats = 0, beatUnit = 0, pulse = 0, pulseUnit = 0, perMinute = 0, voices = 0;
    double bars = 0;
    for (const std::string& line : Split(abc, '\n')) {
        std::sscanf(line.c_str(), "M:%d/%d", &beats, &beatUnit);
        std::sscanf(line.c_str(), "Q:%d/%d=%d", &pulse, &pulseUnit, &perMinute);
        if (line.starts_with("V:")) ++voices;
        // Lines before the first V: count too, so a tune without voices works. Bars of later
        // voices sound at the same time and must not lengthen the tune.
        if (voices <= 1 && !line.starts_with('%')) bars += std::ranges::count(line, '|');
    }
    // Eight bars of M:4/4 at Q:1/4=120 give 60 * 8 * 4 * 4 / (4 * 1 * 120) = 16 seconds. Bars is a
    // double, so nothing is rounded to whole seconds.
    const double seconds = 60 * bars * beats * pulseUnit / (beatUnit * pulse * perMinute);
    if (!std::isfinite(seconds) || seconds <= 0) throw std::runtime_error("needs bars, M:n/n and Q:n/n=n");
    return seconds;
}

std::string Render(const Clip& clip) {
    // Each rendering has its own Studio and so its own scratch folder, which keeps parallel jobs
    // from overwriting each other's files.
    const Studio studio;
    Wave wave = clip.kind == Kind::Tune ? studio.Perform(clip.recipe) : studio.Synthesize(clip.recipe);
    switch (clip.kind) {
        case Kind::Effect:
            wave.TrimEdges();
            wave.SetLoudness(kEffectLoudness + clip.level, kMomentSeconds);
            break;
        case Kind::Ambience:
            wave.CrossfadeEnds(kAmbienceOverlapSeconds);
            // Measured after the crossfade, over the whole remaining length, so the level is that
            // of the loop as it is heard.
            wave.SetLoudness(kAmbienceLoudness + clip.level, wave.Seconds());
            break;
        case Kind::Tune:
            wave.WrapTail(TuneSeconds(clip.recipe));
            wave.SetLoudness(kTuneLoudness, wave.Seconds());
            break;
    }
    return studio.EncodeOgg(wave);
}

std::vector<Clip> ReadClips(Build& build) {
    std::vector<Clip> clips;
    for (const std::string& source : build.Sources(kTunesFolder, ".abc")) {
        clips.push_back({Kind::Tune, Path(source).stem(), build.Read(source), 0, source, 1});
    }
    for (const auto& [kind, source] : {std::pair{Kind::Effect, kEffectsFile}, {Kind::Ambience, kAmbienceFile}}) {
        for (const Value& row : build.Table(source)) {
            clips.push_back(
                {kind, row["name"].AsText(), row["recipe"].AsText(), row["level"].AsDouble(), source, row.line()});
        }
    }
    return clips;
}

// The ids serve only as types: Ids{} picks the enum's table. Names from all the given enums form
// one set, so an effect may belong to any of them.
template <class... Ids>
void CheckNames(Build& build, const std::vector<Clip>& clips, Kind kind, const std::string& source) {
    std::set<std::string> wanted;
    for (const EnumTable* table : {&EnumTableOf(Ids{})...}) {
        for (const int id : table->values()) wanted.insert(table->Name(id));
    }
    wanted.erase("NONE");
    for (const Clip& clip : clips) {
        // Each match removes its name from the set. A second clip of that name therefore finds
        // nothing to erase and is reported like an unknown one, and what is left at the end has no
        // clip.
        if (clip.kind == kind && !wanted.erase(clip.name)) {
            build.Error(clip.source, clip.line, clip.name + " is no sound id, or is given twice");
        }
    }
    for (const std::string& name : wanted) build.Error(source, 1, name + " has no clip");
}

void Package(Build& build, const Clip& clip, std::string ogg) {
    const std::string file = clip.name + ".ogg";
    // The menu tune plays before any bundle can be loaded.
    if (clip.name == EnumName(BGM::MAINBGM)) return build.AddAsset("resources", "Sound/" + file, std::move(ogg));
    // A tune goes to the bundle named after the part before its first underscore: FOREST_NIGHT
    // would land in sound_pack_FOREST. Other clips share sound_pack.
    const std::string region = clip.kind == Kind::Tune ? "_" + Split(clip.name, '_').front() : "";
    build.AddAsset("sound_pack" + region, file, std::move(ogg));
}

}  // namespace

void BuildSounds(Build& build) {
    const std::vector<Clip> clips = ReadClips(build);
    CheckNames<SE_ATK, SE_GAME, SE_ITEM, SE_SKILL, SE_UI, SE_OTHER>(build, clips, Kind::Effect, kEffectsFile);
    CheckNames<AMBIENT>(build, clips, Kind::Ambience, kAmbienceFile);
    CheckNames<BGM>(build, clips, Kind::Tune, kTunesFolder);

    build.ParallelFor(clips.size(), [&](size_t i) {
        const Clip& clip = clips[i];
        // Whatever changes the sound must be in this text, or an old clip would be taken from the
        // cache. The name is left out because it does not affect the rendering.
        const std::string recipe =
            fmt::format("sound {} {} {} {}", kRenderingVersion, static_cast<int>(clip.kind), clip.level, clip.recipe);
        try {
            Package(build, clip, build.Cached(recipe, [&] { return Render(clip); }));
        } catch (const std::exception& failure) {
            build.Error(clip.source, clip.line, fmt::format("{}: {}", clip.name, failure.what()));
        }
    });
}

}  // namespace gf::content
