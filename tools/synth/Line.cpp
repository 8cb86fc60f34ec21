/*
 * Splits a line into words and settings that the caller takes out one by one, so that whatever is
 * left at the end can be reported as an error.
 */
#include "Line.h"

#include <charconv>
#include <sstream>
#include <stdexcept>

Line::Line(const std::string& text) {
    std::istringstream stream(text);
    // Only a '#' that starts a word begins a comment, so F#4 stays a note.
    for (std::string word; stream >> word && word.front() != '#';) {
        const size_t equals = word.find('=');
        if (equals == std::string::npos) {
            words_.push_back(word);
        } else {
            settings_[word.substr(0, equals)] = ParseNumber(word.substr(equals + 1));
        }
    }
}

std::string Line::TakeWord() {
    if (!HasWords()) throw std::runtime_error("the line ends too early");
    return words_[next_++];
}

void Line::Take(const std::string& name, float& value) {
    // extract removes the setting, which is how ExpectEnd can tell that it was used.
    if (auto setting = settings_.extract(name)) value = setting.mapped();
}

void Line::ExpectEnd() const {
    if (HasWords()) throw std::runtime_error("unexpected word '" + words_[next_] + "'");
    if (!settings_.empty()) throw std::runtime_error("unknown setting '" + settings_.begin()->first + "'");
}

float ParseNumber(const std::string& text) {
    const char* end = text.data() + text.size();
    float number = 0;
    // from_chars does not accept a leading plus, so it is skipped here. The whole text must be
    // used up: "3x" is refused.
    const auto [stop, error] = std::from_chars(text.data() + text.starts_with('+'), end, number);
    if (error != std::errc() || stop != end) throw std::runtime_error("'" + text + "' is no number");
    return number;
}
