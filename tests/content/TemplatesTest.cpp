/*
 * Provides obstacle templates in memory, names them in a stage table on disk and checks what
 * CheckObstacles says about their parts. Only obstacles that a stage refers to are looked at here,
 * so both the template and the stage row must be in place before the check runs. The tests fix
 * which part names are accepted and which file and line an error points to.
 */
#include "content/templates/Templates.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/assets/Resources.h"
#include "support/TempFolder.h"

namespace gf::content {
namespace {

/// The errors about the obstacle of a stage, which is one variant with these parts from line 4 on.
std::vector<std::string> ErrorsOfParts(const std::string& obstacle, const std::string& parts) {
    Resources::Provide("RuntimePrefabs/Map/" + obstacle + ".yaml", "children:\n  rock1:\n    children:\n" + parts);
    const TempFolder folder;
    // objRef is a list, quoted because of its comma. The trailing comma leaves an empty entry,
    // which must not cause an error.
    WriteFileSafely(folder / "content/tables/MStages.csv", "id,objRef\n1,\"" + obstacle + ",\"\n");
    Build build(folder / "content", folder / "build");
    CheckObstacles(build);
    return build.errors();
}

TEST(Obstacles, APartThatItsRowWouldNotSortIsNamedByFileAndLine) {
    // A sound rock's parts take lines 4 to 7, and those of each case follow.
    const std::string rock =
        "      down:\n        SpriteRenderer: {layer: floor}\n      img:\n        SpriteRenderer:\n";
    const struct {
        // A part called top passes while it only holds fade parts, as in "tree", and fails once it
        // has a renderer of its own. "crown" has the same shape as that top but not the name, and
        // is refused.
        const char *obstacle, *parts;
        int line;
        const char* problem;
    } cases[] = {
        {"rock", "", 0, nullptr},
        {"tree",
         "      top:\n        position: [0, 1]\n        children:\n          fade:\n            SpriteRenderer:\n"
         "          fade2:\n            SpriteRenderer:\n",
         0, nullptr},
        {"image", "      image:\n        SpriteRenderer:\n", 9,
         "'image' of the obstacle 'image' is drawn out of its "
         "row's order: name it down, img or fade…"},
        {"drawn_top", "      top:\n        SpriteRenderer:\n", 9,
         "'top' of the obstacle 'drawn_top' is drawn out of its "
         "row's order: name it down, img or fade…"},
        {"crown",
         "      crown:\n        position: [0, 1]\n        children:\n          fade:\n            SpriteRenderer:\n", 9,
         "'crown' of the obstacle 'crown' is none of the parts down, img, fade… and top"},
    };
    for (const auto& c : cases) {
        const std::vector<std::string> errors = ErrorsOfParts(c.obstacle, rock + c.parts);
        if (!c.problem) {
            EXPECT_THAT(errors, testing::IsEmpty()) << c.obstacle;
            continue;
        }
        // The template was never on disk; the message derives this path from the resource name.
        const std::string file = fmt::format("content/templates/RuntimePrefabs/Map/{}.yaml", c.obstacle);
        EXPECT_THAT(errors, testing::ElementsAre(fmt::format("{}:{}: {}", file, c.line, c.problem)));
    }
}

TEST(Obstacles, APartOfASharedDesignIsNamedWhereTheDesignIsWritten) {
    Resources::Provide("shared/leaning/rocks.yaml",
                       "params: {look: 1}\nchildren:\n  rock${look}:\n    SpriteRenderer: {sprite: x}\n    children:\n"
                       "      img:\n        SpriteRenderer:\n");
    Resources::Provide("RuntimePrefabs/Map/leaning_rock.yaml", "include: shared/leaning/rocks\nwith: {look: 2}\n");
    const TempFolder folder;
    // Two stages use the obstacle, but it is reported once. "gone" has no template and adds no
    // error to this check.
    WriteFileSafely(folder / "content/tables/MStages.csv", "id,objRef\n1,leaning_rock\n2,\"leaning_rock,gone\"\n");
    Build build(folder / "content", folder / "build");
    CheckObstacles(build);
    EXPECT_THAT(build.errors(),
                testing::ElementsAre("content/templates/shared/leaning/rocks.yaml:4: 'rock2' of the obstacle "
                                     "'leaning_rock' is drawn out of its row's order: name it down, img or fade…"));
}

}  // namespace
}  // namespace gf::content
