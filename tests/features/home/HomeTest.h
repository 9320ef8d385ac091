#pragma once

#include "ui/hud/HudTest.h"

namespace gf {

class HomeTest : public HudTest {
protected:
    void OpenHome() { Play("tap homeBtn\nawait mainmenu\nwait 0.8"); }
    /// Taps one of the home menu's buttons, and waits for what it opens.
    void OpenFromHome(const std::string& button, const std::string& menu) {
        Play("tap mainmenu/" + button + "\nawait " + menu + " 5\ngone lock_menu\nwait 1.2");
    }
    void Answer(const std::string& button) {
        Play("await alert_menu 3\nwait 0.8\ntap alert_menu/" + button + "\nwait 0.8");
    }
    void WatchAdvert() { Play("await advert_card 3\ngone advert_card\nwait 0.5"); }
};

}  // namespace gf
