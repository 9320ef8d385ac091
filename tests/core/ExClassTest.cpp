/*
 * Checks the intersection helpers of ExClass for order, repeats, laziness and cost. Probed is a
 * key whose hash function counts its calls, which makes the number of set lookups visible to the
 * last test.
 */
#include "core/ExClass.h"

#include <gmock/gmock.h>

namespace gf {
namespace {

/// Counts the lookups that a set makes of it.
struct Probed {
    int id;
    static inline int hashes = 0;
    bool operator==(const Probed&) const = default;
};

}  // namespace
}  // namespace gf

// Specialised outside the test's namespaces and ahead of the first set of Probed, because the set
// needs the hash as soon as it is instantiated.
template <>
struct std::hash<gf::Probed> {
    size_t operator()(const gf::Probed& probed) const {
        ++gf::Probed::hashes;
        return std::hash<int>()(probed.id);
    }
};

namespace gf {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Set = std::unordered_set<int>;
using List = std::vector<int>;

TEST(ExClassIntersect, ASetKeepsTheOtherSidesOrderAndItsRepeats) {
    // With a set on either side the list is walked, so its order and repeats stay: 5, 2, 5, 2. Two
    // lists give each common value once.
    const Set set{2, 3, 5};
    const List list{5, 1, 2, 5, 4, 2};
    const struct {
        List common, expected;
    } cases[] = {
        {ExClass::ToVector(ExClass::Intersect(set, list)), {5, 2, 5, 2}},
        {ExClass::MyIntersect(set, list), {5, 2, 5, 2}},
        {ExClass::MyIntersect(list, set), {5, 2, 5, 2}},
        {ExClass::MyIntersect(list, List{2, 5, 2}), {5, 2}},
        {ExClass::MyIntersect(Set{}, list), {}},
        {ExClass::MyIntersect(List{}, set), {}},
    };
    for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(cases[i].common, cases[i].expected) << "case " << i;
}

TEST(ExClassIntersect, ReadsTheSetOnlyAsItIsWalked) {
    Set set{1};
    const List list{3, 1, 2};
    // The result refers to the set and the list instead of copying them, so later changes show
    // through and both must outlive it.
    auto common = ExClass::Intersect(set, list);
    set.insert(2);
    EXPECT_THAT(ExClass::ToVector(common), ElementsAre(1, 2));
    set.clear();
    EXPECT_THAT(ExClass::ToVector(common), IsEmpty());
}

TEST(ExClassIntersect, TwoSetsWalkTheSmallerAndLookUpInTheLarger) {
    std::unordered_set<Probed> small, large;
    // The small set holds 0, 10 and 20, all of which are among the 0 to 39 of the large one.
    for (int id = 0; id < 3; ++id) small.insert({id * 10});
    for (int id = 0; id < 40; ++id) large.insert({id});
    const struct {
        const std::unordered_set<Probed>&first, &second;
    } orders[] = {{small, large}, {large, small}};
    for (const auto& [first, second] : orders) {
        // Filling the sets hashed keys too, so the count restarts before each call. Walking the
        // larger set would take 40 lookups instead of 3.
        Probed::hashes = 0;
        const std::vector<Probed> common = ExClass::MyIntersect(first, second);
        EXPECT_EQ(Probed::hashes, 3) << "one lookup for each of the three";
        EXPECT_THAT(common, testing::UnorderedElementsAre(Probed{0}, Probed{10}, Probed{20}));
    }
}

}  // namespace
}  // namespace gf
