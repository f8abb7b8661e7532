// Marigold's words on what a new level brings (a lot to build, a hamper, a golden truck) take the screen while she
// speaks: what pops up meanwhile waits until she is done, and comes once she is, or once her words are skipped.

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Clock.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/items/LocalPlayer.h"
#include "game/items/levels/LevelDescription.h"
#include "game/quests/actions/GameActionQueue.h"
#include "game/quests/scripts/ScriptGroupDescription.h"
#include "game/ui/menus/MenuBase.h"
#include "game/ui/menus/UIController.h"
#include "tests/support/ScriptJourney.h"

namespace {

constexpr int kTradingStallTutorial = 300004;

/// From a journey's first morning to a minute into the chef challenge's first show, which its crew's welcome waits for.
constexpr double kToTheFirstShow = 5 * 24 * 3600 + 60;

struct Speech {
    const char* name;
    int groupId;
    /// How long after a journey's first morning he comes into town.
    double comesAfter = 0;
};

constexpr Speech kSpeeches[] = {
    {"TheTrophyHallsLotComing", 300032}, {"TheTrophyHallReady", 300033},
    {"TheWelcomeHamper", 301010},        {"TheTradingStall", kTradingStallTutorial},
    {"TheFirstGoldenTruck", 304001},     {"TheChefChallengesCrew", 300042, kToTheFirstShow},
};

class NeighbourSpeechJourney : public ScriptJourney {
protected:
    /// At a level that each of them needs, with that one alone still to be played.
    void EnterWithUnplayed(int groupId, double comesAfter = 0) {
        Clock::Freeze(Clock::UtcNow().AddSeconds(comesAfter));
        const auto forget = [groupId](LocalPlayer& player) {
            player.RemoveItems([groupId](const Item::BaseItem& item) { return item.description->id == groupId; });
        };
        EnterWorld({.level = 5, .prepare = forget});
        // One that the game begins of itself as he comes in, as the chef challenge's crew does, is heard out and
        // forgotten, so that it begins again at the moment the box is on its way.
        if (Scripts().IsScriptActive(groupId)) {
            PlayOut(groupId);
            for (int menu = 0; menu < 5 && !OtherMenus().empty(); ++menu) {
                game.PressKey(Key::Escape);
                game.Wait(0.5);
            }
            forget(Player());
        }
        // One that plays again each time comes when the game asks for it, as the truck's does once its first upgrade
        // is unpacked.
        const auto* group = DescriptionDatabase::FindDescription<ScriptGroupDescription>(groupId);
        ASSERT_TRUE(group);
        ASSERT_TRUE(group->persist ? Scripts().TryStartPersistedScriptGroup(groupId)
                                   : Scripts().TryStartScriptGroup(groupId));
        // What pops up of itself while she speaks: the box of a new level.
        Player().AddExp(Player().Level()->exp);
    }

    /// Taps through her words and what the group opens of its own while it plays, looking at each glance.
    void PlayOut(int groupId, const std::function<void()>& look = {}) {
        for (int glance = 0; glance < 40 && Scripts().IsScriptActive(groupId); ++glance) {
            game.Wait(0.5);
            if (look) {
                look();
            }
            if (game.CanTap("SpeechMenu/Continue")) {
                game.Tap("SpeechMenu/Continue");
            } else if (game.CanTap("ChefChallengeTutorialGiftMenu/Collect")) {
                game.Tap("ChefChallengeTutorialGiftMenu/Collect");
            } else if (game.CanTap("ChefChallengeTutorialGiftMenu")) {
                // A box that opens at a tap.
                game.Tap("ChefChallengeTutorialGiftMenu");
            }
        }
        ASSERT_FALSE(Scripts().IsScriptActive(groupId)) << game.DescribeScreen();
    }

    /// Those on the screen but her speech.
    static std::vector<std::string> OtherMenus() {
        std::vector<std::string> names;
        for (const MenuBase* menu : UIController::Instance()->ShownMenus()) {
            if (menu->Object()->Name() != "SpeechMenu") {
                names.push_back(menu->Object()->Name());
            }
        }
        return names;
    }
};

class EachNeighbourSpeechJourney : public NeighbourSpeechJourney, public testing::WithParamInterface<Speech> {};

TEST_P(EachNeighbourSpeechJourney, WhatPopsUpWhileSheSpeaksWaitsUntilSheIsDone) {
    const auto [name, groupId, comesAfter] = GetParam();
    EnterWithUnplayed(groupId, comesAfter);
    PlayOut(groupId, [this] {
        // Once she is done, a group may open menus of its own, as the chef challenge's crew opens its gift and show.
        if (game.Shows("SpeechMenu/Continue")) {
            EXPECT_THAT(OtherMenus(), testing::IsEmpty()) << "while she speaks";
        }
        EXPECT_THAT(OtherMenus(), testing::Not(testing::Contains("LevelUpMenu"))) << "while the group plays";
    });
    game.WaitUntil([] { return !OtherMenus().empty(); }, "what waited", 5);
}

INSTANTIATE_TEST_SUITE_P(EachOfThem, EachNeighbourSpeechJourney, testing::ValuesIn(kSpeeches),
                         [](const testing::TestParamInfo<Speech>& speech) { return speech.param.name; });

TEST_F(NeighbourSpeechJourney, WhatWaitedComesOnceHerWordsAreSkipped) {
    EnterWithUnplayed(kTradingStallTutorial);
    game.WaitFor("SpeechMenu/Continue", Driver::kPatienceSeconds);
    Scripts().SkipActiveScriptGroup(/*skipAllQueued=*/false);
    // Her last words stay until they are tapped away.
    game.Tap("SpeechMenu/Continue");
    game.WaitFor("LevelUpMenu/Confirm", 5);
    EXPECT_FALSE(GameActionQueue::Instance()->IsPaused());
}

}  // namespace
