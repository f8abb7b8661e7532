#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/DateTime.h"
#include "tools/drive/Driver.h"
#include "tools/drive/PreparedPlayer.h"

class LocalBackend;
class OrderItem;

/// The fixture of a test that plays the whole game, from an empty data folder, by taps and time:
///
///     using ShopJourney = Journey;
///
///     TEST_F(ShopJourney, SellsATable) {
///         EnterWorld({.level = 5, .coins = 1000});
///         game.Tap("ShopButton");
///         ...
///         EXPECT_THAT(TakeMethods(), testing::Contains("PurchaseBuilding"));
///         RestartIntoWorld();
///         EXPECT_EQ(Player().Coins(), 900);
///     }
///
/// A tap that cannot be made, a wait that runs out and a logged failure each fail the test.
class Journey : public testing::Test {
public:
    /// The built-in balance file, changed as ChangeGameData changes it.
    static std::string BalanceFileWith(std::string_view records);

protected:
    explicit Journey(LaunchOptions options = {}) : game(std::move(options)) {}

    // Before the first frame.

    /// Adds these records to the game data, each in place of any that has its id. It holds across restarts.
    void ChangeGameData(std::string_view records);
    /// What the server starts a new player with.
    void PreparePlayer(PreparedPlayer player);

    // Loading.

    /// PreparePlayer, then WaitForWorld.
    void EnterWorld(PreparedPlayer player = {});
    /// Until a start or a reload has ended in the scene "main", and its components have started.
    void WaitForWorld();
    static bool IsInWorld();
    /// Closes the game as a player would, and comes back.
    void RestartIntoWorld();
    /// Starts the game anew from what the server kept, inside the same process, as a rejected batch does.
    void ReloadIntoWorld();

    // Playing.

    /// Runs frames until what the last tap or key began has come to rest: nothing holds the input back, no menu is
    /// still coming in and the screen is not fading. It gives a menu that opens a moment later the time to appear, and
    /// waits at most a few seconds.
    void WaitUntilAtRest();

    /// Gives the player the experience that his level asks for, and goes through the level-up menu: its unlocks,
    /// then its rewards.
    void LevelUpByTheMenu();
    /// Gives the player every ingredient that the order asks for.
    static void StockOrder(const OrderItem& order);
    /// Stocks what the board asks for, and hands the first ready order over on the map.
    void ServeAnOrder();

    // Looking.

    /// Every load makes a new one, so do not keep it.
    static LocalPlayer& Player();
    /// Its switches and its store. Every start makes a new one.
    LocalBackend& GetBackend() const;

    /// Sends the open batches, but for a script's atomic one, and waits until the server has answered everything.
    void FlushJournal();
    /// Both flush, and give the commands that have gone out in batches since either was last called. The first
    /// call leaves out the orders that every new player's board is filled with.
    std::vector<JsonValue> TakeCommands();
    std::vector<std::string> TakeMethods();
    /// The analytics events of that name that have reached the collector, oldest first.
    std::vector<JsonValue> Collected(std::string_view eventName);
    /// Waits for the analytics to go out, and counts the reports of that event. Counts in a row share one wait.
    int CountReported(std::string_view eventName);
    /// A screenshot named NAME.png in the folder that PELLBROOK_SHOTS names; nothing is written without it.
    void KeepShot(std::string_view name) const;
    /// Lays the window out at 1024x768, 1280x720 and 2560x1080 in turn, a second each, and looks at each with `look`,
    /// given the size's name ("1280x720"); a fatal failure at one size ends it there.
    void AtEverySize(const std::function<void(const std::string& size)>& look);
    /// Fails on each fault of the layout on the screen, the HUD included, at 1024x768, 1280x720 and 2560x1080, naming
    /// `what` and the size; `alsoAt` looks at more at each size, given its name ("1280x720"). The window takes its
    /// size back after.
    void ExpectWholeAtEverySize(const std::string& what,
                                const std::function<void(const std::string& size)>& alsoAt = nullptr);
    /// The last minute of the countdown on `label` to `end`, when `menu` closes: a minute before the end it reads
    /// "Ends in 1m 0s" (or "Ends in 59s", a frame late), in its last second "Ends in 1s", never 0s, and then the menu
    /// is gone.
    void ExpectToCloseWithItsCountdown(const std::string& menu, const std::string& label, const DateTime& end);
    /// Presses the ingredient of each cost under `costs` in the menu at every window size, as ExpectWholeAtEverySize
    /// looks at it, and holds its tooltip clear of the menu's own words and buttons: its title, every card's name,
    /// count and price, and whatever else the menu says or offers. Fails when fewer than `atLeast` costs show one.
    void ExpectEachCostsToolTipClearOfTheMenu(const std::string& menu, const std::string& costs, int atLeast = 1);

    Driver game;
    /// Whether the commands taken include "ReportAchievementProgress", which most actions journal.
    bool keepsAchievementProgress = false;

private:
    /// The batches whose commands have been taken, so that one that is sent twice counts once.
    std::vector<std::string> takenBatches;
    bool hasTakenCommands = false;
    /// When the last count was made, which the next one need not wait for again if nothing has been played since.
    std::optional<DateTime> lastCounted;
};
