/*
 * Puts up the advert card and passes its result to the caller; a refusal arrives the same way, as
 * `failed`, before Show returns.
 */
#include "engine/device/Adverts.h"

#include "engine/FreshStart.h"
#include "engine/canvas/CanvasPart.h"
#include "engine/device/AdvertCard.h"
#include "engine/object/Template.h"

namespace gf::Adverts {
namespace {

constexpr const char* kCardTemplate = "advert_card";

bool gInitialised = false;

const KeptForGood kept([] { gInitialised = false; });

}  // namespace

void Initialise(std::string_view gameId) { gInitialised = !gameId.empty(); }

bool IsReady() { return gInitialised && TemplateExists(kCardTemplate); }

void Show(std::string_view placement, std::function<void(AdvertResult)> onResult) {
    const Ref<Object> source = IsReady() && placement == kRewardedPlacement ? LoadTemplate(kCardTemplate) : nullptr;
    if (!source) return CallIfSet(onResult, AdvertResult::failed);
    // A card already up is taken over as it stands: its countdown runs on, and the earlier
    // callback is replaced without being called.
    Ref<AdvertCard> card = Object::FindComponent<AdvertCard>();
    if (!card) card = source->Clone()->Get<AdvertCard>();
    card->object().KeepAcrossScenes();
    card->onResult = std::move(onResult);
}

}  // namespace gf::Adverts
