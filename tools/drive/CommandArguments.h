#pragma once

#include "tools/drive/Target.h"

#include <deque>
#include <string>
#include <string_view>

/// The words of a command line, taken from the left. Double quotes keep spaces inside a word, and keep a number from
/// being read as a coordinate. Each Take throws a DriverError when what it wants is not next.
class CommandArguments {
public:
    explicit CommandArguments(const std::string& line);

    bool IsEmpty() const { return words.empty(); }
    std::string TakeWord(std::string_view what);
    /// All remaining words, with a space between each two.
    std::string TakeRest(std::string_view what);
    double TakeNumber(std::string_view what);
    double TakeSeconds();
    /// Two numbers, or one word.
    Target TakeTarget();
    /// The same, but a text need not be quoted.
    Target TakeRestAsTarget();
    void RequireEnd() const;

private:
    struct Word {
        std::string text;
        bool isQuoted = false;
    };

    bool StartsWithPoint() const;

    std::deque<Word> words;
};
