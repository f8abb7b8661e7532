/*
 * Splits a command line into words once, in the constructor, and then hands them out from the
 * front of a deque. The Take methods build on TakeWord, which removes what it returns, so they
 * must be called in the order of the words on the line.
 */
#include "tools/drive/CommandArguments.h"

#include "engine/base/Text.h"
#include "tools/drive/DriverError.h"

#include <fmt/core.h>

#include <iomanip>
#include <sstream>

CommandArguments::CommandArguments(const std::string& line) {
    std::istringstream stream(line);
    // Blanks are skipped before the test for the end, so trailing ones do not add an empty word.
    while (!(stream >> std::ws).eof()) {
        Word& word = words.emplace_back();
        // The quote must be noticed here, since std::quoted strips it.
        word.isQuoted = stream.peek() == '"';
        if (!(stream >> std::quoted(word.text))) {
            throw DriverError("A quote is not closed");
        }
    }
}

std::string CommandArguments::TakeWord(std::string_view what) {
    if (words.empty()) {
        throw DriverError(fmt::format("Expected {}", what));
    }
    std::string text = std::move(words.front().text);
    words.pop_front();
    return text;
}

std::string CommandArguments::TakeRest(std::string_view what) {
    std::string text = TakeWord(what);
    while (!IsEmpty()) {
        text += " " + TakeWord(what);
    }
    return text;
}

double CommandArguments::TakeNumber(std::string_view what) {
    const std::string word = TakeWord(what);
    const std::optional<double> number = ParseDouble(word);
    if (!number) {
        throw DriverError(fmt::format("Expected {}, not \"{}\"", what, word));
    }
    return *number;
}

double CommandArguments::TakeSeconds() {
    const double seconds = TakeNumber("a number of seconds");
    if (seconds < 0) {
        throw DriverError("Time cannot run backwards");
    }
    return seconds;
}

bool CommandArguments::StartsWithPoint() const {
    const auto isNumber = [](const Word& word) { return !word.isQuoted && ParseDouble(word.text); };
    return words.size() >= 2 && isNumber(words[0]) && isNumber(words[1]);
}

Target CommandArguments::TakeTarget() {
    if (StartsWithPoint()) {
        // Braces evaluate from left to right, so x is taken before y.
        return Vec2{TakeNumber("x"), TakeNumber("y")};
    }
    return TakeWord("a path, a text or two coordinates");
}

Target CommandArguments::TakeRestAsTarget() {
    // `10 20` gives a point, `Play now` one text, and `10 20 30` a point with 30 left over.
    return words.size() <= 1 || StartsWithPoint() ? TakeTarget() : Target(TakeRest("a text"));
}

void CommandArguments::RequireEnd() const {
    if (!IsEmpty()) {
        throw DriverError(fmt::format("Did not expect \"{}\"", words.front().text));
    }
}
