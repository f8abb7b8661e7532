/*
 * Checks the relationships that a player keeps with neighbours and other players: who can be added
 * or removed, how social experience becomes a level, what is journaled and how a save is read
 * back. The tests go through the player's one RelationshipItem, where adding a relationship,
 * giving it experience and levelling it up are separate calls. The limit and the experience
 * thresholds are read from the description table, so the tests follow the game data.
 */
#include <gmock/gmock.h>

#include <limits>
#include <string>

#include "game/server/records/LocalPlayerNode.h"
#include "game/server/records/SocialNodes.h"
#include "game/social/neighbours/NpcDatabase.h"
#include "game/social/relationships/RelationshipItem.h"
#include "game/social/relationships/RelationshipItemDescription.h"
#include "game/social/relationships/RelationshipRequirements.h"
#include "tests/support/GameDataFixture.h"
#include "tests/support/PlayerFixture.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class RelationshipTest : public PlayerFixture {
protected:
    RelationshipItem& Relationships() { return *player.GetRelationshipItem(); }
    const RelationshipItemDescription& Table() { return *Relationships().GetRelationshipItemDescription(); }
    // Asks the database for the id instead of spelling one out, so the tests hold for whichever
    // neighbour it finds first.
    static std::string Marigold() { return NpcDatabase::Instance().FindFirstNpcId(); }

    DateTime now = DateTime::FromEpochMilliseconds(1'750'000'000'000);
};

}  // namespace

TEST_F(RelationshipTest, ANewItemKnowsOnlyTheFirstNeighbourWhoDoesNotCountTowardsTheLimit) {
    const std::vector<Relationship*> all = Relationships().GetRelationships();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0]->userId, Marigold());
    EXPECT_TRUE(all[0]->isNpc);
    EXPECT_EQ(all[0]->description->level, RelationshipItem::FIRST_LEVEL);
    EXPECT_EQ(Relationships().GetNonNpcRelationshipAmount(), 0);
    EXPECT_FALSE(Relationships().HasMaxRelationships());
}

TEST_F(RelationshipTest, PlayersAreBookmarkedUpToTheLimitAndEachOnlyOnce) {
    const int limit = Table().relationshipLimit;
    // With a limit of one, the second "ada" below could be refused for lack of room, and the check
    // would no longer prove that a repeat is refused.
    ASSERT_GT(limit, 1);
    EXPECT_TRUE(Relationships().TryAddRelationship("ada", now));
    EXPECT_FALSE(Relationships().TryAddRelationship("ada", now)) << "once";
    // Starts at 1 because ada already holds a place: a limit of 3 would add player1 and player2
    // here.
    for (int index = 1; index < limit; ++index) {
        EXPECT_TRUE(Relationships().TryAddRelationship("player" + std::to_string(index), now));
    }
    EXPECT_FALSE(Relationships().TryAddRelationship("one too many", now));
    // The two refused calls leave no entry, so the journal holds one for each player added and the
    // count equals the limit.
    EXPECT_EQ(std::ssize(journal.TakeMethods()), limit);
    EXPECT_EQ(Relationships().GetNonNpcRelationshipIds().front(), "ada");
}

TEST_F(RelationshipTest, RemovingKeepsTheHiddenIdAndVisibilityJournalsOnlyAChange) {
    Relationships().TryAddRelationship("ada", now);
    // Passing true hides the friend, as IsHidden shows further down. The second call finds nothing
    // to change and journals nothing, and neither does showing bo, who was not hidden.
    Relationships().SetFriendVisibility("ada", true);
    Relationships().SetFriendVisibility("ada", true);
    EXPECT_TRUE(Relationships().TryRemoveRelationship("ada"));
    EXPECT_FALSE(Relationships().TryRemoveRelationship("ada"));
    // The hidden ids are kept apart from the relationships, so removing ada does not make her
    // visible again.
    EXPECT_TRUE(Relationships().IsHidden("ada"));
    Relationships().SetFriendVisibility("bo", false);
    EXPECT_THAT(journal.TakeMethods(), ElementsAre("AddRelationship", "SetFriendVisibility", "RemoveRelationship"));
}

TEST_F(RelationshipTest, ALevelUpCarriesTheExtraExperienceAndNamesANeighbourByNpcId) {
    Relationship& marigold = *Relationships().TryGetRelationship(Marigold());
    // Has to be copied now: after the level-up the description is that of level 2, with its own
    // threshold.
    const int threshold = marigold.description->socialExp;
    std::optional<LootRewards> rewards;
    EXPECT_FALSE(marigold.TryLevelUpStatus(player, rewards, now));
    EXPECT_FALSE(rewards);

    // Passing the threshold does not raise the level by itself; that takes the call below. It
    // subtracts the threshold, so threshold + 3 leaves 3 towards the next level.
    EXPECT_TRUE(Relationships().TryAddSocialExp(Marigold(), threshold + 3));
    ASSERT_TRUE(marigold.TryLevelUpStatus(player, rewards, now));
    EXPECT_EQ(marigold.socialExp, 3);
    EXPECT_EQ(marigold.description->level, 2);
    ASSERT_TRUE(rewards);
    const std::vector<JsonValue> entries = journal.TakeEntries();
    // The one entry comes from the level-up: adding experience journals nothing, and neither did
    // the refused attempt above.
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0]["npcId"], Marigold());
    EXPECT_FALSE(entries[0].Has("otherUserId"));
}

TEST_F(RelationshipTest, ExperienceStopsAtTheLargestNumber) {
    Relationships().TryAddSocialExp(Marigold(), std::numeric_limits<int>::max());
    // The total is already the largest int, so adding 5 must leave it there; a plain sum would
    // overflow, which is undefined for a signed int.
    Relationships().TryAddSocialExp(Marigold(), 5);
    EXPECT_EQ(Relationships().TryGetRelationship(Marigold())->socialExp, std::numeric_limits<int>::max());
    EXPECT_FALSE(Relationships().TryAddSocialExp("nobody", 5));
}

TEST_F(RelationshipTest, ASavedLevelThatTheTableLacksReadsAsTheOneBelowAndIsSavedAsItWas) {
    // Two saved levels have no row in the table: 42 lies above its rows and 0 below them. The
    // record also leaves out the hidden ids, which then read as an empty list.
    const Ptr<LocalPlayer> read = ReadPlayer(R"({"userId":"me","messages":[],"items":[
        {"_t":"RelationshipItemNode","id":140501,"uid":-5,
         "relationships":[{"userId":"ada","level":42,"socialExp":7,"npc":false},
                          {"userId":"bo","level":0,"socialExp":0,"npc":true}],
         "randomFriendIds":["cy"]}]})");
    RelationshipItem& relationships = *read->GetRelationshipItem();
    const Relationship* ada = relationships.TryGetRelationship("ada");
    ASSERT_NE(ada, nullptr);
    EXPECT_EQ(ada->description->level, 7) << "the highest level below 42";
    EXPECT_EQ(relationships.TryGetRelationship("bo")->description->level, 1) << "the first, with none below";
    EXPECT_TRUE(relationships.TryGetRelationship("bo")->isNpc) << "the saved flag wins";
    EXPECT_EQ(relationships.TryGetRelationship(Marigold()), nullptr) << "the save replaces the new item's";
    EXPECT_THAT(relationships.randomFriendIds, ElementsAre("cy"));
    EXPECT_THAT(relationships.hiddenIds, IsEmpty());

    // While loaded, ada is treated as level 7, yet 42 is written back. Writing the level of her
    // description instead would lower her saved progress for good.
    const auto saved = As<LocalPlayerNode>(read->WriteSaveData());
    const std::string text = saved->ToJSONString();
    EXPECT_NE(text.find(R"("level":42)"), std::string::npos) << text;
}

TEST_F(RelationshipTest, StatusRequirementsTestAnyBondOrTheBondOfTheirContext) {
    // The first requirement looks through all of the player's relationships, the second at just
    // the one that its context carries.
    const auto any = GameData::Parse<Requirements::RelationshipLevelRequirement>(R"(<r level="2"/>)");
    const auto theirs = GameData::Parse<Requirements::PlayerRelationshipLevelRequirement>(R"(<r level="2"/>)");
    const Requirements::RequirementContext plain(&player);
    EXPECT_FALSE(any->IsSatisfied(&plain)) << "Marigold is only at the first status";
    EXPECT_FALSE(theirs->IsSatisfied(nullptr)) << "never without a bond to test";

    Relationships().TryAddRelationship("ada", now);
    Relationship& ada = *Relationships().TryGetRelationship("ada");
    // Adds exactly the threshold, which is enough for the level-up below.
    Relationships().TryAddSocialExp("ada", ada.description->socialExp);
    std::optional<LootRewards> rewards;
    ASSERT_TRUE(ada.TryLevelUpStatus(player, rewards, now));
    EXPECT_TRUE(any->IsSatisfied(&plain));
    const Requirements::RelationshipRequirementContext withAda(&ada, &player);
    // A context with no relationship in it and a plain context are both refused, even though the
    // player does have a relationship at level 2 by now.
    const Requirements::RelationshipRequirementContext withNobody(nullptr, &player);
    EXPECT_TRUE(theirs->IsSatisfied(&withAda));
    EXPECT_FALSE(theirs->IsSatisfied(&withNobody));
    EXPECT_FALSE(theirs->IsSatisfied(&plain));
}
