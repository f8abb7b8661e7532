#pragma once

#include <string>
#include <vector>

#include "game/foundation/utils/SingletonBehaviour.h"

class FriendNode;
class LootReward;
class SocialPlatformManager;
class Relationship;
class RelationshipItem;

/// The local player's relationships, for the menus: it finds the records of the players he has bookmarked, and offers
/// each relationship that is due a level-up.
class RelationshipManager : public Utils::SingletonBehaviour<RelationshipManager> {
public:
    /// Null while there is no local player.
    static RelationshipItem* GetRelationshipItem();
    /// In the order of the bookmarks, without those whose record is not cached.
    static std::vector<Ptr<FriendNode>> GetNonNpcRelationshipFriendNodes();

    /// The ids on that platform of the players he has bookmarked, in bookmark order: social network ids for the social
    /// network's manager, else Google ids for the Google games manager, else Game Center ids for Game Center's. A
    /// bookmark without such an id is left out; a null manager gives none.
    static std::vector<std::string> FindSocialPlatformFriends(const SocialPlatformManager* manager);

    /// Empties the container, and puts the icon of the player's bookmark with that user there; false without one.
    static bool CreateStatusIcon(SceneObject* container, const std::string& userId);

    void TryShowLevelUpMenu(Relationship* relationship);

    void OnStarted() override;
    void OnDestroyed() override;

private:
    void OnLootRewardApplied(LootReward* reward);
};
