#include <gmock/gmock.h>

#include <filesystem>

#include "engine/base/Files.h"
#include "engine/render/Image.h"
#include "engine/render/Screen.h"
#include "game/items/LocalPlayer.h"
#include "game/items/levels/LevelDescription.h"
#include "tests/support/Journey.h"
#include "tools/drive/Tour.h"

namespace {

using TourJourney = Journey;

/// A small part of the tour: the club event's board on Monday afternoon, one tap deep, at two sizes. Each state is a
/// picture at each size in the menu's folder and a row of its contact sheet, and the driver's own player comes back.
TEST_F(TourJourney, TakesAPictureOfEachStateAtEachSizeWithASheetAMenuAndComesBack) {
    EnterWorld({.level = 3});
    const std::string ownPlayer = Player().userId;
    const std::filesystem::path folder = Files::DataFolder() / "tour";
    const TourResult tour = TakeTour(game, folder,
                                     {.players = {"seasoned"},
                                      .languages = {"English"},
                                      .stops = {"monday-afternoon"},
                                      .sizes = {{1280, 720}, {1024, 768}},
                                      .depth = 2,
                                      .ways = {"ClubEventBoard"}});
    EXPECT_GE(tour.pictures, 4);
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
    const std::filesystem::path folder = Files::DataFolder() / "tour";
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
    const std::filesystem::path folder = Files::DataFolder() / "tour";
    const TourResult tour = TakeTour(game, folder,
                                     {.players = {"newcomer"},
                                      .languages = {"English"},
                                      .stops = {"monday-morning"},
                                      .sizes = {{1024, 768}},
                                      .depth = 1,
                                      .ways = {"Town", "ClubHut"}});
    EXPECT_TRUE(std::filesystem::exists(folder / "BuildableLockedMenu.png")) << "the club hut, locked to him";
    EXPECT_THAT(tour.untaken, testing::IsEmpty());
}

}  // namespace
