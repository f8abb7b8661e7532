#pragma once

#include "engine/base/EnumNames.h"

/// Labels the lists of default avatar items.
NAMED_ENUM(BodyPart, None, Hair, Feet, Lower, Upper, Hat, Skin, Head, Glasses, Earring, Moustache, Socks, Eyes, Makeup);
