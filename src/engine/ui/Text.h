#pragma once

#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/text/TextLayout.h"

/// UTF-8 text in its rectangle; `RichText` lists the tags. It is laid out only when it is painted or measured.
class Text : public Graphic {
public:
    /// A figure that shows for the first time in the middle of a fight, over a health bar, is laid out in the room
    /// that it was made with, as a frame should take no memory.
    Text() {
        parsed_.Reserve(kShortText);
        layout_.Reserve(kShortText);
    }

    TextStyle style;
    // The rectangle follows the text on these axes.
    bool fitWidth = false;
    bool fitHeight = false;

    const std::string& GetText() const { return text_; }
    void SetText(std::string_view text);
    /// As the player reads it, without tags.
    std::string PlainText() const;
    /// As it is painted in the rectangle now.
    const TextLayout& GetLayout() const;

    /// Shows a blinking caret in front of that character, or none.
    void SetCaret(std::optional<int> character);

    void Paint(DrawList& list, Color tint) override;
    Rect PaintedArea() const override;
    /// Where each character that has ink is painted, in the object's own space.
    std::vector<Rect> InkedAreas() const;
    void OnResized() override;

protected:
    void OnEnable() override { FitRect(); }

private:
    RichText Parse() const { return style.tags ? RichText::Parse(text_) : RichText::Plain(text_); }
    void ParseInto(RichText& parsed) const { style.tags ? parsed.SetMarkup(text_) : parsed.SetPlain(text_); }
    void FitRect();
    void PaintOutline(DrawList& list, Color ink, float drop) const;
    void PaintFaces(DrawList& list, Color tint) const;
    void PaintCaret(DrawList& list, Color ink) const;

    static constexpr std::size_t kShortText = 16;  ///< Characters.

    std::string text_;
    std::optional<int> caret_;
    float caretMovedAt_ = 0;
    // A text that changes is laid out again in the same buffers, so that a health figure costs no allocation.
    mutable RichText parsed_;
    mutable TextLayout layout_;
    mutable bool isLaidOut_ = false;
};
