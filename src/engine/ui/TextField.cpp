/*
 * Holds the typed text as UTF-32, so that the caret and the limit count code points, and hands it
 * out as UTF-8. A press starts editing, `OnUpdate` then feeds the keystrokes to `Take`, and edits
 * go through `Change`, which stores the text, moves the caret, updates the label and tells the
 * listeners last.
 */
#include "engine/ui/TextField.h"

#include "engine/scene/Guard.h"
#include "engine/scene/World.h"
#include "engine/ui/Input.h"
#include "engine/ui/Text.h"
#include "engine/ui/text/Utf8.h"

std::string TextField::GetText() const {
    return EncodeUtf8(text_);
}

void TextField::SetText(std::string_view text) {
    std::u32string decoded = DecodeUtf8(text);
    // The caret is kept but clamped to the new text: 5 in "abcdef" becomes 3 in "abc".
    Change(characterLimit > 0 ? decoded.substr(0, characterLimit) : decoded, caret_);
}

void TextField::SetCaret(int caret) {
    caret_ = Clamp(caret, 0, Length());
    Show();
}

void TextField::BeginEditing() {
    if (!interactable || !IsActiveAndEnabled()) return;
    editing_ = true;
    editingSinceFrame_ = Time::Frame();
    Service<Input>().SetWantsText(true);
    SetCaret(Length());
}

void TextField::EndEditing() {
    // An idle field stops here, so disabling it does not switch off text input for another.
    if (!std::exchange(editing_, false)) return;
    Service<Input>().SetWantsText(false);
    Show();
}

void TextField::OnPointerDown(const PointerEvent& event) {
    BeginEditing();
    const std::optional<Vec2> point = label->GetRect().ScreenToLocal(event.position);
    if (!editing_ || !point) return;
    const float x = point->x - label->GetRect().LocalRect().min.x;
    const TextLayout& layout = label->GetLayout();
    // The caret goes to the nearer side of a character: with edges at 0, 10 and 20, 14 gives 1 and
    // 16 gives 2.
    int caret = 0;
    while (caret < Length() && x > (layout.CaretX(caret) + layout.CaretX(caret + 1)) / 2) ++caret;
    SetCaret(caret);
}

void TextField::OnUpdate() {
    if (!editing_) return;
    const Input& input = Service<Input>();
    for (const Keystroke& keystroke : input.Keystrokes()) {
        if (editing_) std::visit([this](auto stroke) { Take(stroke); }, keystroke);
    }
    // A press on the field itself stamps this frame in `BeginEditing`, so it does not count.
    const bool pressedElsewhere = input.PointerPressed() && Time::Frame() != editingSinceFrame_;
    if (pressedElsewhere || !interactable) EndEditing();
}

void TextField::Take(Key key) {
    switch (key) {
        case Key::Backspace:
            if (caret_ > 0) Change(std::u32string(text_).erase(caret_ - 1, 1), caret_ - 1);
            return;
        case Key::Delete: return Change(std::u32string(text_).erase(caret_, 1), caret_);
        case Key::Left: return SetCaret(caret_ - 1);
        case Key::Right: return SetCaret(caret_ + 1);
        case Key::Home: return SetCaret(0);
        case Key::End: return SetCaret(Length());
        case Key::Enter:
        case Key::Escape: return EndEditing();
    }
}

void TextField::Take(char32_t character) {
    if (characterLimit > 0 && Length() >= characterLimit) return;
    if (checkCharacter) character = checkCharacter(GetText(), caret_, character);
    // The check's 0 is refused here, along with line breaks and whatever else lies below a space.
    if (character >= U' ') Change(std::u32string(text_).insert(caret_, 1, character), caret_ + 1);
}

void TextField::Change(std::u32string text, int caret) {
    // Equal text stops here, so a listener that sets the same text again starts no endless round.
    if (text == text_) return;
    text_ = std::move(text);
    SetCaret(caret);
    EmitGuarded(&Object(), onValueChanged, GetText());
}

void TextField::Show() const {
    if (placeholder) placeholder->SetActive(text_.empty() && !editing_);
    if (!label) return;
    label->style.tags = false;
    label->SetText(GetText());
    label->SetCaret(editing_ ? std::optional(caret_) : std::nullopt);
}
