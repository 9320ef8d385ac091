/*
 * Keeps a rolling log on one label: a new line first pushes out the oldest when ten are held, then
 * the whole list is joined and set again.
 */
#include "ui/hud/UI_LogMenu.h"

#include "engine/base/Strings.h"
#include "engine/canvas/Label.h"
#include "ui/hud/SubMenuManager.h"

namespace gf {
namespace {

constexpr size_t kMostLines = 10;

}  // namespace

void UI_LogMenu::InitParts() { viewPortContent = Part<Label>("content"); }

Routine UI_LogMenu::InitFn() {
    // Taken by reference, so popping empties the hub's own queue and no line shows twice.
    for (auto& waiting = SubMenuManager::Instance()->logMsg; !waiting.empty(); waiting.pop()) {
        ShowMessage(waiting.front());
    }
    co_await NextFrame();
}

void UI_LogMenu::ShowMessage(std::string msg) {
    ForceEndMsg();
    logList.push_back(std::move(msg));
    viewPortContent->SetText(Join(logList, "\n"));
}

void UI_LogMenu::ForceEndMsg() {
    if (logList.size() >= kMostLines) logList.erase(logList.begin());
}

}  // namespace gf
