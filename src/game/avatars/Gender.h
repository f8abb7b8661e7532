#pragma once

#include "engine/base/EnumNames.h"

/// The values are saved.
NAMED_ENUM(Gender, ANY, MALE, FEMALE);
