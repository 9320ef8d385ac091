/*
 * Words a label from its id and remembers the language used, so that a change of language rewords
 * only what is worded in another one.
 */
#include "ui/widget/SetText.h"

#include <fmt/format.h>

#include "core/Define.h"
#include "core/ExClass.h"
#include "engine/base/Log.h"
#include "engine/canvas/Label.h"

namespace gf {

void SetText::FollowLanguage() {
    for (const auto& text : Object::FindComponents<SetText>()) text->Reword();
}

void SetText::Reword() {
    // Empty until the first Apply, so an enable that comes before the start leaves the wording to
    // OnStart.
    if (wordedIn_ && wordedIn_ != Define::CURRENT_LANG) Apply();
}

void SetText::Apply() {
    wordedIn_ = Define::CURRENT_LANG;
    if (textIdEnum != MTEXT_NUM::UI_NONE) textId = static_cast<int>(textIdEnum);
    if (textId == 0) return;
    try {
        object().Get<Label>()->SetText(ExClass::Text(static_cast<MTEXT_NUM>(textId)));
    } catch (const std::exception&) {
        LogError(fmt::format("ErrorOn{} id {}", object().name(), textId));
    }
}

}  // namespace gf
