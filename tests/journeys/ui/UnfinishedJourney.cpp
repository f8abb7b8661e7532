// Whatever the screen shows on the way, the player never meets a text id, a placeholder, an empty label where a text
// belongs, a lost sprite or a button that does nothing, nor a button or a text under another, a list that shows nothing
// and says not why, a text or picture cut by its panel's edge or a prize hidden behind a picture.

#include <algorithm>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/LocalBackend.h"
#include "backend/neighbours/NeighbourClubs.h"
#include "backend/store/Clubs.h"
#include "backend/store/Store.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/TextTable.h"
#include "engine/widgets/Pointers.h"
#include "game/foundation/shell/MainController.h"
#include "game/guilds/GuildManager.h"
#include "game/items/LocalPlayer.h"
#include "game/server/login/UserManager.h"
#include "game/ui/menus/MenuBase.h"
#include "game/ui/menus/Menus.h"
#include "game/ui/menus/UIController.h"
#include "tests/support/TownRoads.h"
#include "tests/support/TutorialJourney.h"
#include "tools/drive/Landmarks.h"
#include "tools/drive/ScreenCheck.h"
#include "tools/drive/Tour.h"
#include "tools/drive/WatchedMonkey.h"

namespace {

constexpr double kGlanceSeconds = 2;
constexpr int kGlances = 150;
/// The English monkey's seed; the Spanish one plays another. PELLBROOK_MONKEY_SEED, when set, replaces both.
constexpr int kMonkeySeed = 7;
/// The monkey's glances share the three sizes of the window, a third each.
constexpr int kSizes = 3;
constexpr std::size_t kCrawlDepth = 4;
/// The boxes that a served order or a gift to the larder earns, which are opened and collected rather than closed.
constexpr std::pair<const char*, const char*> kBoxesToOpen[] = {
    {"GuildEventMysteryBoxMenu", "GuildEventMysteryBoxMenu/Collect"},
    {"CommunityEventRewardMenu", "CommunityEventRewardMenu/Collect"},
};
constexpr int kLarderBoard = 204017;
constexpr int kBingoHall = 204024;
constexpr int kTvCrew = 204019;
constexpr int kFoodTruck = 204004;
/// Just after noon on Monday, when the club event and the town's larder board both run; just after Wednesday 10:00,
/// when the bingo fair opens; and just after Saturday's chef challenge opens.
constexpr double kMondayAfternoon = FromMonday(0, 12, 1);
constexpr double kTheFair = FromMonday(2, 10, 1);
constexpr double kTheChefChallenge = FromMonday(5, 10, 1);
/// A minute into the community event, which opens at 11:45, and from there on past its end, 46 hours on.
constexpr double kTheCommunityEvent = FromMonday(0, 11, 46);
constexpr double kToTheCommunityEventsEnd = 46 * kHour;
constexpr int kCommunityEventTutorial = 300048;
constexpr int kMostGifts = 12;

class UnfinishedJourney : public TutorialJourney {
protected:
    using TutorialJourney::TutorialJourney;

    /// On the tutorial's way the screen is looked at as each prompt comes, which is when the player reads it.
    void LookAtTheScreen() { check.Look(); }

    /// Taps everything that the town's interface offers, and everything in the menus that opens, down to four taps
    /// from the town, and looks at the screen after each tap. Each menu is searched once, on the first way to it. It
    /// starts on the screen that the way leads to.
    void Crawl(const std::vector<std::string>& way = {}) {
        std::vector<std::string> targets;
        for (const Pointers::Sighting& sighting : Pointers::Survey()) {
            if (sighting.isTappable) {
                targets.push_back(sighting.object->Path());
            }
        }
        if (const MenuBase* menu = ActiveMenu(); opening && menu) {
            const std::string inside = menu->Object()->Path() + "/";
            std::erase_if(targets, [&](const std::string& path) { return !path.starts_with(inside); });
            std::erase_if(targets, [](const std::string& path) { return path.ends_with("Visit"); });
        } else if (opening) {
            // The badges over the town open menus of their own, which other crawls look at.
            const std::string overTheTown = Menus::IngameUIPanel()->Path() + "/";
            std::erase_if(targets, [&](const std::string& path) { return path.starts_with(overTheTown); });
        }
        std::ranges::stable_partition(targets, [](const std::string& path) { return !IsWayBack(path); });
        for (std::size_t index = 0; index < targets.size(); ++index) {
            // The first finds the screen as the way left it, and the others have to bring it back.
            const std::string& target = targets[index];
            if ((index > 0 && !Follow(way)) || !game.CanTap(target)) {
                continue;
            }
            const MenuBase* before = ActiveMenu();
            game.Tap(target);
            WaitUntilAtRest();
            LookAtTheScreen();
            const MenuBase* after = ActiveMenu();
            if (way.size() + 1 < kCrawlDepth && after && after != before && !IsWayBack(target) &&
                searched.insert(after->Object()->Name()).second) {
                std::vector<std::string> further = way;
                further.push_back(target);
                Crawl(further);
            }
        }
    }

    void LookAlongTheTutorial() {
        WaitForWorld();
        int prompts = 0;
        onPrompt = [&] {
            ++prompts;
            LookAtTheScreen();
        };
        PlayTutorial();
        EXPECT_GT(prompts, 20);
        EXPECT_THAT(check.Seen(), testing::IsEmpty());
        EXPECT_THAT(TextTable::MissedIds(), testing::IsEmpty());
    }

    /// A seasoned player's town, where a monkey taps what it likes at each size of the window, and the screen is looked
    /// at as each of its bursts has come to rest.
    void LookWhileAMonkeyPlays(int seed) {
        seed = MonkeySeed(seed);
        EnterWorld({.level = 15, .coins = 200'000, .cash = 2'000});
        WatchedMonkey monkey(game, seed, check, {.burstSeconds = kGlanceSeconds, .burstsAtASize = kGlances / kSizes});
        monkey.Play(kGlances * kGlanceSeconds);
        monkey.RestoreWindow();
        EXPECT_THAT(check.Seen(), testing::IsEmpty());
        EXPECT_THAT(TextTable::MissedIds(), testing::IsEmpty());
    }

    void CrawlTheTown() {
        EnterWorld({.level = 15, .coins = 200'000, .cash = 2'000});
        Follow({});
        Crawl();
        EXPECT_GT(searched.size(), 20u);
        EXPECT_THAT(check.Seen(), testing::IsEmpty());
        EXPECT_THAT(TextTable::MissedIds(), testing::IsEmpty());
    }

    void LookIntoTheTownsBuildings() {
        EnterWorld({.level = 10, .coins = 20'000, .cash = 200});
        std::vector<std::function<bool()>> buildings;
        for (const char* building :
             {"PancakeGriddle", "SupplyShed", "Fridge", "FoodTruck", "TradingStall", "FoodClubHut", "Mailbox",
              "NewsstandBuilding", "PrizeTentBuilding", "DailyRewardWheel", "VideoBillboard"}) {
            buildings.push_back(TapOn(building));
        }
        CrawlFrom(buildings);
        EXPECT_GT(searched.size(), 5u);
        Follow({"OrdersButton", "ReadyPin"});
        LookAtTheScreen();
        EXPECT_THAT(check.Seen(), testing::IsEmpty());
    }

    void CrawlTheMondayEvents() {
        EnterTheNeighboursClub();
        game.Skip(kMondayAfternoon);
        TownRoads::StartClubEvent(game);
        CrawlFrom({TapOn(kClubEventBoard), TapOn(kLarderBoard), TapOn("ChatButton"), TapOn(kClubHut)});
        EXPECT_GT(searched.size(), 8u);
        EXPECT_THAT(check.Seen(), testing::IsEmpty());
        EXPECT_THAT(TextTable::MissedIds(), testing::IsEmpty());
    }

    void CrawlTheFairAndTheChefChallenge() {
        EnterWorld({.level = 15, .coins = 200'000, .cash = 2'000});
        game.Skip(kTheFair);
        WaitUntilAtRest();
        CrawlFrom({TapOn(kBingoHall)});
        game.Skip(kTheChefChallenge - kTheFair);
        WaitUntilAtRest();
        CrawlFrom({TapOn(kTvCrew), TapOn("ChefChallengeButton")});
        EXPECT_GT(searched.size(), 3u);
        EXPECT_THAT(check.Seen(), testing::IsEmpty());
        EXPECT_THAT(TextTable::MissedIds(), testing::IsEmpty());
    }

    /// The neighbour's town, its visitor's interface, and the menus of his arcade, truck and stall as a visitor meets
    /// them.
    void CrawlANeighboursTown() {
        EnterWorld({.level = 15, .coins = 200'000, .cash = 2'000});
        visited = kFriend;
        CrawlFrom({[] { return true; }, TapOn(kArcade), TapOn(kFoodTruck)});
        CrawlFrom({TapOn(kTradingStall)});
        EXPECT_GT(searched.size(), 2u);
        EXPECT_THAT(check.Seen(), testing::IsEmpty());
        EXPECT_THAT(TextTable::MissedIds(), testing::IsEmpty());
    }

    ScreenCheck check{game};
    std::set<std::string> searched;
    /// The town that the crawl goes back to after each tap, when it is not the player's own.
    std::string visited;
    /// What opens the screen that the crawl starts from, when that is not the town.
    std::function<bool()> opening;

    /// Crawls the menus that each of these opens, from the town: only those menus, and never into another town.
    void CrawlFrom(const std::vector<std::function<bool()>>& ways) {
        for (const std::function<bool()>& way : ways) {
            opening = way;
            if (Follow({})) {
                LookAtTheScreen();
                Crawl();
            }
        }
        opening = {};
    }

    std::function<bool()> TapOn(int building) {
        return [this, building] {
            if (!TownRoads::FindBuilding(building)) {
                return false;
            }
            TownRoads::TapBuilding(game, building);
            WaitUntilAtRest();
            return true;
        };
    }

    std::function<bool()> TapOn(const char* button) {
        return [this, button] {
            if (!game.CanTap(button)) {
                return false;
            }
            game.Tap(button);
            WaitUntilAtRest();
            return true;
        };
    }

    /// A seasoned cook whose club hut stands, in the neighbours' club.
    void EnterTheNeighboursClub() {
        PreparedPlayer cook = TownRoads::ClubCook();
        cook.level = 15;
        EnterWorld(cook);
        const std::string self = Player().userId;
        GetBackend().server.WithStore([&](Backend::Store& store) {
            const auto club = Backend::Clubs::FindByName(store, Backend::NeighbourClubs::kClubName);
            ASSERT_TRUE(club);
            Backend::Clubs::AddMember(store, club->id, self, Backend::ClubRanks::kMember, 1);
        });
        GuildManager::Instance()->GetPlayerGuildInfo();
        game.WaitUntil([] { return GuildManager::Instance()->IsPlayerInGuild(); }, "the neighbours' club");
    }

    void GoToTheVisitedTown() {
        if (visited.empty()) {
            game.Tap("GoHomeButton");
        } else {
            UserManager::Instance()->ReloadGameForPlayer(visited, VisitFriendSource::Friend_Bar);
            game.WaitUntil([] { return MainController::IsVisitingFriend(); }, visited);
        }
        WaitForWorld();
        WaitUntilAtRest();
    }

    static const MenuBase* ActiveMenu() { return UIController::Instance()->GetActiveMenu(); }

    void CloseEverything() {
        for (int step = 0; step < kMostStepsBack; ++step) {
            if (game.CanTap(kSpeechGoesOn)) {
                game.Tap(kSpeechGoesOn);
            } else if (const auto box = std::ranges::find_if(
                           kBoxesToOpen, [this](const auto& each) { return game.CanTap(each.first); });
                       box != std::end(kBoxesToOpen)) {
                // A box that a served order earned, even after its board has closed, is opened, not closed.
                game.Tap(box->first);
                game.Wait(1);
                if (game.CanTap(box->second)) {
                    game.Tap(box->second);
                }
            } else if (game.CanTap(kOpenHelpBubble)) {
                game.Tap(kOpenHelpBubble);
            } else if (!game.CanTap("SettingsButton") && (!opening || ActiveMenu())) {
                // Away from the town's own menus, nothing but a menu is left to close.
                game.PressKey(Key::Escape);
            } else {
                return;
            }
            WaitUntilAtRest();
        }
    }

    /// Back to the town, whose settings button is covered while anything is open, then along the way.
    bool Follow(const std::vector<std::string>& way) {
        CloseEverything();
        if (MainController::IsVisitingFriend() == visited.empty()) {
            GoToTheVisitedTown();
        }
        if (opening) {
            // A box or a level that the last tap earned comes a moment later.
            game.Wait(1);
            CloseEverything();
            if (!opening()) {
                return false;
            }
        }
        for (const std::string& step : way) {
            if (!game.CanTap(step)) {
                return false;
            }
            game.Tap(step);
            WaitUntilAtRest();
        }
        return true;
    }
};

TEST_F(UnfinishedJourney, NothingOnTheTutorialsWay) {
    LookAlongTheTutorial();
}

TEST_F(UnfinishedJourney, NothingInTheMenusThatTheTownLeadsTo) {
    CrawlTheTown();
}

/// The menus of the town's buildings, which lie beyond the interface's reach, and what they lead to, and the job on the
/// orders map; those on the pavement and the lots that open the market and the clubs too.
TEST_F(UnfinishedJourney, NothingInTheMenusOfTheTownsBuildings) {
    LookIntoTheTownsBuildings();
}

/// The club's menus and its chat, and the boards of the club event and of the town's larder while both run.
TEST_F(UnfinishedJourney, NothingInTheMenusOfAClubMemberWhileTheMondayEventsRun) {
    CrawlTheMondayEvents();
}

/// The bingo fair in the middle of the week, and the chef challenge at the weekend.
TEST_F(UnfinishedJourney, NothingInTheMenusOfTheFairAndTheChefChallenge) {
    CrawlTheFairAndTheChefChallenge();
}

/// The community event's box of a level and its end menu, which lie beyond a crawl's reach: the one comes only after
/// the player gives, the other when the event ends.
TEST_F(UnfinishedJourney, NothingInTheCommunityEventsBoxAndEndMenus) {
    EnterWorld({.level = 8,
                .coins = 2000,
                .cash = 50,
                .items = {{41001, 40}, {41002, 40}, {42011, 12}, {42012, 12}, {42021, 6}, {42002, 6}},
                .prepare = [](LocalPlayer& player) { player.RemoveItem(kCommunityEventTutorial, 1); }});
    game.Skip(kTheCommunityEvent);
    game.Wait(1);
    constexpr const char* kContribute = "CommunityEventActiveMenu/Orders/000/Content/Unlocked/Contribute";
    for (int gift = 0; gift < kMostGifts && !game.Shows("CommunityEventRewardMenu"); ++gift) {
        if (!game.Shows("CommunityEventActiveMenu")) {
            CloseEverything();
            TapOn("CommunityEventBuilding")();
            while (game.Shows(kSpeechGoesOn)) {
                game.Tap(kSpeechGoesOn);
                WaitUntilAtRest();
            }
        }
        game.WaitFor(kContribute);
        WaitUntilAtRest();
        LookAtTheScreen();
        game.Tap(kContribute);
        WaitUntilAtRest();
    }
    ASSERT_TRUE(game.Shows("CommunityEventRewardMenu"));
    LookAtTheScreen();
    game.Tap("CommunityEventRewardMenu");
    game.WaitFor("CommunityEventRewardMenu/Collect");
    WaitUntilAtRest();
    LookAtTheScreen();
    // The box's and the level's own Collect.
    for (int menu = 0; menu < 2 && game.CanTap("Collect"); ++menu) {
        game.Tap("Collect");
        WaitUntilAtRest();
    }
    CloseEverything();

    game.Skip(kToTheCommunityEventsEnd);
    game.WaitFor("CommunityEventEndMenu/Collect", 20);
    WaitUntilAtRest();
    LookAtTheScreen();
    EXPECT_THAT(check.Seen(), testing::IsEmpty());
    EXPECT_THAT(TextTable::MissedIds(), testing::IsEmpty());
}

/// The advent calendar, which stands only in December: a bygone box, today's and one to come, and its info.
TEST_F(UnfinishedJourney, NothingInTheAdventCalendarsMenus) {
    EnterWorld({.level = 15, .coins = 200'000, .cash = 2'000});
    game.Skip(kToDecember);
    WaitUntilAtRest();
    CloseEverything();
    CrawlFrom({TapOn("AdventCalendar/Boxes/Gift1"), TapOn("AdventCalendar/Boxes/Gift2"),
               TapOn("AdventCalendar/Boxes/Gift3"), TapOn("AdventCalendar")});
    EXPECT_GT(searched.size(), 0u);
    EXPECT_THAT(check.Seen(), testing::IsEmpty());
    EXPECT_THAT(TextTable::MissedIds(), testing::IsEmpty());
}

TEST_F(UnfinishedJourney, NothingInTheMenusOfANeighboursTown) {
    CrawlANeighboursTown();
}

TEST_F(UnfinishedJourney, NothingInTheMenusOfASeasonedPlayer) {
    LookWhileAMonkeyPlays(kMonkeySeed);
}

/// Spanish runs longer than English, and every text has its own.
class SpanishUnfinishedJourney : public UnfinishedJourney {
protected:
    SpanishUnfinishedJourney() : UnfinishedJourney(LaunchOptions{.language = "Spanish"}) {}
};

TEST_F(SpanishUnfinishedJourney, NothingOnTheTutorialsWay) {
    LookAlongTheTutorial();
}

TEST_F(SpanishUnfinishedJourney, NothingInTheMenusThatTheTownLeadsTo) {
    CrawlTheTown();
}

TEST_F(SpanishUnfinishedJourney, NothingInTheMenusOfTheTownsBuildings) {
    LookIntoTheTownsBuildings();
}

TEST_F(SpanishUnfinishedJourney, NothingInTheMenusOfAClubMemberWhileTheMondayEventsRun) {
    CrawlTheMondayEvents();
}

TEST_F(SpanishUnfinishedJourney, NothingInTheMenusOfTheFairAndTheChefChallenge) {
    CrawlTheFairAndTheChefChallenge();
}

TEST_F(SpanishUnfinishedJourney, NothingInTheMenusOfANeighboursTown) {
    CrawlANeighboursTown();
}

TEST_F(SpanishUnfinishedJourney, NothingInTheMenusOfASeasonedPlayer) {
    LookWhileAMonkeyPlays(kMonkeySeed + 1);
}

}  // namespace
