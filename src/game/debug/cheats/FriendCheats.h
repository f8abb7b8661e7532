#pragma once

#include <optional>
#include <string>

#include "game/debug/cheats/CheatBases.h"

// Cheats that bring made-up players into the game.

/// Its rules make fake friends of a newer game version, by markers in their ids: "M." or "F." in front for a man or
/// a woman, and "V.Hi.Ver.", "B.Hi.Ver.", "C.Hi.Ver." or "B.C.Hi.Ver." for a newer version alone, an unknown body
/// part, unknown clothes, or both.
class CreateHigherVersionFakeFriendsDebugDescription final : public UnavailableDebugAction {
public:
    static constexpr const char* MALE_PREFIX = "M.";
    static constexpr const char* FEMALE_PREFIX = "F.";
    static constexpr const char* SUFFIX = "Hi.Ver.";
    static constexpr const char* COMPATIBLE_FRIEND_ID = "V.Hi.Ver.";
    static constexpr const char* BODY_INCOMPATIBLE_FRIEND_ID = "B.Hi.Ver.";
    static constexpr const char* CLOTHING_INCOMPATIBLE_FRIEND_ID = "C.Hi.Ver.";
    static constexpr const char* COMPLETELY_INCOMPATIBLE_FRIEND_ID = "B.C.Hi.Ver.";
};

/// Keeps what is typed; its helpers fill the help slots of the player's buildings with fake friends.
class FillFunctionalBuildingHelpSlotsDebugDescription final : public KeptTextDebugDescription {
public:
    static constexpr int MAX_FAKE_FRIEND_COUNT = 16;

    bool IsAvailable() const override { return false; }
};
