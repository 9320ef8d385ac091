/*
 * Shows a news entry as one scrolling page of rich text. The common top part is hidden and the
 * title label blanked, because the page text carries its own title and date.
 */
#include "detail/helper/ItemDetailNewsHelper.h"

#include "data/sheets/MNews.h"
#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "engine/canvas/Box.h"
#include "engine/canvas/Label.h"
#include "inventory/InventoryDataUI.h"

namespace gf {
namespace {

constexpr float kPaneHeight = 220;
constexpr float kSideMargin = 20;
// {0} takes the title, {1} the date and {2} the body.
constexpr const char* kPage = "\n<b><size=12>{0}</size></b>\n<size=8><color=#B21705>{1}</color></size>\n\n{2}";

}  // namespace

Routine ItemDetailNewsHelper::InitTopContent(Ref<Object>, Record) {
    Part("commontop")->SetActive(false);
    co_await NextFrame();
}

void ItemDetailNewsHelper::InitMainContent(Ref<Object>, Record record) {
    const MNews& news = *record->newsData;
    const std::string date = news.from().ToString("yyyy/MM/dd");
    SetContentHeight(kPaneHeight);
    SetLabel("title_text", "");
    Part<Box>("main_viewport_content")->margin = {.left = kSideMargin, .right = kSideMargin};
    Part<Label>("main_viewport_content")->SetEnabled(true);
    // The body spells a line break as a backslash followed by an n; those two characters become
    // one real line break here.
    SetLabel("main_viewport_content", Format(kPage, news.Title(), date, ReplaceAll(news.Detail(), "\\n", "\n")));
    Start(CommonMenuHelper::InitScroll(Part("content_group")));
}

}  // namespace gf
