/*
 * Edits one line of text from the frame's input events while the field has the focus. OnUpdate
 * passes the events to Take, which changes the text, the caret or the composition, and Show then
 * copies the result to the label. One shared reference, `gFocused`, names the field that takes the
 * keys. The caret counts characters, not bytes, so edits decode the text, change it and encode it
 * again.
 */
#include "engine/canvas/widgets/InputField.h"

#include "engine/base/Utf8.h"
#include "engine/canvas/Label.h"
#include "engine/input/Input.h"
#include "engine/object/Clock.h"

namespace gf {
namespace {

constexpr float kBlinkSeconds = 1;
/// For a field with no limit, against a careless paste.
constexpr size_t kLongestText = 1000;

Ref<InputField> gFocused;

size_t CharacterCount(std::string_view text) { return DecodeUtf8(text).size(); }

}  // namespace

Ref<InputField> InputField::Focused() { return gFocused; }

void InputField::SetText(std::string_view text) {
    text_ = limit > 0 ? CutToUtf16Length(text, limit) : std::string(text);
    caret_ = CharacterCount(text_);
    composing_.clear();
    Show();
}

void InputField::Focus() {
    if (!interactable || !IsActiveAndEnabled()) return;
    // Set even when the field already has the focus, so that OnUpdate can tell a press on this
    // field from one elsewhere.
    focusFrame_ = Clock::FrameCount();
    lastKeyTime_ = Clock::UnscaledNow();
    if (HasFocus()) return;
    // Must come before `wantsText` is set, because Unfocus turns that off.
    if (gFocused) gFocused->Unfocus();
    gFocused = this;
    Input::wantsText = true;
    caret_ = CharacterCount(text_);
    Show();
}

void InputField::Unfocus() {
    if (!HasFocus()) return;
    gFocused = nullptr;
    Input::wantsText = false;
    composing_.clear();
    Show();
}

void InputField::OnPointerDown(const PointerEvent& event) {
    const bool hadFocus = HasFocus();
    Focus();
    // The press that gives the focus leaves the caret at the end; only a later one moves it.
    // During a composition it stays put.
    if (hadFocus && label && composing_.empty()) caret_ = label->CaretNear(label->box().FromScreen(event.position).x);
}

void InputField::OnUpdate() {
    if (!HasFocus()) return;
    for (const InputEvent& event : Input::Events()) {
        // Asked again for each event, since a key or a callback may have ended the focus; the
        // remaining events are then dropped.
        if (HasFocus()) Take(event);
    }
    if (!interactable || (Input::WasPointerPressed() && focusFrame_ != Clock::FrameCount())) Unfocus();
    Show();
}

void InputField::Take(const InputEvent& event) {
    using Kind = InputEvent::Kind;
    if (event.kind != Kind::Text && event.kind != Kind::Composition && event.kind != Kind::KeyPress) return;
    lastKeyTime_ = Clock::UnscaledNow();
    if (event.kind == Kind::Text) return Insert(event.text);
    if (event.kind == Kind::Composition) composing_ = event.text;
    if (!composing_.empty()) return;  // The keys belong to the input method.

    const size_t count = CharacterCount(text_);
    switch (event.key) {
        case Key::Backspace:
            // The caret steps back first, because Erase removes the character at the index it is
            // given.
            if (caret_ > 0) Erase(--caret_);
            break;
        case Key::Delete:
            if (caret_ < count) Erase(caret_);
            break;
        case Key::Left: caret_ -= caret_ > 0; break;
        case Key::Right: caret_ += caret_ < count; break;
        case Key::Home: caret_ = 0; break;
        case Key::End: caret_ = count; break;
        case Key::Escape: Unfocus(); break;
        case Key::Enter:
            // Comes before the callback, so that `onSubmit` can focus this field or another and
            // have that last.
            Unfocus();
            CallIfSet(onSubmit, text_);
            break;
        default: break;
    }
}

void InputField::Insert(std::string_view typed) {
    composing_.clear();
    std::string line;
    for (const Letter& letter : ParseRichText(typed, {}, false)) {
        AppendUtf8(line, letter.character == U'\n' ? U' ' : letter.character);
    }
    const size_t most = limit > 0 ? limit : kLongestText;
    // Only what still fits is added: with a limit of 10 and a text of 8, that is 2. The inner
    // minimum keeps the unsigned difference at 0 when the text is already over the limit.
    const std::u32string added = DecodeUtf8(CutToUtf16Length(line, most - std::min(most, Utf16Length(text_))));
    if (added.empty()) return;
    text_ = EncodeUtf8(DecodeUtf8(text_).insert(caret_, added));
    caret_ += added.size();
    CallIfSet(onChanged, text_);
}

void InputField::Erase(size_t index) {
    text_ = EncodeUtf8(DecodeUtf8(text_).erase(index, 1));
    CallIfSet(onChanged, text_);
}

void InputField::Show() {
    if (placeholder) placeholder->SetActive(text_.empty() && composing_.empty());
    if (!label) return;
    std::u32string shown = DecodeUtf8(text_);
    // The text may have become shorter than the caret's position, and inserting past the end would
    // throw.
    caret_ = std::min(caret_, shown.size());
    label->richText = false;
    // The composition is only displayed at the caret; it isn't part of `text_`.
    label->SetText(EncodeUtf8(shown.insert(caret_, DecodeUtf8(composing_))));
    // The caret is drawn after the composition. It is lit for the first half of each blink,
    // counted from the last key, so typing keeps it visible.
    label->editing = Label::Editing{
        .caret = HasFocus() ? std::optional(caret_ + CharacterCount(composing_)) : std::nullopt,
        .caretLit = glm::fract((Clock::UnscaledNow() - lastKeyTime_) / kBlinkSeconds) < 0.5f,
    };
}

}  // namespace gf
