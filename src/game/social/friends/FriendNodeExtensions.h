#pragma once

#include <string>

class FriendNode;
class StaffActorComponentNode;

/// Another player's name, which is empty when his record has no avatar.
namespace FriendNodeExtensions {

/// May be null.
StaffActorComponentNode* GetStaffActorComponentNode(const FriendNode& friendNode);
std::string GetFirstName(const FriendNode& friendNode);
std::string GetLastName(const FriendNode& friendNode);
/// It ends in a blank when there is no last name.
std::string GetFullName(const FriendNode& friendNode);

}  // namespace FriendNodeExtensions
