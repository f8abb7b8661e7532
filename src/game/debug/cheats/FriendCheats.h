#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/debug/cheats/CheatBases.h"
#include "game/debug/fakes/FakeFriendGenerator.h"

class FriendNode;
class FunctionalBuildingComponent;
class FunctionalBuildingHelpMessageNode;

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
    /// Avatar items that no game version knows.
    static constexpr int UNKNOWN_BODY_ITEM_ID = 2147483646;
    static constexpr int UNKNOWN_CLOTHING_ITEM_ID = 2147483647;
    static constexpr int NEWER_VERSION_LEVEL = 99;

    static std::optional<FakeFriendCreationParameters> TryFindCreationParams(const std::string& friendId);
    static void TryModifyFriendNode(FriendNode& friendNode);
    /// Unless a fake friend of that id was made already.
    static void TryCreateFriend(const std::string& friendId, std::optional<FakeFriendCreationParameters> parameters);

private:
    static void ChangeVersion(FriendNode& friendNode);
    static void ChangeBody(FriendNode& friendNode);
    static void ChangeClothing(FriendNode& friendNode);
};

/// Keeps what is typed; its helpers fill the help slots of the player's buildings with fake friends.
class FillFunctionalBuildingHelpSlotsDebugDescription final : public KeptTextDebugDescription {
public:
    static constexpr int MAX_FAKE_FRIEND_COUNT = 16;

    bool IsAvailable() const override { return false; }

    static std::vector<FunctionalBuildingComponent*> GetActiveFunctionalBuildings();
    /// One of 16 fake friends who helps with none of the messages; none when all of them do.
    static Ptr<FriendNode> PickRandomUnassignedFriend(const std::vector<FunctionalBuildingHelpMessageNode*>& messages);
    static Ptr<FunctionalBuildingHelpMessageNode> CreateHelpMessage(const FunctionalBuildingComponent& building,
                                                                    const FriendNode& friendNode);
};
