/*
 * Pins down the rules of club gifts: asking, collecting, claiming, saving, joining a club and
 * giving to another member. Most tests drive the player's GuildGiftItem and pass the time in, so
 * windows and cooldowns are stepped through without waiting. Gifts to the player arrive as
 * messages, which a claim turns into rewards and a journal entry. For the other direction a second
 * fixture adds a HelpService and a GuildGiftManager: a donation goes out as a help batch, the test
 * answers that batch, and the manager then updates the items and the member's counts and raises
 * DonationFinishedEvent.
 */
#include <gmock/gmock.h>

#include "engine/scene/SceneObject.h"
#include "game/analytics/notifications/NotificationDescription.h"
#include "game/analytics/notifications/NotificationsDescription.h"
#include "game/foundation/settings/Prefs.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/guilds/gifts/GuildGiftDescriptions.h"
#include "game/guilds/gifts/GuildGiftItem.h"
#include "game/guilds/gifts/GuildGiftManager.h"
#include "game/items/rewards/LootItemReward.h"
#include "game/production/ingredients/IngredientItemDescription.h"
#include "game/server/records/FriendNodes.h"
#include "game/server/records/GuildEventNodes.h"
#include "game/server/records/JsonSaveUtils.h"
#include "game/server/records/MessageNodes.h"
#include "game/server/records/ResponseNodes.h"
#include "game/social/help/HelpService.h"
#include "game/social/help/LootHelpExpReward.h"
#include "tests/support/PlayerFixture.h"

namespace {

constexpr int kGift = 140404;
/// A thought that members may ask for: 10 a request, 3 from each member, 2 help points a unit.
constexpr int kFun = 41001;
// A second ingredient that may be asked for, to show that gifts of one ingredient do not count
// towards a request for another.
constexpr int kCalm = 41002;

class ClubGift : public PlayerFixture {
protected:
    ClubGift() {
        Prefs::Reset();
        gift = As<GuildGiftItem>(player.FindOrAddItem(kGift));
    }

    static IngredientItemDescription* Ingredient(int id) { return GameData::Find<IngredientItemDescription>(id); }

    // The helper is the same by default, so several calls make several messages from one member; a
    // claim counts them message by message.
    void Donated(int itemId, int count, const char* helper = "ada") {
        const auto message = Make<GuildGiftHelpMessageNode>();
        message->itemId = itemId;
        message->count = count;
        message->helperId = helper;
        player.AddMessage(message);
    }

    Ref<GuildGiftItem> gift;
    // A fixed moment for the calls that take a time. Tests of code that reads the clock itself,
    // such as the notifications, work from NowUtc() instead.
    DateTime now = DateTime::FromEpochMilliseconds(1'750'000'000'000);
};

}  // namespace

TEST_F(ClubGift, TheGameDataGiveTheRequestItsWindowsAndTheThoughtsTheirRules) {
    const Ptr<GuildGiftItemDescription> description = GameData::Find<GuildGiftItemDescription>(kGift);
    // Both durations are in seconds. The cooldown ends four hours before the window does, and in
    // that gap it matters whether the request is complete.
    EXPECT_FLOAT_EQ(description->activeDuration, 8 * 3600);
    EXPECT_FLOAT_EQ(description->cooldownDuration, 4 * 3600);
    const GuildGiftableDescription* fun = GuildGiftUtils::GetGiftable(Ingredient(kFun));
    ASSERT_NE(fun, nullptr);
    EXPECT_EQ(fun->requestQuantity, 10);
    EXPECT_EQ(fun->maxDonationPerPlayer, 3);
    EXPECT_EQ(fun->helpPoints, 2);
    EXPECT_EQ(GuildGiftUtils::GetGiftable(Ingredient(42001)), nullptr) << "a dish is not asked for";
}

TEST_F(ClubGift, AClaimTakesUpToTheQuantityDropsEveryMessageOfItAndListsThoseItCounted) {
    ASSERT_TRUE(gift->TryCreateRequest(Ingredient(kFun), now));
    EXPECT_FALSE(gift->TryCreateRequest(Ingredient(kCalm), now)) << "one request at a time";
    // The first two make 4 + 5 = 9, the third takes the sum to 12, which is capped at 10, and the
    // fourth is no longer counted. So three messages are claimed for ten units.
    for (const int count : {4, 5, 3, 2}) {
        Donated(kFun, count);
    }
    // A gift of another ingredient stays out of the sum and outlives the claim.
    Donated(kCalm, 7);
    EXPECT_EQ(gift->AmountToBeClaimed(), 10);
    EXPECT_EQ(gift->GetHelpMessagesToClaim().size(), 3u) << "the last one taken overshoots";
    // Three messages wait, yet the count is 1: it tells whether there is something to claim, not
    // how much.
    EXPECT_EQ(gift->GetUnseenClaimMessageCount(), 1) << "never more than one";
    // Empties the journal, so that the entry found below can come from nothing but the claim.
    journal.TakeEntries();

    LootRewards rewards;
    ASSERT_TRUE(gift->TryClaim(now, rewards));
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(As<LootItemReward>(rewards[0])->count, 10);
    EXPECT_EQ(player.GetItemCount(kFun), 10);
    EXPECT_EQ(gift->ClaimedGifts(), 10);
    EXPECT_TRUE(gift->RequestIsComplete());
    // All four messages of the asked ingredient are gone, including the fourth that was not
    // counted.
    EXPECT_EQ(player.GetMessages<GuildGiftHelpMessageNode>().size(), 1u) << "only the other ingredient's is left";
    const std::vector<JsonValue> entries = journal.TakeEntries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0]["method"], "ClaimGuildGift");
    // The field holds JSON as text inside the entry, so it has to be parsed a second time.
    const JsonValue claimed = JsonValue::Parse(entries[0]["guildGiftsToClaim"].AsString());
    ASSERT_EQ(claimed["helpMessages"].Size(), 3u);
    // One unit of the third message was enough to reach 10, but the journal names the 3 that were
    // given.
    EXPECT_EQ(claimed["helpMessages"][2]["count"], 3) << "with its full count";

    EXPECT_FALSE(gift->TryClaim(now, rewards)) << "nothing left";
    EXPECT_FALSE(gift->IsReadyToRequest(now)) << "the cooldown runs";
    // At exactly four hours the cooldown no longer runs. The window still has four hours to go,
    // which a complete request need not wait for.
    EXPECT_TRUE(gift->IsReadyToRequest(now + TimeSpan::FromHours(4))) << "a complete request allows the next";
}

TEST_F(ClubGift, ARequestNeedsNothingToClaimTheCooldownOverAndTheWindowOverOrTheRequestComplete) {
    ASSERT_TRUE(gift->TryCreateRequest(Ingredient(kFun), now));
    Donated(kFun, 2);
    // Five hours lie past the cooldown of four and within the window of eight, so neither refusal
    // below can be put down to the cooldown.
    const DateTime later = now + TimeSpan::FromHours(5);
    EXPECT_FALSE(gift->IsReadyToRequest(later)) << "two units wait to be claimed";
    LootRewards rewards;
    ASSERT_TRUE(gift->TryClaim(later, rewards));
    // The claim has removed the first obstacle, but with 2 of 10 units the request still holds its
    // window.
    EXPECT_FALSE(gift->IsReadyToRequest(later)) << "the window runs and the request is not complete";
    // The end of the window is exclusive: at exactly eight hours it is over, and an incomplete
    // request may then be replaced.
    EXPECT_TRUE(gift->IsReadyToRequest(now + TimeSpan::FromHours(8)));
    // This gift arrives before its ingredient is asked for. The new request drops it all the same,
    // so that it starts with nothing to claim.
    Donated(kCalm, 1);
    ASSERT_TRUE(gift->TryCreateRequest(Ingredient(kCalm), now + TimeSpan::FromHours(8)));
    EXPECT_TRUE(player.GetMessages<GuildGiftHelpMessageNode>().empty()) << "a new request drops the old messages";
    EXPECT_EQ(gift->ClaimedGifts(), 0);
}

TEST_F(ClubGift, TheSavedRequestComesBackAndStartTimesOfZeroAreNoRequest) {
    ASSERT_TRUE(gift->TryCreateRequest(Ingredient(kFun), now));
    Donated(kFun, 3);
    LootRewards rewards;
    ASSERT_TRUE(gift->TryClaim(now, rewards));
    // Marks an application to a club; the mark must be saved along with the request, because
    // joining later depends on it.
    gift->ApplyToGuild();
    // Builds a second player from what was saved, so the checks below see stored values and not
    // the item in memory.
    const Ptr<LocalPlayer> again = Reloaded();
    auto* read = again->FindItemWithType<GuildGiftItem>();
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->ingredientItemDescription(), Ingredient(kFun));
    EXPECT_EQ(read->ClaimedGifts(), 3);
    EXPECT_TRUE(read->AppliedToGuild());
    // The start time survives the reload: the window still runs at seven hours and is over at
    // exactly eight.
    EXPECT_TRUE(read->RequestIsActive(now + TimeSpan::FromHours(7)));
    EXPECT_FALSE(read->RequestIsActive(now + TimeSpan::FromHours(8)));
    EXPECT_TRUE(read->CooldownIsActive(now + TimeSpan::FromHours(3)));

    // After the reset the saved start times are 0, and reading them back gives no request: neither
    // window nor cooldown runs and a new request may be made at once.
    gift->Reset();
    auto* empty = Reloaded()->FindItemWithType<GuildGiftItem>();
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->ingredientItemDescription(), nullptr);
    EXPECT_FALSE(empty->RequestIsActive(now));
    EXPECT_FALSE(empty->CooldownIsActive(now));
    EXPECT_TRUE(empty->IsReadyToRequest(now));
}

TEST_F(ClubGift, ACooldownWithoutAnIngredientOutlivesARestart) {
    // Joining starts a cooldown without a request, so there is no ingredient to save. The cooldown
    // has to be read back on its own and not be skipped for want of an ingredient.
    gift->ResetOnJoinGuild(NowUtc());
    auto* read = Reloaded()->FindItemWithType<GuildGiftItem>();
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->ingredientItemDescription(), nullptr);
    EXPECT_TRUE(read->CooldownIsActive(NowUtc() + TimeSpan::FromHours(3)));
    EXPECT_FALSE(read->IsReadyToRequest(NowUtc()));
}

TEST_F(ClubGift, JoiningAfterAnApplicationResetsTheWindowAndRestartsTheCooldownOnce) {
    ASSERT_TRUE(gift->TryCreateRequest(Ingredient(kFun), now));
    // Without an earlier ApplyToGuild() the call changes nothing and returns false.
    EXPECT_FALSE(gift->TryResetOnJoinGuildAfterApply(now)) << "no application";
    gift->ApplyToGuild();
    const DateTime joined = now + TimeSpan::FromHours(1);
    // The first call uses up the application, so the second one returns false and cannot restart
    // the cooldown again.
    EXPECT_TRUE(gift->TryResetOnJoinGuildAfterApply(joined));
    EXPECT_FALSE(gift->TryResetOnJoinGuildAfterApply(joined)) << "once";
    // The request is one hour old and would have run for seven more; joining ends its window
    // early.
    EXPECT_FALSE(gift->RequestIsActive(joined));
    // Counted from the join, the cooldown ends five hours after the request instead of four.
    EXPECT_FLOAT_EQ(gift->GetCooldownTimeLeft(joined), 4 * 3600) << "from the join";
    EXPECT_EQ(gift->ingredientItemDescription(), Ingredient(kFun)) << "the ingredient stays";
}

TEST_F(ClubGift, AMemberRequestIsUnseenWhileOpenNewerThanTheLastSeenAndOfAKnownIngredient) {
    const std::int64_t nowMs = Utils::JsonSaveUtils::WriteDateTime(now);
    std::vector<Ptr<FriendNode>> members;
    // One request an hour old and open, one of nine hours and so past its window of eight, one
    // with an id that the game data do not know, and one with id 0, which is no request. The first
    // alone counts.
    const std::pair<int, std::int64_t> requests[] = {
        {kFun, nowMs - 3'600'000}, {kCalm, nowMs - 9 * 3'600'000}, {999, nowMs - 60'000}, {0, nowMs}};
    for (const auto& [itemId, start] : requests) {
        const auto member = Make<FriendNode>();
        member->guildGiftItemId = itemId;
        member->guildGiftStartTime = start;
        members.push_back(member);
    }
    // These are plain pointers into the nodes that the members vector keeps alive, so that vector
    // must outlive them.
    const std::vector<FriendNode*> nodes(members.begin(), members.end());
    EXPECT_EQ(gift->GetUnseenGuildMemberRequestsCount(nodes, now), 1) << "only the open request of a thought";
    // Moves the last seen time to the start of the first member's request, after which that
    // request is no longer newer and the count falls to 0.
    EXPECT_TRUE(gift->TrySetSeenGuildMemberRequestsTime(*members[0], now));
    EXPECT_FALSE(gift->TrySetSeenGuildMemberRequestsTime(*members[1], now)) << "an older one changes nothing";
    EXPECT_EQ(gift->GetUnseenGuildMemberRequestsCount(nodes, now), 0);
}

// Plays the server's part in a donation: a test starts one through the manager, then answers its
// batch and reads the outcome from the items, the member and the recorded events.
class ClubGiftDonation : public ClubGift {
protected:
    ClubGiftDonation() {
        service = SceneObject::Create("Help")->Add<HelpService>();
        manager = SceneObject::Create("Gifts")->Add<GuildGiftManager>();
        manager->DonationFinishedEvent.Subscribe(this, [this](const LootRewards* rewards, int donated) {
            // Stores the number of rewards, or -1 for a null pointer, beside the donated count. So
            // (1, 3) is a gift of three units with one reward, and (-1, 0) a gift that failed.
            finished.emplace_back(rewards ? static_cast<int>(rewards->size()) : -1, donated);
        });
        member->userId = "ada";
        member->guildGiftItemId = kFun;
        // Five of ten are still needed, so a gift of up to three fits the request.
        member->guildGiftsReceived = 5;
        member->guildGiftStartTime = Utils::JsonSaveUtils::WriteDateTime(NowUtc());
    }

    // Answers the batch that was started last, so the donation has to be started before this is
    // called. To answer an earlier batch a test calls AnswerBatch with a number it has kept.
    void Answer(const std::function<void(HelpResultNode&)>& fill) {
        const auto result = Make<HelpResultNode>();
        fill(*result);
        service->AnswerBatch(service->LastStartedBatch(), result);
    }

    static void Accepted(HelpResultNode& result, int itemId, int donated) {
        const auto success = Make<GuildGiftHelpSuccessNode>();
        success->itemId = itemId;
        success->donated = donated;
        result.successes.push_back(success);
    }

    Ref<HelpService> service;
    Ref<GuildGiftManager> manager;
    Ptr<FriendNode> member = Make<FriendNode>();
    std::vector<std::pair<int, int>> finished;
};

TEST_F(ClubGiftDonation, AnAcceptedGiftTakesTheUnitsPaysHelpPointsAndCountsForTheMember) {
    Give(kFun, 5);
    manager->TryDonateItem(member, 3, false);
    const std::vector<JsonValue> entries = journal.TakeEntries();
    ASSERT_FALSE(entries.empty());
    // Looks at the last entry, because others may have been written before the donation.
    EXPECT_EQ(entries.back()["method"], "DonateGuildGift");
    EXPECT_EQ(entries.back()["count"], 3);
    Answer([](HelpResultNode& result) {
        const auto success = Make<GuildGiftHelpSuccessNode>();
        success->itemId = kFun;
        success->donated = 3;
        result.successes.push_back(success);
    });
    // Three of the five units are gone and the member goes from 5 to 8 received. Three units at 2
    // help points each make the 6 that wait as pending rewards.
    EXPECT_EQ(player.GetItemCount(kFun), 2);
    EXPECT_EQ(member->guildGiftsReceived, 8);
    EXPECT_EQ(member->guildGiftsReceivedFromMe, 3);
    EXPECT_EQ(player.GetTotalValueFromPendingLootRewards<LootHelpExpReward>(), 6);
    EXPECT_THAT(finished, testing::ElementsAre(std::pair(1, 3)));
    // A second answer to the same batch raises no further event and so cannot take the units
    // twice.
    Answer([](HelpResultNode&) {});
    EXPECT_EQ(finished.size(), 1u) << "the handler takes one answer";
}

TEST_F(ClubGiftDonation, OnlyTheAnswerOfTheGiftsOwnBatchIsTaken) {
    Give(kFun, 5);
    // Starts and closes a batch that has nothing to do with the gift. Its number is kept before
    // the donation, which then becomes the batch started last.
    service->ReviveTree("bob", 4);
    service->EndBatch();
    const int earlier = service->LastStartedBatch();
    manager->TryDonateItem(member, 2, false);
    const auto earlierAnswer = Make<HelpResultNode>();
    service->AnswerBatch(earlier, earlierAnswer);
    EXPECT_TRUE(finished.empty()) << "the earlier batch's answer is not the gift's";
    Answer([](HelpResultNode& result) { Accepted(result, kFun, 2); });
    EXPECT_THAT(finished, testing::ElementsAre(std::pair(1, 2)));
    EXPECT_EQ(player.GetItemCount(kFun), 3);
}

TEST_F(ClubGiftDonation, TheGiftIsOfTheAskedIngredientAndNeverMoreThanWasChosen) {
    Give(kFun, 5);
    Give(kCalm, 5);
    const int cash = player.Cash();
    manager->TryDonateItem(member, 2, false);
    // The answer names another ingredient and more units than were sent. The manager goes by its
    // own request: min(9, 2) = 2 units of what the member asked for.
    Answer([](HelpResultNode& result) { Accepted(result, kCalm, 9); });
    EXPECT_EQ(player.GetItemCount(kFun), 3) << "two of what the member asked for";
    EXPECT_EQ(player.GetItemCount(kCalm), 5);
    EXPECT_EQ(player.Cash(), cash) << "nothing is bought";
    EXPECT_EQ(member->guildGiftsReceivedFromMe, 2);

    manager->TryDonateItem(member, 1, false);
    // A negative count must not add units to the player's stock; it is treated as a gift of 0 and
    // ends as a failure.
    Answer([](HelpResultNode& result) { Accepted(result, kFun, -4); });
    EXPECT_EQ(player.GetItemCount(kFun), 3);
    EXPECT_THAT(finished, testing::ElementsAre(std::pair(1, 2), std::pair(-1, 0))) << "a count below 0 gives nothing";
}

TEST_F(ClubGiftDonation, ARefusalIsReadByItsCodeOnlyUnderTheGiftsMethodCodes) {
    // Starts a new donation for each refusal, since a donation takes one answer.
    const auto refuse = [this](int methodCode, int errorCode) {
        manager->TryDonateItem(member, 2, true);
        Answer([&](HelpResultNode& result) {
            const auto error = Make<ServerErrorNode>();
            error->methodCode = methodCode;
            error->errorCode = errorCode;
            result.errors.push_back(error);
        });
    };
    // Both refusals carry the same error code and differ in the method code. Under 300 the count
    // stays at 5; under 405 the member's request is taken as full and the count is set to 10.
    refuse(300, 401);
    EXPECT_EQ(member->guildGiftsReceived, 5) << "another method's error";
    refuse(405, 401);
    EXPECT_EQ(member->guildGiftsReceived, 10) << "already given: the request is full";
    EXPECT_THAT(finished, testing::ElementsAre(std::pair(-1, 0), std::pair(-1, 0)));
}

TEST_F(ClubGift, TheCooldownsEndIsNotifiedOnlyWhileItRunsAfterARequest) {
    // Parses the description anew on each call and returns the minutes until each pending
    // notification, so an empty list means that nothing would be notified.
    const auto wanted = [] {
        const auto notifications = GameData::Parse<NotificationsDescription>(
            "<notifications><notifications><guildGiftCooldownExpiredNotification id=\"1\" "
            "textId=\"NotifyClubGiftAgain\"/></notifications></notifications>");
        std::vector<float> minutes;
        for (const PendingNotification& notification :
             notifications->notificationDescriptions.front()->CreatePendingNotifications()) {
            minutes.push_back(notification.secondsFromNow / 60);
        }
        return minutes;
    };
    EXPECT_THAT(wanted(), testing::IsEmpty()) << "no request";
    // The request is an hour old, so three of the four cooldown hours remain, which is 180
    // minutes. The tolerance covers the time that passes while the test runs.
    ASSERT_TRUE(gift->TryCreateRequest(Ingredient(kFun), NowUtc() - TimeSpan::FromHours(1)));
    const std::vector<float> minutes = wanted();
    ASSERT_EQ(minutes.size(), 1u);
    EXPECT_NEAR(minutes[0], 180, 1);
    // This cooldown began five hours ago and ended an hour ago, so its end lies in the past and
    // nothing is scheduled.
    gift->ResetOnJoinGuild(NowUtc() - TimeSpan::FromHours(5));
    EXPECT_THAT(wanted(), testing::IsEmpty()) << "a cooldown that has run out";
}
