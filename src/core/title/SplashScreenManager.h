#pragma once

#include "engine/object/Object.h"

namespace gf {

/// Shows its children "1", "2" and so on as pages, and then opens the title. Its one other child is "skip".
class SplashScreenManager : public Component {
public:
    /// Ends the page that is showing.
    void ClickSkip() { skipSplash = true; }

protected:
    void OnStart() override;

private:
    Routine ShowPages();

    bool skipSplash = false;
    std::vector<Ref<Object>> splashList;
};

}  // namespace gf
