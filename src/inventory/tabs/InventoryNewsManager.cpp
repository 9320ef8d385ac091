/*
 * Lists the news in the order the records come, each row with its title and start date, and opens
 * the detail of the row that is pressed.
 */
#include "inventory/tabs/InventoryNewsManager.h"

#include "core/ExClass.h"
#include "data/sheets/MNews.h"
#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "inventory/InventoryDataUI.h"
#include "ui/button/CommonButton.h"

namespace gf {

Routine InventoryNewsManager::SetUp() {
    SmallMenuMode();
    InitTitle(MTEXT_NUM::UI_MENU_News);
    InitLabel("", ExClass::Text(MTEXT_NUM::UI_MENU_LABEL_News));
    return CommonInit(kLettersPerPage);
}

Routine InventoryNewsManager::DoInitContentItem(Records toshowData) {
    co_await BeginRows();
    for (const Record& data : toshowData) {
        const MNews& news = *data->newsData;
        const Ref<ObjectPart> row = AddRow(PoolEnum::newsContentNew);
        row->Get<Image>("img")->sprite = nullptr;
        // The sheet writes a line break as two characters, a backslash and an n; they become one
        // real line break here.
        row->Get<Label>("title_text")->SetText(ReplaceAll(news.Title(), "\\n", "\n"));
        // A row without dates has begun today.
        row->Get<Label>("date_text")->SetText(ToText(news.from(), "yyyy/MM/dd"));
        // The action captures its own copy of the record, because it runs after this loop has
        // ended.
        row->object().Get<CommonButton>()->pointerUpAction = WhileAlive([this, data] { ViewItemDetail(data); });
    }
    co_await EndRows();
}

}  // namespace gf
