#include <fmt/format.h>

#include "soak/SoakTest.h"

namespace gf {
namespace {

class SoakRandomPlay : public SoakTest {
protected:
    /// Shows which buttons a long run has reached.
    void TearDown() override {
        if (!std::getenv("SOAK_SEED")) return;
        for (const auto& [path, count] : player.pressed()) fmt::print("pressed {} {}\n", count, path);
    }
};

TEST_F(SoakRandomPlay, FromTheFirstStart) {
    Play("await inpfield");
    Roam(Round::Length(240), /*travels=*/false);
    EXPECT_GT(player.pressed().size(), 8u);
}

TEST_F(SoakRandomPlay, FromARichSave) {
    BecomeRich();
    Play(Round::Seed() % 4 == 0 ? "tap start_offline_btn" : "tap start_btn");
    Play("expect scene == GameScene 20");
    Roam(Round::Length(360), /*travels=*/true);
    EXPECT_GT(player.pressed().size(), 30u);
}

}  // namespace
}  // namespace gf
