/*
 * Keeps the running tweens in one list that owns them, while handles hold weak pointers. StepAll
 * advances the live ones and then drops those that are over, so Kill and KillAll only set a mark
 * and may be called from a callback during the walk.
 */
#include "engine/tween/Tween.h"

#include "engine/FreshStart.h"
#include "engine/base/Log.h"
#include "engine/object/Clock.h"

namespace gf {

struct RunningTween {
    Identity target;
    std::function<Tween::Step()> begin;
    TweenOptions options;
    Tween::Step step;
    float elapsed = 0;
    bool over = false;

    bool IsRunning() const { return !over && target.IsAlive(); }

    void Advance() {
        elapsed += options.unscaled ? Clock::UnscaledDelta() : Clock::Delta();
        if (elapsed < options.delay) return;
        if (!step) step = begin();
        // Time beyond the delay counts: with a delay of 0.5, an elapsed 0.6 is already 0.1 into
        // the tween.
        const float progress = Progress(elapsed - options.delay, options.seconds);
        step(options.ease.Evaluate(progress));
        // A step that killed its own tween stops here without completing. Otherwise `over` is set
        // first, so the handle is already false inside onComplete.
        if (progress < 1 || std::exchange(over, true)) return;
        if (options.onComplete) options.onComplete();
    }
};

namespace {

std::vector<std::shared_ptr<RunningTween>> gRunning;

const KeptForGood kept([] { gRunning.clear(); });

}  // namespace

Tween Tween::Start(const Tracked& target, std::function<Step()> begin, TweenOptions options) {
    Tween tween;
    tween.run_ = gRunning.emplace_back(
        std::make_shared<RunningTween>(RunningTween{target.identity(), std::move(begin), std::move(options)}));
    return tween;
}

void Tween::KillAll(const Tracked& target) {
    const Identity identity = target.identity();
    for (const auto& run : gRunning) {
        if (run->target.slot == identity.slot && run->target.generation == identity.generation) run->over = true;
    }
}

void Tween::Kill() {
    if (const auto run = run_.lock()) run->over = true;
}

Tween::operator bool() const {
    const auto run = run_.lock();
    return run && run->IsRunning();
}

void Tween::StepAll() {
    // Tweens started during the walk wait for the next one, as `count` is fixed beforehand.
    for (size_t i = 0, count = gRunning.size(); i < count; ++i) {  // By index: a completion may start more.
        RunningTween& run = *gRunning[i];
        if (run.IsRunning() && !RunLogged([&run] { run.Advance(); })) run.over = true;
    }
    std::erase_if(gRunning, [](const auto& run) { return !run->IsRunning(); });
}

}  // namespace gf
