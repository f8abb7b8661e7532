#include "engine/base/EnumNames.h"

#include "engine/base/Text.h"

#include <cstdlib>
#include <stdexcept>

namespace EnumDetail {

Table::Table(std::string_view declaration) {
    for (const std::string& member : Split(declaration, ',')) {
        if (IsBlank(member)) {
            continue;
        }
        const std::vector<std::string> sides = Split(member, '=');
        int value = 0;
        if (sides.size() > 1) {
            value = Evaluate(sides[1]);
        } else if (!entries.empty()) {
            value = entries.back().value + 1;
        }
        entries.push_back({Trim(sides[0]), value});
    }
}

int Table::Evaluate(std::string_view expression) const {
    if (const std::size_t bar = expression.find('|'); bar != std::string_view::npos) {
        return Evaluate(expression.substr(0, bar)) | Evaluate(expression.substr(bar + 1));
    }
    if (const std::vector<std::string> sides = Split(expression, "<<"); sides.size() == 2) {
        return Evaluate(sides[0]) << Evaluate(sides[1]);
    }
    const std::string term = Join(SplitWords(expression, " ()'"), "");
    if (const std::optional<int> earlier = ValueOf(term, false)) {
        return *earlier;
    }
    char* end = nullptr;
    const long number = std::strtol(term.c_str(), &end, 0);
    if (*end != '\0') {
        throw std::logic_error("NAMED_ENUM cannot work out the value " + term);
    }
    return static_cast<int>(number);
}

std::string Table::NameOf(int value) const {
    for (const Entry& entry : entries) {
        if (entry.value == value) {
            return entry.name;
        }
    }
    return std::to_string(value);
}

std::optional<int> Table::ValueOf(std::string_view name, bool ignoreCase) const {
    for (const Entry& entry : entries) {
        if (ignoreCase ? EqualsIgnoreCase(entry.name, name) : entry.name == name) {
            return entry.value;
        }
    }
    return std::nullopt;
}

bool Table::Has(int value) const {
    return std::ranges::any_of(entries, [value](const Entry& entry) { return entry.value == value; });
}

}  // namespace EnumDetail
