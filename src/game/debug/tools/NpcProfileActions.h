#pragma once

#include "game/debug/cheats/CheatBases.h"

// The debug menu's ways to the character profile tools, which are kept shut.

class CreateDefaultNpcProfileOrdersDescription final : public UnavailableDebugAction {};
class LoadNpcProfileDescription final : public UnavailableDebugAction {};
class SaveNpcProfileDescription final : public UnavailableDebugAction {};
