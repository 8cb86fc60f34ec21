#pragma once

#include <functional>
#include <string>

#include "engine/core/Signal.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/pointer/PointerHandlers.h"

class Text;
enum class Key;

/// One line that the player types into. Editing ends with Enter, Escape or a press elsewhere.
class TextField : public UiElement, public PressHandler {
public:
    /// Given the text, the caret and a typed or pasted character, gives the character to insert, or 0 for none.
    using CharacterCheck = std::function<char32_t(const std::string& text, int caret, char32_t added)>;

    Ref<Text> label;
    Ref<SceneObject> placeholder;  ///< Optional; shown while the field is empty.
    int characterLimit = 0;        ///< 0 for none.
    bool interactable = true;
    CharacterCheck checkCharacter;
    Signal<const std::string&> onValueChanged;

    std::string GetText() const;
    void SetText(std::string_view text);
    /// Counted in characters.
    int Caret() const { return caret_; }
    void SetCaret(int caret);

    bool IsEditing() const { return editing_; }
    /// Puts the caret at the end and opens the keyboard, unless the field is not interactable.
    void BeginEditing();
    void EndEditing();

    void OnPointerDown(const PointerEvent& event) override;

protected:
    void OnEnable() override { Show(); }
    void OnDisable() override { EndEditing(); }

private:
    void OnUpdate() override;
    void Take(Key key);
    void Take(char32_t character);
    void Change(std::u32string text, int caret);
    void Show() const;
    int Length() const { return static_cast<int>(text_.size()); }

    std::u32string text_;
    int caret_ = 0;
    bool editing_ = false;
    int editingSinceFrame_ = 0;
};
