/*
 * Checks a campaign that rewards the player for friends who join after it has begun. Starting it
 * notes the friends who already play, so it must come before any claim; each later claim with an
 * unknown id counts a new friend and pays the next reward in line. The start time and both friend
 * lists are what the record has to carry.
 */
#include <gmock/gmock.h>

#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/server/records/FriendNodes.h"
#include "game/server/records/SocialNodes.h"
#include "game/social/invites/InviteFriendsCampaign.h"
#include "tests/support/PlayerFixture.h"

using testing::ElementsAre;

namespace {

// The window runs for six hours from exactly one day after the epoch, which makes its start easy
// to state in milliseconds. The three amounts differ, so a total shows which rewards were paid.
constexpr const char* kCampaign = R"(
  <inviteFriends id="147399" name="Test">
    <times><specificTime startDate="1970-01-02T00:00:00" endDate="1970-01-02T06:00:00"/></times>
    <rewards><coin min="10"/><coin min="20"/><coin min="30"/></rewards>
  </inviteFriends>)";

Ptr<FriendNode> Friend(std::string facebookId) {
    auto node = Make<FriendNode>();
    node->facebookId = std::move(facebookId);
    return node;
}

class InviteFriendsTest : public PlayerFixture {
protected:
    InviteFriendsTest() {
        GameData::Load(kCampaign);
        description = GameData::Find<InviteFriendsItemDescription>(147399);
        campaign = description->CreateInviteFriendsItem();
    }

    Ptr<InviteFriendsItemDescription> description;
    Ptr<InviteFriendsItem> campaign;
    // Lies inside the window but not at its start, so the tests can tell the window's start from
    // the moment the campaign was started.
    DateTime twoOClock = DateTime(1970, 1, 2, 2);
};

}  // namespace

TEST_F(InviteFriendsTest, ACampaignStartsAtItsWindowAndPaysEachNewFriendTheNextReward) {
    campaign->StartCampaign(player, twoOClock, {Friend("a"), Friend("b")});
    EXPECT_EQ(campaign->startTime, DateTime(1970, 1, 2));
    EXPECT_TRUE(player.OwnsItem(campaign.Get()));
    EXPECT_THAT(journal.TakeMethods(), ElementsAre("StartInviteFriendsCampaign"));
    EXPECT_FALSE(campaign->IsCampaignExpired(DateTime(1970, 1, 2, 5, 59)));
    // The end is exclusive: the campaign still runs at 05:59 and is over at 06:00 sharp.
    EXPECT_TRUE(campaign->IsCampaignExpired(DateTime(1970, 1, 2, 6)));

    const int coins = player.Coins();
    EXPECT_FALSE(campaign->TryClaimReward("a")) << "he played at the start";
    // Each accepted friend moves on to the next reward: c brings 10, d 20 and e 30. The repeated c
    // is refused and uses up no reward, so the total is 60.
    EXPECT_TRUE(campaign->TryClaimReward("c"));
    EXPECT_FALSE(campaign->TryClaimReward("c"));
    EXPECT_TRUE(campaign->TryClaimReward("d"));
    EXPECT_TRUE(campaign->TryClaimReward("e"));
    EXPECT_EQ(player.Coins(), coins + 10 + 20 + 30);
    // Only the three accepted claims are journaled; the refusals of a and of the second c leave no
    // entry.
    EXPECT_THAT(journal.TakeMethods(),
                ElementsAre("InviteFriendsCampaignClaimRewards", "InviteFriendsCampaignClaimRewards",
                            "InviteFriendsCampaignClaimRewards"));
    // True means that the friend was counted, not that anything was paid.
    EXPECT_TRUE(campaign->TryClaimReward("f")) << "past the last reward a friend is counted and paid nothing";
    EXPECT_EQ(player.Coins(), coins + 60);
}

TEST_F(InviteFriendsTest, TheRecordHoldsTheWindowStartAndBothLists) {
    campaign->StartCampaign(player, twoOClock, {Friend("a")});
    const auto node = As<InviteFriendsItemNode>(campaign->WriteSaveData());
    ASSERT_NE(node, nullptr);
    // One day in milliseconds, 86400000: the start of the window and not two o'clock.
    EXPECT_EQ(node->startTime, 24LL * 3600 * 1000);
    EXPECT_THAT(node->friendsAtStart, ElementsAre("a"));
    EXPECT_FALSE(node->newFriends.IsNull()) << "an empty list is written too";

    const Ptr<LocalPlayer> reloaded = Reloaded();
    const auto* back = reloaded->FindItemWithType<InviteFriendsItem>();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->startTime, DateTime(1970, 1, 2));
    EXPECT_THAT(back->friendsAtStart, ElementsAre("a"));
}
