#pragma once

#include "engine/base/EnumNames.h"

/// The values are saved.
NAMED_ENUM(Gender, ANY, MALE, FEMALE);

namespace GenderUtils {

constexpr bool AreGendersCompatible(Gender a, Gender b) {
    return a == b || a == Gender::ANY || b == Gender::ANY;
}

}  // namespace GenderUtils
