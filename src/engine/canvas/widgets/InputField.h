#pragma once

#include "engine/canvas/CanvasPart.h"
#include "engine/canvas/Pointer.h"

namespace gf {

class Label;
struct InputEvent;

/// One line of text that the player types, composes or pastes. It is always shown literally.
class InputField : public CanvasPart, public PressHandler {
public:
    /// The one that takes the keys, if any.
    static Ref<InputField> Focused();

    const std::string& text() const { return text_; }
    /// Cut to the limit. Does not call `onChanged`.
    void SetText(std::string_view text);
    void Focus();
    void Unfocus();
    bool HasFocus() const { return Focused().Get() == this; }

    Ref<Label> label;
    /// Shown while there is no text.
    Ref<Object> placeholder;
    /// As Utf16Length counts; 0 for none.
    int limit = 0;
    bool interactable = true;

    std::function<void(const std::string&)> onChanged;
    /// The player pressed Enter.
    std::function<void(const std::string&)> onSubmit;

    FIELDS(text_, label, placeholder, limit, interactable)

    void OnPointerDown(const PointerEvent& event) override;

protected:
    void OnEnable() override { Show(); }
    void OnDisable() override { Unfocus(); }
    void OnUpdate() override;

private:
    void Take(const InputEvent& event);
    void Insert(std::string_view typed);
    void Erase(size_t index);
    void Show();

    std::string text_, composing_;
    /// In characters.
    size_t caret_ = 0;
    int64_t focusFrame_ = 0;
    float lastKeyTime_ = 0;
};

}  // namespace gf
