/*
 * Splits marked-up text into decoded characters and a style for each. The parser walks the markup
 * from the front: a recognised tag changes a stack of open values, and anything else is appended
 * with the values on top of the stacks. Plain text takes the same path to the buffers without
 * looking for tags.
 */
#include "engine/ui/text/RichText.h"

#include "engine/core/HtmlColor.h"
#include "engine/core/NumberText.h"
#include "engine/ui/text/Utf8.h"

namespace {

std::optional<float> ParseSize(std::string_view text) {
    const std::optional<int> size = ParseInt(text);
    // An empty optional compares less than 0, so text that is no number is refused along with zero
    // and negative sizes.
    return size > 0 ? std::optional<float>(*size) : std::nullopt;
}

/// The values of the open tags of one name, innermost last.
template <typename T>
class OpenTags {
public:
    using Parser = std::optional<T> (*)(std::string_view);

    OpenTags(std::string_view name, Parser parse) : name_(name), parse_(parse) {}

    /// Takes what stood between angle brackets; false when that neither opens nor closes a tag of this name.
    bool Take(std::string_view tag) { return Open(tag) || Close(tag); }

    std::optional<T> Current() const { return values_.empty() ? std::nullopt : std::optional(values_.back()); }

private:
    // A value that does not parse returns false, which leaves the whole tag in the text.
    bool Open(std::string_view tag) {
        if (!tag.starts_with(name_) || !tag.substr(name_.size()).starts_with('=')) return false;
        const std::optional<T> value = parse_(tag.substr(name_.size() + 1));
        if (value) values_.push_back(*value);
        return value.has_value();
    }

    // A closing tag with nothing open is likewise left as text.
    bool Close(std::string_view tag) {
        if (!tag.starts_with('/') || tag.substr(1) != name_ || values_.empty()) return false;
        values_.pop_back();
        return true;
    }

    std::string_view name_;
    Parser parse_;
    std::vector<T> values_;
};

void Append(RichText& text, std::string_view plain, const CharacterStyle& style) {
    AppendDecodedUtf8(plain, text.characters);
    // Gives the style to the new characters alone; those already there keep theirs.
    text.styles.resize(text.characters.size(), style);
}

}  // namespace

RichText RichText::Parse(std::string_view markup) {
    RichText text;
    text.SetMarkup(markup);
    return text;
}

RichText RichText::Plain(std::string_view text) {
    RichText plain;
    plain.SetPlain(text);
    return plain;
}

void RichText::SetMarkup(std::string_view markup) {
    characters.clear();
    styles.clear();
    // Separate stacks let tags of different names overlap: in `<color=#FF0000><size=60></color>`
    // the colour ends and the size goes on.
    OpenTags<Color> colors("color", ParseHtmlColor);
    OpenTags<float> sizes("size", ParseSize);
    while (!markup.empty()) {
        const std::size_t close = markup.starts_with('<') ? markup.find('>') : std::string_view::npos;
        const std::string_view tag = close == std::string_view::npos ? "" : markup.substr(1, close - 1);
        if (colors.Take(tag) || sizes.Take(tag)) {
            markup.remove_prefix(close + 1);
        } else {
            // The search starts at 1 so that a `<` which opens no tag is itself consumed; from 0
            // the piece would be empty and the loop endless. "a<b>c" is appended as "a" and then
            // "<b>c".
            const std::string_view plain = markup.substr(0, markup.find('<', 1));
            Append(*this, plain, {colors.Current(), sizes.Current()});
            markup.remove_prefix(plain.size());
        }
    }
}

void RichText::SetPlain(std::string_view text) {
    characters.clear();
    styles.clear();
    Append(*this, text, {});
}
