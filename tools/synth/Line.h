#pragma once

#include <map>
#include <string>
#include <vector>

/// One line of a score, split into plain words and `name=number` settings.
class Line {
public:
    explicit Line(const std::string& text);

    bool HasWords() const { return next_ < words_.size(); }
    std::string TakeWord();
    /// Overwrites `value` when the line has the setting.
    void Take(const std::string& name, float& value);
    /// Throws when something was not taken: a misspelt setting must not pass for a default.
    void ExpectEnd() const;

private:
    std::vector<std::string> words_;
    size_t next_ = 0;
    std::map<std::string, float> settings_;
};

float ParseNumber(const std::string& text);
