/*
 * Makes fake friends that seem to come from a newer game version, and supplies the pieces for
 * filling help slots with them. For the first, the front of an id decides the gender and a marker
 * anywhere in it decides which changes an existing friend node gets. For the second, a caller
 * takes the active buildings, draws a friend who is in none of its messages, and has a message
 * made from the two. Nothing is stored here; the list of fake friends made so far belongs to
 * FakeFriendGenerator.
 */
#include "game/debug/cheats/FriendCheats.h"

#include <algorithm>

#include "engine/base/Random.h"
#include "game/avatars/AvatarItemDescription.h"
#include "game/avatars/AvatarItemUtils.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/items/LocalPlayer.h"
#include "game/production/functional/FunctionalBuildingComponent.h"
#include "game/server/GameVersion.h"
#include "game/server/records/ActorNodes.h"
#include "game/server/records/FriendNodes.h"
#include "game/server/records/MessageNodes.h"

namespace {

constexpr int kSharedOutfit = 6;
constexpr int kCasualOutfit = 1;

// Adds the item without removing another, so a caller that wants a replacement has to erase first.
// The friend node must already have its gameActor.
void AppendItem(FriendNode& friendNode, int itemId, int outfit) {
    const auto item = Make<EquippedAvatarItemNode>();
    item->itemId = itemId;
    item->outfits = {outfit};
    friendNode.gameActor->equippedAvatarItems.push_back(item);
}

}  // namespace

std::optional<FakeFriendCreationParameters> CreateHigherVersionFakeFriendsDebugDescription::TryFindCreationParams(
    const std::string& friendId) {
    // The prefix counts only at the very front: "M.C.Hi.Ver.1" gives a man, "C.M.Hi.Ver.1" gives
    // no parameters.
    if (friendId.starts_with(MALE_PREFIX)) {
        return FakeFriendCreationParameters{Gender::MALE};
    }
    if (friendId.starts_with(FEMALE_PREFIX)) {
        return FakeFriendCreationParameters{Gender::FEMALE};
    }
    return std::nullopt;
}

void CreateHigherVersionFakeFriendsDebugDescription::TryModifyFriendNode(FriendNode& friendNode) {
    const std::string id = friendNode.userId.value_or("");
    // The marker for both changes has to be tested before the one for clothes, because
    // "B.C.Hi.Ver." contains "C.Hi.Ver.". The other way round, "F.B.C.Hi.Ver.2" would get new
    // clothes only. An id without a marker leaves the node as it was.
    if (id.find(COMPLETELY_INCOMPATIBLE_FRIEND_ID) != std::string::npos) {
        ChangeBody(friendNode);
        ChangeClothing(friendNode);
    } else if (id.find(BODY_INCOMPATIBLE_FRIEND_ID) != std::string::npos) {
        ChangeBody(friendNode);
    } else if (id.find(CLOTHING_INCOMPATIBLE_FRIEND_ID) != std::string::npos) {
        ChangeClothing(friendNode);
    } else if (id.find(COMPATIBLE_FRIEND_ID) != std::string::npos) {
        ChangeVersion(friendNode);
    }
}

void CreateHigherVersionFakeFriendsDebugDescription::TryCreateFriend(
    const std::string& friendId, std::optional<FakeFriendCreationParameters> parameters) {
    const auto& made = FakeFriendGenerator::fakeFriendsGenerated();
    // For an id that is already in the list, the older friend stays as it is and the new
    // parameters are dropped.
    if (std::ranges::none_of(made, [&](const FriendNode* node) { return node->userId.value_or("") == friendId; })) {
        FakeFriendGenerator::CreateFriend(friendId, std::move(parameters));
    }
}

void CreateHigherVersionFakeFriendsDebugDescription::ChangeVersion(FriendNode& friendNode) {
    friendNode.level = NEWER_VERSION_LEVEL;
    friendNode.gameVersion = GameVersion::GetNextMajorVersion();
}

// Replaces one randomly chosen body category by an item without a description, and raises the
// version as well.
void CreateHigherVersionFakeFriendsDebugDescription::ChangeBody(FriendNode& friendNode) {
    ChangeVersion(friendNode);
    constexpr auto kCategories = AvatarItemUtils::GetBodyItemCategories();
    const ItemCategory category =
        kCategories[static_cast<std::size_t>(Random::Range(0, static_cast<int>(kCategories.size())))];
    auto& items = friendNode.gameActor->equippedAvatarItems;
    // Going from the back, an erase moves only items that were checked already. With three items
    // the index runs 2, 1, 0 and stops before the unsigned value can wrap. Items without a
    // description are kept.
    for (auto item = items.size(); item-- > 0;) {
        const auto* description = DescriptionDatabase::FindDescription<AvatarItemDescription>(items[item]->itemId);
        if (description && description->category == category) {
            items.erase(items.begin() + static_cast<std::ptrdiff_t>(item));
        }
    }
    AppendItem(friendNode, UNKNOWN_BODY_ITEM_ID, kSharedOutfit);
}

// Unlike the body change, this one leaves the other clothes in place and only adds the unknown
// item.
void CreateHigherVersionFakeFriendsDebugDescription::ChangeClothing(FriendNode& friendNode) {
    ChangeVersion(friendNode);
    AppendItem(friendNode, UNKNOWN_CLOTHING_ITEM_ID, kCasualOutfit);
}

std::vector<FunctionalBuildingComponent*>
FillFunctionalBuildingHelpSlotsDebugDescription::GetActiveFunctionalBuildings() {
    const LocalPlayer* player = MainController::GetLocalPlayer();
    if (!player) {
        return {};
    }
    // Taken once, so that all buildings are judged at the same moment.
    const DateTime now = NowUtc();
    std::vector<FunctionalBuildingComponent*> active = player->FindItemComponents<FunctionalBuildingComponent>();
    std::erase_if(active, [now](const FunctionalBuildingComponent* building) { return !building->IsActive(now); });
    return active;
}

Ptr<FriendNode> FillFunctionalBuildingHelpSlotsDebugDescription::PickRandomUnassignedFriend(
    const std::vector<FunctionalBuildingHelpMessageNode*>& messages) {
    std::vector<Ptr<FriendNode>> candidates = FakeFriendGenerator::GetRandomFriends(MAX_FAKE_FRIEND_COUNT);
    // Drawing among the free ones ends where drawing until one comes would go on for ever.
    std::erase_if(candidates, [&messages](const FriendNode* candidate) {
        // Only the messages passed in count, so they must cover every building whose helpers are
        // to be left out. If 3 of 16 candidates help already, the draw is among the remaining 13.
        return std::ranges::any_of(messages, [candidate](const FunctionalBuildingHelpMessageNode* message) {
            return message->helperId == candidate->userId;
        });
    });
    if (candidates.empty()) {
        return nullptr;
    }
    return candidates[static_cast<std::size_t>(Random::Range(0, static_cast<int>(candidates.size())))];
}

Ptr<FunctionalBuildingHelpMessageNode> FillFunctionalBuildingHelpSlotsDebugDescription::CreateHelpMessage(
    const FunctionalBuildingComponent& building, const FriendNode& friendNode) {
    const auto message = Make<FunctionalBuildingHelpMessageNode>();
    // The building is named by the uid of its item. The message is only returned; the caller has
    // to put it to use.
    message->uid = building.GetItem()->Uid();
    message->helperId = friendNode.userId;
    return message;
}
