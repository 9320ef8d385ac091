#pragma once

#include "engine/object/Object.h"

namespace gf {

class CharPreview;
class Image;
class Label;

/// The main character's card on the home menu.
class MainMenuCharGroup : public Component {
public:
    /// Fills it once the main character is ready.
    void ReInit() { StartRoutine(FillWhenReady()); }
    void InitGuage();

protected:
    void OnCreate() override;

private:
    Routine FillWhenReady();

    Ref<Image> hpGuage, spGuage, expGuage;
    Ref<Label> hpText, spText, expText;
    Ref<CharPreview> prev;
};

}  // namespace gf
