// From row lines to row objects, and the scroll views that hold them.
#include <algorithm>

#include "combat/drop/TakeItemManager.h"
#include "core/ExClass.h"
#include "data/master/RankTable.h"
#include "data/player/DbHelperPlayer.h"
#include "detail/CommonMenuHelper.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/canvas/Box.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/widgets/ScrollView.h"
#include "ui/InputMenu.h"
#include "ui/button/CommonButton.h"
#include "ui/menu/UIManager.h"
#include "ui/overlay/GlobalMenuManager.h"

namespace gf {
namespace {

using namespace RowType;
using enum MTEXT_NUM;

constexpr int kHeroCard = static_cast<int>(MVP_CARD::HEROCARD);
// The face stays white at an alpha of 100 out of 255, about 39%.
constexpr Color kInactiveFace = Color::FromBytes(255, 255, 255, 100), kInactiveLabel = Color::FromBytes(100, 100, 100);
/// Content of which this much is in view does not scroll.
constexpr float kFittingShare = 0.98f;

// The template is picked by the row's number, so a new RowType also needs a template in InputMenu.
Ref<Object> NewRow(int type, Ref<Object> parent) {
    return InputMenu::Instance()->GetDetailContent(type)->Clone(parent);
}

// Inactive children are searched too, so a detail label that is hidden in the template still gets
// its text.
void Fill(Ref<Object> column, const std::string& title, const std::string& detail) {
    column->Find("text")->Get<Label>()->SetText(title);
    column->Find("detail")->GetInChildren<Label>(Inactive::Include)->SetText(detail);
}

/// How far a stat-pair row stands below its place in the column, by its left title.
constexpr std::pair<std::string_view, float> kStatPairDrops[] = {{"VIT", 10}, {"AGI", 20}};

// The title has to match exactly, and any other than the listed ones stands 0 lower.
float DropOf(const std::string& leftTitle) {
    const auto found = std::ranges::find(kStatPairDrops, leftTitle, &std::pair<std::string_view, float>::first);
    return found == std::end(kStatPairDrops) ? 0 : found->second;
}

/// Lowers what the column's layout puts after it, so that a lowered row covers none below it.
void AddGap(Ref<Object> parent, float height) {
    Object::Create("gap", parent)->GetOrAdd<Box>()->ownSize.height = height;
}

// `lowered` carries the largest drop so far from row to row. VIT adds a gap of 10 and a later AGI
// only the missing 20 - 10 = 10, because gaps add up down the column.
void AddContent34(int type, Ref<Object> parent, const std::vector<std::string>& fields, float& lowered) {
    if (type == kStatPair && DropOf(fields[1]) > lowered) {
        // The gap goes in before the row, since it moves only what follows it.
        AddGap(parent, DropOf(fields[1]) - lowered);
        lowered = DropOf(fields[1]);
    }
    const Ref<Object> row = NewRow(type, parent);
    Fill(row->Find("left"), fields[1], fields[2]);
    Fill(row->Find("right"), fields[3], fields[4]);
    if (type == kStatPair) row->SetName(Format("detailContent3_{0}_{1}", fields[1], fields[3]));
}

void AddContent5(Ref<Object> parent, const std::string& title, int rank) {
    const Ref<Object> row = NewRow(kStars, parent);
    row->Find("text")->Get<Label>()->SetText(title);
    CommonMenuHelper::ShowStars(row->Find("star"), rank);
}

/// An extra skill that a character may buy for one of its slots.
struct SkillOffer {
    int tPlayerId, slot;
    std::shared_ptr<MPassiveSkill> skill;
    std::function<void()> onBuySkill;

    // A skill id other than 0 in the slot means that buying replaces it, and the player is asked a
    // different question.
    void Confirm() const {
        const bool replaces = DbHelperPlayer::Instance()->GetExSkillOnSlot(tPlayerId, slot) != 0;
        const MTEXT_NUM question =
            replaces ? UI_ALERT_MSG_ConfirmbuyingExSkillWithOverride : UI_ALERT_MSG_ConfirmbuyingExSkill;
        // The callback takes a copy of the offer, because the alert is answered after this one may
        // be gone. The copy also keeps the skill alive.
        GlobalMenuManager::Instance()->ShowAlert(
            skill->name() + "\n" + ExClass::Text(question), "", nullptr, [*this] { Buy(); }, [] {});
    }

    // Buys first, so that onBuySkill already sees the outcome.
    void Buy() const {
        DbHelperPlayer::Instance()->BuyExtraSkill(tPlayerId, skill->id, slot);
        ExClass::Call(onBuySkill);
    }
};

// Adds no row when the skill or the hero card item is not found.
void AddContent9(Ref<Object> parent, const SkillOffer& offer) {
    const auto currency = MItem::Get(kHeroCard);
    if (!offer.skill || !currency) return;
    const int owned = CommonMenuHelper::OwnedCount(kHeroCard), price = offer.skill->price;
    const bool affordable = owned >= price;

    const Ref<ObjectPart> parts = ExClass::Parts(NewRow(kPurchase, parent));
    // Owning 3 at a price of 5 reads "(3/5)" after the item's name, with the 3 in red. Owning 5
    // turns it green, as the exact price is enough.
    parts->Get<Label>("detail")->SetText(
        Format("{0} (<color={1}>{2}</color>/{3})", currency->name(), affordable ? "green" : "red", owned, price));
    parts->Get<Label>("btnText")->SetText(ExClass::Text(UI_COMMON_Buy));
    // `affordable` is captured by value, so the button keeps this answer until the rows are built
    // again.
    parts->Get<CommonButton>("btn")->pointerUpAction = [affordable, offer, currency] {
        affordable ? offer.Confirm() : CommonMenuHelper::OfferItemShop(*currency);
    };
}

// Switches the object off and on to make the view start over. It ends up active, even if it was
// hidden before.
void Rebuild(ScrollView& view) {
    view.object().SetActive(false);
    view.object().SetActive(true);
}

}  // namespace

void CommonMenuHelper::InitContent(Ref<Object> parent, const RowLines& cardEff, std::function<void()> onBuySkill,
                                   int buySlot) {
    // Counts for this call only, so each filling of a column begins without gaps.
    float lowered = 0;
    for (const std::string& line : cardEff) {
        const std::vector<std::string> fields = Split(line, '|');
        const auto number = [&fields](size_t field) { return ParseInt(fields[field]).value_or(0); };
        // An empty line, or one whose first field is no number, gets type 0 and is skipped below
        // without a log entry.
        const int type = fields.empty() ? 0 : number(0);
        if (type < kHeading || type > kBigHeading) continue;

        const bool isPair = type == kStatPair || type == kPair;
        // Pairs read fields 1 to 4 and other rows 1 and 2, so the count is checked before any of
        // them is touched. A short line is logged and the next ones still get their rows.
        if (fields.size() < (isPair ? 5u : 3u)) {
            LogError("A detail row lacks fields: " + line);
        } else if (isPair) {
            AddContent34(type, parent, fields, lowered);
        } else if (type == kStars) {
            // The line "5|Rank|3" gives the title "Rank" and three stars. A rank that is no number
            // shows none.
            AddContent5(parent, fields[1], number(2));
        } else if (type == kPurchase) {
            // In a purchase row the title is the tPlayerId and the detail the skill's id:
            // "9|12|345" offers skill 345 to 12 for buySlot.
            AddContent9(parent, {number(1), buySlot, MPassiveSkill::Get(number(2)), onBuySkill});
        } else {
            const Ref<Object> row = NewRow(type, parent);
            Fill(row, fields[1], fields[2]);
            if (type == kStatusPoints) row->SetName("detailContent8_status");
        }
    }
}

void CommonMenuHelper::InitCommonBtn(Ref<Object> root, const std::string& Text, std::function<void()> action,
                                     std::optional<Color> color, bool isActive, const std::string& inActiveText,
                                     bool isDefaultClick) {
    const Ref<Object> placed = InputMenu::Instance()->GetMenuObject(InputMenu::PARTS::commonBtn)->Clone(root);
    const Ref<CommonButton> button = placed->Get<CommonButton>();
    const Ref<Label> label = placed->GetInChildren<Label>(Inactive::Include);
    // An inactive button never receives the action, besides being disabled further down.
    label->SetText(isActive ? Text : inActiveText);
    if (isActive) {
        // Without a colour the label keeps the one of the template.
        label->color = color.value_or(label->color);
        button->pointerUpAction = std::move(action);
        button->isClick_buttonGroup = isDefaultClick;
    } else {
        button->clickGameObjectColorList.clear();  // Or being shown or hidden would colour it again.
        button->SetEnabled(false);
        placed->Get<Image>()->color = kInactiveFace;
        label->color = kInactiveLabel;
    }
}

void CommonMenuHelper::ShowStars(Ref<Object> stars, int rank) {
    // Rank 3 shows "1" to "3" and hides the others. A rank of 0 hides all of them, and each child
    // up to kTopRank has to exist.
    for (int star = 1; star <= kTopRank; ++star) stars->Find(std::to_string(star))->SetActive(star <= rank);
}

int CommonMenuHelper::OwnedCount(int itemId) {
    const auto stack = DbHelperPlayer::Instance()->LeftItem(itemId);
    // No stack counts as 0, so callers can compare the result with a price directly.
    return stack ? stack->tPlayerData->count.value() : 0;
}

std::string CommonMenuHelper::StockText(int owned, int needed) {
    // Owning exactly enough is not red: 5 of 5 stays plain, while 4 of 5 colours the 4.
    return Format(owned < needed ? "{0}:<color=red>{1}</color>" : "{0}:{1}", ExClass::Text(UI_Current), owned);
}

std::string CommonMenuHelper::GetCurrentMoneyText(int price) {
    const auto wallet = DbHelperPlayer::Instance()->GetWallet();
    // Without a wallet the player counts as having 0 coins, which shows red for any price above 0.
    return StockText(wallet ? wallet->coin.value() : 0, price);
}

void CommonMenuHelper::OfferItemShop(const MItem& needed) {
    // Keeps the id and not the reference, since the item may be gone by the time the alert is
    // answered.
    const auto openShop = [itemId = needed.itemId.value()] {
        // The menu call takes no item, so the id is set before it.
        TakeItemManager::ShopId = itemId;
        if (const auto ui = UIManager::Instance()) ui->OpenShopMenu_(/*clearChild=*/false);
    };
    GlobalMenuManager::Instance()->ShowAlert(
        Format(ExClass::Text(UI_ALERT_MSG_LevelupErrMsgItemRequire), needed.name()), "", needed.GetSprite(), openShop,
        [] {});
}

void CommonMenuHelper::SetDetailToFullScreen(Ref<Object> baseOB, float minusSize) {
    const Ref<Box> box = baseOB->GetOrAdd<Box>();
    // The panel covers the whole parent before the margins are taken off: with a minusSize of 40,
    // a parent 600 high leaves 520.
    box->area = {0, 0, 1, 1};
    box->ownSize = {};
    box->margin = {.top = minusSize, .bottom = minusSize};
    box->SetPivot({0, 0});
    box->SetAnchoredPosition({0, 0});
}

// Views are handled one after another with a wait for the end of the frame in each, so the last of
// several is ready some frames later.
Routine CommonMenuHelper::InitScroll(Ref<Object> root, bool fromBottom) {
    for (const Ref<ScrollView>& view : root->GetAllInChildren<ScrollView>()) {
        // Views can be destroyed during the waits, so each is tested here and again after the
        // wait.
        if (!view) continue;
        // An earlier call may have frozen the view, so scrolling is turned on before it is moved.
        view->vertical = true;
        view->ScrollToTop();
        Rebuild(*view);
        if (fromBottom) view->ScrollToBottom();  // Once the rows have their heights, before they are first drawn.
        co_await EndOfFrame();
        // Measured after the frame has ended, when the rebuilt rows have been laid out. A share of
        // 0.99 freezes the view, and 0.5 leaves it scrolling.
        if (view) view->vertical = view->VisibleShare() < kFittingShare;
    }
}

// Waits twice for each view, once before the rebuild and once before the freeze, so a view can
// still be scrolled until its second wait is over.
Routine CommonMenuHelper::StopScroll(Ref<Object> root) {
    for (const Ref<ScrollView>& view : root->GetAllInChildren<ScrollView>()) {
        if (!view) continue;
        view->vertical = true;
        view->ScrollToTop();
        co_await EndOfFrame();
        if (view) Rebuild(*view);
        co_await EndOfFrame();
        if (view) view->vertical = false;
    }
}

}  // namespace gf
