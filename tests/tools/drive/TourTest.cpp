#include <gmock/gmock.h>

#include <filesystem>
#include <map>
#include <string>

#include "engine/base/Files.h"
#include "engine/render/Image.h"
#include "engine/render/Screen.h"
#include "game/items/LocalPlayer.h"
#include "game/items/levels/LevelDescription.h"
#include "tests/support/Journey.h"
#include "tools/drive/Tour.h"

namespace {

class TourJourney : public Journey {
protected:
    /// Monday morning in English, one tap deep, at 1024x768, along the ways given, into the folder.
    TourResult TakeMorningTour(const std::string& player, std::vector<std::string> ways) {
        return TakeTour(game, folder,
                        {.players = {player},
                         .languages = {"English"},
                         .stops = {"monday-morning"},
                         .sizes = {{1024, 768}},
                         .depth = 1,
                         .ways = std::move(ways)});
    }

    const std::filesystem::path folder = Files::DataFolder() / "tour";
};

/// Each stop falls on the day and at the hour its name says, in the week that starts on the driver's Monday 2 June
/// 2025 at 10:00: the club event's and the larder's last morning, the bingo fair's and the chef challenge's last days.
TEST(TourStops, FallOnTheDayAndHourTheyName) {
    const DateTime monday{2025, 6, 2, 10};
    struct When {
        std::string stop;
        int month, day, hour, minute;
        DayOfWeek weekday;
    };
    const std::vector<When> expected = {
        {"monday-morning", 6, 2, 10, 0, DayOfWeek::Monday},    {"monday-afternoon", 6, 2, 12, 5, DayOfWeek::Monday},
        {"wednesday-early", 6, 4, 8, 0, DayOfWeek::Wednesday}, {"wednesday-fair", 6, 4, 10, 5, DayOfWeek::Wednesday},
        {"friday-evening", 6, 6, 20, 0, DayOfWeek::Friday},    {"saturday-show", 6, 7, 10, 5, DayOfWeek::Saturday},
        {"sunday-evening", 6, 8, 20, 0, DayOfWeek::Sunday},    {"next-monday", 6, 9, 9, 0, DayOfWeek::Monday},
        {"december", 12, 2, 10, 0, DayOfWeek::Tuesday},        {"christmas", 12, 25, 10, 0, DayOfWeek::Thursday},
    };
    std::vector<std::string> named;
    for (const When& when : expected) {
        named.push_back(when.stop);
        const std::optional<DateTime> at = TourStopTime(when.stop, monday);
        ASSERT_TRUE(at.has_value()) << when.stop;
        EXPECT_EQ(at->Weekday(), when.weekday) << when.stop;
        EXPECT_EQ((std::vector{at->Month(), at->Day(), at->Hour(), at->Minute()}),
                  (std::vector{when.month, when.day, when.hour, when.minute}))
            << when.stop;
    }
    EXPECT_EQ(TourStops(), named) << "every stop, in the order of the week";
    EXPECT_FALSE(TourStopTime("thursday", monday).has_value());
}

/// A small part of the tour: the club event's board on Monday afternoon, which starts the event and then shows its
/// orders, two taps deep, at two sizes. Each state is a picture at each size in the menu's folder and a row of its
/// contact sheet, and the driver's own player comes back.
TEST_F(TourJourney, TakesAPictureOfEachStateAtEachSizeWithASheetAMenuAndComesBack) {
    EnterWorld({.level = 3});
    const std::string ownPlayer = Player().userId;
    const TourResult tour = TakeTour(game, folder,
                                     {.players = {"seasoned"},
                                      .languages = {"English"},
                                      .stops = {"monday-afternoon"},
                                      .sizes = {{1280, 720}, {1024, 768}},
                                      .depth = 2,
                                      .ways = {"ClubEventBoard", "ClubEventOrders"}});
    EXPECT_GE(tour.pictures, 4);
    // Its sheet may come in parts, a part for each screenful of states.
    EXPECT_TRUE(std::filesystem::exists(folder / "GuildEventBoardMenu")) << "the event's orders, once started";
    EXPECT_EQ(tour.pictures % 2, 0) << "every state at both sizes";
    ASSERT_TRUE(std::filesystem::exists(folder / "GuildEventStartMenu.png")) << "the start menu of the club event";
    const std::optional<Image> sheet = Image::Load(folder / "GuildEventStartMenu.png");
    ASSERT_TRUE(sheet.has_value());
    EXPECT_EQ(sheet->Width(), 2 * 420) << "a column a size";
    const std::optional<Image> picture =
        Image::Load(folder / "GuildEventStartMenu" / "001-seasoned-English-monday-afternoon-1024x768.png");
    ASSERT_TRUE(picture.has_value());
    EXPECT_EQ(picture->Width(), 1024);
    EXPECT_TRUE(std::filesystem::exists(folder / "faults.txt"));

    EXPECT_EQ(Player().userId, ownPlayer);
    EXPECT_EQ(Player().Level()->level, 3);
    EXPECT_EQ(Screen::Width(), 1280);
}

/// Serving the club event and the larder brings a new level of the larder and its box, which neither the back key nor a
/// cross takes away. The tour opens and collects it as a player must, so that it stands in front of none of the ways
/// after it.
TEST_F(TourJourney, OpensTheBoxOfANewLevelAndTakesTheWaysAfterIt) {
    EnterWorld({.level = 3});
    const TourResult tour = TakeTour(game, folder,
                                     {.players = {"seasoned"},
                                      .languages = {"English"},
                                      .stops = {"monday-afternoon"},
                                      .sizes = {{1024, 768}},
                                      .depth = 1,
                                      .ways = {"ClubEventBoard", "LarderBoard", "TvCrew"}});
    EXPECT_TRUE(std::filesystem::exists(folder / "CommunityEventRewardMenu.png")) << "a level of the larder reached";
    EXPECT_THAT(tour.untaken, testing::IsEmpty());
}

/// The town's Edit button starts an editing mode, which no back key or cross of a menu ends. The tour leaves it by its
/// own button before the next way, so that the newcomer's club hut opens its locked menu rather than being moved.
TEST_F(TourJourney, LeavesTheEditingModeBeforeTheNextWay) {
    EnterWorld({.level = 3});
    const TourResult tour = TakeMorningTour("newcomer", {"Town", "ClubHut"});
    EXPECT_TRUE(std::filesystem::exists(folder / "BuildableLockedMenu.png")) << "the club hut, locked to him";
    EXPECT_THAT(tour.untaken, testing::IsEmpty());
}

/// The club hut, once it is open, takes no tap of its own: its arch leads to the clubs, where the regular player finds
/// his own club and the form that changes it.
TEST_F(TourJourney, TakesTheWayIntoTheClubThroughTheHutsArch) {
    EnterWorld({.level = 3});
    const TourResult tour = TakeMorningTour("regular", {"ClubHut"});
    EXPECT_TRUE(std::filesystem::exists(folder / "GuildMenu.png")) << "his club";
    EXPECT_TRUE(std::filesystem::exists(folder / "CreateGuildMenu.png")) << "its Edit button's form";
    EXPECT_THAT(tour.untaken, testing::IsEmpty());
}

/// The billboard's films are watched as a player watches them: the video site's warning answered yes, each film to its
/// end under its title, and the card that thanks him after it, which leaves the town as it was for the next way.
TEST_F(TourJourney, WatchesEachOfTheBillboardsFilmsToItsThanks) {
    EnterWorld({.level = 3});
    const TourResult tour = TakeMorningTour("newcomer", {"Billboard", "Newsstand"});
    const std::filesystem::path film = folder / "VideoPlayerCard";
    EXPECT_TRUE(std::filesystem::exists(film / "001-newcomer-English-monday-morning-1024x768.png")) << "the film";
    EXPECT_TRUE(std::filesystem::exists(folder / "PlayedVideoBillboardMenu.png")) << "the card after it";
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder / "PlayedVideoBillboardMenu"), {}), 2)
        << "the card of each of its two films";
    EXPECT_THAT(tour.faults, testing::IsEmpty());
    EXPECT_THAT(tour.untaken, testing::IsEmpty()) << "the newsstand after the films";
}

/// The stall's way starts on the player's own slots, so that an empty one leads to the picker of goods and a good
/// chosen there to the sale's editor; the editor's button that would put them on sale is never tapped.
TEST_F(TourJourney, TakesTheStallsWayToThePickerOfGoodsAndTheEditorOfTheSale) {
    EnterWorld({.level = 3});
    const std::filesystem::path folder = Files::DataFolder() / "tour";
    const TourResult tour = TakeTour(game, folder,
                                     {.players = {"regular"},
                                      .languages = {"English"},
                                      .stops = {"monday-morning"},
                                      .sizes = {{1024, 768}},
                                      .depth = 2,
                                      .ways = {"TradingStall"}});
    EXPECT_THAT(tour.untaken, testing::IsEmpty());
    ASSERT_TRUE(std::filesystem::exists(folder / "CreateSaleMenu.png")) << "the picker of goods";
    int pictures = 0;
    for ([[maybe_unused]] const auto& picture : std::filesystem::directory_iterator(folder / "CreateSaleMenu")) {
        ++pictures;
    }
    EXPECT_GE(pictures, 2) << "the picker as it opens, and with a good chosen and its editor";
    EXPECT_FALSE(std::filesystem::exists(folder / "CollectibleSellConfirmMenu")) << "nothing put on sale";
}

/// The crawl of Hector's town opens the help bubble of his arcade, which comes out beside the add-friend button of his
/// banner, and whose catcher of the taps beside it lies over his town while it shows. The seasoned player's crawl,
/// three taps deep, leaves it open on its Help. The ways to his arcade, truck and stall after it are taken all the
/// same.
TEST_F(TourJourney, TakesTheWaysInAFriendsTownAfterItsHelpBubble) {
    EnterWorld({.level = 3});
    for (const auto& [player, depth] : {std::pair("newcomer", 1), std::pair("seasoned", 3)}) {
        SCOPED_TRACE(player);
        std::filesystem::remove_all(folder);
        const TourResult tour = TakeTour(game, folder,
                                         {.players = {player},
                                          .languages = {"English"},
                                          .stops = {"monday-morning"},
                                          .sizes = {{1280, 720}},
                                          .depth = depth,
                                          .ways = {"FriendsTown", "FriendsArcade", "FriendsTruck", "FriendsStall"}});
        EXPECT_THAT(tour.untaken, testing::IsEmpty());
        EXPECT_TRUE(std::filesystem::exists(folder / "FoodTruckMenu.png")) << "his truck's lines";
    }
}

/// In the seasoned player's town the mailbox stands hidden between the food truck and the prize tent, and the word
/// "Fridge" is on more than the fridge. Each way goes to its own building, looked at from where nothing stands in
/// front of it, and opens its own menu.
TEST_F(TourJourney, TakesTheWayToEachBuildingItNamesAndNoneInFrontOfIt) {
    EnterWorld({.level = 3});
    const TourResult tour = TakeMorningTour("seasoned", {"Mailbox", "Fridge"});
    EXPECT_THAT(tour.untaken, testing::IsEmpty());
    EXPECT_TRUE(std::filesystem::exists(folder / "FriendVisitMenu.png")) << "the mailbox's friends";
    EXPECT_TRUE(std::filesystem::exists(folder / "InventoryMenu.png")) << "the fridge's shelves";
    EXPECT_FALSE(std::filesystem::exists(folder / "FoodTruckMenu.png")) << "the truck in front of the mailbox";
    EXPECT_FALSE(std::filesystem::exists(folder / "GuildMenu.png")) << "the club's mail icon";
}

/// The next Monday comes to the seasoned player from a week in which he played his club's event and gave to the larder,
/// and has not opened his game since: the larder's share, the club's box, its prize in its two parts, the standings and
/// the league's points each come up, and are pictured as they come, in each language from one week played once.
TEST_F(TourJourney, BringsTheNextMondayThePrizesOfTheWeeksClubEventAndLarder) {
    EnterWorld({.level = 3});
    const TourResult tour = TakeTour(game, folder,
                                     {.players = {"seasoned"},
                                      .languages = {"English", "Spanish"},
                                      .stops = {"next-monday"},
                                      .sizes = {{1024, 768}},
                                      .depth = 1,
                                      .ways = {"Town"}});
    for (const char* menu :
         {"CommunityEventEndMenu", "GuildEventPrizeMenu", "GuildEventResultLeaderboardMenu", "LeagueResultMenu"}) {
        EXPECT_TRUE(std::filesystem::exists(folder / (std::string(menu) + ".png"))) << menu;
    }
    std::map<std::string, int> prizePictures;
    for (const auto& picture : std::filesystem::directory_iterator(folder / "GuildEventPrizeMenu")) {
        const std::string name = picture.path().filename().string();
        ++prizePictures[name.find("-Spanish-") != std::string::npos ? "Spanish" : "English"];
    }
    EXPECT_EQ(prizePictures, (std::map<std::string, int>{{"English", 3}, {"Spanish", 3}}))
        << "in each language the box waiting, as it opens, and its prize once open";
    EXPECT_TRUE(std::filesystem::exists(folder / ".players" / "seasoned-week-English-Spanish"))
        << "the week, played once";
    EXPECT_THAT(tour.faults, testing::IsEmpty());
}

/// The regular player's week is the bingo fair's and the chef challenge's, whose final standings and prize boxes wait
/// for him on the next Monday.
TEST_F(TourJourney, BringsTheNextMondayTheStandingsAndPrizesOfTheFairAndTheShow) {
    EnterWorld({.level = 3});
    const TourResult tour = TakeTour(game, folder,
                                     {.players = {"regular"},
                                      .languages = {"English"},
                                      .stops = {"next-monday"},
                                      .sizes = {{1024, 768}},
                                      .depth = 1,
                                      .ways = {"Town"}});
    for (const char* menu : {"BingoEventLeaderboardSnapshotMenu", "BingoEventLeaderboardPrizeMenu",
                             "ChefChallengeEndLeaderboardMenu", "ChefChallengeLeaderboardPrizeMenu"}) {
        EXPECT_TRUE(std::filesystem::exists(folder / (std::string(menu) + ".png"))) << menu;
    }
    EXPECT_THAT(tour.faults, testing::IsEmpty());
}

/// The newcomer's purse is as play gives it at every stop: the tour taps what his kitchen, the supply shed and the
/// fridge offer, two taps deep, but never a button that spends his coins or gems at its price (a missing ingredient
/// bought, a slot added to the kitchen or the shed, the storage enlarged).
TEST_F(TourJourney, LeavesTheNewcomersCoinsAndGemsUnspent) {
    EnterWorld({.level = 3});
    const TourResult tour = TakeTour(game, folder,
                                     {.players = {"newcomer"},
                                      .languages = {"English"},
                                      .stops = {"monday-morning"},
                                      .sizes = {{1024, 768}},
                                      .depth = 2,
                                      .ways = {"Griddle", "SupplyShed", "Fridge"}});
    EXPECT_THAT(tour.spent, testing::IsEmpty());
    EXPECT_TRUE(std::filesystem::exists(folder / "FoodBuildingMenu.png")) << "his kitchen, its slots and its dishes";
    EXPECT_TRUE(std::filesystem::exists(folder / "SupplyShedMenu.png"));
}

/// The regular and the seasoned player's purses are left as they are too where the price stands beside its button,
/// as the pup's bowl filled for coins does.
TEST_F(TourJourney, LeavesTheRegularAndTheSeasonedPlayersCoinsUnspentAtTheMarketAndTheKennel) {
    EnterWorld({.level = 3});
    const TourResult tour = TakeTour(game, folder,
                                     {.players = {"regular", "seasoned"},
                                      .languages = {"English"},
                                      .stops = {"monday-morning"},
                                      .sizes = {{1024, 768}},
                                      .depth = 2,
                                      .ways = {"TradingStall", "PupHouse"}});
    EXPECT_THAT(tour.spent, testing::IsEmpty());
    EXPECT_TRUE(std::filesystem::exists(folder / "PetActivationMenu.png"));
}

/// The advent calendar stands in the town in December as no building does. After a way that takes the camera to the
/// other end of the town, its sign and today's box are found all the same.
TEST_F(TourJourney, FindsTheAdventCalendarWhereverTheCameraWas) {
    EnterWorld({.level = 3});
    const TourResult tour =
        TakeTour(game, folder,
                 {.players = {"newcomer"},
                  .languages = {"English"},
                  .stops = {"next-monday", "december"},
                  .sizes = {{1024, 768}},
                  .depth = 1,
                  .ways = {"TvCrew", "AdventCalendar", "AdventBox", "AdventFrozenBox", "AdventComingBox"}});
    EXPECT_THAT(tour.untaken, testing::IsEmpty());
    EXPECT_TRUE(std::filesystem::exists(folder / "AdventCalendarInfoMenu.png")) << "its sign";
    EXPECT_TRUE(std::filesystem::exists(folder / "AdventCalendarGiftMenu.png")) << "today's box";
    int boxes = 0;
    for (const auto& picture : std::filesystem::directory_iterator(folder / "AdventCalendarGiftMenu")) {
        boxes += picture.path().filename().string().ends_with("-1024x768.png") ? 1 : 0;
    }
    EXPECT_EQ(boxes, 5) << "today's box closed, opening and open, yesterday's frozen and tomorrow's waiting, which "
                           "no tap that buys nothing pictures as opening";
}

}  // namespace
