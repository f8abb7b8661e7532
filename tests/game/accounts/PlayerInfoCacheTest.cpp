/*
 * Tests when PlayerInfoCache and StalePlayers call for a player's record to be fetched again. The
 * cache finds a record by user id or by a platform's id, and also remembers ids that turned out to
 * have no account. StalePlayers adds a memory of what was already asked for, so that a screen can
 * call it often. The time is passed into every call that depends on it, so the tests step through
 * whole poll periods without waiting.
 */
#include "game/accounts/PlayerInfoCache.h"

#include <gmock/gmock.h>

#include "engine/render/Texture.h"
#include "game/accounts/StalePlayers.h"
#include "game/accounts/platforms/GameUser.h"
#include "game/server/ServerSettings.h"
#include "game/server/records/FriendNodes.h"
#include "tests/support/PlayerFixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// An id left out stays empty, which means that the record does not carry it and the cache gets no
// entry for it from this record.
Ptr<FriendNode> Player(const std::string& userId, OptionalText facebookId = std::nullopt,
                       OptionalText googleId = std::nullopt, OptionalText gameCenterId = std::nullopt) {
    auto player = Make<FriendNode>();
    player->userId = userId;
    player->facebookId = std::move(facebookId);
    player->socialIdGoogle = std::move(googleId);
    player->socialIdGameCenter = std::move(gameCenterId);
    return player;
}

class PlayerInfoCaches : public PlayerFixture {
protected:
    PlayerInfoCache cache;
    DateTime then = DateTime::FromEpochSeconds(1'800'000'000);
    // Taken from the settings, so the offsets below follow if the period changes.
    int poll = ServerSettings().pollPlayersInfoDuration;
};

}  // namespace

TEST_F(PlayerInfoCaches, AnEntryGoesStaleExactlyWhenThePollPeriodHasPassed) {
    cache.Update({Player("ann", "fb-ann")}, then);
    const DateTime justBefore = then.AddSeconds(poll - 1);
    // The limit itself counts as stale: at an age of poll - 1 seconds the record is fresh, at poll
    // it is not.
    const DateTime atThePeriod = then.AddSeconds(poll);
    EXPECT_FALSE(cache.HasInvalidatedUserIds({"ann"}, justBefore));
    EXPECT_FALSE(cache.HasInvalidatedFacebookIds({"fb-ann"}, justBefore));
    EXPECT_TRUE(cache.HasInvalidatedUserIds({"ann"}, atThePeriod));
    // An id the cache has never seen is treated as stale, while the fresh "fb-ann" is left out.
    // Empty lists have nothing stale in them.
    EXPECT_THAT(cache.GetInvalidatedFacebookIds({"fb-nobody", "fb-ann"}, justBefore), ElementsAre("fb-nobody"));
    EXPECT_FALSE(cache.HasInvalidatedUserIds({}, atThePeriod));
    EXPECT_THAT(cache.GetInvalidatedGoogleIds({}, atThePeriod), IsEmpty());
}

TEST_F(PlayerInfoCaches, OneElementServesEveryIdOfAPlayerUntilTheNextUpdateReplacesIt) {
    cache.Update({Player("ann", "fb-ann", "g-ann", "gc-ann")}, then);
    FriendNode* ann = cache.GetPlayer("ann");
    ASSERT_TRUE(ann);
    const auto google = Make<GameUser>();
    google->uid = "g-ann";
    const auto gameCenter = Make<GameUser>();
    gameCenter->uid = "gc-ann";
    EXPECT_EQ(cache.GetFacebookIdFriend("fb-ann"), ann);
    EXPECT_EQ(cache.GetGoogleFriend(*google), ann);
    EXPECT_EQ(cache.GetGameCenterFriend(*gameCenter), ann);
    EXPECT_EQ(cache.GetGameCenterIdFriend("g-ann"), nullptr) << "each platform has its own ids";
    cache.GetPlayerInfoCacheElement("ann")->avatarImage = Make<Texture>(2, 2);

    cache.Update({Player("ann", "fb-ann")}, then.AddSeconds(1));
    // Comparing with the old pointer works because the cache still holds the old element under
    // "g-ann". The update replaced the entries for the ids in the new record and left the others
    // alone.
    EXPECT_NE(cache.GetFacebookIdFriend("fb-ann"), ann);
    EXPECT_EQ(cache.GetFacebookIdFriend("fb-ann"), cache.GetPlayer("ann"));
    EXPECT_FALSE(cache.GetPlayerInfoCacheElement("ann")->avatarImage) << "the portrait is drawn anew";
    EXPECT_EQ(cache.GetGoogleIdFriend("g-ann"), ann) << "an id the record no longer carries keeps the old one";
}

TEST_F(PlayerInfoCaches, AnIdWithoutAnAccountStaysQuietButNeverHidesARecord) {
    cache.Update({Player("ann", "fb-ann")}, then);
    // If this call overwrote the time of "fb-ann", she would be only 10 seconds old at poll and
    // still fresh. She is stale there, so her record kept its own time, while "fb-nobody" is 10
    // seconds old and quiet.
    cache.RegisterEmptyFacebookIds({"fb-ann", "fb-nobody"}, then.AddSeconds(poll - 10));
    cache.RegisterEmptyGoogleIds({"g-nobody"}, then);
    EXPECT_TRUE(cache.GetFacebookIdFriend("fb-ann")) << "the record stays";
    EXPECT_TRUE(cache.HasInvalidatedFacebookIds({"fb-ann"}, then.AddSeconds(poll))) << "with its own time";
    EXPECT_FALSE(cache.HasInvalidatedFacebookIds({"fb-nobody"}, then.AddSeconds(poll)));
    EXPECT_FALSE(cache.HasInvalidatedGoogleIds({"g-nobody"}, then.AddSeconds(poll - 1)));
    // Registering again restarts the period: at poll the entry is 1 second old instead of a full
    // period.
    cache.RegisterEmptyGoogleIds({"g-nobody"}, then.AddSeconds(poll - 1));
    EXPECT_FALSE(cache.HasInvalidatedGoogleIds({"g-nobody"}, then.AddSeconds(poll))) << "refreshed";
    // Ids known to be empty and ids never seen are both left out, so the result can be shorter
    // than the list asked for.
    EXPECT_THAT(cache.GetPlayersByFacebookId({"fb-nobody", "fb-never-seen"}), IsEmpty());
    // Repeated ids are not merged: two requests for the same id give the same record twice.
    const PlayerInfoCache::Players twice = cache.GetPlayersByFacebookId({"fb-ann", "fb-ann"});
    ASSERT_EQ(twice.size(), 2U);
    EXPECT_EQ(twice[1].Get(), cache.GetPlayer("ann"));
    EXPECT_THAT(cache.GetPlayersByGameCenterId({"gc-nobody"}), IsEmpty());
    EXPECT_FALSE(cache.HasInvalidatedGameCenterIds({}, then));
    EXPECT_THAT(cache.GetInvalidatedGameCenterIds({"gc-nobody"}, then), ElementsAre("gc-nobody"));
    cache.RegisterEmptyGameCenterIds({"gc-nobody"}, then);
    EXPECT_THAT(cache.GetInvalidatedGameCenterIds({"gc-nobody"}, then), IsEmpty());
}

TEST_F(PlayerInfoCaches, AnOpenScreenAsksAgainForAStaleRecordAndOnlyOnceAPeriodForOneThatNeverCame) {
    StalePlayers stale;
    cache.Update({Player("ann")}, then);
    // Ann's record is fresh, so only Bob is due, and the time he was asked for is noted.
    EXPECT_THAT(stale.TakeDue(cache, {"ann", "bob"}, then), ElementsAre("bob")) << "Bob has no record yet";
    EXPECT_THAT(stale.TakeDue(cache, {"ann", "bob"}, then.AddSeconds(1)), IsEmpty())
        << "the server did not know him a second ago";
    EXPECT_THAT(stale.TakeDue(cache, {"ann", "bob", "cid"}, then.AddSeconds(2)), ElementsAre("cid"))
        << "a sender who came later";
    // Ann's record is now a full period old, and so is the first request for Bob. The calls at 1
    // and 2 seconds did not move his time, or he would still be quiet here.
    EXPECT_THAT(stale.TakeDue(cache, {"ann", "bob"}, then.AddSeconds(poll)), ElementsAre("ann", "bob"));
    cache.Update({Player("ann"), Player("bob")}, then.AddSeconds(poll));
    // Both records date from poll, so at 2 * poll - 1 they are one second short of stale, and at 2
    // * poll both are due.
    EXPECT_THAT(stale.TakeDue(cache, {"ann", "bob"}, then.AddSeconds(2 * poll - 1)), IsEmpty());
    EXPECT_THAT(stale.TakeDue(cache, {"ann", "bob"}, then.AddSeconds(2 * poll)), ElementsAre("ann", "bob"));
}
