/*
 * Runs objects and their components through hook order, handles, lookups, sibling order, cloning,
 * placement, templates and scene loads. The tests build objects in code or from YAML through
 * Spawn, act on them, let time pass with RunFrames, and then read the objects, the errors or the
 * hook log. Probe's hooks append to that global log and Trace empties it as it reads, so a
 * comparison covers what happened since the last one. Creation, activation and DestroyNow show at
 * once, while Destroy and scene loads need a frame.
 */
#include "engine/assets/Resources.h"
#include "engine/object/ComponentTable.h"
#include "engine/object/Scenes.h"
#include "support/WorldTest.h"

namespace gf {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

std::string gTrace;

// Not a Component itself: it lets handles and lookups go by an interface that a component merely
// implements.
struct Edible {
    virtual ~Edible() = default;
};

struct Probe : Component, Edible {
    int flavour = 0;
    // Left out of FIELDS, so a clone starts with 0 here whatever the original holds.
    int scratch = 0;
    Ref<Object> friendObject;
    std::vector<Ref<Probe>> others;
    FIELDS(flavour, friendObject, others)

    void OnCreate() override { gTrace += "create "; }
    void OnEnable() override { gTrace += "enable "; }
    void OnStart() override { gTrace += "start "; }
    void OnUpdate() override { gTrace += "update "; }
    void OnDisable() override { gTrace += "disable "; }
    void OnDestroy() override { gTrace += "destroy "; }
};

/// Its fields lie outside it, where no FIELDS list puts them.
struct Outlying : Component {
    // Fields dereferences this without a check, so it has to be filled as soon as the component
    // exists.
    std::unique_ptr<std::pair<int, Ref<Object>>> held = std::make_unique<std::pair<int, Ref<Object>>>();

    template <class List>
    void Fields(List& list) {
        list.Add("amount", held->first);
        list.Add("friend", held->second);
    }
};

struct ChildWatch : Component {
    int changes = 0;
    void OnChildrenChanged() override { ++changes; }
};

struct Objects : WorldTest {
    Objects() {
        COMPONENT_TYPE(Probe);
        COMPONENT_TYPE(Outlying);
    }
    static std::string Trace() { return std::exchange(gTrace, ""); }
};

TEST_F(Objects, HooksRunInOrderAndFollowAParentsToggles) {
    // The log outlives a test, so whatever earlier ones wrote is dropped first.
    Trace();
    const Ref<Object> parent = Object::Create("parent");
    parent->SetActive(false);
    Object::Create("child", parent)->Add<Probe>();
    RunFrames();
    EXPECT_EQ(Trace(), "");
    parent->SetActive(true);
    // Under an inactive parent not even OnCreate ran. Activation runs the first two hooks at once,
    // but OnStart waits for the next frame, just before the first update.
    EXPECT_EQ(Trace(), "create enable ");
    RunFrames(2);
    EXPECT_EQ(Trace(), "start update update ");
    parent->SetActive(false);
    RunFrames();
    parent->SetActive(true);
    RunFrames();
    // OnStart does not run a second time, and the frame spent inactive adds no update.
    EXPECT_EQ(Trace(), "disable enable update ");
    parent->DestroyNow();
    EXPECT_EQ(Trace(), "disable destroy ");
}

TEST_F(Objects, HandlesEmptyWhenTheirTargetIsDestroyed) {
    const Ref<Object> object = Object::Create("sweet");
    const Ref<Edible> edible = object->Add<Probe>();
    const int id = object->instanceId();
    object->Destroy();
    // A second Destroy in the same frame changes nothing. Until the frame runs, the handles still
    // hold, though lookups already pass the doomed object over.
    object->Destroy();
    EXPECT_TRUE(edible);
    EXPECT_FALSE(Object::FindComponent<Edible>());
    RunFrames();
    const Ref<Object> successor = Object::Create("in the same slot");
    EXPECT_FALSE(object);
    EXPECT_FALSE(edible);
    EXPECT_THROW(object->name(), std::runtime_error);
    // Ids descend, so an object created later cannot be taken for the destroyed one by its id.
    EXPECT_LT(successor->instanceId(), id);
}

TEST_F(Objects, LookupsGoDepthFirstAndSkipInactiveAndDoomed) {
    const Ref<Object> root = Spawn(R"(
children:
  hidden: {active: false, Probe: {flavour: 1}}
  branch: {children: {leaf: {tag: sweet, Probe: {flavour: 2}}}}
  last: {Probe: {flavour: 3}})");
    // Depth first, the leaf under branch (2) comes before last (3), though it lies a level deeper.
    // The inactive child listed first (1) counts only with Inactive::Include.
    EXPECT_EQ(root->GetInChildren<Probe>()->flavour, 2);
    EXPECT_EQ(root->GetInChildren<Probe>(Inactive::Include)->flavour, 1);
    EXPECT_EQ(Object::FindComponents<Edible>().size(), 2);
    EXPECT_EQ(Object::FindActive("branch/leaf"), Object::FindWithTag("sweet"));
    // A path has to match whole names: "anch/leaf" is merely the tail of the text "branch/leaf".
    EXPECT_FALSE(Object::FindActive("anch/leaf"));
    // No frame runs before the next lookup, which therefore shows that a component is skipped from
    // the moment it is doomed.
    root->Find("branch/leaf")->Get<Probe>()->DestroyComponent();
    EXPECT_EQ(root->GetInChildren<Probe>()->flavour, 3);
}

TEST_F(Objects, ASiblingMovesToItsPlaceAndTheOthersKeepTheirOrder) {
    // The target index counts in the finished row: moving b from 1 to 3 takes it out, leaving
    // acde, and puts it back at 3, giving acdbe. Targets outside the row are clamped, so 9 means
    // last and -2 means first.
    const struct {
        int from, to;
        const char* order;
    } cases[] = {
        {1, 3, "acdbe"}, {3, 1, "adbce"},  {0, 9, "bcdea"}, {1, 4, "acdeb"},         {4, -2, "eabcd"},
        {2, 0, "cabde"}, {0, -5, "abcde"}, {2, 2, "abcde"}, {4, INT32_MAX, "abcde"},
    };
    for (const auto& c : cases) {
        const Ref<Object> row = Spawn("children: {a: , b: , c: , d: , e: }");
        // Added after the children are there, so its count covers the move alone.
        const Ref<ChildWatch> watch = row->Add<ChildWatch>();
        row->Child(c.from)->SetSiblingIndex(c.to);
        std::string order;
        for (int i = 0; i < row->ChildCount(); ++i) {
            order += row->Child(i)->name();
            EXPECT_EQ(row->Child(i)->SiblingIndex(), i);
        }
        EXPECT_EQ(order, c.order) << c.from << " to " << c.to;
        // A move that leaves the order as it was, such as 0 to -5, tells the parent nothing; any
        // other here tells it once, not once per shifted sibling.
        EXPECT_EQ(watch->changes, order == "abcde" ? 0 : 1) << c.from << " to " << c.to;
    }
}

TEST_F(Objects, ALiveCopyKeepsItsDataAndPointsInnerReferencesAtItself) {
    const Ref<Object> outsider = Object::Create("outsider");
    const Ref<Object> original = Spawn("name: jar\nProbe: {others: [lid]}\nchildren: {lid: {Probe: }}");
    const Ref<Probe> probe = original->Get<Probe>();
    probe->flavour = probe->scratch = 7;
    probe->friendObject = outsider;

    const Ref<Object> copy = original->Clone();
    EXPECT_EQ(copy->name(), "jar(Clone)(Clone)");
    EXPECT_EQ(copy->Get<Probe>()->flavour, 7);
    EXPECT_EQ(copy->Get<Probe>()->scratch, 0);
    // The outsider is not part of the copied tree, so the reference stays as it is. The lid is
    // part of it, so the copy's list points at the copy's own lid.
    EXPECT_EQ(copy->Get<Probe>()->friendObject, outsider);
    EXPECT_EQ(copy->Get<Probe>()->others.at(0), copy->Find("lid")->Get<Probe>());
}

TEST_F(Objects, EachCopyTakesTheFieldsOfItsOwnOriginalWhereverTheyLie) {
    // The text is the same in each round but the values differ, so data carried over from an
    // earlier original would show.
    for (const int flavour : {3, 5, 8}) {
        const Ref<Object> original = Spawn("Probe: {others: [lid]}\nOutlying: \nchildren: {lid: {Probe: }}");
        original->Get<Probe>()->flavour = flavour;
        *original->Get<Outlying>()->held = {10 * flavour, original->Child(0)};

        const Ref<Object> copy = original->Clone();
        EXPECT_EQ(copy->Get<Probe>()->flavour, flavour);
        EXPECT_EQ(copy->Get<Probe>()->others.at(0), copy->Child(0)->Get<Probe>());
        EXPECT_EQ(copy->Get<Outlying>()->held->first, 10 * flavour);
        EXPECT_EQ(copy->Get<Outlying>()->held->second, copy->Child(0));
        // Compares the pointers: the copy must fill a pair of its own, as two unique_ptr cannot
        // own the same one.
        EXPECT_NE(copy->Get<Outlying>()->held, original->Get<Outlying>()->held);
    }
}

TEST_F(Objects, PlacementFollowsAMirroredScaledParent) {
    const Ref<Object> parent =
        Spawn("{position: [10, 0], rotation: [0, 180, 0], scale: 2, children: {a: {position: [1, 1]}}}");
    const Ref<Object> child = parent->Child(0);
    // Scale 2 makes (1, 1) into (2, 2), the half turn about y makes that (-2, 2), and the parent's
    // position brings it to (8, 2).
    EXPECT_LT(Distance(child->position(), Vec3(8, 2, 0)), 1e-4f);
    // Changing parents keeps the place in the world and recomputes the local values, so the
    // parent's scale of 2 passes to the child.
    child->SetParent(nullptr);
    EXPECT_LT(Distance(child->position(), Vec3(8, 2, 0)), 1e-4f);
    EXPECT_EQ(child->localScale(), Vec3(2));
    child->SetParent(parent);
    EXPECT_LT(Distance(child->localPosition(), Vec3(1, 1, 0)), 1e-4f);
    EXPECT_EQ(glm::abs(child->localRotation()), Vec3(0));
}

TEST_F(Objects, TemplatesIncludeOverrideAndRepeat) {
    Resources::Provide("shared/tin.yaml", R"(
params: {flavour: 1}
Probe: {flavour: $flavour, friendObject: lid}
children: {lid: {Probe: {flavour: 5}}, label: {}})");
    // The entry is repeated for 2 and 3, giving tin2 and tin3, and `with` replaces the default
    // flavour of 1. Children merge by name: lid turns inactive but keeps its Probe, label goes,
    // and bow is appended, which makes it child 1.
    const Ref<Object> shelf = Spawn(R"(
children:
  tin${item}:
    each: [2, 3]
    include: shared/tin
    with: {flavour: $item}
    children: {lid: {active: false}, label: remove, bow: {}})");
    ASSERT_EQ(shelf->ChildCount(), 2);
    const Ref<Object> tin = shelf->Find("tin3");
    EXPECT_EQ(tin->Get<Probe>()->flavour, 3);
    EXPECT_EQ(tin->Get<Probe>()->friendObject, tin->Child(0));
    EXPECT_EQ(tin->Child(0)->Get<Probe>()->flavour, 5);
    EXPECT_FALSE(tin->Child(0)->IsActiveSelf());
    EXPECT_EQ(tin->Child(1)->name(), "bow");
}

TEST_F(Objects, ABrokenTemplateNamesItsFileAndLine) {
    // Spawn puts each of these after a name line, hence the 2 in the expected message. Each yields
    // an empty handle and exactly one error.
    for (const char* line : {"Gizmo: {}", "Probe: {taste: 1}", "Probe: {friendObject: nobody}", "include: nothing",
                             "Probe: {flavour: $unknown}", "Probe: {flavour: [}"}) {
        EXPECT_FALSE(Spawn(std::string("name: broken\n") + line)) << line;
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(".yaml:2: "))) << line;
    }
    // A missing picture does not stop the object from being made, and asking for it twice logs one
    // error.
    for (int i = 0; i < 2; ++i) EXPECT_TRUE(Spawn("SpriteRenderer: {sprite: no/such/picture}"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no/such/picture")));
}

TEST_F(Objects, ASingleLoadSparesOnlyPersistentObjects) {
    Resources::Provide("scenes/One.yaml", "children: {kept: {}, lost: {}}");
    Resources::Provide("scenes/Two.yaml", "children: {second: {}}");
    Scenes::Load("One");
    Scenes::Load("Two", Scenes::Mode::Additive);
    // Loads wait for the next frame, so nothing of the first scene exists yet.
    EXPECT_FALSE(Object::FindActive("kept"));
    RunFrames();
    EXPECT_THAT(Scenes::LoadedNames(), ElementsAre("One", "Two"));
    Object::FindActive("kept")->KeepAcrossScenes();
    // Made in code rather than by a scene file, yet it goes with the single load, since it was not
    // marked to be kept.
    const Ref<Object> made = Object::Create("made");
    Scenes::Load("Two");
    RunFrames();
    EXPECT_TRUE(Object::FindActive("kept"));
    EXPECT_FALSE(Object::FindActive("lost"));
    EXPECT_FALSE(made);
    EXPECT_EQ(Scenes::ActiveName(), "Two");
}

}  // namespace
}  // namespace gf
