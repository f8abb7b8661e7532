/*
 * Runs debug cheats directly, setting their fields or typed text and then calling Start or
 * SetText. Typed input is either taken, limited to a range or refused with DebugInputError, and
 * the tests check what remains afterwards. Several cheats change state that outlives the cheat
 * object, such as the time scale, settings and toggles, so tests that touch it put it back before
 * they end.
 */
#include "engine/base/Preferences.h"
#include "engine/base/Settings.h"
#include "engine/scene/Frame.h"
#include "game/debug/cheats/PlayerCheats.h"
#include "game/debug/cheats/ServerCheats.h"
#include "game/debug/cheats/SocialCheats.h"
#include "game/debug/cheats/ViewCheats.h"
#include "game/foundation/shell/MainController.h"
#include "game/items/LocalPlayer.h"
#include "game/server/requests/ServerAccess.h"
#include "tests/support/PlayerFixture.h"

namespace {

using CheatsTest = PlayerFixture;

// A refused text leaves the earlier number in place, since parsing must succeed before the field
// is written. Empty text isn't an error and means 0.
TEST_F(CheatsTest, TypedWholeNumbersAreKeptOrRefused) {
    AddItemDebugDescription addItem;
    addItem.SetText("41001");
    EXPECT_EQ(addItem.itemId, 41001);
    EXPECT_THROW(addItem.SetText("41001x"), DebugInputError);
    EXPECT_THROW(addItem.SetText("4.5"), DebugInputError);
    EXPECT_EQ(addItem.itemId, 41001);
    EXPECT_EQ(addItem.GetText(), "41001");
    addItem.SetText("");
    EXPECT_EQ(addItem.itemId, 0);
}

// Text needs two parts to count at all. They are read left to right: "490002 50" stores the id and
// cuts 50 down to 20, "club 3" stops at the first part and ignores the 3, and "490003 rank" keeps
// the new id beside the old 20.
TEST_F(CheatsTest, TheClubEventPrizeKeepsWhatReadsBeforeAPartThatDoesNot) {
    CreatePostmanDebugDescription postman;
    EXPECT_EQ(postman.GetText(), "490001 1");
    postman.SetText("490002");
    EXPECT_EQ(postman.GetText(), "490001 1");
    postman.SetText("490002 50");
    EXPECT_EQ(postman.GetText(), "490002 20");
    postman.SetText("club 3");
    EXPECT_EQ(postman.GetText(), "490002 20");
    postman.SetText("490003 rank");
    EXPECT_EQ(postman.GetText(), "490003 20");
}

TEST_F(CheatsTest, TheTimeScaleStopsAtZero) {
    TimeScaleDebugDescription timeScale;
    timeScale.SetValue(-2);
    EXPECT_EQ(timeScale.GetValue(), 0);
    timeScale.SetValue(2);
    EXPECT_EQ(Frame::TimeScale(), 2);
    // Frame's scale is shared by whatever runs next, so it goes back to normal speed.
    timeScale.SetValue(1);
}

TEST_F(CheatsTest, TheClockOffsetGrowsAndGoesBack) {
    OffsetTimeDebugDescription offset;
    offset.amount = 3600;
    offset.Start();
    offset.Start();
    EXPECT_EQ(player.TimeOffset(), 7200);
    ResetTimeOffsetDebugDescription().Start();
    EXPECT_EQ(player.TimeOffset(), 0);
}

// Two addresses make 0 and 1 the valid indexes, and both 7 and -1 must throw before the stored
// choice is written.
TEST_F(CheatsTest, ATestServerOutsideTheListsChangesNothing) {
    const std::string fixedUrl = Settings::Get("SERVER_URL");
    Settings::Set("SERVER_URL", "");
    Settings::Set("SERVER_URLS", "https://qa1.pellbrook.example/api/, https://qa2.pellbrook.example/api/");
    Preferences::SetInt(SetQAServerDebugDescription::SELECTED_SERVER_KEY, 0);
    SetQAServerDebugDescription switcher;
    switcher.serverIndex = 7;
    EXPECT_THROW(switcher.Start(), DebugInputError);
    switcher.serverIndex = -1;
    EXPECT_THROW(switcher.Start(), DebugInputError);
    // The fallback of -5 tells a stored 0 apart from a key that has gone.
    EXPECT_EQ(Preferences::GetInt(SetQAServerDebugDescription::SELECTED_SERVER_KEY, -5), 0);
    Settings::Set("SERVER_URL", fixedUrl);
    Settings::Set("SERVER_URLS", "");
}

// The toggle's state is read through the class and not the object, so two starts are needed to
// leave it off again.
TEST_F(CheatsTest, StateNamesFollowTheirToggles) {
    EXPECT_EQ(ToggleBingoTemplateDifficultyDebugDescription().Name(), "Show Bingo template difficulty");
    ToggleOrdersTypesDebugDescription orders;
    orders.Start();
    EXPECT_TRUE(ToggleOrdersTypesDebugDescription::on());
    orders.Start();
    EXPECT_FALSE(ToggleOrdersTypesDebugDescription::on());
}

TEST_F(CheatsTest, TheErrorCheatsRaiseWhatWasTyped) {
    ThrowLongStackTraceExceptionDebugDescription deep;
    EXPECT_THROW(
        {
            try {
                // SetText itself throws. The inner catch checks the message, which EXPECT_THROW
                // can't do, and rethrows so that the outer check still sees the type.
                deep.SetText("burnt toast");
            } catch (const std::runtime_error& error) {
                EXPECT_STREQ(error.what(), "burnt toast");
                throw;
            }
        },
        std::runtime_error);
    EXPECT_THROW(ThrowNullReferenceExceptionDebugDescription().SetText("nobody"), NullReferenceError);
}

// Parsing an element without a count gives 0 and not the 10 of a plainly constructed cheat, while
// the sticker id keeps its default.
TEST_F(CheatsTest, TheStickerCountOfTheGameDataReplacesTheBuiltInOne) {
    const auto none = GameData::Parse<AddChatStickerDebugDescription>("<addChatSticker/>");
    EXPECT_EQ(none->count, 0);
    EXPECT_EQ(none->GetText(), "2160005");
    EXPECT_EQ(AddChatStickerDebugDescription().count, 10);
}

TEST_F(CheatsTest, ThePlayerIdsAreOneALine) {
    player.userId = "u-1";
    player.friendCode = "ABCD";
    const std::string ids = GetPlayerIdsDescription::PlayerIds();
    // An empty secret id still prints its label, whereas the guild line is left out altogether.
    EXPECT_TRUE(ids.starts_with("Object ID: u-1\nFriend ID: ABCD\nSecret ID: \n")) << ids;
    EXPECT_EQ(ids.find("Guild ID"), std::string::npos);
    EXPECT_NE(ids.find("Analytics ID: "), std::string::npos);
}

}  // namespace
