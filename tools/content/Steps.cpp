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

using Step = void (*)(Build&);

const std::vector<Step> kMakingSteps = {
    // Pictures
    MakePictures,

    // Sounds
    BuildSounds,

    // Templates
    BuildTemplates,

    // Maps
    BuildMaps,

    // Tables
    MakeDatabases,
    MakeSheets,

};

// These see the finished package.
const std::vector<Step> kCheckingSteps = {
    CheckTemplates,
    CheckTexts,
    CheckTerms,
    CheckRules,

};

}  // namespace

void BuildEverything(Build& build) {
    for (const Step step : kMakingSteps) build.Attempt([&] { step(build); });
    build.Attempt([&] { build.FinishPackage(); });
    for (const Step step : kCheckingSteps) build.Attempt([&] { step(build); });
}

}  // namespace gf::content
