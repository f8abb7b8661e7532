/*
 * Checks the generator of made-up friends and the cheats built on it. A friend's level, body and
 * clothes are derived from the id, so the same id gives the same person, and markers inside an id
 * ask for special ones. Created friends go into a store shared by the whole process, which later
 * calls consult to avoid making an id twice. That store must be emptied around each test, because
 * the numbering from 20 depends on it.
 */
#include "game/accounts/platforms/GameUser.h"
#include "game/debug/cheats/FriendCheats.h"
#include "game/debug/fakes/FakeFriendGenerator.h"
#include "game/items/LocalPlayer.h"
#include "game/server/GameVersion.h"
#include "game/server/records/ActorNodes.h"
#include "game/server/records/FriendNodes.h"
#include "game/server/records/MessageNodes.h"
#include "game/social/relationships/RelationshipItem.h"
#include "tests/support/PlayerFixture.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Resets on both sides, so that neither friends left by an earlier test nor those made here affect
// the ids handed out.
class FakeFriendGeneratorTest : public PlayerFixture {
protected:
    FakeFriendGeneratorTest() { FakeFriendGenerator::Reset(); }
    ~FakeFriendGeneratorTest() override { FakeFriendGenerator::Reset(); }

    // Keeps the order in which the items are worn, which the tests rely on when they look at the
    // last two.
    static std::vector<int> ItemIds(const FriendNode& node) {
        std::vector<int> ids;
        for (const EquippedAvatarItemNode* item : node.gameActor->equippedAvatarItems) {
            ids.push_back(item->itemId);
        }
        return ids;
    }
};

TEST_F(FakeFriendGeneratorTest, TheSameIdGivesTheSamePersonAndAGenderChangesOnlyTheLooks) {
    const auto first = FakeFriendGenerator::GenerateFakeFriend("alice", "Gen", "alice");
    const auto again = FakeFriendGenerator::GenerateFakeFriend("alice", "Gen", "alice");
    EXPECT_EQ(first->ToJSONString(), again->ToJSONString());
    EXPECT_GE(first->level, 1);
    EXPECT_LE(first->level, 99);
    EXPECT_FALSE(ItemIds(*first).empty());

    // Asks for whichever gender the id didn't give, so the comparison works however "alice" turns
    // out.
    const Gender other = first->gameActor->gender == static_cast<int>(Gender::MALE) ? Gender::FEMALE : Gender::MALE;
    const auto changed = FakeFriendGenerator::GenerateFakeFriend("alice", "Gen", "alice", {{other}});
    EXPECT_EQ(changed->gameActor->gender, static_cast<int>(other));
    // Level and body size must not move when the gender is forced, while the clothes have to
    // differ.
    EXPECT_EQ(changed->level, first->level);
    EXPECT_EQ(changed->gameActor->bodySize, first->gameActor->bodySize);
    EXPECT_NE(ItemIds(*changed), ItemIds(*first));
}

TEST_F(FakeFriendGeneratorTest, RandomIdsFillTheGapsFrom20) {
    EXPECT_THAT(FakeFriendGenerator::GetRandomFriendIds(5), ElementsAre("20", "21", "22", "23", "24"));
    FakeFriendGenerator::CreateFriend("20");
    FakeFriendGenerator::CreateFriend("22");
    // The number limits the range searched and not the length of the answer. Four means 20 to 23,
    // and with 20 and 22 taken just two ids are left.
    EXPECT_THAT(FakeFriendGenerator::GetRandomFriendIds(4), ElementsAre("21", "23"));
    // Friends who exist come first, then 21, 23 and 24 are created to make five. That fills 20 to
    // 24, so the next request for ids finds none.
    const auto friends = FakeFriendGenerator::GetRandomFriends(5);
    ASSERT_EQ(friends.size(), 5U);
    EXPECT_EQ(friends[0]->userId, "20");
    EXPECT_EQ(friends[1]->userId, "22");
    EXPECT_THAT(FakeFriendGenerator::GetRandomFriendIds(5), IsEmpty());
}

// Creating and then bookmarking the same id must give one relationship, not two.
TEST_F(FakeFriendGeneratorTest, AFriendIsBookmarkedOnceAndNamedWithoutThePlaceholder) {
    const auto node = FakeFriendGenerator::CreateFriend("bob");
    FakeFriendGenerator::GenerateBookmarkedFakeFriend("bob");
    RelationshipItem* relationships = player.GetRelationshipItem();
    ASSERT_NE(relationships, nullptr);
    EXPECT_THAT(relationships->GetNonNpcRelationshipIds(), ElementsAre("bob"));
    EXPECT_EQ(FakeFriendGenerator::fakeGameUsersGenerated().At("bob")->name, "Gen bob");

    // "Lastname" is dropped as a placeholder, but the space that joins the two names stays.
    const auto placeholder = FakeFriendGenerator::GenerateFakeFriend("carl", "Carl", "Lastname");
    EXPECT_EQ(*FakeFriendGenerator::GenerateFakeGameUser(*placeholder)->name, "Carl ");
}

// M and F set the gender, while B and C add an unknown body item and an unknown clothing item, in
// that order at the end of the list. Both go with the next major version, so they stand for a
// friend whose game knows more than this one.
TEST_F(FakeFriendGeneratorTest, MarkersInTheIdMakeANewerVersionsFriend) {
    const auto compatible = FakeFriendGenerator::CreateFriend("M.V.Hi.Ver.7");
    EXPECT_EQ(compatible->gameActor->gender, static_cast<int>(Gender::MALE));
    EXPECT_EQ(compatible->level, 99);
    EXPECT_EQ(compatible->gameVersion, GameVersion::GetNextMajorVersion());

    const auto both = FakeFriendGenerator::CreateFriend("F.B.C.Hi.Ver.1");
    EXPECT_EQ(both->gameActor->gender, static_cast<int>(Gender::FEMALE));
    const std::vector<int> ids = ItemIds(*both);
    ASSERT_GE(ids.size(), 2U);
    EXPECT_EQ(ids[ids.size() - 2], CreateHigherVersionFakeFriendsDebugDescription::UNKNOWN_BODY_ITEM_ID);
    EXPECT_EQ(ids.back(), CreateHigherVersionFakeFriendsDebugDescription::UNKNOWN_CLOTHING_ITEM_ID);
    // Text that resembles a marked id but doesn't fit the pattern gives no parameters.
    EXPECT_FALSE(CreateHigherVersionFakeFriendsDebugDescription::TryFindCreationParams("X.Hi.Ver."));
}

TEST_F(FakeFriendGeneratorTest, NoHelperIsDrawnWhenAllSixteenHelpAlready) {
    // This list owns the nodes, because the one handed to the picker holds bare pointers.
    std::vector<Ptr<FunctionalBuildingHelpMessageNode>> owned;
    std::vector<FunctionalBuildingHelpMessageNode*> messages;
    for (const FriendNode* candidate : FakeFriendGenerator::GetRandomFriends(
             FillFunctionalBuildingHelpSlotsDebugDescription::MAX_FAKE_FRIEND_COUNT)) {
        owned.push_back(Make<FunctionalBuildingHelpMessageNode>());
        owned.back()->helperId = candidate->userId;
        messages.push_back(owned.back());
    }
    EXPECT_EQ(FillFunctionalBuildingHelpSlotsDebugDescription::PickRandomUnassignedFriend(messages), nullptr);
    // Taking the last message away frees exactly one helper, so the random pick has a single
    // possible answer. The node itself lives on in the owning list and still knows the id.
    messages.pop_back();
    const auto free = FillFunctionalBuildingHelpSlotsDebugDescription::PickRandomUnassignedFriend(messages);
    ASSERT_NE(free, nullptr);
    EXPECT_EQ(free->userId, owned.back()->helperId);
}

}  // namespace
