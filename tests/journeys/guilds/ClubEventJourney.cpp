/*
 * Plays a club's timed event from start to end as a player would, by taps, keys and skipped time,
 * and checks the screen, the player's items and the commands that go to the server. A test enters
 * the world with a prepared cook, founds a club where it needs one, moves the clock into the
 * event's window, goes through the start speech and menu, and then works from the board or another
 * building. The fixture's helpers carry those steps and build on one another, so their order
 * matters: the board's cards can be waited for only once the event has started. The random seed is
 * set just before the start, which is why tests may count on an express order in the first slot.
 * Commands and wire requests pile up as a test runs, so a test empties them before the step whose
 * traffic it wants to judge.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "app/LocalBackend.h"
#include "engine/base/Clock.h"
#include "engine/base/DateTime.h"
#include "engine/base/Json.h"
#include "engine/base/Random.h"
#include "engine/base/Text.h"
#include "engine/render/Image.h"
#include "engine/render/Pictures.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Widget.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/guilds/GuildManager.h"
#include "game/guilds/events/GuildEventDescriptions.h"
#include "game/guilds/events/GuildEventDimensions.h"
#include "game/guilds/events/GuildEventItem.h"
#include "game/guilds/events/GuildEventManager.h"
#include "game/guilds/events/GuildEventNotifications.h"
#include "game/guilds/events/GuildEventOrderItem.h"
#include "game/guilds/events/GuildEventOrdersManager.h"
#include "game/guilds/events/GuildEventPlanningBuilding.h"
#include "game/guilds/events/GuildEventScripts.h"
#include "game/guilds/events/menus/GuildEventBoardMenu.h"
#include "game/guilds/events/menus/GuildEventOrdersPanel.h"
#include "game/guilds/events/menus/GuildEventRewardMenus.h"
#include "game/guilds/events/menus/GuildStorageMenu.h"
#include "game/guilds/leagues/LeagueDescription.h"
#include "game/guilds/records/GuildSummary.h"
#include "game/items/LocalPlayer.h"
#include "game/items/rewards/LootReward.h"
#include "game/production/foodbuildings/FoodBuildingBadges.h"
#include "game/production/products/ProductItem.h"
#include "game/production/thoughts/ThoughtSlotsItem.h"
#include "game/production/thoughts/ThoughtSlotsItemDescription.h"
#include "game/quests/scripts/ScriptManager.h"
#include "game/server/records/GuildEventNodes.h"
#include "game/social/chat/ChatManager.h"
#include "game/social/chat/ChatMessage.h"
#include "game/social/friends/FriendNodeExtensions.h"
#include "game/ui/menus/MenuBase.h"
#include "game/world/buildings/Building.h"
#include "game/world/buildings/buildable/BuildableBuildingComponent.h"
#include "game/world/cameras/MoveCamera.h"
#include "game/world/ground/GameGround.h"
#include "tests/support/GameDataFixture.h"
#include "tests/support/Journey.h"
#include "tests/support/OpenClub.h"
#include "tests/support/TownRoads.h"
#include "tests/support/Townsfolk.h"
#include "tools/drive/AtRest.h"
#include "tools/drive/WindowSizes.h"

namespace {

/// The pixels as dark as a heading's letters in a small box round the middle of what the target shows.
int DarkPixelsAround(const Target& target) {
    // Both loops include their end values, so the box is 21 pixels wide and 13 high, 273 pixels in
    // all.
    constexpr int kHalfWidth = 10;
    constexpr int kHalfHeight = 6;
    // The limit is on the sum of the three channels: a grey of 109 sums to 327 and counts as dark,
    // one of 110 sums to 330 and does not.
    constexpr int kDarkestSum = 3 * 110;
    // The target's place and the picture's rows count height from opposite edges, so without the
    // flip the box would be read from the mirrored spot. The target must have a place on the
    // screen.
    const Vec2 middle = FlipVertically(target.Place().value());
    const Image picture = Pictures::OfScreen();
    int dark = 0;
    for (int y = FloorToInt(middle.y) - kHalfHeight; y <= FloorToInt(middle.y) + kHalfHeight; ++y) {
        for (int x = FloorToInt(middle.x) - kHalfWidth; x <= FloorToInt(middle.x) + kHalfWidth; ++x) {
            const Pixel& pixel = picture.At(x, y);
            // The sum is taken first, then compared, and the choice of 1 or 0 is added last, so
            // the line needs no brackets.
            dark += pixel.r + pixel.g + pixel.b < kDarkestSum ? 1 : 0;
        }
    }
    return dark;
}

// These ids must match the game data: the tests find buildings, items and the event by them.
constexpr int kHut = 250303;
constexpr int kBoard = 250310;
constexpr int kPlanner = 250312;
constexpr int kFun = 41001;
constexpr int kGriddle = 200001;
// The dish has two ids: this one is the item that lies in the storage, the next one is the product
// whose mastery level rises.
constexpr int kHarvestStack = 42901;
constexpr int kHarvestStackProduct = 62901;
constexpr int kEventId = 490001;
/// From the driver's Monday morning into the club event's window, which opens at noon.
constexpr double kToTheWindow = 2 * 3600 + 60;
/// The window lasts 45 hours.
constexpr double kWindowSeconds = 45 * 3600;
/// The chance from which the started event fills its board.
constexpr std::uint64_t kBoardSeed = 2;
/// Before the window's end, the neighbours' towns are set going once more.
constexpr double kLastMinutes = 10 * 60;

/// A cook at level 10 whose club hut stands open, with plenty of the dishes that the club's orders ask for.
PreparedPlayer ClubCook() {
    PreparedPlayer cook{.level = 10, .coins = 5000, .cash = 200};
    // Fifteen of each dish let a test serve several orders without cooking. All but kFun have ids
    // from 42000 to 42999, and a later test takes the dishes away by that range.
    for (const int dish : {42001, 42002, 42011, 42012, 42021, 42022, 42031, 42003, 42013, 42023, 42041, 42051, kFun}) {
        cook.items.emplace_back(dish, 15);
    }
    // The hut is marked as built here, so no test has to go through its construction. Items of
    // that kind without a building component are passed over.
    cook.prepare = [](LocalPlayer& player) {
        for (Item::BaseItem* item : player.FindAllItems(kHut)) {
            if (auto* construction = item->FindComponent<Item::BuildableBuildingComponent>()) {
                construction->SetBuilt();
            }
        }
    };
    return cook;
}

// The shared steps of the event's tests. The usual order is EnterWorld, JoinAClub, StartTheEvent,
// OpenTheBoard; the club may be left out, since a player without one can still start the event.
// Helpers that end with WaitUntilAtRest leave a screen on which the next tap finds its target in
// place.
class ClubEventJourney : public Journey {
protected:
    // Gives null when no such building stands, which the tests use to tell whether the board is
    // up.
    static Building* Find(int kind) { return TownRoads::FindBuilding(kind); }
    void TapBuilding(int kind) { TownRoads::TapBuilding(game, kind); }

    /// The player founds a club on the server, and the game hears of it.
    void JoinAClub() { FoundAnOpenClub(game, GetBackend(), Player().userId, "Pancake Pals"); }

    /// Into the window, through the start speech and the start menu.
    void StartTheEvent() {
        // The day begins at 10:00, so two hours and a minute lead to about 12:01, just inside the
        // window.
        game.Skip(kToTheWindow);
        StartTheOpenEvent("club-event-start");
    }

    /// Once the window has opened: through the start speech, which comes by itself, and the start menu, with a picture
    /// of the menu if named.
    void StartTheOpenEvent(const std::string& shot = "") {
        // The caller must have moved the clock into the window already. The board stands only
        // then, so its coming shows that the game has noticed the opening.
        game.WaitUntil([] { return Find(kBoard) != nullptr; }, "the club event's board");
        game.WaitFor("SpeechMenu/Front/Continue");
        game.Tap("SpeechMenu/Front/Continue");
        game.WaitFor("GuildEventStartMenu/Play");
        if (!shot.empty()) {
            KeepShot(shot);
        }
        // The board follows from one chance however many frames the way to the start took: its first order is the
        // express one, and its second is not.
        Random::Seed(kBoardSeed);
        game.Tap("GuildEventStartMenu/Play");
        WaitUntilAtRest();
    }

    /// Once the window has run out: through the end speech, and the end menu's Collect.
    void CollectAtTheEnd() {
        // The caller must have skipped past the window's end, since the end speech comes only
        // then.
        game.WaitFor("SpeechMenu/Front/Continue");
        game.Tap("SpeechMenu/Front/Continue");
        game.Tap("GuildEventEndMenu/Collect");
        WaitUntilAtRest();
    }

    void OpenTheBoard() {
        TapBuilding(kBoard);
        // The first card belongs to the running event's part of the menu, so this wait succeeds
        // only after the start; before it, the menu shows its waiting part instead.
        game.WaitFor("GuildEventBoardMenu/Active/Orders/List/View/Grid/00");
        WaitUntilAtRest();
    }

    // Finds an order by the slot it holds on the board and not by its place in the list: slot 1 is
    // the order whose menuOrder is 1, even if it is stored last. Gives null when no order holds
    // the slot.
    static GuildEventOrderItem* OrderAt(int slot) {
        for (GuildEventOrderItem* order : GuildEventOrdersManager::Instance()->orderItems()) {
            if (order->menuOrder == slot) {
                return order;
            }
        }
        return nullptr;
    }

    // Asks the manager anew at each call, so that a test does not hold on to an item from before a
    // restart. It is null again once the end menu has been collected.
    static GuildEventItem* Active() { return GuildEventManager::Instance()->activeGuildEventItem(); }

    /// What each reward entry of a grid says, in its order.
    std::vector<std::string> EntriesIn(const std::string& grid) {
        std::vector<std::string> said;
        // Inactive children are left out, so entries that a grid keeps but does not show do not
        // count. An active entry is expected to hold a label.
        for (const SceneObject* entry : game.Object(grid).Children()) {
            if (entry->IsActiveInScene()) {
                said.push_back(entry->GetInChildren<Label>()->Text());
            }
        }
        return said;
    }

    /// Waits for a speech, and taps it away.
    void Hear(const std::string& text) {
        // Waiting for the words first ties the tap to this speech; the Continue button alone has
        // the same path in all of them and could belong to the one before.
        game.WaitFor(text);
        game.Tap("SpeechMenu/Front/Continue");
    }
};

}  // namespace

TEST_F(ClubEventJourney, BeforeItsWindowTheBoardsMenuNamesTheFeastAndSaysWhenItOpens) {
    EnterWorld(ClubCook());
    JoinAClub();
    // The board stands only in the window; an order's tool-tip may still lead to its menu.
    GuildEventBoardMenu::Show();
    game.WaitFor("GuildEventBoardMenu/NoEvent/Details/When");
    WaitUntilAtRest();
    KeepShot("club-event-coming");
    EXPECT_EQ(game.TextOf("GuildEventBoardMenu/TitleBar/Title"), "Harvest Feast");
    EXPECT_EQ(game.TextOf("GuildEventBoardMenu/NoEvent/Details/When"), "Opens on Monday, June 2 at 12:00");
    // Entering the world and founding the club use up a little of the two hours from 10:00 to
    // noon, so the countdown has just dropped below 2h.
    EXPECT_THAT(game.TextOf("GuildEventBoardMenu/NoEvent/Details/Countdown"), testing::HasSubstr("1h 59m"));
}

/// The board's countdowns keep to the feast's hours, Monday 12:00 to Wednesday 09:00: the minute before either reads a
/// minute and its last second 1s, never 0s; at the start the waiting menu makes way for the feast, and at the end the
/// board closes.
TEST_F(ClubEventJourney, TheBoardsCountdownsKeepToTheFeastsHoursAndTurnOverAtThem) {
    EnterWorld(ClubCook());
    JoinAClub();
    // The countdown's label has its time on the last line, so the text is split at the line breaks
    // and the last piece is compared. It is read anew at each call.
    const auto counted = [&] {
        return Split(game.TextOf("GuildEventBoardMenu/NoEvent/Details/Countdown"), '\n').back();
    };
    game.SkipTo(DateTime{2025, 6, 2, 11, 59});
    GuildEventBoardMenu::Show();
    game.WaitFor("GuildEventBoardMenu/NoEvent/Details/When");
    // A second may pass between the skip and the reading, so both sides of the full minute are
    // right.
    EXPECT_THAT(counted(), testing::AnyOf("1m 0s", "59s"));
    game.SkipTo(DateTime{2025, 6, 2, 11, 59, 59});
    // Half a second of the window's last wait is left now. It has to read 1s, which shows that a
    // part of a second is rounded up.
    game.Wait(0.5);
    EXPECT_EQ(counted(), "1s");
    // This carries the clock to about half a second past noon, when the waiting menu has to be
    // gone.
    game.Wait(1);
    EXPECT_FALSE(game.Shows("GuildEventBoardMenu")) << "the feast comes at its hour";

    // The clock is at noon already, so the start is made without the skip of StartTheEvent, which
    // would lead on past two o'clock.
    StartTheOpenEvent();
    game.SkipTo(DateTime{2025, 6, 2, 12, 1});
    OpenTheBoard();
    // From Monday 12:01 to Wednesday 09:00 there are 44 hours and 59 minutes, which is 1 day, 20
    // hours and 59 minutes.
    EXPECT_EQ(game.TextOf("GuildEventBoardMenu/Active/Time"), "Ends in 1d 20h 59m");
    ExpectToCloseWithItsCountdown("GuildEventBoardMenu", "GuildEventBoardMenu/Active/Time", DateTime{2025, 6, 4, 9, 0});
}

/// Started on its last morning, an hour before it ends, the feast still deals express orders of two hours: their
/// clocks run out with the feast's, rather than promising an hour that the board will not be open for.
TEST_F(ClubEventJourney, OnTheFeastsLastMorningAnExpressOrdersClockEndsWithTheFeast) {
    EnterWorld(ClubCook());
    JoinAClub();
    // Wednesday 08:00 is one hour before the end. The board is dealt only at the start that
    // follows, so its orders are fresh and have their full time ahead.
    game.SkipTo(DateTime{2025, 6, 4, 8, 0});
    StartTheOpenEvent();
    OpenTheBoard();
    const auto& orders = GuildEventOrdersManager::Instance()->orderItems();
    // The list holds pointers, and the member itself serves as the test, called through each of
    // them.
    const auto express = std::ranges::find_if(orders, &GuildEventOrderItem::isExpressOrder);
    ASSERT_NE(express, orders.end()) << "the seed deals an express order";
    // The order's own appointment still runs for more than an hour. That makes the 59 minutes on
    // its card a matter of what is shown, cut to the feast's end, and not of a shorter order.
    ASSERT_GT((*express)->expireAppointment->GetTimeLeft(Clock::UtcNow()), 3600) << "one that outlasts the feast";
    EXPECT_THAT(game.TextOf("GuildEventBoardMenu/Active/Time"), testing::StartsWith("Ends in 59m"));
    // The slot is written with two digits to match the grid's names, so slot 0 is looked for as
    // Grid/00.
    EXPECT_THAT(game.TextOf(fmt::format("Grid/{:02}/Content/Clock/Label", (*express)->menuOrder)),
                testing::StartsWith("59m"));
}

// Follows the start through its effects in turn: the board appears, the loot is credited, the
// start command goes out with the new buildings, and the orders are dealt.
TEST_F(ClubEventJourney, TheWindowPutsUpTheBoardWhoseStartCreditsTheLootAndFillsTheBoard) {
    EnterWorld(ClubCook());
    JoinAClub();
    EXPECT_EQ(Find(kBoard), nullptr) << "no board before the window";
    EXPECT_FALSE(NeighbourhoodEventSuggestionDescription().IsAvailable());
    const int coins = Player().Coins();
    // Empties the record of commands, so that the first one read after the start is the start's
    // own.
    TakeMethods();
    StartTheEvent();
    EXPECT_TRUE(NeighbourhoodEventSuggestionDescription().IsAvailable()) << "the game guide points to the board";

    ASSERT_NE(Active(), nullptr);
    EXPECT_EQ(Player().Coins(), coins + 200) << "the start loot";
    const std::vector<JsonValue> commands = TakeCommands();
    ASSERT_FALSE(commands.empty());
    EXPECT_EQ(commands[0]["method"].AsString(), "StartGuildEvent");
    EXPECT_EQ(commands[0]["eventId"].AsInt(), kEventId);
    ASSERT_TRUE(commands[0]["itemUids"].IsArray());
    EXPECT_EQ(commands[0]["itemUids"].Size(), 4) << "the board, the banner, the planner and its thought slots";
    EXPECT_LT(commands[0]["itemUids"][0].AsInt(), 0) << "the game's own uids";

    OpenTheBoard();
    KeepShot("club-event-board");
    EXPECT_THAT(game.TextOf("GuildEventBoardMenu/TitleBar/Title"), testing::HasSubstr("Harvest Feast"));
    EXPECT_THAT(game.TextOf("GuildEventBoardMenu/Active/Time"), testing::HasSubstr("Ends in"));
    EXPECT_EQ(GuildEventOrdersManager::Instance()->orderItems().size(), 4u);
    // The record was emptied when the start command was read, so these four come from after that
    // point, one for each order on the board.
    EXPECT_THAT(TakeMethods(), testing::Contains("CreateGuildEventOrder").Times(4));
    EXPECT_TRUE(NeighbourhoodOrderCompletableSuggestionDescription().IsAvailable()) << "the cook has what they ask";
    // Whole-number division picks the range: 42001 / 1000 is 42 and goes, while kFun, 41001, gives
    // 41 and stays. What stays must not be enough for any order.
    Player().RemoveItems([](const Item::BaseItem& item) { return item.description->id / 1000 == 42; });
    EXPECT_FALSE(NeighbourhoodOrderCompletableSuggestionDescription().IsAvailable()) << "and now nothing";
}

TEST_F(ClubEventJourney, AWindowThatOpensWhileThePlayerIsInTownIsAnnouncedWithoutATapAndOnlyOnce) {
    EnterWorld(ClubCook());
    JoinAClub();
    // The start is played by hand here, because the speech's own words are checked on the way. No
    // seed is set, so nothing below may count on which orders are dealt.
    game.Skip(kToTheWindow);
    game.WaitUntil([] { return Find(kBoard) != nullptr; }, "the club event's board");
    game.WaitFor(
        "The Harvest Feast is on! Serve the club's orders on the board by the hut, and climb the standings "
        "together.");
    KeepShot("club-event-speech-as-it-opens");
    game.Tap("SpeechMenu/Front/Continue");
    game.WaitFor("GuildEventStartMenu/Play");
    game.Tap("GuildEventStartMenu/Play");
    WaitUntilAtRest();
    ASSERT_NE(Active(), nullptr);
    EXPECT_FALSE(game.Shows("SpeechMenu")) << "the started event is not announced again";

    // The restart loads the player anew, so the silence afterwards shows that the start was kept
    // and not merely remembered by the running game.
    RestartIntoWorld();
    WaitUntilAtRest();
    EXPECT_FALSE(game.Shows("SpeechMenu")) << "nor at the next start";
    // Its wait for the first card also proves that the event is still running after the restart.
    OpenTheBoard();
}

// Only the top and bottom edges are judged; a card that reaches past the strip's side does not
// fail this test.
TEST_F(ClubEventJourney, TheBoardsCardsStandWholeInItsStripAtEverySize) {
    EnterWorld(ClubCook());
    JoinAClub();
    StartTheEvent();
    OpenTheBoard();
    for (const auto& [width, height] : kWindowSizes) {
        Screen::SetSize(width, height);
        // Gives the menu time to lay itself out for the new size before its rectangles are read.
        game.Wait(1);
        KeepShot(fmt::format("club-event-board-{}x{}", width, height));
        // The strip clips what it holds to the inside of its padding.
        const SceneObject& strip = game.Object("GuildEventBoardMenu/Active/Orders/List");
        // The padded rectangle is in the strip's own space, so it is carried into world space,
        // where the cards' rectangles are measured.
        const Rect view = TransformRect(strip.WorldMatrix(), strip.Get<Widget>()->PaddedRect());
        for (const char* card : {"00", "01", "02"}) {
            const std::string path = std::string("GuildEventBoardMenu/Active/Orders/List/View/Grid/") + card;
            const Rect shown = game.Object(path + "/Content").Get<Widget>()->WorldRect();
            // Half a unit is allowed for rounding: a card 0.4 below the edge passes, one 0.6 below
            // it fails.
            EXPECT_GE(shown.y, view.y - 0.5F) << card << " at " << width << "x" << height;
            EXPECT_LE(shown.Max().y, view.Max().y + 0.5F) << card << " at " << width << "x" << height;
        }
    }
    // The size is set for the whole screen and not for this menu alone, so it is put back once the
    // loop is done.
    Screen::SetSize(1280, 720);
}

/// The box of a serve comes once the served card has flown off and the board has gone: the screen is still only once
/// it has come in whole, so that a picture taken then shows the box and not a speck of it.
TEST_F(ClubEventJourney, TheScreenIsStillOnlyOnceTheBoxOfAServeHasComeIn) {
    EnterWorld(ClubCook());
    JoinAClub();
    StartTheEvent();
    OpenTheBoard();
    game.Tap("Grid/00/Content/Serve");
    // Nothing waits for the box by name before this. Such a wait would hide the mistake looked for
    // here, a screen called still in the gap between the board's going and the box's coming.
    WaitUntilStill(game);
    ASSERT_TRUE(game.Shows("GuildEventMysteryBoxMenu"));
    EXPECT_FALSE(game.Object("GuildEventMysteryBoxMenu").Get<MenuBase>()->IsFadingIn());
    // A box still growing would stand below full size: a scale of 0.98 already fails.
    EXPECT_NEAR(game.Object("GuildEventMysteryBoxMenu").LocalScale().x, 1, 0.01);
}

// Follows one order from its serve to the claimed sub-level, then another from its discard to its
// replacement, and at last reads it all back after a restart.
TEST_F(ClubEventJourney, AServedOrderScoresOpensItsBoxAndADiscardedOneComesBackAfterItsWait) {
    EnterWorld(ClubCook());
    JoinAClub();
    StartTheEvent();
    OpenTheBoard();
    TakeMethods();

    // The seed's first order is the express one, worth more than the first sub-level.
    GuildEventOrderItem* first = OrderAt(0);
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(first->isExpressOrder());
    // The points and the uid are read before the tap, because a served order leaves the board and
    // its object should not be asked afterwards.
    const int points = first->CalculateRewardEventPoints() + first->GetMasteryBonusPoints();
    EXPECT_EQ(game.TextOf("Grid/00/Content/Points/Label"),
              GuildEventOrderEntry::PointsText(first->CalculateRewardEventPoints(), first->GetMasteryBonusPoints()));
    const int uid = first->Uid();
    game.Tap("Grid/00/Content/Serve");
    // The box waits for the card to fly off and the board to go, hence the longer limit.
    game.WaitFor("GuildEventMysteryBoxMenu", 20);
    EXPECT_EQ(Active()->Points(), points);
    EXPECT_EQ(Player().guildEventData->orders, 1);
    EXPECT_EQ(GuildManager::Instance()->PlayerGuild()->points, points) << "the club's points grow with the player's";
    WaitUntilAtRest();
    // The first tap opens the box; only then is there a Collect to press.
    game.Tap("GuildEventMysteryBoxMenu");
    KeepShot("club-event-box");
    game.Tap("GuildEventMysteryBoxMenu/Collect");
    game.WaitUntilGone("GuildEventMysteryBoxMenu", 10);
    // The description names the sub-level being worked on, so 2 means that the first is behind the
    // player.
    EXPECT_EQ(Active()->SubLevelDescription()->id, 2) << "the first sub-level is claimed";
    EXPECT_EQ(Active()->Points(), points) << "a sub-level spends no points";
    // Commands may still be held in the journal, so it is flushed before they are read.
    FlushJournal();
    // The two commands may come in either order among others, so they are looked for by name. The
    // flags also catch the case in which the serve was not sent at all and the checks inside the
    // loop did not run.
    bool served = false;
    bool claimed = false;
    for (const JsonValue& command : TakeCommands()) {
        claimed = claimed || command["method"].AsString() == "ClaimGuildEventSubLevelReward";
        if (command["method"].AsString() == "CompleteGuildEventOrder") {
            served = true;
            EXPECT_EQ(command["uid"].AsInt(), uid);
            EXPECT_EQ(command["guildId"].AsString(), GuildManager::Instance()->PlayerGuild()->guildId);
            EXPECT_TRUE(command.Has("qualifyWeeklyChallengeQuestRewards"));
        }
    }
    EXPECT_TRUE(served);
    EXPECT_TRUE(claimed);
    EXPECT_EQ(GuildEventOrdersManager::Instance()->orderItems().size(), 4u) << "a new order takes its place";

    OpenTheBoard();
    game.Tap("Grid/01/Content/Discard");
    game.Tap("ConfirmMenu/Yes");
    // While a discarded slot waits for its new order, its card offers Skip where Serve was.
    game.WaitFor("Grid/01/Content/Skip", 10);
    WaitUntilAtRest();
    EXPECT_TRUE(game.Shows("Grid/01/Content/Skip"));
    KeepShot("club-event-discarded");
    game.PressKey(Key::Escape);
    WaitUntilAtRest();
    // A second more than ten minutes, by which time the new order must have come. The board is
    // closed during the skip and opened again afterwards.
    game.Skip(601);
    OpenTheBoard();
    EXPECT_TRUE(game.Shows("Grid/01/Content/Serve")) << "a new order after the wait";
    FlushJournal();
    // The earlier commands were taken above, so the serve recorded there cannot stand in for
    // these. Other commands may come between them.
    EXPECT_THAT(TakeMethods(),
                testing::IsSupersetOf({"DiscardGuildEventOrder", "RemoveGuildEventOrder", "CreateGuildEventOrder"}));

    // Items found before this belong to the old run; everything below asks for them again.
    RestartIntoWorld();
    ASSERT_NE(Active(), nullptr);
    EXPECT_EQ(Active()->Points(), points) << "the points outlive a restart";
    EXPECT_EQ(Active()->SubLevelDescription()->id, 2);
    EXPECT_NE(Find(kBoard), nullptr) << "and so do the buildings";
}

/// A serve that passes two sub-levels at once brings both their boxes, one after the other, so that the points bar
/// moves on to the next milestone rather than standing past its end until another serve.
TEST_F(ClubEventJourney, AServePastTwoMilestonesOpensBothBoxesAndTheBarMovesOn) {
    EnterWorld(ClubCook());
    JoinAClub();
    StartTheEvent();
    OpenTheBoard();
    game.Tap("Grid/00/Content/Serve");
    game.WaitFor("GuildEventMysteryBoxMenu", 20);
    const GuildEventLevelDescription* level = Active()->LevelDescription();
    ASSERT_NE(level, nullptr);
    const GuildEventSubLevelDescription* second = level->GetSubLevelDescription(2);
    ASSERT_NE(second, nullptr);
    // Sets the points while the first box is already up, to at least one past the second
    // milestone. If that lay at 100 and the player had 60, he would now have 101, and both
    // milestones would be due.
    Active()->SetPoints(std::max(Active()->Points(), second->points) + 1);
    for (int box = 1; box <= 2; ++box) {
        game.WaitFor("GuildEventMysteryBoxMenu", 20);
        WaitUntilAtRest();
        game.Tap("GuildEventMysteryBoxMenu");
        game.Tap("GuildEventMysteryBoxMenu/Collect");
        game.Wait(3);
        // There is no pending sub-level once the level's last is claimed, so the number claimed is
        // then the count of them all. Otherwise it is one less than the pending id: after the
        // second box a pending 3 gives 2.
        const GuildEventSubLevelDescription* pending = Active()->SubLevelDescription();
        EXPECT_EQ(pending ? pending->id - 1 : static_cast<int>(level->subLevels.size()), box)
            << "claimed by box " << box;
    }
    EXPECT_FALSE(Active()->CanClaimSubLevelReward() || Active()->CanLevelUp());
    // Compares the bar's filled part with its whole length. With milestones at 100 and 300 and 150
    // points, it is 50 of 200; a stuck bar would have the first number reach the second.
    EXPECT_LT(Active()->Points() - Active()->GetPrevMilestonePoints(),
              Active()->GetNextMilestonePoints() - Active()->GetPrevMilestonePoints())
        << "the bar below its end";
}

/// The tag beside the bar counts the milestones passed: none is no tag at all, rather than a bare 0.
TEST_F(ClubEventJourney, TheBarsTagCountsTheMilestonesPassedAndStaysAwayUntilTheFirst) {
    EnterWorld(ClubCook());
    JoinAClub();
    StartTheEvent();
    OpenTheBoard();
    constexpr const char* kTag = "GuildEventBoardMenu/Active/Orders/Progress/Level";
    EXPECT_TRUE(game.Shows("GuildEventBoardMenu/Active/Orders/Progress/Bar"));
    EXPECT_FALSE(game.Shows(kTag)) << "no milestone passed yet";
    GuildEventItem* event = Active();
    LootRewards rewards;
    // The points of a whole level are given at once and claimed straight on the item, so no serve
    // and no box stand between the board and its tag.
    event->SetPoints(event->LevelDescription()->points);
    // Each call claims one sub-level and the loop ends when none is left to claim. The level
    // itself is taken after that.
    while (event->TryClaimSubLevelReward(rewards, GuildManager::Instance()->PlayerGuild(),
                                         GuildEventManager::Instance()->leaderboardGroupCache())) {
    }
    ASSERT_TRUE(event->TryLevelUp(rewards, GuildManager::Instance()->PlayerGuild(),
                                  GuildEventManager::Instance()->leaderboardGroupCache()));
    // The board is open all the while and needs a moment to show the new count.
    game.Wait(1);
    EXPECT_TRUE(game.Shows(kTag));
    EXPECT_EQ(game.TextOf(kTag), "1");
    KeepShot("club-event-bar-milestone-1");
}

TEST_F(ClubEventJourney, AMilestoneTellsWhatItOpensAndOneThatOpensNothingShowsNoMenu) {
    EnterWorld(ClubCook());
    JoinAClub();
    StartTheEvent();
    // Fetches a level's description only. The player does not reach these levels; the menu is
    // built from the description alone.
    const auto milestone = [](int level) { return Active()->guildEventDescription()->GetLevelDescription(level); };
    // The second level opens the planner's third slot and the feast's stack's second step; the fourth, its last step.
    const std::pair<int, std::vector<std::string>> opened[] = {{2, {"Extra thought slot", "Recipe upgrade"}},
                                                               {4, {"Recipe upgrade"}}};
    for (const auto& [level, entries] : opened) {
        // TryCreate tells whether it put up a menu, so a level without entries shows as false and
        // not as an empty tray.
        ASSERT_TRUE(GuildEventLevelUpMenu::TryCreate(milestone(level))) << level;
        WaitUntilAtRest();
        EXPECT_EQ(EntriesIn("GuildEventLevelUpMenu/Tray/Grid"), entries) << level;
        KeepShot(fmt::format("club-event-milestone-{}", level));
        game.Tap("GuildEventLevelUpMenu/Ok");
        WaitUntilAtRest();
    }
    EXPECT_FALSE(GuildEventLevelUpMenu::TryCreate(milestone(1))) << "the first level opens nothing";
    // Gives a menu that should not be there the time to appear, so that its absence means
    // something.
    WaitUntilAtRest();
    EXPECT_FALSE(game.Shows("GuildEventLevelUpMenu"));
}

/// One order short of the badge, the board says so in the singular; the order that earns it tells the player's club
/// so in its chat, by his name.
TEST_F(ClubEventJourney, TheLastOrderToTheBadgeIsOneAndTheBadgeIsAnnouncedByThePlayersName) {
    EnterWorld(ClubCook());
    JoinAClub();
    StartTheEvent();
    // The threshold is read from the league's description, so the test holds when the data changes
    // it. With a threshold of 5, three orders served would leave 2 to go and four would leave 1.
    const int threshold = GuildManager::Instance()->PlayerGuild()->leagueDescription()->prizeOrderThreshold;
    Player().guildEventData->orders = threshold - 2;
    OpenTheBoard();
    EXPECT_TRUE(game.Shows("Serve 2 more orders to earn the feast's prize."));
    // The orders are written straight to the player's data, so the board is closed first and
    // opened again to show the new number.
    game.PressKey(Key::Escape);
    WaitUntilAtRest();
    Player().guildEventData->orders = threshold - 1;
    OpenTheBoard();
    EXPECT_TRUE(game.Shows("Serve 1 more order to earn the feast's prize."));
    game.Tap("Grid/00/Content/Serve");
    const std::string channel = GuildManager::Instance()->PlayerGuild()->channel;
    const std::string name = FriendNodeExtensions::GetFullName(*Player().GetFriendNode());
    game.WaitUntil(
        [&] {
            // A chat message carries a text id and its parameters, not the finished sentence. Both
            // the id and the name must match, and the parameters are looked at only if the message
            // has any.
            return std::ranges::any_of(ChatManager::Instance()->GetMessages(channel), [&](const ChatMessage& message) {
                const std::optional<ChatTextMap> params = message.TextParams();
                return message.Text() == "GuildAnnouncementEventBadgeUnlocked" && params && params->Contains("name") &&
                       params->At("name") == name;
            });
        },
        "the badge's announcement by his name", 20);
}

/// A player who closes the board as soon as he has served, while the served card is still going, gets the box of the
/// milestone he reached all the same, once the board has gone, and the bar does not run on past its end.
TEST_F(ClubEventJourney, ClosingTheBoardAtOnceAfterAServeStillBringsItsBox) {
    EnterWorld(ClubCook());
    JoinAClub();
    StartTheEvent();
    OpenTheBoard();
    game.Tap("Grid/00/Content/Serve");
    // This holds right after the tap: the points are credited at once, and only the box waits for
    // the card and the board.
    ASSERT_TRUE(Active()->CanClaimSubLevelReward()) << "the express order passes the first milestone";
    game.PressKey(Key::Escape);
    game.WaitUntilGone("GuildEventBoardMenu", 10);
    game.WaitFor("GuildEventMysteryBoxMenu", 20);
    WaitUntilAtRest();
    game.Tap("GuildEventMysteryBoxMenu");
    game.Tap("GuildEventMysteryBoxMenu/Collect");
    game.WaitUntilGone("GuildEventMysteryBoxMenu", 10);
    EXPECT_EQ(Active()->SubLevelDescription()->id, 2) << "the first sub-level is claimed";
    // A second box would come after the first has gone, so the screen is left to settle before its
    // absence is checked.
    WaitUntilAtRest();
    EXPECT_FALSE(game.Shows("GuildEventMysteryBoxMenu")) << "one box for one milestone";
}

TEST_F(ClubEventJourney, TheEndOfTheWindowTakesTheBuildingsAwayAndTheEndMenuStopsTheEvent) {
    EnterWorld(ClubCook());
    JoinAClub();
    StartTheEvent();
    TakeMethods();
    // The start was about a minute into the window, so its full 45 hours lead about a minute past
    // its end.
    game.Skip(kWindowSeconds);
    game.WaitFor("SpeechMenu/Front/Continue");
    // Checked before the speech is tapped away: the buildings go with the clock and do not wait
    // for the player's answer.
    EXPECT_EQ(Find(kBoard), nullptr) << "the board goes with the window";
    game.Tap("SpeechMenu/Front/Continue");
    game.WaitFor("GuildEventEndMenu/Collect");
    KeepShot("club-event-end");
    game.Tap("GuildEventEndMenu/Collect");
    WaitUntilAtRest();
    EXPECT_EQ(GuildEventManager::Instance()->activeGuildEventItem(), nullptr);
    // Until the standings are settled, the prize is an item that the player holds; 140405 is its
    // id in these tests.
    EXPECT_NE(Player().FindItem(140405), nullptr) << "the prize waits for the standings";
    EXPECT_THAT(TakeMethods(), testing::Contains("EndGuildEvent"));
}

// JoinAClub is left out on purpose. The event can be played all the same, but its prize depends on
// a club's group.
TEST_F(ClubEventJourney, APlayerInNoClubLosesThePrizeOfAnEventHePlayedAtTheFirstAsk) {
    EnterWorld(ClubCook());
    StartTheEvent();
    game.Skip(kWindowSeconds);
    CollectAtTheEnd();
    ASSERT_NE(Player().FindItem(140405), nullptr);
    // The journal is flushed before the record is emptied, so that a command still held back does
    // not turn up later as if the skip had caused it.
    FlushJournal();
    TakeMethods();
    game.Skip(900);
    game.Wait(2);
    FlushJournal();
    // Exactly one request: the first answer settles the matter, and the game does not go on
    // asking.
    EXPECT_EQ(game.Wire("GetGuildGroupSnapshot").size(), 1u);
    EXPECT_EQ(Player().FindItem(140405), nullptr) << "without a club there is no group, and no prize";
    EXPECT_THAT(TakeMethods(), testing::Contains("RemoveGuildEventRewards"));

    // Forgets the request of the first run, so that the empty list below speaks for the time after
    // the restart alone.
    game.ClearWire();
    RestartIntoWorld();
    game.Skip(900);
    game.Wait(2);
    EXPECT_TRUE(game.Wire("GetGuildGroupSnapshot").empty()) << "nothing is left to ask about";
}

/// While another speech waits to be tapped, nothing of the game is saved until it ends; the dropped prize stays dropped
/// all the same, and is not asked about again at the next start.
TEST_F(ClubEventJourney, APrizeDroppedWhileAnotherSpeechWaitsStaysDroppedAtTheNextStart) {
    constexpr int kFairSpeech = 309103;
    // The speech has to be in the game data before the world is entered, where its script group is
    // later started by id.
    ChangeGameData(R"(<scripts id="309103" persist="true"><scripts>
          <speech text="SpeechesDone" portrait="neighbour" blocking="true"/></scripts></scripts>)");
    EnterWorld(ClubCook());
    StartTheEvent();
    game.Skip(kWindowSeconds);
    CollectAtTheEnd();
    ASSERT_NE(Player().FindItem(140405), nullptr);
    // Everything up to here is sent before the speech begins to hold things back, which leaves the
    // dropped prize as the only open matter.
    FlushJournal();
    ASSERT_TRUE(ScriptManager::Instance()->TryStartScriptGroup(kFairSpeech));
    game.WaitFor("SpeechMenu/Front/Continue");
    game.ClearWire();
    game.Skip(900);
    game.Wait(2);
    ASSERT_EQ(game.Wire("GetGuildGroupSnapshot").size(), 1u);
    ASSERT_EQ(Player().FindItem(140405), nullptr) << "without a club there is no group, and no prize";
    // Without this the test would prove little: had the speech ended, the drop could have been
    // saved in the ordinary way.
    ASSERT_TRUE(game.Shows("SpeechMenu/Front/Continue")) << "the speech still waits";

    game.ClearWire();
    // The restart comes with the speech still untapped, so the drop has to have been kept in spite
    // of it.
    RestartIntoWorld();
    game.Skip(900);
    game.Wait(2);
    EXPECT_TRUE(game.Wire("GetGuildGroupSnapshot").empty()) << "the prize was dropped already";
    EXPECT_EQ(Player().FindItem(140405), nullptr);
}

// Goes the whole way of a prize: enough points to take part, the wait for frozen standings, the
// gift box, its two prizes, the results and the league's menu, and no second payment after a
// restart.
TEST_F(ClubEventJourney, AfterTheEndTheFrozenStandingsPayTheClubsPrizeOnceAndShowTheGroup) {
    EnterWorld(ClubCook());
    JoinAClub();
    StartTheEvent();
    OpenTheBoard();
    // The player has served enough for the prize and the group; one more order takes it to the server.
    Player().guildEventData->orders = 5;
    Player().guildEventData->points = 400;
    GuildEventOrderItem* normal = OrderAt(1);
    ASSERT_FALSE(normal->isExpressOrder());
    game.Tap("Grid/01/Content/Serve");
    WaitUntilAtRest();
    FlushJournal();
    game.PressKey(Key::Escape);
    WaitUntilAtRest();

    // The neighbours serve the club event's orders in their towns as the server's other players keep it busy.
    game.Skip(kWindowSeconds - kLastMinutes);
    Townsfolk(GetBackend().server).SetEveryTownGoing();
    game.Skip(kLastMinutes);
    CollectAtTheEnd();
    FlushJournal();
    TakeMethods();
    // Six minutes after the end it is too early for the standings; the five more below make
    // eleven, by which time they must be there.
    game.Skip(360);
    game.Wait(1);
    EXPECT_FALSE(game.Shows("GuildEventPrizeMenu")) << "the standings are not frozen yet";
    game.Skip(300);
    game.WaitFor("GuildEventPrizeMenu/GiftBox/Box", 20);
    const auto snapshots = game.Wire("GetGuildGroupSnapshot");
    EXPECT_GE(snapshots.size(), 2u) << "not ready, then the standings";
    game.Wait(1);
    EXPECT_EQ(game.TextOf("GuildEventPrizeMenu/TitleBar/Title"), "Harvest Feast results") << "over the closed box";
    EXPECT_TRUE(game.Shows("GuildEventPrizeMenu/GiftBox/Hint")) << "the closed box asks for its tap";
    ExpectWholeAtEverySize("the closed box",
                           [&](const std::string& size) { KeepShot(fmt::format("club-event-prize-box-{}", size)); });
    // Read before the box is opened, so that both prizes fall into the difference checked at the
    // end.
    const int cash = Player().Cash();
    game.Tap("GuildEventPrizeMenu/GiftBox/Box");
    game.Wait(0.2);
    // Halfway through its burst, with nothing over it: the hint has gone with the tap it asked for.
    ASSERT_TRUE(game.Shows("GuildEventPrizeMenu/GiftBox/Box")) << "still opening";
    EXPECT_FALSE(game.Shows("GuildEventPrizeMenu/GiftBox/Hint")) << "the box is opening";
    // The size is kept before the loop changes it, and put back afterwards so that the menus to
    // come are seen as before.
    const Vec2 window = Screen::Size();
    for (const auto& [width, height] : kWindowSizes) {
        Screen::SetSize(width, height);
        // Draws a frame at the new size without moving the clock, so every picture shows the same
        // moment of the burst. With ordinary frames the box would open further from one size to
        // the next.
        game.StepWithoutTime();
        KeepShot(fmt::format("club-event-prize-opening-{}x{}", width, height));
    }
    Screen::SetSize(static_cast<int>(window.x), static_cast<int>(window.y));
    game.StepWithoutTime();
    game.WaitFor("GuildEventPrizeMenu/Rewards/Ok", 10);
    WaitUntilAtRest();
    // The neighbours' club, which cooked all through the window, comes first.
    EXPECT_EQ(game.TextOf("GuildEventPrizeMenu/Rewards/Rank/Label"), "2");
    EXPECT_TRUE(game.Shows("GuildEventPrizeMenu/Rewards/Trophies/Silver"));
    // Two prizes, each under its reason: the feast's for second place, and the league's for it.
    EXPECT_EQ(game.TextOf("GuildEventPrizeMenu/Rewards/Tray/Event/Reason"), "Prize for place 2");
    EXPECT_THAT(EntriesIn("GuildEventPrizeMenu/Rewards/Tray/Event/Grid"), testing::ElementsAre("6", "500"));
    EXPECT_EQ(game.TextOf("GuildEventPrizeMenu/Rewards/Tray/League/Reason"), "Bronze League prize");
    EXPECT_THAT(EntriesIn("GuildEventPrizeMenu/Rewards/Tray/League/Grid"), testing::ElementsAre("6"));
    ExpectWholeAtEverySize("the prize's two parts",
                           [&](const std::string& size) { KeepShot(fmt::format("club-event-prize-{}", size)); });
    game.Tap("GuildEventPrizeMenu/Rewards/Ok");
    game.WaitFor("GuildEventResultLeaderboardMenu/Ok", 10);
    WaitUntilAtRest();
    KeepShot("club-event-results");
    game.Tap("GuildEventResultLeaderboardMenu/Ok");
    game.WaitFor("LeagueResultMenu/Update", 10);
    EXPECT_EQ(game.TextOf("LeagueResultMenu/Points"), "+1") << "the second place's league experience";
    game.Tap("LeagueResultMenu/Update");
    WaitUntilAtRest();
    KeepShot("league-result");
    game.Tap("LeagueResultMenu/Ok");
    WaitUntilAtRest();
    // The 12 are two sixes, one from each tray. The 500 beside the event's six is not cash, or the
    // sum would not hold.
    EXPECT_EQ(Player().Cash(), cash + 12) << "the event's prize and the league's, for second place";
    EXPECT_EQ(Player().FindItem(140405), nullptr);
    FlushJournal();
    EXPECT_THAT(TakeMethods(), testing::Contains("ClaimGuildEventRewards"));

    RestartIntoWorld();
    // Longer than the eleven minutes it took for the prize to come the first time, so one that was
    // still owed would have shown by now.
    game.Skip(900);
    game.Wait(2);
    EXPECT_FALSE(game.Shows("GuildEventPrizeMenu")) << "a prize is paid once";
}

// Looks at the standings twice, first below the points needed to join a group and then above them,
// and follows the requests that each look causes.
TEST_F(ClubEventJourney, TheStandingsShowWhatTheClubStillNeedsThenItsGroupAndItsMembers) {
    EnterWorld(ClubCook());
    JoinAClub();
    StartTheEvent();
    OpenTheBoard();
    // The board's rank waits for the standings, and says what they still want.
    EXPECT_EQ(game.TextOf("GuildEventBoardMenu/Active/Orders/Leaderboard/Label"), "Rank: ?");
    // Nothing has been served yet, so the whole 300 is still to be earned.
    EXPECT_EQ(game.TextOf("GuildEventBoardMenu/Active/Orders/RankReason"), "300 more points to join");
    game.Tap("GuildEventBoardMenu/Active/Orders/Leaderboard");
    game.WaitFor("EventGroup/Active/Clubs/Unavailable/Label");
    WaitUntilAtRest();
    EXPECT_THAT(game.TextOf("EventGroup/Active/Clubs/Unavailable/Label"), testing::HasSubstr("300"));
    EXPECT_EQ(game.TextOf("Clubs/List/View/Grid/EventClubRow/Rank"), "...");
    EXPECT_THAT(game.Wire("GetGuildGroup"), testing::IsEmpty()) << "no group is asked for below the threshold";
    game.PressKey(Key::Escape);
    WaitUntilAtRest();

    // The club has the points now, and one more order takes them to the server.
    Player().guildEventData->points = 400;
    // A serve raises the player's points and the club's together, so writing them by hand has to
    // set both to keep them in step.
    GuildManager::Instance()->PlayerGuild()->points = 400;
    game.Tap("Grid/03/Content/Serve");
    WaitUntilAtRest();
    FlushJournal();
    game.Tap("GuildEventBoardMenu/Active/Orders/Leaderboard");
    game.WaitFor("Clubs/List/View/Grid/EventClubRow/Rank");
    WaitUntilAtRest();
    EXPECT_EQ(game.TextOf("Clubs/List/View/Grid/EventClubRow/Rank"), "1");
    // No other club of its league plays, and the band over its row says so rather than standing empty.
    ASSERT_TRUE(game.Shows("EventGroup/Active/Clubs/Unavailable/Label"));
    EXPECT_THAT(game.TextOf("EventGroup/Active/Clubs/Unavailable/Label"), testing::HasSubstr("No other club"));
    // Its prize band, its prize, its league experience and its points stand side by side, none on another.
    std::vector<std::pair<std::string, Rect>> shown;
    // Which band is up depends on the rank, so every one is tried and only those shown are kept
    // for the comparison.
    for (const char* part :
         {"Bands/Gold", "Bands/Silver", "Bands/Bronze", "Bands/Plain", "Prize", "Exp", "Points/Icon"}) {
        const std::string path = std::string("Clubs/List/View/Grid/EventClubRow/") + part;
        if (game.Shows(path)) {
            shown.emplace_back(part, game.Object(path).Get<Widget>()->WorldRect());
        }
    }
    // Makes sure there is something to compare: with fewer than two parts, the loops below would
    // pass without a single check.
    EXPECT_GE(shown.size(), 3u);
    for (std::size_t one = 0; one < shown.size(); ++one) {
        // Starting after the first part's index compares each pair once and no part with itself;
        // three parts make three pairs.
        for (std::size_t other = one + 1; other < shown.size(); ++other) {
            EXPECT_FALSE(shown[one].second.Overlaps(shown[other].second))
                << shown[one].first << " on " << shown[other].first;
        }
    }
    KeepShot("club-event-leaderboard");
    game.Tap("EventGroup/Active/MembersTab");
    game.WaitFor("Members/List/View/Grid/EventPlayerMemberRow/Rank");
    EXPECT_EQ(game.TextOf("Members/List/View/Grid/EventPlayerMemberRow/Rank"), "1");
    WaitUntilAtRest();
    // The rank's digits are dark. Were the highlight drawn over them, no pixel in the box would be
    // dark enough.
    EXPECT_GT(DarkPixelsAround("Members/List/View/Grid/EventPlayerMemberRow/Rank"), 0)
        << "the own row's highlight lies under its rank, not over it";
    ASSERT_TRUE(game.Shows("Members/Alone")) << "the club's one member is told why he stands alone";
    // Heights grow upwards here, so the note lies under the row when its upper edge is not above
    // the row's lower one.
    EXPECT_LE(game.Object("Members/Alone").Get<Widget>()->WorldRect().Max().y,
              game.Object("Members/List/View/Grid/EventPlayerMemberRow").Get<Widget>()->WorldRect().Min().y)
        << "under his row";
    game.PressKey(Key::Escape);
    WaitUntilAtRest();
    game.PressKey(Key::Escape);
    WaitUntilAtRest();
    // The second Escape may have closed the board as well, so it is opened only if it is gone.
    if (!game.Shows("GuildEventBoardMenu")) {
        OpenTheBoard();
    }
    EXPECT_EQ(game.TextOf("GuildEventBoardMenu/Active/Orders/Leaderboard/Label"), "Rank: 1");
    EXPECT_FALSE(game.Shows("GuildEventBoardMenu/Active/Orders/RankReason"));
    game.Tap("Grid/03/Content/Serve");
    WaitUntilAtRest();
    // With points written in by hand the serve may pass a sub-level. Its box would cover the way
    // to the standings and is cleared first.
    if (game.Shows("GuildEventMysteryBoxMenu")) {
        game.Tap("GuildEventMysteryBoxMenu");
        game.Tap("GuildEventMysteryBoxMenu/Collect");
        game.WaitUntilGone("GuildEventMysteryBoxMenu", 10);
        WaitUntilAtRest();
    }
    if (!game.Shows("GuildEventBoardMenu")) {
        OpenTheBoard();
    }
    game.Tap("GuildEventBoardMenu/Active/Orders/Leaderboard");
    game.WaitFor("Clubs/List/View/Grid/EventClubRow/Rank");
    // The wire has not been cleared in this test, so this counts both looks at the standings: the
    // second was served from the answer to the first.
    EXPECT_THAT(game.Wire("GetGuildGroup"), testing::SizeIs(1)) << "one request a poll period";
    // The row takes the club's points from the game's own state, which is how a serve shows before
    // the group is asked for again.
    EXPECT_EQ(game.TextOf("Clubs/List/View/Grid/EventClubRow/Points/Label"),
              std::to_string(GuildManager::Instance()->PlayerGuild()->points))
        << "the order served since counts in the club's row";
}

// Follows one thought from the tap that plants it to the badge that counts it as ready, with the
// planner's look changing on the way.
TEST_F(ClubEventJourney, ThePlannerGrowsTheClubsThoughtsAndItsBadgeCountsTheReadyOnes) {
    EnterWorld(ClubCook());
    JoinAClub();
    StartTheEvent();
    Building* planner = Find(kPlanner);
    ASSERT_NE(planner, nullptr) << "the event puts up its planner";
    auto* planning = planner->Object()->Get<GuildEventPlanningBuilding>();
    ASSERT_NE(planning, nullptr);
    ThoughtSlotsItem* slots = planning->ThoughtSlots();
    ASSERT_NE(slots, nullptr);
    EXPECT_EQ(slots, Active()->GetThoughtSlotsItem()) << "the running event's own slots";
    EXPECT_EQ(slots->AvailableSlots(), 2);
    EXPECT_FALSE(game.Shows("PlanningBuildingIndicator/Content")) << "nothing is ready yet";

    TapBuilding(kPlanner);
    game.WaitFor("EventThoughtsMenu/Window/Thoughts/View/Grid/00");
    WaitUntilAtRest();
    KeepShot("club-event-planner");
    // Counted before the tap, because planting takes one of them.
    const int fun = Player().GetItemCount(kFun);
    TakeMethods();
    game.Tap("EventThoughtsMenu/Window/Thoughts/View/Grid/00");
    WaitUntilAtRest();
    ASSERT_TRUE(slots->IsAnyThoughtGrowing(NowUtc())) << "the tap plants the first thought";
    EXPECT_EQ(Player().GetItemCount(kFun), fun - 1);
    EXPECT_THAT(TakeMethods(), testing::Contains("StartThought"));
    EXPECT_EQ(planner->Content()->Name(), "Buildings/Guilds/PlannerBusy") << "the planner is busy while it grows";
    game.Tap("EventThoughtsMenu/Window/Close");
    WaitUntilAtRest();

    // Half a minute is enough for this thought to ripen; the second of ordinary time after it lets
    // the building and its badge take notice.
    game.Skip(30);
    game.Wait(1);
    EXPECT_EQ(planner->Content()->Name(), "Buildings/Guilds/Planner")
        << "back to its own look once the thought is ready";
    ASSERT_TRUE(game.Shows("PlanningBuildingIndicator/Content"));
    EXPECT_EQ(game.TextOf("PlanningBuildingIndicator/Content/Count"), "1");
    // The camera is moved for the picture only. The checks above do not depend on it.
    const Vec3 place = planner->Object()->Position();
    GameGround::Instance()->GetMoveCamera()->CenterZoomRotate(place.x, place.z, 45, {}, {}, 0);
    game.Wait(0.5);
    KeepShot("club-event-planner-ready");
}

TEST_F(ClubEventJourney, APlannerWithoutThoughtSlotsKeepsItsLookAndShowsNoBadge) {
    // The event's slots are gone from the game data: the reference names no item any more.
    ChangeGameData(R"(<loot id="74101"><entry><coin min="1"/></entry></loot>)");
    EnterWorld(ClubCook());
    JoinAClub();
    StartTheEvent();
    Building* planner = Find(kPlanner);
    ASSERT_NE(planner, nullptr);
    EXPECT_EQ(planner->Object()->Get<GuildEventPlanningBuilding>()->ThoughtSlots(), nullptr);
    EXPECT_EQ(planner->Content()->Name(), "Buildings/Guilds/Planner");
    EXPECT_FALSE(game.Shows("PlanningBuildingIndicator/Content"));
    TapBuilding(kPlanner);
    // A menu opened by the tap would have come by the time the screen is at rest.
    WaitUntilAtRest();
    EXPECT_FALSE(game.Shows("EventThoughtsMenu")) << "there is nothing to open";
}

// Shows the mastery menu in two states, locked before the first milestone and open after it, and
// pays for one upgrade in between.
TEST_F(ClubEventJourney, TheEventsDishIsCookedAtTheGriddleAndItsMasteryOpensWithTheEventsLevels) {
    EnterWorld(ClubCook());
    JoinAClub();
    StartTheEvent();
    Building* griddle = Find(kGriddle);
    ASSERT_NE(griddle, nullptr);
    const auto badges = game.Object("Interface").GetAllInChildren<FoodBuildingGuildEventBadge>();
    EXPECT_FALSE(badges.empty()) << "the kitchens that cook for the feast say so";
    TapBuilding(kGriddle);
    game.WaitFor("FoodBuildingMenu/Close");
    game.WaitFor("HarvestStack/Mastery");
    game.Tap("HarvestStack/Mastery");
    game.WaitFor("GuildEventProductMasteryUpgradeMenu/Locked");
    WaitUntilAtRest();
    KeepShot("club-event-mastery");
    // Level 2 and milestone 1 are the same point: the first level ends at the first milestone, and
    // passing it puts the player on the second.
    EXPECT_FALSE(game.Shows("GuildEventProductMasteryUpgradeMenu/Upgrade")) << "the next step waits for level 2";
    EXPECT_EQ(game.TextOf("GuildEventProductMasteryUpgradeMenu/NextLevel"), "Next: Harvest Stack cooks 25% sooner");
    EXPECT_EQ(game.TextOf("GuildEventProductMasteryUpgradeMenu/Locked/Label"), "Reach milestone 1 of the feast");
    game.Tap("GuildEventProductMasteryUpgradeMenu/Close");
    WaitUntilAtRest();

    LootRewards rewards;
    Active()->SetPoints(300);
    // Claims are made without a club or a leaderboard cache, which the calls accept as null, until
    // none is left; then the level is taken.
    while (Active()->TryClaimSubLevelReward(rewards, nullptr, nullptr)) {
    }
    ASSERT_TRUE(Active()->TryLevelUp(rewards, nullptr, nullptr));
    game.Tap("HarvestStack/Mastery");
    game.WaitFor("GuildEventProductMasteryUpgradeMenu/Upgrade");
    // Read only now, after the level's rewards, so that the difference is the price of the
    // upgrade, 150.
    const int coins = Player().Coins();
    game.Tap("GuildEventProductMasteryUpgradeMenu/Upgrade");
    WaitUntilAtRest();
    // The index counts from zero, so 1 is the second step.
    EXPECT_EQ(Player().GetProductItem(kHarvestStackProduct)->LevelIndex(), 1);
    EXPECT_EQ(Player().Coins(), coins - 150);
    EXPECT_EQ(game.TextOf("GuildEventProductMasteryUpgradeMenu/NextLevel"),
              "Next: +10 feast points for each one served")
        << "the third step cooks no faster, but scores more";
    EXPECT_TRUE(game.Shows("GuildEventProductMasteryUpgradeMenu/Locked")) << "and waits for milestone 2";
}

TEST_F(ClubEventJourney, TheClubStorageShowsTheEventsGoodsWithALineOfRoomBelowAndTheStickers) {
    // A copy of the usual cook with four stacks added. Neither a club nor a running event is
    // needed, since the menu is opened directly.
    PreparedPlayer cook = ClubCook();
    cook.items.emplace_back(kHarvestStack, 4);
    EnterWorld(cook);
    GuildStorageMenu::Show();
    game.WaitFor("GuildStorageMenu/EventItems/Items/View/Grid/000");
    WaitUntilAtRest();
    KeepShot("club-storage");
    const SceneObject& grid = game.Object("GuildStorageMenu/EventItems/Items/View/Grid");
    // One stack, at least ten slots counted, and a line of six more: three lines of six.
    EXPECT_EQ(grid.ChildCount(), 18);
    EXPECT_EQ(game.TextOf("GuildStorageMenu/EventItems/Items/View/Grid/000/Count"), "4");
    EXPECT_TRUE(game.Shows("GuildStorageMenu/EventItems/Upgrade"));

    game.Tap("GuildStorageMenu/Tabs/TokensTab");
    WaitUntilAtRest();
    EXPECT_FALSE(game.Shows("GuildStorageMenu/EventItems"));
    EXPECT_TRUE(game.Shows("GuildStorageMenu/Tokens/GetMore"));
    game.Tap("GuildStorageMenu/Tokens/GetMore");
    WaitUntilAtRest();
    EXPECT_FALSE(game.Shows("GuildStorageMenu")) << "it makes way for the prize tent";
}

TEST_F(ClubEventJourney, TheRunningEventsFactsReachAnalyticsAndItsLastHoursANotification) {
    EnterWorld(ClubCook());
    JoinAClub();
    StartTheEvent();
    const CustomDimensionDatabase& dimensions = CustomDimensionDatabase::Instance();
    EXPECT_EQ(dimensions.FindDescription<FoodClubJoinedCustomDimensionDescription>()->GetValue(), "Yes");
    EXPECT_EQ(dimensions.FindDescription<FoodClubMemberCountCustomDimensionDescription>()->GetValue(), "1");
    // Both numbers are zero because the event has only just started.
    EXPECT_EQ(dimensions.FindDescription<EventLevelCustomDimension>()->GetValue(), "M0-0");
    EXPECT_EQ(dimensions.FindDescription<EventIdCustomDimension>()->GetValue(), "ClubEventHarvestFeast");
    EXPECT_EQ(dimensions.FindDescription<FoodClubQualifiedCustomDimensionDescription>()->GetValue(), "No")
        << "below the standings' threshold";
    // Without a rank there is no value at all, which is different from an empty text.
    EXPECT_EQ(dimensions.FindDescription<FoodClubRankCustomDimensionDescription>()->GetValue(), std::nullopt);
    EXPECT_TRUE(Requirements::FoodClubJoinedCustomDimensionRequirement().IsSatisfied());
    EXPECT_FALSE(Requirements::FoodClubNotJoinedCustomDimensionRequirement().IsSatisfied());

    // Parsed from its own line of data, so the three hours of PT3H are fixed here whatever the
    // game's data says.
    const auto endsSoon = GameData::Parse<GuildEventExpireSoonNotificationDescription>(
        R"(<n textId="NotifyClubEventEndsSoon" timeLeft="PT3H"/>)");
    const PendingNotifications pending = endsSoon->CreatePendingNotifications();
    ASSERT_EQ(pending.size(), 1u);
    // The window's 162000 seconds less three hours leave 151200. The 180 allow for the minute by
    // which the start lies past noon and for the time spent in the menus.
    EXPECT_NEAR(pending[0].secondsFromNow, kWindowSeconds - 3 * 3600, 180);
    EXPECT_THAT(pending[0].message, testing::HasSubstr("Harvest Feast"));
    // Skipping 43 of the 45 hours leaves less than two, so the moment for a warning three hours
    // ahead has passed.
    game.Skip(kWindowSeconds - 2 * 3600);
    EXPECT_THAT(endsSoon->CreatePendingNotifications(), testing::IsEmpty()) << "inside the last three hours";
}

/// The event's own speech is the text whose id is the prefix and the event's name; one that the texts lack is not
/// said, and neither is any speech of the event while the club has none waiting or running.
TEST_F(ClubEventJourney, AnEventSpeechSaysTheEventsOwnTextOrNothing) {
    constexpr int kBeforeTheClub = 309101;
    constexpr int kInTheWindow = 309102;
    // Both groups hold the same four speeches: one that names its text, one with the usual prefix,
    // one whose prefix has no text, and a plain one that marks the end. Reaching the last shows
    // that the ones before it were said or passed over.
    const auto speeches = [](int id) {
        return fmt::format(R"(<scripts id="{}"><scripts>
              <speechGuildEvent text="GuildEventSpeechStart" portrait="neighbour" blocking="true"/>
              <speechGuildEvent portrait="neighbour" blocking="true"/>
              <speechGuildEvent prefixText="Missing" portrait="neighbour" blocking="true"/>
              <speech text="SpeechesDone" portrait="neighbour" blocking="true"/></scripts></scripts>)",
                           id);
    };
    ChangeGameData(speeches(kBeforeTheClub) + speeches(kInTheWindow));
    EnterWorld(ClubCook());
    ScriptManager& scripts = *ScriptManager::Instance();
    // With no club there is no event to speak of, so the three event speeches are passed over.
    // They would block if they were said, and this one could not be reached.
    ASSERT_TRUE(scripts.TryStartScriptGroup(kBeforeTheClub));
    Hear("SpeechesDone");

    JoinAClub();
    game.Skip(kToTheWindow);
    game.WaitUntil([] { return GuildEventManager::Instance()->GetDisplayedGuildEventItem() != nullptr; },
                   "the club's event");
    // The window's own announcement comes first, by itself.
    Hear(
        "The Harvest Feast is on! Serve the club's orders on the board by the hut, and climb the standings "
        "together.");
    game.Tap("GuildEventStartMenu/Play");
    // The start's own scripts have to end first, so that what is heard next comes from the test's
    // group.
    game.WaitUntil([&] { return !scripts.IsPlayingScript(); }, "the first speeches' end");
    ASSERT_TRUE(scripts.TryStartScriptGroup(kInTheWindow));
    Hear(
        "The Harvest Feast is on! Serve the club's orders on the board by the hut, and climb the standings "
        "together.");
    // The speech without a text of its own says the event's name, and the one with the missing
    // prefix is skipped, so the closing speech follows at once.
    Hear("Harvest Feast");
    Hear("SpeechesDone");
}
