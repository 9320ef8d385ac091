/*
 * Runs one routine per key, which waits for its delay and start time, starts the members that have
 * the key, waits until the group is idle and then calls back. The play methods end in Begin, which
 * stops the key's former routine and keeps the new handle in _co. Stopping such a routine ends the
 * waiting and the callback, not the tweens its members have already begun.
 */
#include "presentation/animation/ObjectAnimationGroupPlayerNew.h"

#include <algorithm>

#include "engine/object/Clock.h"
#include "presentation/animation/ObjectAnimationNew.h"

namespace gf {

void ObjectAnimationGroupPlayerNew::Play(const std::string& key, float delay, Callback callback,
                                         const std::string& cycleKey, float playAtTime) {
    Begin({key, delay, std::move(callback), cycleKey, playAtTime});
}

void ObjectAnimationGroupPlayerNew::Play(const std::string& key, bool isLoop, float delay, Callback callback,
                                         const std::string& cycleKey) {
    // The flag is set at once, before any delay, and stays on the element for its later plays.
    // Members of other types are passed over.
    for (const auto& member : MembersWith(key)) {
        if (const Ref<ObjectAnimationNew> element = member.As<ObjectAnimationNew>()) element->loopOn = isLoop;
    }
    Play(key, delay, std::move(callback), cycleKey);
}

void ObjectAnimationGroupPlayerNew::DirectPlay(const std::string& key, float delay, Callback callback,
                                               const std::string& cycleKey, float playAtTime) {
    // The last value is the overrideTime, which ObjectAnimationNew uses in place of each channel's
    // own time.
    Begin({key, delay, std::move(callback), cycleKey, playAtTime, 0.f});
}

void ObjectAnimationGroupPlayerNew::PlayNextFrame(const std::string& key, float delay, Callback callback,
                                                  const std::string& cycleKey, float playAtTime) {
    // An earlier play of the key runs on until the end of the frame, because it is Begin that
    // stops it.
    StartRoutine(BeginNextFrame({key, delay, std::move(callback), cycleKey, playAtTime}));
}

void ObjectAnimationGroupPlayerNew::StopAll() {
    for (auto& [key, play] : _co) play.Stop();
}

void ObjectAnimationGroupPlayerNew::Reset() {
    // Comes first, so that no routine still waiting can start the members again after they are
    // reset.
    StopAll();
    _co.clear();
    for (const auto& member : groupList) {
        if (member) member->Reset();
    }
}

void ObjectAnimationGroupPlayerNew::ResetBuffer() {
    for (const auto& member : groupList) {
        if (member) member->SetBufferValue();
    }
}

bool ObjectAnimationGroupPlayerNew::IsProcessing() const {
    return std::ranges::any_of(groupList, [](const auto& member) { return member && member->IsProcessing(); });
}

void ObjectAnimationGroupPlayerNew::ReCheckChild(bool includeInActive) {
    groupList = object().GetAllInChildren<IUIPlayableObjectNew>(includeInActive ? Inactive::Include : Inactive::Skip);
    // A member stays if its nearest group is this one, or is not private. With a private group B
    // inside A, A drops B's members and B keeps them.
    std::erase_if(groupList, [this](const auto& member) {
        const Ref<ObjectAnimationGroupPlayerNew> group = member->MyFirstGroupPlayer();
        return group && group.Get() != this && group->_privateGroup;
    });
}

void ObjectAnimationGroupPlayerNew::Begin(Request request) {
    Stop(request.key);
    // One that is over at once must not displace a play that its callback began.
    if (const RoutineHandle play = StartRoutine(PlayKey(request))) _co[request.key] = play;
}

Routine ObjectAnimationGroupPlayerNew::BeginNextFrame(Request request) {
    co_await EndOfFrame();
    Begin(std::move(request));
}

Routine ObjectAnimationGroupPlayerNew::PlayKey(Request request) {
    if (request.delay > 0) co_await Seconds(request.delay);
    // With the default of 0 there is nothing left to wait for.
    co_await WaitUntil([time = request.playAtTime] { return Clock::Now() >= time; });
    for (const auto& member : MembersWith(request.key)) {
        member->Play(request.key, request.cycleKey, request.overrideTime);
    }
    // Watches the whole group, so a member still busy with another key holds this callback back
    // too.
    co_await WaitWhile([this] { return IsProcessing(); });
    if (request.callback) request.callback();
}

std::vector<Ref<IUIPlayableObjectNew>> ObjectAnimationGroupPlayerNew::MembersWith(const std::string& key) const {
    // Works on a copy, so callers can go on looping even if a member's Play changes groupList.
    auto members = groupList;
    std::erase_if(members, [&key](const auto& one) { return !one || std::ranges::count(one->AllKeys(), key) == 0; });
    return members;
}

}  // namespace gf
