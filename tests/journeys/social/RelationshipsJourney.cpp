/*
 * Checks how bookmarked players are matched to their ids on the social network. The player info
 * cache supplies the network ids and the relationship item supplies the bookmarks and their order,
 * so both are filled before the search is made.
 */
#include <gmock/gmock.h>

#include "game/accounts/PlayerInfoCache.h"
#include "game/accounts/socialnetwork/FacebookSocialPlatformManager.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/items/LocalPlayer.h"
#include "game/server/login/UserManager.h"
#include "game/server/records/FriendNodes.h"
#include "game/social/relationships/RelationshipItem.h"
#include "game/social/relationships/RelationshipManager.h"
#include "tests/support/Journey.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// A null networkId leaves facebookId unset, which stands for a player who is unknown on the
// network.
Ptr<FriendNode> Node(const char* userId, const char* networkId) {
    auto node = Make<FriendNode>();
    node->userId = userId;
    if (networkId) {
        node->facebookId = networkId;
    }
    return node;
}

}  // namespace

using RelationshipsJourney = Journey;

TEST_F(RelationshipsJourney, TheBookmarkedPlayersAreFoundOnTheSocialNetworkByTheirIdsThere) {
    EnterWorld({.level = 5});
    UserManager::Instance()->GetPlayerInfoCache()->Update(
        {Node("ada", "net-ada"), Node("bo", nullptr), Node("cy", "net-cy"), Node("dee", "net-dee")}, NowUtc());
    RelationshipItem& relationships = *Player().GetRelationshipItem();
    // Bookmarked in another order than they were cached, so the result shows which order counts:
    // cy, bo, ada becomes net-cy, net-ada once bo drops out.
    for (const char* id : {"cy", "bo", "ada"}) {
        relationships.TryAddRelationship(id, NowUtc());
    }
    SocialPlatformManager* network = MainController::Instance()->GetFacebookSocialPlatformManager();
    EXPECT_THAT(RelationshipManager::FindSocialPlatformFriends(network), ElementsAre("net-cy", "net-ada"))
        << "in bookmark order, without bo who has no id there and dee who is not bookmarked";
    // Without a network the search gives an empty list, even though bookmarks exist.
    EXPECT_THAT(RelationshipManager::FindSocialPlatformFriends(nullptr), IsEmpty());
}
