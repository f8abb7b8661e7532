/*
 * Takes story quests and a timed opportunity through their lives: offered, viewed, progressed,
 * skipped, completed, expired or discarded. Most tests replace the story's first quest with a
 * small one built from XML, and do so before EnterWorld. They then act through the menus and
 * compare the screen, the player's counts and the quest commands sent. Commands are taken in
 * slices, so each check covers what was sent since the one before.
 */
#include <fmt/format.h>

#include "game/foundation/time/DateTimeManager.h"
#include "game/items/LocalPlayer.h"
#include "game/items/levels/LevelDescription.h"
#include "game/quests/menus/QuestEntry.h"
#include "game/quests/menus/QuestMenu.h"
#include "game/quests/menus/QuestNavigationEntry.h"
#include "game/quests/menus/QuestNavigationMenu.h"
#include "game/quests/model/Quest.h"
#include "game/quests/model/QuestItem.h"
#include "game/quests/model/QuestManager.h"
#include "game/quests/tasks/QuestTask.h"
#include "game/ui/menus/MenuBase.h"
#include "game/ui/menus/UIController.h"
#include "game/world/buildings/Building.h"
#include "game/world/buildings/BuildingManager.h"
#include "tests/support/ScriptJourney.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr int kQuest = 310001;
// The opportunity on offer to a player at level 4, and not yet at level 3.
constexpr int kCoachParty = 315001;
constexpr int kLemons = 41102;
constexpr int kGriddle = 200001;
constexpr double kHour = 3600;

class QuestsJourney : public ScriptJourney {
protected:
    // Looked up at each call instead of being kept, since a restart loads the player again.
    static QuestItem& Quests() { return *Player().GetQuestItem(); }

    /// In place of the story's first quest.
    static std::string Story(std::string_view children, int id = kQuest, std::string_view attributes = "") {
        // The default id is that of the story's own first quest, which this one thereby replaces.
        // The name is spelled from the id, so kQuest + 1 shows as "Quest 310002". Attributes land
        // in the opening tag, children in the body.
        return fmt::format(R"(<storyQuest id="{}" name="Quest {}" actorId="1503" {}>{}</storyQuest>)", id, id,
                           attributes, children);
    }

    static std::string Counting(std::string_view action, int count) {
        // The single task has id 1, which is what a taskIds entry must name to refer to it.
        return fmt::format(R"(<tasks><questProgress id="1" action="{}" count="{}" skipCash="1"/></tasks>)", action,
                           count);
    }

    /// From an hour before the clock starts until an hour after.
    static std::string Season() { return R"(<times><everyWeek weekDay="1" hour="9" durationHours="2"/></times>)"; }

    // Empty when no menu is open, which is how the tests ask for a clear screen.
    static std::string TopMenu() {
        const MenuBase* top = UIController::Instance()->GetActiveMenu();
        return top ? top->Object()->Name() : "";
    }

    // Adds just what is missing: with 30 of 100 points it adds 70, which reaches the next level
    // with nothing over.
    static void EarnLevel() { Player().AddExp(Player().Level()->exp - Player().Exp()); }

    // The box may need more than one tap and may not take taps at first, so it is tried every half
    // second. The loop ends only once another menu, or none, is on top.
    void ConfirmLevelUp() {
        game.WaitFor("LevelUpMenu");
        while (TopMenu() == "LevelUpMenu") {
            game.Wait(0.5);
            if (game.CanTap("LevelUpMenu/Confirm")) {
                game.Tap("LevelUpMenu/Confirm");
            }
        }
    }

    // Opens whichever quest the carousel puts first, so the test has to arrange that it is the one
    // meant.
    void OpenFirstQuest() {
        game.Tap("QuestButton/Content");
        game.Tap("Cards/00");
    }

    // Takes all methods sent so far and drops those without "Quest" in their name, so a later take
    // will not see the dropped ones either.
    std::vector<std::string> TakeQuestMethods() {
        std::vector<std::string> methods = TakeMethods();
        std::erase_if(methods, [](const std::string& method) { return method.find("Quest") == std::string::npos; });
        return methods;
    }

    /// The button on the task at that place of the open quest.
    void TapOnTask(int index, std::string_view button) {
        // Places count from 0. The button is sought below its own task, since several tasks may
        // have one of the same name.
        game.Wait(0.5);
        game.Tap(game.Object("Tasks/View/Grid").Child(index)->FindDescendant(button));
    }
};

// Each of the three tasks ends in its own way: the orders by serving, the lemons by handing in,
// the land by skipping.
TEST_F(QuestsJourney, AStoryQuestIsServedHandedInSkippedAndCompleted) {
    ChangeGameData(Story(R"(
        <requirements><playerLevelRequirement level="2"/></requirements>
        <tasks>
          <completeOrder id="1" action="CompleteOrder" count="2" createRewardIcon="true" skipCash="4"
                         text="QuestTaskServe" tooltip="QuestTipServe" iconPrefab="UI/icons/Quest/Order"/>
          <consumeIngredient id="2" count="2" ingredientId="41102" text="QuestTaskGive"/>
          <questProgress id="3" action="PurchaseExpansion" count="2" skipCash="4" text="QuestTaskLand"/>
        </tasks>
        <loot><entry><coin min="77"/></entry></loot>)"));
    // At the start the level requirement is unmet, so there is no quest and no button for one.
    EnterWorld({.isStoryDone = false});
    game.Wait(1);
    EXPECT_FALSE(game.Shows("QuestButton/Content"));

    EarnLevel();
    ConfirmLevelUp();
    game.WaitFor("New quest!");
    EXPECT_TRUE(game.Shows("QuestButton/New"));
    OpenFirstQuest();
    EXPECT_FALSE(game.Shows("QuestButton/New"));
    // Starting was sent when the level was reached, viewing only when the quest was opened.
    EXPECT_THAT(TakeQuestMethods(), ElementsAre("StartStoryQuest", "AddViewedQuest"));
    game.Tap("Serve 2 orders");
    game.WaitFor("Open your orders, and serve any that you have the dishes for.", 1);
    game.Tap("QuestMenu/Close");

    ServeAnOrder();
    game.WaitFor("Serve 2 orders (1/2)", 2);
    std::vector<std::string> served;
    for (const JsonValue& command : TakeCommands()) {
        served.push_back(command.ToString());
    }
    // The task's reward travels inside the command of the order that earned it, not as a command
    // of its own.
    EXPECT_THAT(served, Contains(testing::AllOf(HasSubstr("CompleteRestaurantOrder"), HasSubstr("questRewards"),
                                                HasSubstr("LootQuestTaskRewardNode"))));
    // The restart falls between the two orders, so the second finishes the task only if the 1 of 2
    // was kept.
    RestartIntoWorld();
    ServeAnOrder();
    game.WaitFor("Task done!", 10);
    // Rewards still on their way would shift the counts taken next.
    game.WaitUntil([] { return Player().GetPendingLootRewards().empty(); });

    const int lemons = Player().GetItemCount(kLemons);
    const int cash = Player().Cash();
    OpenFirstQuest();
    TapOnTask(1, "HandIn");
    // One task is still open, so the quest cannot be completed yet.
    EXPECT_FALSE(game.Shows("StoryPage/Complete"));
    TapOnTask(2, "Skip");
    EXPECT_EQ(Player().GetItemCount(kLemons), lemons - 2);
    // Skipping is priced by what is left to do: 2 steps at 4 each make 8.
    EXPECT_EQ(Player().Cash(), cash - 8);

    const int coins = Player().Coins();
    game.Tap("StoryPage/Complete");
    game.WaitFor("QuestCompleteMenu");
    EXPECT_THAT(TakeQuestMethods(), ElementsAre("CompleteQuestTask", "SkipQuestTask"));
    game.Tap("QuestCompleteMenu/Confirm");
    EXPECT_EQ(Player().Coins(), coins + 77);
    EXPECT_THAT(Player().GetPendingLootRewards(), IsEmpty());
    game.Wait(1);
    // Completing the quest starts the story's next one without any tap.
    EXPECT_THAT(TakeQuestMethods(), ElementsAre("CompleteQuest", "StartStoryQuest"));

    RestartIntoWorld();
    EXPECT_TRUE(Quests().IsQuestCompleted(kQuest));
}

TEST_F(QuestsJourney, AnOpportunityExpiresAndIsTakenUpAgainAndDiscarded) {
    EnterWorld({.level = 4});
    OpenFirstQuest();
    game.WaitFor("You will have 2h");
    game.Tap("OfferPage/Start");
    game.Wait(1.5);
    // The time runs from the tap on Start, so a second and a half later the full two hours already
    // read as 1h 59m.
    EXPECT_THAT(game.TextOf("OpportunityPage/TimeLeft"), HasSubstr("1h 59m"));
    game.Tap("QuestMenu/Close");

    game.Skip(2 * kHour);
    game.Tap("QuestExpireMenu/Confirm");
    game.Wait(1);
    EXPECT_EQ(TopMenu(), "");

    OpenFirstQuest();
    game.Tap("OfferPage/Start");
    // Discarding is not offered right after the start; an hour in, with an hour left, it is.
    EXPECT_FALSE(game.Shows("OpportunityPage/Discard"));
    game.Skip(kHour);
    game.Tap("OpportunityPage/Discard");
    game.Tap("DiscardQuestConfirmMenu/Yes");
    // Passes the moment at which the second run would have ended: a discarded quest must not bring
    // up the expiry box.
    game.Skip(2 * kHour);
    game.Wait(1);
    EXPECT_EQ(TopMenu(), "");
    EXPECT_FALSE(Quests().OwnsQuest(kCoachParty));
    // The quest was opened twice but is reported as viewed once.
    EXPECT_THAT(TakeQuestMethods(), ElementsAre("AddViewedQuest", "StartOpportunityQuest", "ExpireOpportunityQuest",
                                                "StartOpportunityQuest", "DiscardOpportunityQuest"));
}

TEST_F(QuestsJourney, PopUpsWaitForTheOpenMenuAndForEachOther) {
    ChangeGameData(Story(Season() + Counting("AddRoom", 1)));
    EnterWorld({.isStoryDone = false});
    OpenFirstQuest();
    // Drops the commands of the start and the first view.
    TakeMethods();

    // The new level and, an hour on, the end of the season both fall due while the quest menu is
    // open. Neither may cover it, and afterwards they come one at a time.
    EarnLevel();
    game.Skip(kHour);
    game.Wait(2);
    EXPECT_EQ(TopMenu(), "QuestMenu");
    game.Tap("QuestMenu/Close");
    game.WaitFor("LevelUpMenu");
    EXPECT_FALSE(game.Shows("QuestExpireMenu"));
    ConfirmLevelUp();

    game.WaitFor("QuestExpireMenu");
    // Showing the box changes nothing yet; the quest expires when the box is confirmed.
    EXPECT_THAT(TakeMethods(), testing::Not(Contains("ExpireStoryQuest")));
    game.Tap("QuestExpireMenu/Confirm");
    EXPECT_THAT(TakeMethods(), Contains("ExpireStoryQuest"));
    // A story quest that ran out unfinished counts as completed too.
    EXPECT_TRUE(Quests().IsQuestCompleted(kQuest));
}

TEST_F(QuestsJourney, AFinishedSeasonalQuestIsCompletedAtItsEndButNotByQuitting) {
    // Without tasks there is nothing left to do, so the quest is finished from the start and its
    // season's end brings the completion box, not the expiry one.
    ChangeGameData(Story(Season()));
    EnterWorld({.isStoryDone = false});
    game.Wait(1);
    RestartIntoWorld();
    game.Skip(kHour);
    game.WaitFor("QuestCompleteMenu");

    // Quitting with the box on the screen must leave the quest active, so that the box comes
    // again. Leaving the box with Escape does complete it.
    RestartIntoWorld();
    EXPECT_TRUE(Quests().IsQuestActive(kQuest));
    game.WaitFor("QuestCompleteMenu");
    game.Wait(0.5);
    game.PressKey(Key::Escape);
    EXPECT_TRUE(Quests().IsQuestCompleted(kQuest));
}

TEST_F(QuestsJourney, TheCarouselPutsTimedQuestsFirstAndCentresWhatWantsAttention) {
    const std::string open = Counting("AddRoom", 1);
    // Four quests in four states: one with a task open, one without tasks and so ready to
    // complete, one in season with a task open, and one whose requirement is never met. Level 4
    // adds the coach party.
    ChangeGameData(Story(open) + Story("", kQuest + 1) + Story(Season() + open, 319000) +
                   Story("<requirements><falseRequirement/></requirements>", kQuest + 2));
    EnterWorld({.level = 4, .isStoryDone = false});
    game.Wait(1);

    // One that closes at once must not leave the input blocked.
    MenuBase* hasty = QuestNavigationMenu::Create(nullptr);
    // Two frames in, the menu is still opening and blocks input. The assertion makes sure of that,
    // or destroying it here would prove nothing.
    game.Step(2);
    ASSERT_TRUE(UIController::Instance()->IsInputBlockActive());
    UIController::Instance()->DestroyMenu(hasty);
    game.Tap("QuestButton/Content");
    game.Wait(1.5);

    std::vector<int> order;
    for (const auto* entry : game.Object("Cards").GetAllInChildren<QuestNavigationEntry>()) {
        order.push_back(entry->GetQuestDescription()->id);
    }
    // The season's running time puts it first. The coach party has not been started, so its time
    // is not running and it comes last. The quest with the unmet requirement has no card.
    EXPECT_THAT(order, ElementsAre(319000, kQuest, kQuest + 1, kCoachParty));
    // Finds the menu anew at each call, as going into a quest and back may replace it.
    const auto centred = [&] {
        return game.Object("QuestNavigationMenu").Get<QuestNavigationMenu>()->GetActiveCenteredQuest()->GetQuest().Id();
    };
    // The quest that is ready to complete is centred, although it is third in the row.
    EXPECT_EQ(centred(), kQuest + 1);

    game.Tap("Cards/01");
    game.Tap("QuestMenu/Back");
    // Card 01 is kQuest. Back from it, the ready quest is centred again, while the way through the
    // info box below leaves kQuest itself centred.
    EXPECT_EQ(centred(), kQuest + 1);
    EXPECT_FALSE(game.Shows("Cards/01/New"));

    game.Tap("Cards/01");
    game.Tap("QuestMenu/Info");
    game.Tap("QuestInfoMenu/Confirm");
    game.Wait(1.5);
    EXPECT_EQ(centred(), kQuest);

    game.Tap("Cards/01");
    SceneObject* menu = &game.Object("QuestMenu");
    // The entry is made by hand and clicked directly, to see that the open menu turns to the other
    // quest's page.
    QuestMenu::CreateActiveQuestEntry(*Quests().GetActiveQuest(kQuest + 1), "UI/Quest/ListEntry", menu)->OnClick();
    EXPECT_EQ(game.TextOf("StoryPage/Name"), "Quest 310002");
}

TEST_F(QuestsJourney, WithNoQuestTheCarouselSaysSoInPlaceOfItsCards) {
    // Below the level of the coach party, the one quest on offer.
    EnterWorld({.level = 3});
    // Takes away what the story has started, so that neither the story nor an offer has a card to
    // show.
    for (Quest* quest : Quests().GetActiveQuests()) {
        Quests().RemoveActiveQuest(*quest);
    }
    // Created directly, since the button that normally opens it is not shown when there is no
    // quest.
    QuestNavigationMenu::Create(nullptr);
    game.Wait(1.5);
    EXPECT_THAT(game.Object("Cards").GetAllInChildren<QuestNavigationEntry>(), IsEmpty());
    EXPECT_EQ(game.TextOf("QuestNavigationMenu/NoQuests"), "No quests for now. New ones come as your town grows.");
    KeepShot("quests-none");
}

TEST_F(QuestsJourney, ScriptsOpenAndCloseAQuest) {
    const std::string show = fmt::format(R"(<showQuestMenu questId="{}" skipNavigationMenu="true"/>)", kQuest);
    // The first script runs when the new quest is opened and itself brings up the quest's page
    // after its speech. The second runs between the tap on Complete and the completion box. Having
    // no tasks, the quest can be completed at once.
    ChangeGameData(Story("", kQuest, R"(openNewScriptId="309001" preCompleteScriptId="309002")") +
                   Group(309001, Say("Hello") + show) + Group(309002, Say("Thanks")));
    EnterWorld({.isStoryDone = false});
    OpenFirstQuest();
    Read("Hello");
    game.Tap("StoryPage/Complete");
    Read("Thanks");
    game.Tap("QuestCompleteMenu/Confirm");
    EXPECT_TRUE(Quests().IsQuestCompleted(kQuest));
}

TEST_F(QuestsJourney, ABuildingGoesWithTheActionThatFinishesItsTask) {
    ChangeGameData(Story(Counting("CollectBox", 2)));
    EnterWorld({.isStoryDone = false});
    game.Wait(1);
    // The reference turns false once the building is destroyed, which is what the last wait looks
    // for.
    const Ref<Building> griddle = BuildingManager::Instance()->GetBuildingWithId(kGriddle);
    // The first entry names a quest that this test never touches, the second the quest and task
    // defined above. One finished entry must be enough.
    Templates::Define("Test/Crate", R"(<object><QuestTasksCompletedDestroyBuilding><questsTaskIds>
        <entry questId="310020" taskIds="9"/><entry questId="310001" taskIds="1"/>
        </questsTaskIds></QuestTasksCompletedDestroyBuilding></object>)");
    // Hung below the griddle's object, since it is the building it belongs to that goes. The two
    // frames after it let it start before the first action is reported.
    Instantiate("Test/Crate", griddle->Object());
    game.Step(2);

    ReportTaskAction(Player(), QuestTaskAction::CollectBox);
    // One box of two leaves the task open, so the building must still stand.
    game.Step(3);
    EXPECT_TRUE(griddle);
    ReportTaskAction(Player(), QuestTaskAction::CollectBox);
    game.WaitUntil([&] { return !griddle; }, "the building's removal", 30);
}

}  // namespace
