#pragma once

#include <optional>

#include "combat/DamageResult.h"
#include "core/loop/CorutineManager.h"
#include "engine/FreshStart.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/text/WorldLabel.h"

namespace gf {

/// A number or word that floats over a character. Its owner sets the result and the place, activates it and calls
/// ReInit.
class DamageDisplayUi final : public Updated<> {
public:
    void ReInit();
    /// Colours, words, sizes and sorts it for its result.
    void SetText();
    /// Shows a total again after it has grown.
    void ReInitTotalDmg();
    void ForceEnd();
    void ReturnPool();
    void UpdateMe() override;

    std::optional<DamageResult> damage;
    Vec3 targetPosi{0};
    bool IsFromMonster = false;

    Ref<WorldLabel> txt;
    /// The mark behind a critical hit.
    Ref<SpriteRenderer> cri;
    Color criColor = kWhite;
    /// Around pale texts. Deep ones are outlined in white.
    Color darkOutline = kBlack;
    /// Speeds up the fades and the slide.
    int performanceLevel = 1;

    FIELDS(txt, cri, criColor, darkOutline, performanceLevel)

protected:
    void OnStart() override;
    void OnDisable() override;

private:
    bool IsTotal() const { return damage->type == CAL_DAMAGE_RESULT_TYPE::TOTAL_DAMAGE; }
    float endTime() const;
    /// Puts it over the numbers shown before it. The world draws by sorting order, whatever the order of siblings.
    void Sort();
    void ScaleDown(float amount);
    void AlphaDown(float speed);
    void SlideUp();
    void ShowAlpha(float alpha);

    /// The last sorting order handed out.
    static inline int order = 1000;
    static inline const KeptForGood keptForGood_{[] { order = 1000; }};

    bool IsInit = false, stopMe = false, isInitLabel = false;
    float currTime = 0;
    /// The alpha. It starts above 1, so that the number stays opaque for a while.
    float scaleDown = 3;
    int fontsize = 9;
};

}  // namespace gf
