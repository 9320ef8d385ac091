#pragma once

#include <string>
#include <vector>

#include "core/GlobalEnum.h"
#include "ui/menu/UI_SwapMenuCore.h"

namespace gf {

class Label;
struct MPickupGachas;

/// The gem gacha: a page for each pick-up gacha of the sheet.
class UI_DirectGachaMenu : public UI_SwapMenuCore {
public:
    // The paid and the free draws of the large draw.
    static constexpr int baseCount = 10, freeCount = 3;

    void UpdateCurrentGem();

protected:
    void InitMyLocalPart() override;
    Routine InitFnCore() override;

private:
    Routine BuildPage(std::shared_ptr<MPickupGachas> gacha);
    void BindDraws(ObjectPart& page, std::shared_ptr<MPickupGachas> gacha);
    void OfferDraw(std::shared_ptr<MPickupGachas> gacha, const std::string& what, int count, int free, int forced);
    void OfferGems();
    Routine SetItemButton(Ref<ObjectPart> page, int showId, GACHA_TYPE kind, std::string key);
    Routine SwitchMainItem(GACHA_TYPE kind, int id, Ref<ObjectPart> page);
    Routine ShowDetail(std::string text);
    Routine HideDetail();

    Ref<SpriteSheetGroupPlayer> detailRoot;
    Ref<Label> detailText;
    std::vector<Ref<Label>> textList;
    RoutineHandle mainItemSwitch_;
};

}  // namespace gf
