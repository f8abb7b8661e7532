/*
 * Each test calls commands on the journal, takes the entries they recorded and compares them as
 * text, since that text is what is sent. Taking the entries also empties the journal, so a test
 * can check several commands one after another. A second output, the breadcrumb line given to the
 * crash manager, follows rules of its own: it names values that the entry leaves out.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/scene/SceneObject.h"
#include "game/foundation/diagnostics/ICrashManager.h"
#include "game/foundation/shell/MainController.h"
#include "game/server/journal/ValidationManager.h"
#include "game/server/records/LootNodes.h"
#include "game/server/records/TimedEventNodes.h"
#include "tests/support/JournalSpy.h"

namespace {

// Keeps just the latest line, so a test has to look at it before the next command that logs.
class Breadcrumbs : public Managed, public ICrashManager {
public:
    void LogAction(std::string_view line) override { last = line; }
    void SetUserID(std::string_view) override {}
    void SetSessionId(std::string_view) override {}
    void SetUserMetadata(std::string_view, std::string_view) override {}

    std::string last;
};

class JournalCommands : public testing::Test {
protected:
    JournalCommands() { MainController::CreateWithoutStartUp()->SetCrashManager(&breadcrumbs); }

    /// As text, because the order of the parameters is part of the wire format.
    std::string Entry() { return journal.TakeEntries().at(0).ToString(); }

    JournalSpy journal;
    Breadcrumbs breadcrumbs;
    const Ptr<LootsNode> noLoot = Make<LootsNode>();
    // The uid of -1 lets the tests tell the placed building's own id from the id of an existing
    // object.
    const PlacedBuilding oven = {.uid = -1, .itemId = 200, .x = 3, .y = 4, .facing = 2};
};

TEST_F(JournalCommands, BuildingsTravelWithTheirPosition) {
    journal->PurchaseBuilding(oven, 1, noLoot);
    EXPECT_EQ(Entry(), R"({"method":"PurchaseBuilding","uid":-1,"itemId":200,"x":3,"y":4,"facing":2,"layoutId":1,)"
                       R"("questRewards":"{}"})");
    // The id passed separately, 77, travels as uid, while the building's own -1 becomes newUid.
    journal->UpgradePet(oven, 77);
    EXPECT_EQ(Entry(), R"({"method":"UpgradePet","uid":77,"newUid":-1,"itemId":200,"x":3,"y":4,"facing":2})");
}

TEST_F(JournalCommands, RecordsTravelAsJsonText) {
    // Nested records are sent as a string that holds JSON, hence the escaped quotes. An empty list
    // is still written, and the null argument leaves no trace.
    journal->MoveRoom(5, 2, 3, 7, 8, {}, nullptr, 1);
    EXPECT_EQ(Entry(), R"({"method":"MoveRoom","uid":5,"sizeX":2,"sizeY":3,"x":7,"y":8,"layoutId":1,)"
                       R"("buildings":"{\"buildings\":[]}"})");
    journal->MoveRoom(5, 2, 3, 7, 8, {oven}, nullptr, 1);
    // Reading the field by key removes the escaping. A moved building sends its uid and position,
    // without itemId or facing.
    EXPECT_EQ(journal.TakeEntries().at(0)["buildings"], R"({"buildings":[{"uid":-1,"x":3,"y":4}]})");
    journal->SaveRoomTiles(5, {9, 8}, 1);
    EXPECT_EQ(Entry(), R"({"method":"SaveRoomTiles","uid":5,"layoutId":1,"tileGrid":"{\"tileIds\":[9,8]}"})");
    journal->PurchaseItems(6, 0, {});
    EXPECT_EQ(Entry(), R"({"method":"PurchaseItems","uids":"{\"uids\":[]}","itemId":6,"count":0})");
}

TEST_F(JournalCommands, OptionalParametersAreLeftOut) {
    journal->SetLayoutName(2, "");
    EXPECT_EQ(Entry(), R"({"method":"SetLayoutName","id":2})");
    // A missing name and an empty one differ here: nullopt drops firstName, while the empty
    // lastName is sent. SetLayoutName above drops an empty name instead.
    journal->ChangeName(1, std::nullopt, "");
    EXPECT_EQ(Entry(), R"({"method":"ChangeName","uid":1,"lastName":""})");
    journal->LevelUpRelationship("ada", "npc", noLoot);
    EXPECT_EQ(Entry(), R"({"method":"LevelUpRelationship","otherUserId":"ada","questRewards":"{}"})");
    // The two ids exclude each other: npcId is sent just when otherUserId is empty.
    journal->LevelUpRelationship("", "npc", noLoot);
    EXPECT_EQ(Entry(), R"({"method":"LevelUpRelationship","npcId":"npc","questRewards":"{}"})");
    journal->UpdateGuildMessages(0);
    EXPECT_EQ(Entry(), R"({"method":"UpdateGuildMessages"})");
}

TEST_F(JournalCommands, ABingoBoardIsEitherPredefinedOrSent) {
    const auto board = Make<BingoEventBoardNode>();
    // A predefined id other than 0 wins, so the board, the duration and the list are dropped. With
    // 0, as in the next call, the board itself is sent.
    journal->StartBingoEvent(1, 9, board, 60, {4});
    EXPECT_EQ(Entry(), R"({"method":"StartBingoEvent","eventId":1,"predefinedBoardId":9})");
    journal->CompleteBingoOrder(1, 2, 0, board, {4, 5}, 60);
    EXPECT_EQ(Entry(), R"({"method":"CompleteBingoOrder","eventId":1,"orderId":2,"newBoardNode":"{\"templateId\":0}",)"
                       R"("newTripleBingoOrderIds":[4,5],"newSpeedyBingoDuration":60})");
    journal->CompleteBingoOrder(1, 2, 0, nullptr, {}, 0);
    EXPECT_EQ(Entry(), R"({"method":"CompleteBingoOrder","eventId":1,"orderId":2})");
}

TEST_F(JournalCommands, DatesTravelAsMilliseconds) {
    journal->ClaimChefChallengePendingPrize(DateTime(2025, 5, 1));
    // Midnight UTC on 1 May 2025 is 1746057600 seconds after the Unix epoch, times 1000.
    EXPECT_EQ(Entry(), R"({"method":"ClaimChefChallengePendingPrize","startTime":1746057600000})");
}

TEST_F(JournalCommands, AMissingRecordIsRefusedAndNothingIsRecorded) {
    // The null check has to come before anything is added to the journal, or a half-filled entry
    // would remain.
    EXPECT_THROW(journal->CollectProduction(1, nullptr), std::invalid_argument);
    EXPECT_THAT(journal.TakeEntries(), testing::IsEmpty());
}

TEST_F(JournalCommands, BreadcrumbsListWhatWasGivenEvenWhileDisabled) {
    journal->DisableValidations();
    journal->ChangeName(1, "Ada", std::nullopt);
    EXPECT_EQ(breadcrumbs.last, "ValidationManager.ChangeName uid: 1 firstName: Ada ");
    journal->UpdateBadgeStates({1, 2}, {}, {3});
    // List values are joined with commas. An empty list prints nothing between its two spaces, so
    // the double space is intended.
    EXPECT_EQ(breadcrumbs.last, "ValidationManager.UpdateBadgeStates removeIds: 1,2 unviewIds:  viewIds: 3 ");
    journal->UnpackBuilding(4, noLoot);
    EXPECT_EQ(breadcrumbs.last, "ValidationManager.CompleteBuilding/UnpackBuilding uid: 4 questRewards: {} ");
    journal->StartProduction(30, 4, noLoot);
    EXPECT_EQ(breadcrumbs.last, "ValidationManager.StartProduction uid: 4 productId: 30 ");
    journal->UpdateGuildMessages(0);
    EXPECT_EQ(breadcrumbs.last, "ValidationManager.UpdateGuildMessages readtime: 0 ");
    journal->SetUseAvatarPortrait(true);
    // This call leaves no breadcrumb, so the line of the call before it must still be the last
    // one.
    journal->SetFriendVisibility("ada", true);
    EXPECT_EQ(breadcrumbs.last, "ValidationManager.SetUseAvatarPortrait value: True ");
}

}  // namespace
