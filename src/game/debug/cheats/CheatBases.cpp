/*
 * Reads the number attributes of the two giving actions from game data, after those of their
 * shared base, and turns typed text into an int.
 */
#include "game/debug/cheats/CheatBases.h"

#include <charconv>

#include <fmt/format.h>

#include "game/gamedata/descriptions/XmlFields.h"

void AmountDebugAction::DeclareFields(XmlFields& fields) {
    InertDebugAction::DeclareFields(fields);
    fields.Attribute("amount", amount, 0);
}

void PointsDebugAction::DeclareFields(XmlFields& fields) {
    InertDebugAction::DeclareFields(fields);
    fields.Attribute("points", points, 0);
}

int ReadWholeNumber(const std::string& text) {
    if (text.empty()) {
        return 0;
    }
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    // std::from_chars accepts a minus sign but no plus, so "+5" is read from its "5" on.
    if (*begin == '+') {
        ++begin;
    }
    int number = 0;
    const auto [stop, error] = std::from_chars(begin, end, number);
    // Both an overflow and trailing characters, as in "12a", end here.
    if (begin == end || error != std::errc() || stop != end) {
        throw DebugInputError(fmt::format("\"{}\" is no whole number", text));
    }
    return number;
}
