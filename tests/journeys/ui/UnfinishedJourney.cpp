// Whatever the screen shows on the way, the player never meets a text id, a placeholder, an empty label where a text
// belongs, a lost sprite or a button that does nothing.

#include <algorithm>
#include <set>

#include "engine/scene/SceneObject.h"
#include "engine/text/TextTable.h"
#include "engine/widgets/Pointers.h"
#include "game/ui/menus/MenuBase.h"
#include "game/ui/menus/UIController.h"
#include "tests/support/TutorialJourney.h"
#include "tools/drive/Monkey.h"
#include "tools/drive/Unfinished.h"

namespace {

constexpr double kGlanceSeconds = 2;
constexpr std::size_t kCrawlDepth = 4;
constexpr int kMostStepsBack = 8;

/// Labels that are rightly empty: the number on a bar that shows none, and the shop's search before a word is typed.
bool IsRightlyEmpty(const Unfinished& found) {
    constexpr const char* kEmptyEnds[] = {"Bar/Label", "FilterMenu/Results", "CurrentFilter/Label"};
    return found.kind == Unfinished::Kind::EmptyLabel &&
           std::ranges::any_of(kEmptyEnds, [&](const char* end) { return found.path.ends_with(end); });
}

class UnfinishedJourney : public TutorialJourney {
protected:
    void LookAtTheScreen() {
        for (const Unfinished& found : FindUnfinished()) {
            if (!IsRightlyEmpty(found)) {
                seen.insert(found.Describe());
            }
        }
    }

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

    std::set<std::string> seen;
    std::set<std::string> searched;

    static bool IsWayBack(const std::string& path) {
        return path.ends_with("Close") || path.ends_with("Exit") || path.ends_with("Back") ||
               path.ends_with("Background");
    }

    static const MenuBase* ActiveMenu() { return UIController::Instance()->GetActiveMenu(); }

    /// Back to the town, whose settings button is covered while anything is open, then along the way.
    bool Follow(const std::vector<std::string>& way) {
        for (int step = 0; step < kMostStepsBack && !game.CanTap("SettingsButton"); ++step) {
            game.PressKey(Key::Escape);
            WaitUntilAtRest();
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
    WaitForWorld();
    int prompts = 0;
    onPrompt = [&] {
        ++prompts;
        LookAtTheScreen();
    };
    PlayTutorial();
    EXPECT_GT(prompts, 20);
    EXPECT_THAT(seen, testing::IsEmpty());
    EXPECT_THAT(TextTable::MissedIds(), testing::IsEmpty());
}

TEST_F(UnfinishedJourney, NothingInTheMenusThatTheTownLeadsTo) {
    EnterWorld({.level = 15, .coins = 200'000, .cash = 2'000});
    Follow({});
    Crawl();
    EXPECT_GT(searched.size(), 20u);
    EXPECT_THAT(seen, testing::IsEmpty());
    EXPECT_THAT(TextTable::MissedIds(), testing::IsEmpty());
}

/// The town's buildings, whose menus lie beyond the interface's reach, and the job on the orders map.
TEST_F(UnfinishedJourney, NothingInTheMenusOfTheTownsBuildings) {
    EnterWorld({.level = 10, .coins = 20'000, .cash = 200});
    for (const char* building : {"PancakeGriddle", "SupplyShed", "Fridge", "FoodTruck"}) {
        game.Tap(building);
        WaitUntilAtRest();
        LookAtTheScreen();
        Follow({});
    }
    Follow({"OrdersButton", "ReadyPin"});
    LookAtTheScreen();
    EXPECT_THAT(seen, testing::IsEmpty());
}

TEST_F(UnfinishedJourney, NothingInTheMenusOfASeasonedPlayer) {
    EnterWorld({.level = 15, .coins = 200'000, .cash = 2'000});
    Monkey monkey(game, 7);
    for (int glance = 0; glance < 150; ++glance) {
        monkey.Play(kGlanceSeconds);
        LookAtTheScreen();
    }
    EXPECT_THAT(seen, testing::IsEmpty());
    EXPECT_THAT(TextTable::MissedIds(), testing::IsEmpty());
}

}  // namespace
