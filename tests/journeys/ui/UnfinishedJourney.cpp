// Whatever the screen shows on the way, the player never meets a text id, a placeholder, an empty label where a text
// belongs, a lost sprite or a button that does nothing.

#include <set>

#include "tests/support/TutorialJourney.h"
#include "tools/drive/Monkey.h"
#include "tools/drive/Unfinished.h"

namespace {

constexpr double kGlanceSeconds = 2;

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

    std::set<std::string> seen;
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
}

TEST_F(UnfinishedJourney, NothingInTheMenusOfASeasonedPlayer) {
    EnterWorld({.level = 15, .coins = 200'000, .cash = 2'000});
    Monkey monkey(game, 7);
    for (int glance = 0; glance < 150; ++glance) {
        monkey.Play(kGlanceSeconds);
        LookAtTheScreen();
    }
    EXPECT_THAT(seen, testing::IsEmpty());
}

}  // namespace
