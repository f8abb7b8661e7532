/*
 * Writes players with the binary and the JSON serializer and reads them back, from plain strings
 * as well as through storages with their backups. A damaged or missing save must lead to an older
 * copy or a new player, whereas a JSON record without its lists is refused. The fixture loads a
 * small set of game data first, because reading items looks up their descriptions. The last test
 * drives the periodic saver with a frozen clock and hand-made frames.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/Clock.h"
#include "engine/base/Digest.h"
#include "engine/base/Json.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/items/LocalPlayer.h"
#include "game/server/records/LocalPlayerNode.h"
#include "game/server/records/ResponseNodes.h"
#include "game/server/saves/BinaryGameSerializer.h"
#include "game/server/saves/BrindlecupJsonGameSerializer.h"
#include "game/server/saves/GameSaver.h"
#include "game/server/storage/BrindlecupDataStorage.h"
#include "game/server/storage/LocalDataStorage.h"
#include "game/server/storage/MemoryDataStorages.h"
#include "tests/support/GameDataFixture.h"

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Must match the count in the initialItems of the fixture's game data. It differs from the 70 used
// for saved players, so a test can tell a new player from a loaded one.
constexpr int kNewPlayerCoins = 5;

class GameSerializerTest : public testing::Test {
protected:
    GameSerializerTest() {
        GameData::Load(R"(
            <currency id="11001"><components><stackable permanent="true"/></components></currency>
            <playerProperties id="140301"/>
            <level id="2001" level="1"/>
            <initialItems id="3001"><resource itemId="11001" count="5"/></initialItems>)");
        MainController::CreateWithoutStartUp();
    }

    static Ptr<LocalPlayer> PlayerWith(int coins) {
        auto player = Make<LocalPlayer>();
        player->userId = "ada";
        player->SetCoins(coins);
        return player;
    }

    BinaryGameSerializer binary;
    BrindlecupJsonGameSerializer json;
    LocalDataStorage disk;
};

TEST_F(GameSerializerTest, ABinarySaveReadsBackInEveryVersion) {
    // The save opens with two little-endian 32-bit numbers: the version asked for, 3, and then 2.
    EXPECT_EQ(ToHex(binary.GetGameSave(*PlayerWith(70), 3).substr(0, 8)), "0300000002000000");
    for (const int version : {1, 2, 3}) {
        const Ptr<LocalPlayer> read = binary.ReadGameSave(binary.GetGameSave(*PlayerWith(70), version), true, nullptr);
        EXPECT_EQ(read->Coins(), 70) << "version " << version;
    }
}

TEST_F(GameSerializerTest, ABinarySaveThatIsCutShortGivesNoPlayer) {
    const std::string save = binary.GetGameSave(*PlayerWith(70), 3);
    // The very last byte, which tells of a second social platform, may be missing.
    EXPECT_TRUE(binary.ReadGameSave(save.substr(0, save.size() - 1), true, nullptr));
    // Stops before size - 1, since that length was just shown to be readable. A cut at any earlier
    // byte, even at 0, must give an empty pointer and not an exception.
    for (std::size_t length = 0; length < save.size() - 1; ++length) {
        EXPECT_FALSE(binary.ReadGameSave(save.substr(0, length), true, nullptr)) << length;
    }
}

TEST_F(GameSerializerTest, AnUnreadableSaveFallsBackOnEachBackupAndThenOnANewPlayer) {
    DebugDataStorage game;
    const auto coinsRead = [&] { return binary.ReadGameSave(game, true, disk, nullptr)->Coins(); };
    binary.WriteGameSave(game, *PlayerWith(70), 3);
    EXPECT_EQ(coinsRead(), 70);

    // The save and then save_backup are ruined in turn, and the coins must stay 70 throughout. The
    // disk is passed to each read as a further place to fall back on.
    game.WriteAllBytes("save", "damaged");
    EXPECT_EQ(coinsRead(), 70);
    game.WriteAllBytes("save_backup", "");
    EXPECT_EQ(coinsRead(), 70);
    // Deleting takes both storages, since a copy left in either could bring back the old 70
    // instead of a new player's 5.
    binary.DeleteGameSave(game, disk);
    EXPECT_EQ(coinsRead(), kNewPlayerCoins);
}

TEST_F(GameSerializerTest, ThePlayerIsBuiltFromTheLastSuccessfulLogIn) {
    const std::string text = json.GetGameSave(*PlayerWith(70), 3);
    EXPECT_THAT(text, HasSubstr(R"({"_t":"LocalPlayerNode","version":3,)"));

    BrindlecupDataStorage game(disk);
    game.OnPullFromCloud(Utils::JsonNode::Create<InventoryResultNode>(R"({"result":)" + text + "}"));
    // An answer that carries an error and no result must not replace the record from the
    // successful pull before it.
    game.OnPullFromCloud(Utils::JsonNode::Create<InventoryResultNode>(R"({"error": {"errorCode": 2}})"));
    const Ptr<LocalPlayer> player = json.ReadGameSave(game, true, disk, nullptr);
    EXPECT_EQ(player->Coins(), 70);
    // Written again, the player gives exactly the same text, so nothing was lost or reordered by
    // reading.
    EXPECT_EQ(json.GetGameSave(*player, 3), text);

    json.DeleteGameSave(game, disk);
    EXPECT_FALSE(game.ReadNode());
}

TEST_F(GameSerializerTest, ARecordNeedsItsListsAndKnownItems) {
    const auto read = [](std::string_view text) { return JsonGameSerializer::ReadGameSaveJson(text, nullptr); };
    EXPECT_THROW(read(R"({"items": []})"), DataError);
    EXPECT_THROW(read(R"({"messages": []})"), DataError);
    // The id 2001 does exist in the fixture's data, but as a level, so looking it up as an item
    // fails.
    EXPECT_THAT([&] { read(R"({"items": [{"id": 2001}], "messages": []})"); },
                ThrowsMessage<DataError>("The item description with id '2001' wasn't found."));
}

TEST_F(GameSerializerTest, UnknownMessagesAreDroppedSoThatTheRecordStaysReadable) {
    // The first two messages have no known class and are dropped. The last two stay, even though
    // the reward inside the second of them is unknown.
    const Ptr<LocalPlayer> player = JsonGameSerializer::ReadGameSaveJson(
        R"({"items": [], "messages": [{}, {"_t": "FromTheFuture"}, {"_t": "GuildPromoteMessageNode", "rank": 10},
                                      {"_t": "CustomerServiceAddItemMessageNode", "rewards": [{"_t": "Unheard"}]}]})",
        nullptr);
    // The player is written and read once more before counting, because an empty message left in
    // the list would show up there.
    EXPECT_EQ(JsonGameSerializer::ReadGameSaveJson(json.GetGameSave(*player, 3), nullptr)->Messages().size(), 2u);
}

TEST_F(GameSerializerTest, StateIsCopiedOnlyWithinOneClass) {
    for (GameSerializer* serializer : std::initializer_list<GameSerializer*>{&binary, &json}) {
        const Ptr<LocalPlayer> rich = PlayerWith(70);
        const Ptr<LocalPlayer> poor = PlayerWith(1);
        EXPECT_FALSE(serializer->CopySerializableObject(*rich, *poor->GetCoinsItem()));
        // Both sides have the same class here, yet a storage is refused, so an equal class alone
        // is not enough.
        EXPECT_FALSE(serializer->CopySerializableObject(disk, disk));
        EXPECT_TRUE(serializer->CopySerializableObject(*rich->GetCoinsItem(), *poor->GetCoinsItem()));
        EXPECT_EQ(poor->Coins(), 70);
    }
}

TEST(GameSaver, SavesOnePeriodAfterWhateverSavedLast) {
    const DateTime start(2025, 5, 1);
    Clock::Freeze(start);
    MainController* controller = MainController::CreateWithoutStartUp();
    SceneObject::Create("Saver")->Add<GameSaver>();
    const auto lastSaveAfter = [&](int seconds) {
        // Four steps of a quarter second make one second. The clock and the frame loop are
        // separate and have to move together. A quarter is exact in binary, so no rounding error
        // builds up.
        for (int step = 0; step < 4 * seconds; ++step) {
            Clock::Advance(TimeSpan::FromSeconds(0.25));
            FrameLoop::Step(0.25f);
        }
        return (controller->LastSaveTime() - start).WholeSeconds();
    };
    lastSaveAfter(80);
    // Saving by hand at 80 seconds restarts the period. At 255 the last save is still 80, although
    // a timer running from the start would have fired at 180; the next comes at 260, which is 180
    // after 80.
    controller->SaveGame();
    EXPECT_EQ(lastSaveAfter(175), 80);
    EXPECT_EQ(lastSaveAfter(10), 260);
    Clock::Reset();
}

}  // namespace
