/*
 * Guards links between enums and other data that the compiler cannot check: filter and sort
 * choices with text ids, effects with pool kinds and template paths, and colour constants with
 * their bytes.
 */
#include "core/GlobalEnum.h"

#include <gtest/gtest.h>

#include "core/ColorDefine.h"
#include "core/Effect.h"

namespace gf {
namespace {

template <class... Choice>
void ExpectLabels() {
    const auto check = [](auto choices) {
        for (const auto choice : choices) {
            // NONE is no choice to show, so it needs no text.
            if (choice == decltype(choice)::NONE) continue;
            EXPECT_TRUE(IsEnumMember(static_cast<MTEXT_NUM>(choice))) << EnumName(choice);
        }
    };
    (check(EnumValues<Choice>()), ...);
}

TEST(GlobalEnum, EveryFilterAndSortChoiceIsTheIdOfAText) {
    ExpectLabels<EQUIPMENT_FILTER_TYPE, CARD_FILTER_TYPE, CHARACTER_FILTER_TYPE, ITEM_FILTER_TYPE, SHOP_FILTER_TYPE,
                 EQUIPMENT_SORTING_TYPE, CARD_SORTING_TYPE, CHARACTER_SORTING_TYPE, ITEM_SORTING_TYPE,
                 SHOP_SORTING_TYPE>();
}

TEST(GlobalEnum, EveryEffectHasAPoolAndATemplatePath) {
    // Effects and pool kinds are matched by name, so renaming one side alone fails here.
    for (const EFFECT effect : EnumValues<EFFECT>()) EXPECT_TRUE(ParseEnum<PoolEnum>(EnumName(effect)));
    EXPECT_EQ(EffectPath(EFFECT::blackhole), "effect/attack/Particle/blackhole");
    EXPECT_EQ(EffectPath(EFFECT::snow_weather_big), "effect/Util/snow_weather_big");
    EXPECT_EQ(EffectPath(EFFECT::bossAura), "effect/character/boss_aura");
}

TEST(ColorDefine, ReadsDigitsOfEitherCase) {
    // In hex the bytes are A3 FF 47 and FF F4 41, so both colours contain letter digits.
    EXPECT_EQ(ColorDefine::LIGHTGREEN_C, Color::FromBytes(163, 255, 71));
    EXPECT_EQ(ColorDefine::YELLOW_C, Color::FromBytes(255, 244, 65));
}

}  // namespace
}  // namespace gf
