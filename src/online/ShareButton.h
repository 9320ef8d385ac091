#pragma once

#include "engine/base/Files.h"
#include "ui/button/CommonButton.h"

namespace gf {

/// Shares a screenshot. The first share of a day earns a gift.
class ShareButton : public CommonButton {
public:
    static constexpr const char* tweetText =
        "2DRPG ゲーム あの嫌な顔している猫を倒しましょ！。#Glimmerfoldしよう #Glimmerfold ";

    static std::string tweetURL();
    static Path imagePath() { return DataFolder() / "screnshot.png"; }
    Routine Share();

protected:
    void OnStart() override;
};

}  // namespace gf
