#pragma once

#include "engine/base/EnumNames.h"

/// Which of the speech menu's contents is shown.
NAMED_ENUM(SpeechMenuStyle, Normal, Short, Thought, Cinematic, Chapter, ShortLeft);
