/*
 * Gives a test a fresh world that it can step frame by frame, and gathers logged errors meanwhile.
 * The constructor redirects the log into errors_, and the destructor fails the test if any are
 * left there.
 */
#include "support/WorldTest.h"

#include "app/ComponentTypes.h"
#include "engine/Frame.h"
#include "engine/assets/Resources.h"
#include "engine/base/Random.h"
#include "engine/object/Template.h"

namespace gf {
namespace {

constexpr int kFramesPerSecond = 60;

}  // namespace

WorldTest::WorldTest() {
    AddComponentTypes();
    // A fixed seed gives each test the same random sequence.
    SeedRandom(1);
    sinkBefore_ = SetLogSink([this](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) errors_.emplace_back(line);
    });
}

WorldTest::~WorldTest() {
    // The world goes first, so that errors logged during its destruction still count. The old sink
    // must be back before this object dies, because the lambda holds this.
    DestroyWorld();
    SetLogSink(sinkBefore_);
    EXPECT_THAT(errors_, testing::IsEmpty());
}

void WorldTest::RunFrames(int count) {
    while (count-- > 0) RunFrame(1.0 / kFramesPerSecond);
}

// Rounds to whole frames: 0.45 seconds are 27.
void WorldTest::RunSeconds(float seconds) { RunFrames(RoundToInt(seconds * kFramesPerSecond)); }

void WorldTest::RunToEnd(Routine routine) {
    const Ref<Object> host = Object::Create("routine host");
    host->KeepAcrossScenes();
    const RoutineHandle running = host->Add<Component>()->StartRoutine(std::move(routine));
    for (int frame = 0; running && frame < 60 * kFramesPerSecond; ++frame) RunFrames();
    EXPECT_FALSE(running) << "The routine never ended";
    if (host) host->DestroyNow();
}

Ref<Object> WorldTest::Spawn(const std::string& yaml) {
    // The counter lasts for the whole process, so no two spawned templates share a path.
    static int count = 0;
    const std::string path = "test" + std::to_string(++count);
    Resources::Provide(path + ".yaml", yaml);
    const Ref<Object> source = LoadTemplate(path);
    return source ? source->Clone() : nullptr;
}

}  // namespace gf
