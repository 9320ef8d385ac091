/*
 * Runs the whole content build as one fixed sequence: the making steps in table order, then the
 * finishing of the package, then the checks that read it. Every step goes through the build's
 * Attempt, and progress is reported just before it starts.
 */
#include "content/Steps.h"

#include "content/sound/Sounds.h"

#include "content/art/Pictures.h"
#include "content/maps/Maps.h"
#include "content/rules/Rules.h"
#include "content/sheets/Sheets.h"
#include "content/tables/Databases.h"
#include "content/templates/Templates.h"
#include "content/texts/CheckTerms.h"
#include "content/texts/CheckTexts.h"

namespace gf::content {
namespace {

struct Step {
    const char* name;
    void (*run)(Build&);
};

// The order of the rows is the order of the work, so a step that uses another's output has to
// stand below it.
const std::vector<Step> kMakingSteps = {
    {"pictures", MakePictures}, {"sounds", BuildSounds},   {"templates", BuildTemplates},
    {"maps", BuildMaps},        {"tables", MakeDatabases}, {"sheets", MakeSheets},
};

// These see the finished package.
const std::vector<Step> kCheckingSteps = {
    {"checking templates", CheckTemplates},
    {"checking texts", CheckTexts},
    {"checking terms", CheckTerms},
    {"checking rules", CheckRules},
};

}  // namespace

void BuildEverything(Build& build, const Progress& progress) {
    // The extra one is "bundles", which has no row because it calls the build itself: 6 + 1 + 4
    // makes 11.
    const size_t count = kMakingSteps.size() + 1 + kCheckingSteps.size();
    size_t done = 0;
    const auto run = [&](const char* name, const std::function<void()>& work) {
        if (progress) progress(++done, count, name);
        build.Attempt(work);
    };
    for (const Step& step : kMakingSteps) run(step.name, [&] { step.run(build); });
    run("bundles", [&] { build.FinishPackage(); });
    for (const Step& step : kCheckingSteps) run(step.name, [&] { step.run(build); });
}

}  // namespace gf::content
