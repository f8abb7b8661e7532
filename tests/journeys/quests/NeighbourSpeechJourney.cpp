// Marigold's words on what a new level brings (a lot to build, a hamper) take the screen while she speaks:
// what pops up meanwhile waits until she is done, and comes once she is, or once her words are skipped.

#include <string>
#include <vector>

#include "game/items/LocalPlayer.h"
#include "game/items/levels/LevelDescription.h"
#include "game/quests/actions/GameActionQueue.h"
#include "game/ui/menus/MenuBase.h"
#include "game/ui/menus/UIController.h"
#include "tests/support/ScriptJourney.h"

namespace {

constexpr int kTradingStallTutorial = 300004;

struct Speech {
    const char* name;
    int groupId;
};

constexpr Speech kSpeeches[] = {
    {"TheTrophyHallsLotComing", 300032},
    {"TheTrophyHallReady", 300033},
    {"TheWelcomeHamper", 301010},
    {"TheTradingStall", kTradingStallTutorial},
};

class NeighbourSpeechJourney : public ScriptJourney {
protected:
    /// At a level that each of them needs, with that one alone still to be played.
    void EnterWithUnplayed(int groupId) {
        EnterWorld({.level = 5, .prepare = [groupId](LocalPlayer& player) {
                        player.RemoveItems(
                            [groupId](const Item::BaseItem& item) { return item.description->id == groupId; });
                    }});
        if (!Scripts().IsScriptActive(groupId)) {
            ASSERT_TRUE(Scripts().TryStartPersistedScriptGroup(groupId));
        }
        // What pops up of itself while she speaks: the box of a new level.
        Player().AddExp(Player().Level()->exp);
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
    const int groupId = GetParam().groupId;
    EnterWithUnplayed(groupId);
    for (int glance = 0; glance < 40 && Scripts().IsScriptActive(groupId); ++glance) {
        game.Wait(0.5);
        EXPECT_THAT(OtherMenus(), testing::IsEmpty()) << "while she speaks";
        if (game.CanTap("SpeechMenu/Continue")) {
            game.Tap("SpeechMenu/Continue");
        }
    }
    ASSERT_FALSE(Scripts().IsScriptActive(groupId));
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
