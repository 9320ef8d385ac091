/*
 * Shows four decks of three cards each above the list of owned cards. Deck looks every deck up
 * under eqRoot, so SetUp has to bind that before anything else here runs. Each fill of the top
 * blanks all twelve positions and then puts the records into the decks their cards name, so a
 * position that lost its card cannot keep the old picture. AfterEndAniFn blanks them once more.
 */
#include "inventory/tabs/InventoryCardManager.h"

#include "core/ExClass.h"
#include "data/player/SkillData.h"
#include "engine/base/Format.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "inventory/icon/RecordPictures.h"
#include "presentation/sprite/SpriteStore.h"
#include "ui/button/CommonButton.h"
#include "ui/menu/UIManager.h"

namespace gf {
namespace {

// One title for each deck. kDecks is taken from the length, so a fifth title would also send the
// loops looking for an object named deck5.
constexpr MTEXT_NUM kDeckTitles[] = {MTEXT_NUM::UI_MENU_CARD_DECK1, MTEXT_NUM::UI_MENU_CARD_DECK2,
                                     MTEXT_NUM::UI_MENU_CARD_DECK3, MTEXT_NUM::UI_MENU_CARD_DECK4};
constexpr int kDecks = std::size(kDeckTitles), kCardsPerDeck = 3;

}  // namespace

Routine InventoryCardManager::SetUp() {
    eqRoot = parts()->Get("top_card");
    NormalMenuMode();
    InitTitle(MTEXT_NUM::UI_MENU_Card);
    InitLabel(ExClass::Text(MTEXT_NUM::UI_Equipping), ExClass::Text(MTEXT_NUM::UI_MENU_LABEL_Inventory));
    return CommonInit(kCellsPerPage);
}

Ref<ObjectPart> InventoryCardManager::Deck(int number) const {
    return ExClass::Parts(eqRoot->Find(Format("deck{0}", number)));
}

void InventoryCardManager::EmptyDecks() {
    for (int number = 1; number <= kDecks; ++number) {
        ObjectPart& deck = *Deck(number);
        for (int n = 1; n <= kCardsPerDeck; ++n) {
            const std::string group = Format("card{0}_group", n);
            deck.Get<CommonButton>(group)->SetEnabled(false);
            deck.Get<Image>(group)->sprite = SpriteStore::Instance()->GetUiSprite("iconframe", 1);
            for (const char* picture : {"card{0}_img", "card{0}_top_img", "card{0}_ele_img"})
                ShowIfAny(deck.Get<Image>(Format(picture, n)), nullptr);
            deck.Get(Format("clover_group{0}", n))->SetActive(false);
            // Object names count from 1 but the array from 0: deck2 shows kDeckTitles[1].
            deck.Get<Label>(Format("title{0}_text", n))->SetText(ExClass::Text(kDeckTitles[number - 1]));
        }
    }
}

Routine InventoryCardManager::DoInitTopContent(Records toshowData) {
    EmptyDecks();
    // The cards met so far for each deck. A new key starts at 0 and is raised before the test, so
    // the first card gets position 1, while a fourth card for the same deck raises the count to 4
    // and is passed over. The range test stands first, so a card of no deck is not counted.
    std::map<int, int> filled;
    for (const Record& data : toshowData) {
        const int deck = data->cardData->GetTargetType();
        if (ExClass::IsBetween(deck, 1, kDecks) && ++filled[deck] <= kCardsPerDeck)
            co_await FillPosition(Deck(deck), filled[deck], data);
    }
    co_await NextFrame();
}

// Deck and record are taken by value, so that they stay valid while the routine waits for the
// portrait.
Routine InventoryCardManager::FillPosition(Ref<ObjectPart> deck, int n, Record data) {
    const auto image = [deck, n](const char* key) { return deck->Get<Image>(Format(key, n)); };
    BindWornSlot(*deck->Get<CommonButton>(Format("card{0}_group", n)), data);
    image("card{0}_group")->sprite = data->GetFrameIcon();
    deck->Get<Label>(Format("title{0}_text", n))->SetText("");
    ShowIfAny(image("card{0}_img"), data->cardData->GetTargetItemSprite());
    ShowIfAny(image("card{0}_top_img"), co_await LoadCardPortrait(data));
    ShowIfAny(image("card{0}_ele_img"), data->cardData->IsActiveSkill() ? data->GetElementIcon() : nullptr);
    ShowRebirths(deck->Get(Format("clover_group{0}", n)), deck->Get<Label>(Format("clover_text{0}", n)),
                 data->reborn());
}

Routine InventoryCardManager::DoInitMiddleContent() {
    AddMiddleButton(MTEXT_NUM::UI_Activeskill, [] { UIManager::Open(&UIManager::OpenSkillMenu, false, false); });
    AddMiddleButton(MTEXT_NUM::UI_Passiveskill, [] { UIManager::Open(&UIManager::OpenSkillMenu, false, true); });
    co_await NextFrame();
}

Routine InventoryCardManager::AfterEndAniFn() {
    // eqRoot is null until SetUp has run, and Deck would dereference it.
    if (eqRoot) EmptyDecks();
    co_return;
}

}  // namespace gf
