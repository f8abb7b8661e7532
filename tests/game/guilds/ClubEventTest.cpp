/*
 * These tests follow a club event from its descriptions through a player's progress, the orders
 * that earn points, the saves and the prize, to the arithmetic of its menus. The fixture adds one
 * small event to the game data, and its helpers build event items, orders and single units from
 * those descriptions. Claims and serves change the player and are written to a journal, whose
 * method names the tests read back. Reading the journal or changing the points at another place in
 * a test therefore changes what later expectations see.
 */
#include <gmock/gmock.h>

#include "game/foundation/time/DateTimeManager.h"
#include "game/guilds/events/GuildEventDescriptions.h"
#include "game/guilds/events/GuildEventItem.h"
#include "game/guilds/events/GuildEventOrderItem.h"
#include "game/guilds/events/GuildEventOrdersManager.h"
#include "game/guilds/events/GuildEventPendingPrize.h"
#include "game/guilds/events/GuildEventPrizeLootDescription.h"
#include "game/guilds/events/GuildEventUtils.h"
#include "game/guilds/events/menus/GuildEventLeaderboardMenu.h"
#include "game/guilds/events/menus/GuildEventOrdersPanel.h"
#include "game/guilds/records/GuildSummary.h"
#include "game/production/ingredients/IngredientItemDescription.h"
#include "game/server/records/GuildEventNodes.h"
#include "game/server/records/RandomRewardNodes.h"
#include "game/server/saves/BinaryStream.h"
#include "tests/support/PlayerFixture.h"

namespace {

// Must match the id in the event's XML below, as the fixture finds the event by it.
constexpr int kEventId = 490001;
// The XML below does not define this one, so it has to be in the game data already.
constexpr int kOrdersId = 490020;
constexpr int kPancakes = 42001;
constexpr int kLemonade = 42011;
constexpr int kFriedEgg = 42002;

/// A club event of three sub-levels on its first level, and one level without any.
const char* const kEvent = R"(
    <guildEvent id="490001" name="ClubEventHarvestFeast" leaguePrizeLootsId="495011">
      <times><everyWeek weekDay="1" hour="12" durationHours="45"/></times>
      <items/>
      <levels>
        <level id="490011" level="1" points="300" mysteryBoxId="490304">
          <subLevel id="1" points="100" mysteryBoxId="490301"/>
          <subLevel id="2" points="200" mysteryBoxId="490302"/>
          <subLevel id="3" points="250" mysteryBoxId="490302"/>
        </level>
        <level id="490012" level="2" points="600" mysteryBoxId="490305"/>
      </levels>
      <prizeLootsList>
        <prizeLoots id="490041" leagueId="495001">
          <loot id="490054" rank="11"><entry><coin min="1"/></entry></loot>
          <loot id="490051" rank="1"><entry><coin min="4"/></entry></loot>
          <loot id="490053" rank="3"><entry><coin min="2"/></entry></loot>
          <loot id="490052" rank="2"><entry><coin min="3"/></entry></loot>
        </prizeLoots>
      </prizeLootsList>
    </guildEvent>)";

class ClubEvent : public PlayerFixture {
protected:
    ClubEvent() { GameData::Load(kEvent); }

    // Gives the item to the player as well, as an event in progress would be. Tests that only read
    // a save create their item directly instead.
    Ptr<GuildEventItem> NewItem() {
        const Ptr<GuildEventItem> item = GameData::Find<GuildEventDescription>(kEventId)->CreateGuildEventItem();
        player.AddItem(item);
        return item;
    }

    // Builds an order from pairs of ingredient and count. The order is not given to the player, so
    // a test that serves it must add it first.
    Ptr<GuildEventOrderItem> Order(std::initializer_list<std::pair<int, int>> lines, bool express = false) {
        const Ptr<GuildEventOrderItem> order =
            GameData::Find<GuildEventOrderItemDescription>(kOrdersId)->CreateGuildEventOrderItem();
        for (const auto& [ingredient, count] : lines) {
            order->AddOrderIngredientItem(GameData::Find<IngredientItemDescription>(ingredient), count, true);
        }
        // What makes an order express is its expire appointment, here of 60 seconds. Without one
        // the order pays the normal points and does not run out.
        if (express) {
            order->expireAppointment = Make<Item::Appointment>();
            order->expireAppointment->Start(NowUtc(), 60);
        }
        return order;
    }

    // One unit of an ingredient for this event, the size in which candidates for an order are
    // weighed.
    static Ptr<GuildEventOrderIngredient> Unit(int ingredient) {
        return Make<GuildEventOrderIngredient>(GameData::Find<IngredientItemDescription>(ingredient), 1, kEventId);
    }
};

}  // namespace

TEST_F(ClubEvent, TheDescriptionsReadTheirDefaultsLevelsAndPrizeBands) {
    const GuildEventDescription& event = *GameData::Find<GuildEventDescription>(kEventId);
    // The XML sets no duration, so this is the default: 172,800 seconds, or two days.
    EXPECT_EQ(event.comingSoonDisplayDuration, 172'800);
    EXPECT_FALSE(event.IsMaxLevel(1));
    EXPECT_TRUE(event.IsMaxLevel(2));
    // Level 1 has three sub-levels and level 2 has none, for which the answer is null and not an
    // error.
    EXPECT_EQ(event.GetLevelDescription(1)->GetLastSubLevelDescription()->id, 3);
    EXPECT_EQ(event.GetLevelDescription(2)->GetLastSubLevelDescription(), nullptr);
    struct Band {
        int rank;
        int lootId;
    };
    // A band reaches from its rank to just before the next one, so rank 10 still gets the loot of
    // rank 3, and 40 that of rank 11. The XML lists the ranks as 11, 1, 3, 2, so the answer must
    // not depend on their order there.
    for (const Band band :
         {Band{1, 490051}, Band{2, 490052}, Band{3, 490053}, Band{10, 490053}, Band{11, 490054}, Band{40, 490054}}) {
        EXPECT_EQ(event.GetPrizeLootDescription(495001, band.rank)->id, band.lootId) << "rank " << band.rank;
    }
    // Rank 0 lies before the first band and must not slip into it.
    EXPECT_EQ(event.GetPrizeLootDescription(495001, 0), nullptr) << "an unranked club";
    EXPECT_EQ(event.GetPrizeLootDescription(495002, 1), nullptr) << "a league without prizes";

    const GuildEventOrderItemDescription& orders = *GameData::Find<GuildEventOrderItemDescription>(kOrdersId);
    EXPECT_EQ(orders.GetLevelDescription(9)->level, 3) << "a level beyond the last reuses the last";
    EXPECT_EQ(orders.discardDuration, 600);
    EXPECT_EQ(orders.predefinedOrders[0]->level, 1) << "a predefined order without a level comes from level 1";
    EXPECT_EQ(orders.predefinedOrders[0]->duration, 7200);
    EXPECT_EQ(GuildEventOrderItemLevelDescription().PickUniqueItemCount(), 1) << "nothing to pick";
}

TEST_F(ClubEvent, SubLevelsAreClaimedInTurnWithoutSpendingAndOnlyThenTheLevelUp) {
    const Ptr<GuildEventItem> item = NewItem();
    EXPECT_EQ(item->Level(), 1);
    EXPECT_EQ(item->SubLevelDescription()->id, 1);
    // The second number counts the sub-levels claimed at this level: 0 here, and 3 once all three
    // are taken.
    EXPECT_EQ(item->GetCurrentMilestoneForAnalytics(), "M0-0");
    EXPECT_EQ(item->GetNextMilestonePoints(), 100);
    EXPECT_EQ(item->GetPrevMilestonePoints(), 0);
    LootRewards rewards;
    EXPECT_FALSE(item->TryClaimSubLevelReward(rewards, nullptr, nullptr));
    EXPECT_FALSE(item->TryLevelUp(rewards, nullptr, nullptr));
    EXPECT_TRUE(rewards.empty()) << "nothing claimed, nothing given";
    // A refused claim must leave no trace in the journal either.
    EXPECT_THAT(journal.TakeMethods(), testing::IsEmpty());

    // 320 points cover all three sub-levels, at 100, 200 and 250, as well as the level's 300, so
    // nothing but the order of claims holds the level up back.
    item->SetPoints(320);
    EXPECT_TRUE(item->CanClaimSubLevelReward());
    EXPECT_FALSE(item->CanLevelUp()) << "the sub-levels come first, though the level's points are there";
    for (int claimed = 1; claimed <= 3; ++claimed) {
        EXPECT_TRUE(item->TryClaimSubLevelReward(rewards, nullptr, nullptr));
        // Sub-levels are marks on the way to the level, not prices. If a claim took its points,
        // the next one would be out of reach.
        EXPECT_EQ(item->Points(), 320);
    }
    // With all sub-levels claimed the next milestone is the level itself, so the bar runs from 250
    // to 300.
    EXPECT_EQ(item->SubLevelDescription(), nullptr);
    EXPECT_EQ(item->GetCurrentMilestoneForAnalytics(), "M0-3");
    EXPECT_EQ(item->GetPrevMilestonePoints(), 250);
    EXPECT_EQ(item->GetNextMilestonePoints(), 300);
    EXPECT_TRUE(item->TryLevelUp(rewards, nullptr, nullptr));
    EXPECT_EQ(item->Level(), 2);
    // Levelling up does spend points: 320 - 300 leaves 20 for the next level.
    EXPECT_EQ(item->Points(), 20);
    EXPECT_EQ(item->SubLevelDescription(), nullptr) << "a level without sub-levels";
    EXPECT_THAT(journal.TakeMethods(),
                testing::ElementsAre("ClaimGuildEventSubLevelReward", "ClaimGuildEventSubLevelReward",
                                     "ClaimGuildEventSubLevelReward", "LevelUpGuildEvent"));

    // Exactly the 600 that level 2 asks for is enough. Since there is no level 3, the item stays
    // at 2 but still pays, and starts over from 0.
    item->SetPoints(600);
    EXPECT_TRUE(item->TryLevelUp(rewards, nullptr, nullptr));
    EXPECT_EQ(item->Level(), 2) << "the last level repeats";
    EXPECT_EQ(item->Points(), 0);
}

TEST_F(ClubEvent, TheSavedItemComesBackAndSkipsBoxesThatTheGameDataLack) {
    const Ptr<GuildEventItem> item = NewItem();
    // 150 points reach the first sub-level and not the second, so one claim leaves one mystery box
    // in the save.
    item->SetPoints(150);
    LootRewards rewards;
    ASSERT_TRUE(item->TryClaimSubLevelReward(rewards, nullptr, nullptr));
    auto node = As<GuildEventItemNode>(item->WriteSaveData());
    ASSERT_EQ(node->mysteryBoxItems.size(), 1u);
    // A box whose id the game data do not know, as an old save may hold.
    const auto gone = Make<MysteryBoxItemNode>();
    gone->id = 999999;
    node->mysteryBoxItems.push_back(gone);

    // A new item, so that what it shows afterwards can only come from the record.
    const Ptr<GuildEventItem> read = GameData::Find<GuildEventDescription>(kEventId)->CreateGuildEventItem();
    read->ReadSaveData(*node);
    EXPECT_EQ(read->Points(), 150);
    // The save names the sub-level that comes next, so after one claim it is 2.
    EXPECT_EQ(read->SubLevelDescription()->id, 2);
    // Writing the item again shows what it kept: the known box is there and the unknown one is
    // gone.
    EXPECT_EQ(As<GuildEventItemNode>(read->WriteSaveData())->mysteryBoxItems.size(), 1u);

    // The same item reads a second record, which must replace the first state. Level 7 does not
    // exist and becomes 1, and sub-level 3 is then looked up in level 1, where it is found.
    node->level = 7;
    node->subLevelId = 3;
    read->ReadSaveData(*node);
    EXPECT_EQ(read->Level(), 1) << "an unknown level falls back to the first";
    EXPECT_EQ(read->SubLevelDescription()->id, 3);
}

TEST_F(ClubEvent, AnOrderPaysItsPointsAndMasteryAndServesOnlyWithItsIngredients) {
    const Ptr<GuildEventOrderItem> normal = Order({{kPancakes, 3}});
    const Ptr<GuildEventOrderItem> express = Order({{kPancakes, 3}}, true);
    // Serving takes the order away from the player, which is checked at the end, so the player
    // must own it first.
    player.AddItem(normal);
    // Three pancakes at 10 points each make 30. The express order pays two and a half times that,
    // 75.
    EXPECT_EQ(normal->CalculateRewardEventPoints(), 30);
    EXPECT_EQ(express->CalculateRewardEventPoints(), 75);
    EXPECT_EQ(normal->GetMasteryBonusPoints(), 0) << "a player without the dish's mastery counts as at level 1";
    EXPECT_EQ(GuildEventOrderEntry::PointsText(120, 15), "120 (+15)");
    EXPECT_EQ(GuildEventOrderEntry::PointsText(120, 0), "120");
    EXPECT_FALSE(normal->IsExpired(NowUtc()));
    // An order without an expire time has 0 seconds left and yet is not expired, so the time left
    // alone does not tell whether it has run out.
    EXPECT_EQ(normal->GetExpireTimeLeft(NowUtc()), 0);

    const Ptr<GuildEventItem> event = NewItem();
    LootRewards rewards;
    int points = 0;
    int bonus = 0;
    // The player has no pancakes yet. A failed serve must leave the points passed in and the event
    // as they were, so that the same order can be tried again below.
    EXPECT_FALSE(normal->TryServe(NowUtc(), event, nullptr, nullptr, rewards, points, bonus));
    EXPECT_EQ(points, 0);
    EXPECT_EQ(event->Points(), 0);
    Give(kPancakes, 3);
    Guild club;
    // The club is passed only now. The 30 points go to the event item and the club alike.
    EXPECT_TRUE(normal->TryServe(NowUtc(), event, &club, nullptr, rewards, points, bonus));
    EXPECT_EQ(event->Points(), 30);
    EXPECT_EQ(club.points, 30) << "the club's points grow with the player's";
    EXPECT_EQ(player.guildEventData->orders, 1);
    EXPECT_FALSE(player.OwnsItem(normal.Get()));
    // Checks that the serve is among the journal's entries, and not that it is the only one.
    EXPECT_THAT(journal.TakeMethods(), testing::Contains("CompleteGuildEventOrder"));
}

TEST_F(ClubEvent, AnOrdersBinaryRecordReadsBackWithItsLinesAndTheWaitOfATurnedDownOne) {
    const Ptr<GuildEventOrderItem> order = Order({{kPancakes, 3}, {kLemonade, 1}});
    // Turns the order down before writing, so that its wait of 90 seconds is part of the record.
    order->discardAppointment->Start(NowUtc(), 90);
    BinaryWriter writer;
    order->WriteSaveData(writer);

    const Ptr<GuildEventOrderItem> read =
        GameData::Find<GuildEventOrderItemDescription>(kOrdersId)->CreateGuildEventOrderItem();
    BinaryReader reader(writer.Bytes());
    read->ReadSaveData(reader);
    // The reader must use up exactly what was written. A byte too many or too few would shift
    // whatever follows the order in a longer save.
    EXPECT_TRUE(reader.IsAtEnd());
    // Stops the test here if lines are missing, since the next checks index into them.
    ASSERT_EQ(read->OrderIngredients().size(), 2u);
    EXPECT_EQ(read->OrderIngredients()[0]->count, 3);
    EXPECT_EQ(read->OrderIngredients()[1]->ingredientItemDescription->id, kLemonade);
    EXPECT_TRUE(read->IsDiscarded());
    // The clock runs on between writing and reading, so a second of difference is allowed.
    EXPECT_NEAR(read->GetDiscardTimeLeft(NowUtc()), 90, 1);
}

TEST_F(ClubEvent, ACandidateUnitMustLeaveRoomToReachTheBandWithTheUnitsLeft) {
    // An empty order keeps the limit on different ingredients out of the table below, so each case
    // turns on units and points alone.
    const Ptr<GuildEventOrderItem> order = Order({});
    const std::vector<Ptr<GuildEventOrderIngredient>> valid = {Unit(kPancakes), Unit(kLemonade)};
    struct Case {
        const char* what;
        int uniqueLimit;
        int unitsLeft;
        int curPoints;
        int minPoints;
        int maxPoints;
        bool valid;
    };
    // The unit weighed brings 10 points. At 95 it would make 105 and pass the top of 100. From 0,
    // two units give 20 of the 60 needed and the candidate is refused, while six give just 60 and
    // it is accepted.
    for (const Case& c : {
             Case{"no units left", 2, 0, 0, 0, 100, false},
             Case{"past the top of the band", 2, 5, 95, 0, 100, false},
             Case{"in the band", 2, 5, 40, 40, 100, true},
             Case{"the band is out of reach", 2, 2, 0, 60, 100, false},
             Case{"the band is just reachable", 2, 6, 0, 60, 100, true},
         }) {
        EXPECT_EQ(
            GuildEventOrdersManager::IsOrderIngredientValid(valid, *Unit(kPancakes), *order, c.uniqueLimit, c.unitsLeft,
                                                            c.curPoints, c.minPoints, c.maxPoints, false),
            c.valid)
            << c.what;
    }
    // The order now has one line, and the limit below is 1. Another ingredient would need a second
    // line and is refused, whereas one more pancake joins the line that is there.
    order->AddOrderIngredientItem(GameData::Find<IngredientItemDescription>(kPancakes), 2, true);
    EXPECT_FALSE(
        GuildEventOrdersManager::IsOrderIngredientValid(valid, *Unit(kFriedEgg), *order, 1, 5, 20, 0, 100, false))
        << "no other ingredient once the unique lines are used up";
    EXPECT_TRUE(
        GuildEventOrdersManager::IsOrderIngredientValid(valid, *Unit(kPancakes), *order, 1, 5, 20, 0, 100, false));
    // With no units left, the two pancakes are what counts: 2 times 10.
    EXPECT_EQ(GuildEventOrdersManager::FindMaxPointsFromOrderIngredients(*order, *Unit(kLemonade), valid, 0, false), 20)
        << "a line counts its points times its count";
}

TEST_F(ClubEvent, ThePrizeNeedsAClubItsLeaguesOrdersAndAUsableSnapshot) {
    // Without a club the answer is 1 rather than 0, because 0 orders left would mean that the
    // player is eligible.
    EXPECT_EQ(GuildEventUtils::GetEligibleForPrizeOrdersLeft(nullptr, player), 1) << "no club, no prize";
    GuildSummary club("Pals", 1, 1, 495001);
    // This league asks for 3 orders and the player has done none.
    EXPECT_EQ(GuildEventUtils::GetEligibleForPrizeOrdersLeft(&club, player), 3) << "no event data counts as 0 orders";
    club.leagueId = 0;
    EXPECT_TRUE(GuildEventUtils::IsPlayerEligibleForPrize(&club, player)) << "no league asks for no orders";

    player.userId = "me";
    const auto snapshot = Utils::JsonNode::Create<GuildGroupSnapshotResponseNode>(
        R"({"guildScores":[{"id":"a","points":9},{"id":"b","points":5}],"guildId":"b","leagueId":495001,
            "playerScores":[{"id":"me","points":40,"orders":3},{"id":"you","points":50,"orders":1}]})");
    // The rank comes from the club scores: club "b" has 5 points behind the 9 of "a".
    EXPECT_EQ(GuildEventUtils::GetPlayerGuildRank(*snapshot), 2);
    using Verdict = GuildEventPostmanManager::Verdict;
    // The number of orders decides, not the points: "me" has the 3 that the league asks for, while
    // "you" has more points but 1 order. A player who is not in the snapshot gets nothing.
    EXPECT_EQ(GuildEventPostmanManager::Judge(*snapshot, "me"), Verdict::Pay);
    EXPECT_EQ(GuildEventPostmanManager::Judge(*snapshot, "you"), Verdict::Drop) << "too few orders";
    EXPECT_EQ(GuildEventPostmanManager::Judge(*snapshot, "stranger"), Verdict::Drop);
    struct Answer {
        const char* json;
        Verdict verdict;
    };
    // The error code decides whether to ask again, drop the prize or keep it pending. An answer
    // without the scores needed to judge also keeps it pending, since dropping it would lose a
    // prize that may be due.
    for (const Answer answer : {
             Answer{R"({"error":{"errorCode":529}})", Verdict::AskAgain},
             Answer{R"({"error":{"errorCode":528}})", Verdict::Drop},
             Answer{R"({"error":{"errorCode":500}})", Verdict::KeepPending},
             Answer{R"({"guildScores":[],"guildId":"b","leagueId":495001})", Verdict::KeepPending},
             Answer{R"({"playerScores":[{"id":"me","orders":9}],"guildId":"b","leagueId":77})", Verdict::KeepPending},
         }) {
        EXPECT_EQ(GuildEventPostmanManager::Judge(*Utils::JsonNode::Create<GuildGroupSnapshotResponseNode>(answer.json),
                                                  "me"),
                  answer.verdict)
            << answer.json;
    }
}

TEST_F(ClubEvent, ThePointsBarAndTheClubRowsKeepToWhatTheDataGive) {
    // A level of 0 points must not lead to a division by zero, and more points than needed fill
    // the bar without running over it.
    EXPECT_EQ(GuildEventPointsBar::Progress(50, 0), 0) << "a level that costs nothing";
    EXPECT_EQ(GuildEventPointsBar::Progress(450, 300), 1);
    // The last argument is the left end. In the second call 100 of 300 lies a third of the way
    // along 300, so -150 + 100 = -50. With a 0 in that place the mark stays at the left end.
    EXPECT_EQ(GuildEventPointsBar::SubLevelX(100, 0, 300, -150), -150);
    EXPECT_EQ(GuildEventPointsBar::SubLevelX(100, 300, 300, -150), -50);
    // Each number is the first rank of a band, so ranks 1 to 3 fall into band 0, 4 to 10 into band
    // 1 and the rest into band 2.
    const std::vector<int> bands = {1, 4, 11};
    for (const auto& [rank, band] :
         std::vector<std::pair<int, int>>{{1, 0}, {3, 0}, {4, 1}, {10, 1}, {11, 2}, {90, 2}}) {
        EXPECT_EQ(GuildEventLeaderboardClubEntry::BandIndex(bands, rank, 3), band) << "rank " << rank;
    }
    // Rank 90 belongs to band 2, but with two containers the last index is 1. Without any bands
    // there is no index to give, hence -1.
    EXPECT_EQ(GuildEventLeaderboardClubEntry::BandIndex(bands, 90, 2), 1) << "kept to the containers there are";
    EXPECT_EQ(GuildEventLeaderboardClubEntry::BandIndex({}, 1, 3), -1);
}
