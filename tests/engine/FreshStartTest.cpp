#include "engine/FreshStart.h"

#include <gmock/gmock.h>

#include "engine/assets/Resources.h"
#include "engine/device/Device.h"
#include "engine/net/Http.h"
#include "engine/object/Clock.h"
#include "engine/object/Template.h"

namespace gf {
namespace {

/// A map that a test has laid out in memory must not stay for the next one, nor its parsed template.
TEST(FreshStart, ForgetsProvidedFilesTheirTemplatesAndTheSwitches) {
    const std::string language = Device::Language();
    Resources::Provide("fresh.yaml", "{children: {before: {}}}");
    ASSERT_TRUE(LoadTemplate("fresh")->Find("before"));
    Http::SetBaseAddress("http://127.0.0.1:9");
    Device::SetLanguage("ja");
    Clock::SetTimeScale(2);
    Clock::SetTargetFrameRate(40);
    Clock::BeginFrame(1);

    StartAfresh();
    EXPECT_FALSE(Resources::Exists("fresh.yaml"));
    Resources::Provide("fresh.yaml", "{children: {after: {}}}");
    EXPECT_TRUE(LoadTemplate("fresh")->Find("after"));
    EXPECT_EQ(Http::BaseAddress(), "");
    EXPECT_EQ(Device::Language(), language);
    EXPECT_EQ(std::tuple(Clock::TimeScale(), Clock::TargetFrameRate(), Clock::Now()), std::tuple(1.0f, 60, 0.0f));
    StartAfresh();
}

}  // namespace
}  // namespace gf
