/*
 * Plays the entries of a key one after another as tweens, and can put the object back to
 * remembered base values. Begin replaces the running routine, PlayKey walks through the entries,
 * and Launch makes tweens of the channels that are set. Tweens and restorers reach the object
 * through the same Property constants. SetBufferValue has to run before Reset has anything to
 * restore, which OnCreate sees to. Plays with the same cycle key, on whatever object, wait for
 * each other through one shared table of end times.
 */
#include "presentation/animation/ObjectAnimationNew.h"

#include <algorithm>
#include <map>

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/layout/LayoutElement.h"
#include "engine/object/Clock.h"
#include "presentation/animation/ObjectAnimationGroupPlayerNew.h"

namespace gf {
namespace {

using Entry = ObjectAnimationData;

constexpr int kCycleRestFrames = 4;

/// The game time by which every play under that cycle key is expected to be over.
float& EstimatedEnd(const std::string& cycleKey) {
    // One table for all objects. A new key starts with the current time, and later calls return
    // the stored end by reference so that Launch can move it.
    static std::map<std::string, float> _estimateEndTime;
    return _estimateEndTime.try_emplace(cycleKey, Clock::Now()).first->second;
}

/// Something of an object that a channel moves.
template <class T>
struct Property {
    // Plain function pointers keep a property constexpr and cheap to copy into the callbacks of
    // tweens and restorers.
    T (*get)(Object&);
    void (*set)(Object&, T);
    bool needsImage = false;

    // An Image is never added here, so its channels are skipped on an object without one. The
    // other components are added on demand.
    bool IsOn(const Object& object) const { return !needsImage || object.Get<Image>(); }
};

constexpr Property<Vec3> kScale{[](Object& o) { return o.localScale(); },
                                [](Object& o, Vec3 v) { o.SetLocalScale(v); }};
// Reading is enough to add the CanvasGroup, and kSize, kAnchored and kLayoutSize add their
// components likewise.
constexpr Property<float> kFade{[](Object& o) { return o.GetOrAdd<CanvasGroup>()->alpha; },
                                [](Object& o, float v) { o.GetOrAdd<CanvasGroup>()->alpha = v; }};
constexpr Property<float> kFill{[](Object& o) { return o.Get<Image>()->fill; },
                                [](Object& o, float v) { o.Get<Image>()->fill = v; }, true};
constexpr Property<Color> kColor{[](Object& o) { return o.Get<Image>()->color; },
                                 [](Object& o, Color v) { o.Get<Image>()->color = v; }, true};
constexpr Property<Vec3> kRotation{[](Object& o) { return o.rotation(); }, [](Object& o, Vec3 v) { o.SetRotation(v); }};
constexpr Property<Vec2> kSize{[](Object& o) { return o.GetOrAdd<Box>()->sizeDelta(); },
                               [](Object& o, Vec2 v) { o.GetOrAdd<Box>()->SetSizeDelta(v); }};
constexpr Property<Vec3> kPosition{[](Object& o) {
                                       if (const Ref<Box> box = o.Get<Box>()) box->rect();  // Places a new box.
                                       return o.localPosition();
                                   },
                                   [](Object& o, Vec3 v) { o.SetLocalPosition(v); }};
constexpr Property<Vec2> kAnchored{[](Object& o) { return o.GetOrAdd<Box>()->anchoredPosition(); },
                                   [](Object& o, Vec2 v) { o.GetOrAdd<Box>()->SetAnchoredPosition(v); }};
constexpr Property<Vec2> kLayoutSize{[](Object& o) { return o.GetOrAdd<LayoutElement>()->Preferred(); },
                                     [](Object& o, Vec2 v) {
                                         const Ref<LayoutElement> element = o.GetOrAdd<LayoutElement>();
                                         element->preferredWidth = v.x;
                                         element->preferredHeight = v.y;
                                     }};

}  // namespace

void ObjectAnimationNew::Play(const std::string& key, const std::string& cycleKey, std::optional<float> overrideTime) {
    Begin({key, cycleKey, overrideTime});
}

void ObjectAnimationNew::PlayIndependentUpdate(const std::string& key) { Begin({.key = key, .unscaled = true}); }

std::vector<std::string> ObjectAnimationNew::AllKeys() const {
    std::vector<std::string> keys;
    for (const ObjectAnimationDataGroup& group : aniData) keys.push_back(group.key);
    return keys;
}

void ObjectAnimationNew::Reset() {
    // A tween left running would write over the restored values. The routine is left alone, since
    // PlayKey itself calls this between the rounds of a loop.
    Tween::KillAll(*this);
    for (const auto& restore : restorers_) restore();
}

void ObjectAnimationNew::SetBufferValue() {
    // Calling this again makes the present pose the new base, so the old restorers must go first.
    restorers_.clear();
    const auto remember = [this](auto property) {
        // The base is read now, when the lambda is made, and written back whenever Reset runs.
        restorers_.push_back([this, property, base = property.get(object())] { property.set(object(), base); });
    };
    // Remembers a property only if some entry under some key sets one of its channels. This also
    // keeps the getters from adding components that no animation uses.
    const auto rememberIfUsed = [&](auto property, auto... channels) {
        const auto uses = [=](const Entry& entry) { return ((entry.*channels).has_value() || ...); };
        const auto anyUses = [=](const auto& group) { return std::ranges::any_of(group.aniData, uses); };
        if (property.IsOn(object()) && std::ranges::any_of(aniData, anyUses)) remember(property);
    };
    remember(kScale);
    rememberIfUsed(kFade, &Entry::fade);
    rememberIfUsed(kFill, &Entry::fill);
    rememberIfUsed(kColor, &Entry::imgColor);
    rememberIfUsed(kRotation, &Entry::rotate);
    rememberIfUsed(kPosition, &Entry::translate, &Entry::localPosition);
    rememberIfUsed(kAnchored, &Entry::anchoredPosition);
    rememberIfUsed(kSize, &Entry::sizeDelta);
    rememberIfUsed(kLayoutSize, &Entry::layoutElement);
}

Ref<ObjectAnimationGroupPlayerNew> ObjectAnimationNew::MyFirstGroupPlayer() {
    // The group is looked up once and then kept, even if the object later moves under another
    // parent. An empty result is looked up again.
    if (!_myFirstPlayer) _myFirstPlayer = object().GetInParents<ObjectAnimationGroupPlayerNew>();
    return _myFirstPlayer;
}

void ObjectAnimationNew::OnStart() {
    _isReady = true;
    // OnEnable does nothing until _isReady is set, so the first automatic play has to be started
    // from here.
    OnEnable();
}

void ObjectAnimationNew::OnEnable() {
    if (_isReady && !autoStartAnimationKey.empty()) Play(autoStartAnimationKey);
}

void ObjectAnimationNew::OnDisable() {
    // Tweens do not belong to the routine, so both have to be stopped.
    Tween::KillAll(*this);
    StopAllRoutines();
}

void ObjectAnimationNew::Begin(Request request) {
    // Only the old routine ends here. Its tweens move on until PlayKey kills them just before the
    // next launch, which with a cycle key can be some time later.
    _co.Stop();
    _co = StartRoutine(PlayKey(std::move(request)));
}

// Gives null for an unknown key or an index past the last entry. If a key occurs twice, the first
// group is used. The pointer leads into aniData, so PlayKey looks it up anew after waiting instead
// of keeping it.
const Entry* ObjectAnimationNew::FindEntry(const std::string& key, size_t index) const {
    const auto group = std::ranges::find(aniData, key, &ObjectAnimationDataGroup::key);
    return group != aniData.end() && index < group->aniData.size() ? &group->aniData[index] : nullptr;
}

Routine ObjectAnimationNew::PlayKey(Request request) {
    for (size_t index = 0;;) {
        // This wait comes before each entry, not just before the first.
        if (!request.cycleKey.empty()) {
            co_await WaitUntil([&request] { return Clock::Now() > EstimatedEnd(request.cycleKey); });
            // The end time moves only in Launch, after these frames, so plays that pass the check
            // above in the same frame start together instead of queueing behind one another.
            for (int i = 0; i < kCycleRestFrames; ++i) co_await EndOfFrame();
        }
        const Entry* entry = FindEntry(request.key, index);
        if (!entry) co_return;
        Tween::KillAll(*this);
        const std::vector<Tween> tweens = Launch(*entry, request);
        co_await NextFrame();  // Even with nothing to move, or a loop of such entries would never yield.
        // The tweens run side by side, so waiting for them in turn takes as long as the longest:
        // with 1 and 3 seconds, 1 and then the remaining 2.
        for (const Tween& tween : tweens) co_await WaitUntil([tween] { return !tween; });

        // With two entries, index 1 is found and played, and index 2 is not, which ends the round.
        if (FindEntry(request.key, ++index)) continue;
        if (!loopOn) co_return;
        // Each round has to start from the base. Without this, a translate by 10 would end at 20
        // in the second round.
        Reset();
        index = 0;
    }
}

std::vector<Tween> ObjectAnimationNew::Launch(const Entry& entry, const Request& request) {
    const auto timing = [&request](const auto& channel) {
        if (!request.cycleKey.empty()) {
            float& end = EstimatedEnd(request.cycleKey);
            // At game time 5, a channel with time 2 and delay 1 moves the end to 8. An end that is
            // already later stays.
            end = std::max(end, Clock::Now() + request.overrideTime.value_or(channel.time + channel.delay));
        }
        return TweenOptions{request.overrideTime.value_or(channel.time), channel.delay, channel.curve,
                            request.unscaled};
    };
    std::vector<Tween> tweens;
    const auto launch = [&](auto property, const auto& channel) {
        if (!channel || !property.IsOn(object())) return;
        tweens.push_back(Tween::To(
            *this, [this, property] { return property.get(object()); },
            [this, property](auto value) { property.set(object(), value); }, channel->to, timing(*channel)));
    };

    launch(kScale, entry.scale);
    launch(kFade, entry.fade);
    launch(kFill, entry.fill);
    launch(kColor, entry.imgColor);
    // Each step starts again from the first rotation, so the turns do not add up: a turn of 360
    // stands at 90 when t is 0.25.
    if (entry.rotate) {
        const auto begin = [this, turn = entry.rotate->to]() -> Tween::Step {
            return [this, turn, from = object().localRotation()](float t) {
                object().SetLocalRotation(from);
                object().Rotate(turn * t);
            };
        };
        tweens.push_back(Tween::Start(*this, begin, timing(*entry.rotate)));
    }
    launch(kSize, entry.sizeDelta);
    // Changes a copy, so the offset in aniData stays as written. From x 3, a translate by 10 gets
    // the goal 13, fixed at launch even if the channel has a delay.
    if (auto translate = entry.translate) {
        translate->to += kPosition.get(object());
        launch(kPosition, translate);
    } else if (entry.localPosition) {
        launch(kPosition, entry.localPosition);
    } else {
        launch(kAnchored, entry.anchoredPosition);
    }
    launch(kLayoutSize, entry.layoutElement);
    return tweens;
}

}  // namespace gf
