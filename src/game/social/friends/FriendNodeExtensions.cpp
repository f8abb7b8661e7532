/*
 * Finds the staff component on the avatar in a player's record and reads his names from it; when
 * there is no avatar, or no such component on it, the names come back empty.
 */
#include "game/social/friends/FriendNodeExtensions.h"

#include "game/server/records/ActorNodes.h"
#include "game/server/records/FriendNodes.h"

namespace FriendNodeExtensions {

StaffActorComponentNode* GetStaffActorComponentNode(const FriendNode& friendNode) {
    if (!friendNode.gameActor) {
        return nullptr;
    }
    for (const Ptr<ComponentNode>& component : friendNode.gameActor->components) {
        if (auto* staff = As<StaffActorComponentNode>(component)) {
            return staff;
        }
    }
    return nullptr;
}

std::string GetFirstName(const FriendNode& friendNode) {
    const StaffActorComponentNode* staff = GetStaffActorComponentNode(friendNode);
    return staff ? staff->firstName.value_or("") : "";
}

std::string GetLastName(const FriendNode& friendNode) {
    const StaffActorComponentNode* staff = GetStaffActorComponentNode(friendNode);
    return staff ? staff->LastName().value_or("") : "";
}

// The component is tested first, so that a record without one gives an empty string and not the
// lone blank that joining two empty names would leave.
std::string GetFullName(const FriendNode& friendNode) {
    return GetStaffActorComponentNode(friendNode) ? GetFirstName(friendNode) + " " + GetLastName(friendNode) : "";
}

}  // namespace FriendNodeExtensions
