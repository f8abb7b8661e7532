/*
 * Turns layer names into numbers and masks through one table for the whole process, where a name's
 * place is its number.
 */
#include "engine/scene/Layers.h"

#include <algorithm>
#include <deque>
#include <limits>

#include "engine/base/DataError.h"
#include "engine/base/Text.h"

namespace {

// A deque, since growing at its end leaves the references that NameOf gave out valid.
std::deque<std::string>& Names() {
    static std::deque<std::string> names = {"Default"};
    return names;
}

}  // namespace

int Layers::Named(std::string_view name) {
    auto& names = Names();
    const auto index = std::find(names.begin(), names.end(), name) - names.begin();
    // Only a new name gets here with 32 places taken, as places run from 0 to 31.
    if (index == std::numeric_limits<LayerMask>::digits) {
        throw DataError("no layer is left for \"" + std::string(name) + "\"");
    }
    if (index == std::ssize(names)) {
        names.emplace_back(name);
    }
    return static_cast<int>(index);
}

const std::string& Layers::NameOf(int layer) {
    return Names().at(layer);
}

LayerMask Layers::Mask(std::string_view names) {
    LayerMask mask = 0;
    // Pieces act from left to right: "*,-Default" gives 0xFFFFFFFE, but "-Default,*" gives all
    // bits.
    for (const std::string& piece : SplitWords(names, ",")) {
        const std::string name = Trim(piece);
        if (name == "*") {
            mask = kAll;
        } else if (name.starts_with('-')) {
            mask &= ~(LayerMask{1} << Named(name.substr(1)));
        } else {
            mask |= LayerMask{1} << Named(name);
        }
    }
    return mask;
}
