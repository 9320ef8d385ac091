/*
 * Checks the loop wrapping and loudness of a Wave, then runs BuildSounds on a folder with faulty
 * recipes and tunes. The first tests work on samples in memory, and the last one only looks for
 * errors among those collected.
 */
#include "content/sound/Sounds.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include "content/sound/Studio.h"

namespace gf::content {
namespace {

using testing::HasSubstr;

TEST(SoundBuilder, WhatRingsPastTheEndOfALoopRingsOverItsStart) {
    // One second and 100 samples. Wrapping adds those last 100 onto the first 100, giving 0.25 +
    // 0.25 = 0.5, and sample 100 is the first left as it was.
    Wave wave{1, std::vector<float>(Wave::kRate + 100, 0.25f)};
    wave.WrapTail(1);
    EXPECT_EQ(wave.Seconds(), 1);
    EXPECT_FLOAT_EQ(wave.samples[0], 0.5f);
    EXPECT_FLOAT_EQ(wave.samples[100], 0.25f);
}

TEST(SoundBuilder, SoftAndLoudRecipesComeOutEquallyLoud) {
    for (const char* recipe : {"synth 1 sin 440 vol .01", "synth 1 sin 440 | synth .5 whitenoise vol .5"}) {
        Wave wave = Studio().Synthesize(recipe);
        wave.SetLoudness(-20, 0.1);
        EXPECT_NEAR(wave.Loudness(0.1), -20, 0.1) << recipe;
    }
}

TEST(SoundBuilder, NamesBrokenStrayAndMissingClips) {
    // The process id keeps test processes that run at the same time out of each other's folder.
    const Path folder = Path(testing::TempDir()) / ("sounds-" + std::to_string(getpid()));
    WriteFileSafely(folder / "content/sound/effects.csv", "name,recipe\nheal,wobble 3\nhonk,synth .1 sin 440\n");
    // The second bar holds seven eighths where 4/4 needs eight, which brings the warning.
    WriteFileSafely(folder / "content/sound/tunes/pud_town.abc", "X:1\nT:T\nM:4/4\nL:1/8\nQ:1/4=90\nK:C\nC8|C7|C8|\n");
    Build build(folder / "content", folder / "build");
    BuildSounds(build);
    for (const char* error : {"effects.csv:2: heal: sox failed", "effects.csv:3: honk is no sound id",
                              "pud_town.abc:1: pud_town: Warning", "river has no clip"}) {
        EXPECT_THAT(build.errors(), testing::Contains(HasSubstr(error)));
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace gf::content
