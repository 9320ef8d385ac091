#pragma once

#include <functional>
#include <ranges>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "core/GlobalEnum.h"
#include "core/ObjectPart.h"
#include "data/Records.h"
#include "engine/base/Random.h"

namespace gf {
class Actor;
class Monster;
class Player;
}  // namespace gf

/// The toolbox that all of the game uses.
namespace gf::ExClass {

// Parts, names and colours.

/// Empty when the object has no parts.
Ref<ObjectPart> Parts(Ref<Object> object);
/// Six hexadecimal digits, with or without "#".
Color ToColor(std::string_view s);
/// NONE for a name that is no kind.
PoolEnum ToPoolEnum(std::string_view s);
std::string nameWithOutClone(Ref<Object> object);

// The master tables. A map without a stage row is of no type, and its own root.

/// The wording in the current language.
std::string Text(MTEXT_NUM val);
bool IsInTown(MAPENUM map);
bool IsInnerTown(MAPENUM map);
bool IsInTownOrInnerTown(MAPENUM map);
bool IsDungeonEntrance(MAPENUM map);
bool IsDungeon(MAPENUM map);
bool IsBoss(MAPENUM map);
/// The tower.
bool IsArena(MAPENUM map);
bool IsTutorialMap(MAPENUM map);
/// Whether kills there count for quests.
bool IsCountKillMonster(MAPENUM map);
MAPENUM GetRootMap(MAPENUM map);
/// A view without an owned row.
std::shared_ptr<EquipmentData> ToEquipmentData(std::shared_ptr<MEquipment> val);

// Chance. Every roll of the rules is one of these.

/// Draws from 0 to 100, so even 100 fails once in 101.
bool CheckPercent(int val);
bool CheckPercent(float val);
/// From `start` to `val`, both included.
int RandomMeFrom0(int val, int start = 0);
float RandomMeFrom0(float val, float startVal = 0);
/// From 0 to `val` - 1.
int RandomBetweenMeFrom0(int val);

// Numbers.

constexpr bool IsEven(int val) { return (val & 1) == 0; }
constexpr bool IsOdd(int val) { return !IsEven(val); }
template <class T>
constexpr bool IsBetween(const T& item, const std::type_identity_t<T>& start, const std::type_identity_t<T>& end) {
    return start <= item && item <= end;
}
/// Truncates, and caps at Define::MAX_HPSP.
int ToMaxInGameInt(double f);

// Objects.

// These look on the object and above it. Empty for an empty handle.
Ref<Actor> GetActor(Ref<Object> object);
Ref<Monster> GetMonster(Ref<Object> object);
Ref<Player> GetPlayer(Ref<Object> object);
/// Destroys every child at once.
Ref<Object> Clear(Ref<Object> object);
/// Releases every pooled child, and leaves the others.
void ReTurnChildToPool(Ref<Object> object);
/// Runs `onActivate` when this call turned the object on.
void SetActiveNonDub(Ref<Object> object, bool active, const std::function<void()>& onActivate = {});
/// These switch the component's object; a missing one is ignored.
void On(Ref<Component> behaviour);
void Off(Ref<Component> behaviour);

template <class T>
Ref<T> AddOrReplaceComponent(Ref<Object> object) {
    if (const Ref<T> existing = object->Get<T>()) existing->DestroyComponent();
    return object->Add<T>();
}

// Sequences. Picks and shuffles have a stream of their own, so they never shift a roll.

RandomStream& PickStream();

/// Throws when there is nothing to pick from.
template <class T>
T Random(const std::vector<T>& input) {
    return input.at(PickStream().Range(0, static_cast<int>(input.size())));
}

template <class T>
std::vector<T> Shuffle(std::vector<T> source) {
    for (int left = static_cast<int>(source.size()); left > 1; --left) {
        std::swap(source[left - 1], source[PickStream().Range(0, left)]);
    }
    return source;
}

/// The elements of a sequence that a set holds, looked up only as they are walked to, and afresh on every walk.
template <class T, class Sequence>
class HeldElements {
public:
    class Iterator {
    public:
        using value_type = T;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        explicit Iterator(const HeldElements& held)
            : set_(held.set_), at_(std::ranges::begin(*held.sequence_)), end_(std::ranges::end(*held.sequence_)) {
            Skip();
        }
        const T& operator*() const { return *at_; }
        Iterator& operator++() {
            ++at_;
            Skip();
            return *this;
        }
        void operator++(int) { ++*this; }
        bool operator==(std::default_sentinel_t) const { return at_ == end_; }

    private:
        void Skip() {
            while (at_ != end_ && !set_->contains(*at_)) ++at_;
        }

        const std::unordered_set<T>* set_ = nullptr;
        std::ranges::iterator_t<const Sequence> at_{}, end_{};
    };

    HeldElements(const std::unordered_set<T>& set, const Sequence& sequence) : set_(&set), sequence_(&sequence) {}
    Iterator begin() const { return Iterator(*this); }
    std::default_sentinel_t end() const { return {}; }

private:
    const std::unordered_set<T>* set_;
    const Sequence* sequence_;
};

/// Each element of `second` that the set holds, in the order of `second` and as often as it occurs there. Both must
/// outlive what this gives.
template <class T, std::ranges::forward_range Sequence>
HeldElements<T, Sequence> Intersect(const std::unordered_set<T>& firstHashset, const Sequence& second) {
    return {firstHashset, second};
}

template <class View>
auto ToVector(View&& view) {
    std::vector<std::ranges::range_value_t<View>> elements;
    for (auto&& element : view) elements.push_back(element);
    return elements;
}

/// The distinct elements of `first` that are also in `second`, in the order of `first`.
template <class T>
std::vector<T> MyIntersect(const std::vector<T>& first, const std::vector<T>& second) {
    std::unordered_set<T> unmatched(second.begin(), second.end());
    std::vector<T> common;
    for (const T& item : first) {
        if (unmatched.erase(item)) common.push_back(item);
    }
    return common;
}

// Against a set, the other side is walked in its own order and each of its elements looked up, repeats included.

template <class T>
std::vector<T> MyIntersect(const std::unordered_set<T>& first, const std::vector<T>& second) {
    return ToVector(Intersect(first, second));
}

template <class T>
std::vector<T> MyIntersect(const std::vector<T>& first, const std::unordered_set<T>& second) {
    return ToVector(Intersect(second, first));
}

/// Walks the smaller set, the first of two of a size.
template <class T>
std::vector<T> MyIntersect(const std::unordered_set<T>& first, const std::unordered_set<T>& second) {
    return second.size() >= first.size() ? ToVector(Intersect(second, first)) : ToVector(Intersect(first, second));
}

// Actions and timing.

/// Runs an action that may be unset. It takes a copy, since an action may replace itself.
void Call(std::function<void()> action);
/// After that much game time, whatever scene is loaded by then; at once when the time is not above 0.
void Delay(std::function<void()> val, float waittime);
/// Starts a routine on the launch object, so that it survives scene changes.
RoutineHandle RunRoutine(Routine val);

}  // namespace gf::ExClass
