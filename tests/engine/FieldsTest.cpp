/*
 * Checks how records, enums, YAML and CSV turn into one another, and the number and random helpers
 * beside them. Sweet and Bag are sample records whose field macros let FromValue fill them and
 * ToValue write them back.
 */
#include "engine/base/Fields.h"

#include <gmock/gmock.h>

#include "engine/base/Csv.h"
#include "engine/base/Random.h"
#include "engine/base/Yaml.h"

namespace gf {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

ENUM(Flavour, Plain, Mint = 5, Lemon, Default = Mint);

struct Sweet {
    int id = 0;
    FIELDS(id)
};

struct Bag : Sweet {
    Flavour flavour = Flavour::Plain;
    float weight_ = 0;
    int64_t ticks = 0;
    std::vector<Sweet> sweets;
    // The key for weight_ is "weight", without the underscore, and the base's id is handled along
    // with these.
    FIELDS_WITH_BASE(Sweet, flavour, weight_, ticks, sweets)
};

TEST(Enum, NamesFollowTheValuesAsWritten) {
    EXPECT_EQ(EnumName(Flavour::Lemon), "Lemon");
    EXPECT_EQ(EnumName(Flavour::Default), "Mint");
    EXPECT_EQ(EnumName(static_cast<Flavour>(3)), "3");
    EXPECT_EQ(ParseEnum<Flavour>("lemon"), static_cast<Flavour>(6));
    EXPECT_EQ(ParseEnum<Flavour>("lime"), std::nullopt);
}

// 639000000000000001 is beyond 2^53, so a detour through double would lose its last digit. The
// unknown key "new" is passed over here, as strict is not set.
TEST(Fields, ARecordSurvivesTheRoundTrip) {
    const Value written = ToValue(FromValue<Bag>(
        ParseYaml("{id: 3, flavour: Lemon, weight: 0.1, ticks: 639000000000000001, sweets: [{id: 9}], new: 1}", "")));
    EXPECT_EQ(written["id"], Value(3));
    EXPECT_EQ(written["flavour"], Value(6));
    EXPECT_EQ(written["weight"], Value(0.1));
    EXPECT_EQ(written["ticks"], Value(int64_t{639000000000000001}));
    EXPECT_EQ(written["sweets"].items().at(0)["id"], Value(9));
}

TEST(Fields, BadDataNamesItsFileAndLine) {
    for (const char* text : {"id: 1\nflavour: Lime", "id: 1\nweight: heavy", "id: 1\ncolour: red", "id: 1\nid: 2"}) {
        EXPECT_THAT([&] { FromValue<Bag>(ParseYaml(text, "bag.yaml"), {.strict = true}); },
                    ThrowsMessage<ValueError>(HasSubstr("bag.yaml:2:")));
    }
    EXPECT_THAT([] { ParseCsvTable("a,b\n# note\n1,2,3", "t.csv"); }, ThrowsMessage<ValueError>(HasSubstr("t.csv:3:")));
    EXPECT_EQ(ParseCsvTable("a,b\n\"x,\"\"y\"\"\",2", "t.csv").at(0)["a"], Value("x,\"y\""));
}

TEST(Numbers, ConversionsSaturateAndStepsLandExactly) {
    EXPECT_EQ(ToInt(0.9f * 20), 18);
    EXPECT_EQ(ToInt(-3e12f), INT32_MIN);
    EXPECT_EQ(ToInt(std::nanf("")), 0);
    EXPECT_EQ(RoundToInt(2.5f), 2);
    // The step of 1 is longer than the distance of about 0.61, so the result is the target itself,
    // without rounding error.
    EXPECT_EQ(MoveTowards(Vec2(0.1f, 0.2f), Vec2(0.7f, 0.3f), 1), Vec2(0.7f, 0.3f));
    EXPECT_EQ(Normalized(Vec3(0)), Vec3(0));
}

TEST(Random, ASeedFixesEachStreamAndIntegerDrawsExcludeTheirTop) {
    RandomStream other("other");
    // Reseeds and draws 100 numbers, with or without draws from another stream in between; equal
    // results show that the streams do not disturb each other.
    const auto draw = [&](bool drawFromOther) {
        SeedRandom(7);
        std::vector<int> numbers;
        for (int i = 0; i < 100; ++i) {
            if (drawFromOther) other.Next();
            numbers.push_back(GameRandom().Range(2, 5));
        }
        return numbers;
    };
    const std::vector<int> numbers = draw(false);
    EXPECT_EQ(numbers, draw(true));
    EXPECT_EQ(std::set(numbers.begin(), numbers.end()), std::set({2, 3, 4}));
}

}  // namespace
}  // namespace gf
