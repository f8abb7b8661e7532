/*
 * Tests quests from their description in game data through start, progress, skipping, saving,
 * expiry and completion. Most tests load a small quest from XML, start it in the player's quest
 * log, report actions to it and then look at progress, rewards and the entries written to the
 * journal. The log, the journal and the player are shared by the helpers, so a test sees the
 * effect of every quest it has started. The last two tests leave the invented quests aside and
 * check the real game data and its texts.
 */
#include "game/quests/model/Quest.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/scene/SceneObject.h"
#include "engine/text/TextTable.h"
#include "game/analytics/AnalyticsEvent.h"
#include "game/analytics/suite/AnalyticsSuite.h"
#include "game/analytics/suite/IAnalyticsPlatform.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/gamedata/requirements/PlayerLevelRequirement.h"
#include "game/gamedata/requirements/RequirementGroup.h"
#include "game/items/costs/CashCostDescription.h"
#include "game/items/costs/ItemCostDescription.h"
#include "game/production/ingredients/IngredientItemDescription.h"
#include "game/production/products/ProductItemDescription.h"
#include "game/production/quests/CookingTasks.h"
#include "game/quests/model/QuestItem.h"
#include "game/quests/model/QuestRequirements.h"
#include "game/quests/model/QuestRewards.h"
#include "game/quests/tasks/InteractionTasks.h"
#include "game/quests/tasks/ItemTasks.h"
#include "game/server/records/QuestNodes.h"
#include "game/world/catalogue/ShopItemDescription.h"
#include "tests/support/PlayerFixture.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Action = QuestTaskAction;

// kQuest is the id under which the tests load quests of their own, with kQuest + 1 and up for
// further ones. The others are looked up as items in the game data.
constexpr int kQuest = 319001;
constexpr int kCalculator = 49001;
constexpr int kBench = 250003;
constexpr int kChair = 250102;
constexpr int kAquarium = 250112;

class Quests : public PlayerFixture {
protected:
    // Builds the element around the children, loads it and returns the description that the game
    // data now holds under the id. The element name appears twice in the pattern, so the closing
    // tag follows the opening one.
    static QuestDescription& Describe(std::string_view children, int id = kQuest,
                                      std::string_view element = "storyQuest", std::string_view attributes = "") {
        GameData::Load(fmt::format(R"(<{0} id="{1}" {2}>{3}</{0}>)", element, id, attributes, children));
        return *GameData::Find<QuestDescription>(id);
    }

    Quest& Start(std::string_view tasks, int id = kQuest) {
        EXPECT_TRUE(log.TryStartQuest(Describe(fmt::format("<tasks>{}</tasks>", tasks), id), NowUtc()));
        // Drops what starting the quest wrote, so that later checks of the journal see just what
        // the test itself causes.
        journal.TakeMethods();
        return *log.GetActiveQuest(id);
    }

    // Returns the first task of the quest, cast to the type the test needs. The quest in the log
    // owns it, so the reference must not be used after the quest is removed.
    template <class T = QuestTask>
    T& StartTask(std::string_view task, int id = kQuest) {
        return *As<T>(Start(task, id).GetTasks().at(0));
    }

    bool Interact(AvatarInteractionTask& task, const std::string& userId, bool withCash = false) {
        // An interaction that a task accepts yields a reward, so an empty list means it was
        // refused.
        return !ReportTaskAction(player, Action::Interaction, {&task, userId, withCash, NowUtc()}).empty();
    }

    QuestItem& log = *player.GetQuestItem();
};

TEST_F(Quests, EachKindCountsOnlyWhatItAsksFor) {
    // One kind of task with a report that must advance it by steps and one that must leave it
    // alone. The two reports differ in as little as possible: {1, 5} and {5, 1} show that the
    // workstation is the second argument, and 7 against "7" shows that text does not pass for a
    // number.
    struct Case {
        const char* element;
        Action action;
        const char* attributes;
        QuestTaskArguments counted;
        QuestTaskArguments ignored;
        // Most reports count as one step. The sale counts its argument, 120, and with useCoins a
        // single purchase of the bench counts 40.
        int steps = 1;
        const char* children = "";
    };
    // The table keeps raw pointers to these items, so they are held here until the loop is done.
    const Ptr<Item::BaseItem> bench = Kind(kBench)->CreateItem();
    const Ptr<Item::BaseItem> chair = Kind(kChair)->CreateItem();
    const Ptr<Item::BaseItem> aquarium = Kind(kAquarium)->CreateItem();
    // The order costs cash and two of item 42001. It counts as one step, not two, and the same
    // order with the cash alone does not count.
    const QuestTaskArguments::Costs order = {Make<CashCostDescription>(1), Make<ItemCostDescription>(Kind(42001), 2)};
    const Case cases[] = {
        {"startProduct", Action::StartProduction, R"(productId="62001")", {62001}, {62002}},
        {"collectProduct", Action::CollectProduct, R"(workstationId="5" chance="99")", {1, 5}, {5, 1}},
        {"startThought", Action::StartThought, R"(thoughtId="7")", {7}, {std::string("7")}},
        {"collectThought", Action::CollectThought, R"(thoughtId="7" chance="100")", {7}, {}},
        {"collectSocialProduct", Action::CollectSocialProduct, R"(ingredientId="7")", {7}, {0}},
        {"levelUpProduct", Action::LevelUpProduct, R"(isEventProduct="true")", {142005}, {142003}},
        {"increaseCapacity",
         Action::IncreaseCapacity,
         R"(buildingCategory="Workstation")",
         {Kind(200001).Get()},
         {Kind(kBench).Get()}},
        {"completeOrder",
         Action::CompleteOrder,
         R"(costItemId="42001")",
         {order},
         {QuestTaskArguments::Costs{order[0]}}},
        {"marketSale", Action::CollectSale, "", {120}, {}, 120},
        {"viewBillboardVideo", Action::ViewBillboardVideo, R"(videoId="3")", {0, 3}, {1, 3}},
        {"bingoMilestone", Action::BingoMilestone, R"(milestone="3")", {}, {2}},
        {"bookmarkFriend", Action::BookmarkFriend, "", {std::string("ann")}, {std::string("ann")}},
        {"purchaseShopItem",
         Action::PurchaseBuildingItem,
         R"(subcategory="Any")",
         {bench.Get()},
         {chair.Get()},
         1,
         "<category>Outdoor</category>"},
        {"purchaseShopItem",
         Action::PurchaseBuildingItem,
         R"(subcategory="Any" useCoins="true")",
         {bench.Get()},
         {aquarium.Get()},
         40,
         "<category>Any</category>"},
        {"purchaseShopItem",
         Action::PurchaseBuildingItem,
         R"(subcategory="Any" isTimeLimited="true")",
         {aquarium.Get()},
         {bench.Get()},
         1,
         "<category>Any</category>"},
    };
    int id = kQuest;
    for (const Case& kind : cases) {
        SCOPED_TRACE(fmt::format("{} {}", kind.element, kind.attributes));
        // The count of 500 lies above every value of steps, so nothing is cut off at the end of
        // the task. A new id for each case keeps the descriptions apart.
        QuestTask& task = StartTask(fmt::format(R"(<{0} id="1" count="500" action="{1}" {2}>{3}</{0}>)", kind.element,
                                                EnumName(kind.action), kind.attributes, kind.children),
                                    ++id);
        // The right arguments under another action must not count. The ignored report comes last
        // because a case may depend on the counted one before it: "ann" is bookmarked twice, and
        // the second time adds nothing.
        ReportTaskAction(player, Action::AddRoom, kind.counted);
        ReportTaskAction(player, kind.action, kind.counted);
        ReportTaskAction(player, kind.action, kind.ignored);
        EXPECT_EQ(task.GetProgress(), kind.steps);

        // The quest is saved, read into a second player and saved again. Equal text means that
        // nothing the record holds was lost on the way.
        const Ptr<Utils::JsonNode> record = task.GetQuest().WriteSaveData();
        const Ptr<LocalPlayer> later = Reloaded();
        EXPECT_EQ(later->GetQuestItem()->GetActiveQuest(id)->WriteSaveData()->ToJSONString(), record->ToJSONString());
        // A quest left in the log would go on receiving the reports of the later cases.
        log.RemoveActiveQuest(task.GetQuest());
    }
}

TEST_F(Quests, ProgressComesWithTheRewardsAndStopsAtTheCount) {
    QuestTask& task = StartTask(R"(<marketSale id="1" action="CollectSale" count="3"/>)");
    LootRewards rewards;
    // The report only fills rewards. The task moves when the player is given them, and the 5 sold
    // are cut to the 3 that are asked for.
    log.NotifyTaskAction(Action::CollectSale, NowUtc(), rewards, {5});
    EXPECT_EQ(task.GetProgress(), 0);
    player.AddPendingLootRewards(rewards);
    EXPECT_EQ(task.GetProgress(), 3);
    EXPECT_THAT(ReportTaskAction(player, Action::CollectSale, {5}), IsEmpty());

    // It has no loot, and a reward that outlives it does nothing.
    EXPECT_TRUE(task.GetQuest().TryComplete(rewards));
    EXPECT_THAT(rewards, IsEmpty());
    EXPECT_FALSE(task.GetQuest().TryComplete(rewards));
    // A completed quest cannot be started again. The journal then holds a single entry, so neither
    // the progress nor the refused second completion wrote one.
    EXPECT_FALSE(log.TryStartQuest(*task.GetQuestDescription(), NowUtc()));
    EXPECT_THAT(journal.TakeMethods(), ElementsAre("CompleteQuest"));
}

TEST_F(Quests, OneActionYieldsOneCollectibleForEachQuest) {
    Start(R"(<questCollectible id="1" action="CollectBox" count="9" chance="100" createRewardIcon="true"/>
             <questCollectible id="2" action="CollectBox" count="9" chance="100" createRewardIcon="true"/>
             <questProgress id="3" action="CollectBox" count="9"/>)");
    const LootRewards rewards = ReportTaskAction(player, Action::CollectBox);
    // Both collectibles have a chance of 100, yet one of them is granted for the quest. With the
    // plain progress of task 3, which comes first in the list, that makes two rewards.
    ASSERT_EQ(rewards.size(), 2u);
    EXPECT_EQ(As<LootQuestTaskReward>(rewards[0])->taskDescription->id, 3);
    EXPECT_TRUE(As<LootQuestCollectibleReward>(rewards[1]));
}

TEST_F(Quests, ASkipPaysForWhatIsMissingAndTakesWhatIsThere) {
    // Ten are asked for and four are in hand, so six must be paid for. The price is 18 cash, or 3
    // for each: 17 is refused without touching the journal, 18 is spent to the last coin, and the
    // four in hand are taken as well.
    QuestTask& task = StartTask(R"(<consumeIngredient id="1" ingredientId="49001" count="10"/>)");
    Give(kCalculator, 4);
    player.SetPromoCash(17);
    EXPECT_FALSE(task.TrySkip());
    EXPECT_THAT(journal.TakeMethods(), IsEmpty());

    // The suite has no platforms, so events go nowhere, but the sending event is still raised and
    // can be listened to. Adding up the parameter would also reveal steps reported twice.
    const auto analytics = Make<AnalyticsSuite>(std::vector<Ptr<IAnalyticsPlatform>>());
    MainController::Instance()->SetAnalyticsSuite(analytics);
    int reportedSteps = 0;
    analytics->AnalyticsEventSendingEvent.Subscribe(this, [&](AnalyticsEvent& event) {
        reportedSteps += event.GetParam(AnalyticsEventParameter::questTaskStepsSkippedCount).AsInt();
    });
    player.SetPromoCash(18);
    EXPECT_TRUE(task.TrySkip());
    EXPECT_EQ(player.Cash(), 0);
    EXPECT_EQ(reportedSteps, 6);
    EXPECT_EQ(player.GetItemCount(kCalculator), 0);
    // A finished task has no skip cost any more.
    EXPECT_FALSE(task.GetSkipCost());
    EXPECT_THAT(journal.TakeMethods(), ElementsAre("SkipConsumeIngredientQuestTask"));
}

TEST_F(Quests, AnInteractionIsPaidForAndEachFriendCountsOnce) {
    auto& task = StartTask<AvatarInteractionTask>(R"(
        <playerInteraction id="1" action="Interaction" count="3" uniqueInteraction="true">
          <cost><item itemId="49001" amount="1"/></cost>
        </playerInteraction>)");
    auto& free = StartTask<AvatarInteractionTask>(
        R"(<npcInteraction id="1" action="Interaction" count="1" npcId="77"/>)", kQuest + 1);
    // Without the calculator it costs, the interaction is refused.
    EXPECT_FALSE(Interact(task, "ann"));
    Give(kCalculator, 2);
    EXPECT_TRUE(Interact(task, "ann"));
    // Ann has been counted, so the second try fails although a calculator is left, and that one is
    // not taken.
    EXPECT_FALSE(Interact(task, "ann"));
    EXPECT_EQ(player.GetItemCount(kCalculator), 1);
    // The friends already counted are part of the saved quest, so the reloaded player cannot use
    // Ann again either. The task is still displayed for her, while the one for npc 77 is not.
    EXPECT_FALSE(Reloaded()->GetQuestItem()->IsAvatarInteractionTaskAvailable("ann", NowUtc()));
    EXPECT_THAT(log.GetDisplayedAvatarInteractionTasks("ann", NowUtc()), ElementsAre(&task));

    EXPECT_FALSE(Interact(free, "ann"));
    EXPECT_TRUE(Interact(free, "77"));
    const std::vector<JsonValue> entries = journal.TakeEntries();
    // The two accepted interactions wrote an entry and the three refused ones did not. A friend is
    // named by otherUserId, an npc by npcId.
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_THAT(entries[0].ToString(), HasSubstr(R"("otherUserId":"ann")"));
    EXPECT_THAT(entries[1].ToString(), HasSubstr(R"("npcId":"77")"));
}

TEST_F(Quests, ASeasonalQuestBelongsToItsFrame) {
    // The frame runs on Mondays from 9 to 11, which is 7200 seconds. The lockout takes the last 30
    // minutes, or 1800 seconds, off the time for starting, so 5399 is the last second that works
    // and 5400 is too late.
    QuestDescription& season = Describe(R"(<times><everyWeek weekDay="1" hour="9" durationHours="2"/></times>
        <tasks><ownItem id="1" count="1"><itemId>250003</itemId></ownItem></tasks>)",
                                        kQuest, "storyQuest", R"(questStartLockoutDuration="PT30M")");
    const DateTime start = *DateTime::ParseXml("2025-06-02T09:00:00Z");
    EXPECT_FALSE(log.TryStartQuest(season, start.AddSeconds(-1)));
    EXPECT_FALSE(log.TryStartQuest(season, start.AddSeconds(5400)));
    ASSERT_TRUE(log.TryStartQuest(season, start.AddSeconds(5399)));

    Quest& quest = *log.GetActiveQuest(kQuest);
    // The quest counts from the start of its frame, not from the moment it was taken up, so
    // starting late does not lengthen it.
    EXPECT_EQ(quest.StartTime(), start);
    EXPECT_FALSE(quest.CanExpireNow(start.AddSeconds(7199)));
    EXPECT_TRUE(quest.CanExpireNow(start.AddSeconds(7200)));
    // Owning the bench fulfils the only task, and a quest whose tasks are done does not expire
    // even when its time is up.
    Give(kBench);
    EXPECT_FALSE(quest.TryExpire(start.AddSeconds(7200)));

    // Without a time frame it may start at any time, starts then and never expires.
    const DateTime late = start.AddSeconds(90000);
    ASSERT_TRUE(log.TryStartQuest(Describe("", kQuest + 1), late));
    const Quest& always = *log.GetActiveQuest(kQuest + 1);
    EXPECT_EQ(always.StartTime(), late);
    EXPECT_FALSE(always.CanExpire());
    EXPECT_FALSE(always.CanExpireNow(late.AddSeconds(1e7)));
}

TEST_F(Quests, OpportunitiesComeOneAtATime) {
    QuestDescription& first = Describe("", kQuest, "opportunityQuest");
    QuestDescription& second = Describe("", kQuest + 1, "opportunityQuest");
    EXPECT_TRUE(log.TryStartQuest(first, NowUtc()));
    EXPECT_FALSE(log.GetActiveQuest(kQuest)->CanExpire());
    // The first opportunity is still active, which keeps a second one out although its id is
    // different.
    EXPECT_FALSE(log.TryStartQuest(second, NowUtc()));
}

TEST_F(Quests, WhatTheGameDataNoLongerHoldsIsSkipped) {
    Describe(
        R"(<tasks><questProgress id="1" count="5"/><consumeIngredient id="2" count="1"/><questProgress id="4" count="1"/></tasks>)");
    // The record names tasks 3, 2 and 1, while the description has 1, 2 and 4. Task 3 has nothing
    // to belong to, and task 2 is saved as another kind than the one described, so its progress
    // must not make it complete. Of the three quests, just the one loaded above comes back.
    log.ReadSaveData(*Utils::JsonNode::Create<ItemNode>(std::string(R"({"_t":"QuestItemNode","id":140408,"quests":[
        {"_t":"StoryQuestNode","id":319999}, {"_t":"StoryQuestNode","id":11001},
        {"_t":"StoryQuestNode","id":319001,"tasks":[{"_t":"QuestProgressTaskNode","id":3},
            {"_t":"QuestProgressTaskNode","id":2,"progress":1}, {"_t":"QuestProgressTaskNode","id":1,"progress":2}]}]})")));
    ASSERT_EQ(log.GetQuestCount(), 1);
    const std::vector<Ptr<QuestTask>> tasks = log.GetActiveQuest(kQuest)->GetTasks();
    ASSERT_EQ(tasks.size(), 2u);
    EXPECT_FALSE(tasks[0]->IsComplete());
    // This is task 1, listed last in the record, with 2 of its 5 steps kept.
    EXPECT_EQ(tasks[1]->GetProgress(), 2);
}

TEST_F(Quests, RequirementsFollowTheQuest) {
    // The quest has no task 9. The requirement is still met once task 1 is done, so an unknown id
    // does not block it.
    const auto tasksDone = GameData::Parse<QuestTasksCompleteRequirement>(R"(<r questId="319001" taskIds="1,9"/>)");
    const auto finished = GameData::Parse<QuestCompleteRequirement>(R"(<r questId="319001"/>)");
    const auto owned = GameData::Parse<Requirements::OwnQuestRequirement>(R"(<r questId="319001"/>)");
    // Asks again on every call, in the order owned, tasks done, finished.
    const auto state = [&] {
        return std::vector{owned->IsSatisfied(), tasksDone->IsSatisfied(), finished->IsSatisfied()};
    };

    EXPECT_THAT(state(), ElementsAre(false, false, false));
    Quest& quest = Start(R"(<questProgress id="1" action="AddRoom" count="1"/>)");
    EXPECT_THAT(state(), ElementsAre(true, false, false));
    LootRewards rewards = ReportTaskAction(player, Action::AddRoom);
    EXPECT_THAT(state(), ElementsAre(true, true, false));
    quest.TryComplete(rewards);
    // Owning holds for a finished quest too, but the tasks no longer count as done once the quest
    // has been completed.
    EXPECT_THAT(state(), ElementsAre(true, false, true));
}

/// The level from which the player can have what the task asks for.
int LevelNeededFor(QuestTaskDescription* task) {
    // A dish is unlocked through its ingredient item, so the level is read there. An id without a
    // product gives 0.
    const auto levelOfDish = [](int productId) {
        const auto* product = DescriptionDatabase::FindDescription<ProductItemDescription>(productId);
        return product ? product->GetIngredientItemDescription()->GetLevelRequirement() : 0;
    };
    if (const auto* delivery = As<ConsumeIngredientTaskDescription>(task)) {
        return As<IngredientItemDescription>(delivery->GetIngredient())->GetLevelRequirement();
    }
    if (const auto* owning = As<OwnItemTaskDescription>(task)) {
        // Only the first of the accepted items is looked at.
        return GameData::Find<ShopItemDescription>(owning->itemIds.at(0))->Level();
    }
    if (const auto* collecting = As<CollectProductTaskDescription>(task)) {
        return levelOfDish(collecting->productId);
    }
    const auto* cooking = As<StartProductTaskDescription>(task);
    // Other kinds of task give 0, which is never above the level of a quest that starts at 0 or
    // more.
    return cooking ? levelOfDish(cooking->productId) : 0;
}

TEST_F(Quests, EveryRealQuestHasItsWordsAndIconsAndAsksOnlyForWhatIsUnlocked) {
    SceneObject* icons = SceneObject::Create("Icons");
    for (QuestDescription* description : DescriptionDatabase::FindDescriptions<QuestDescription>()) {
        SCOPED_TRACE(description->Name());
        for (const std::string& textId : {description->Name(), description->description, description->completedText}) {
            // TextTable returns the id itself when it has no text for it, so getting the id back
            // means the words are missing.
            EXPECT_NE(TextTable::Get(textId), textId);
        }
        // Relies on each quest having a player level among its requirements; the tasks are
        // measured against it.
        const int level = description->requirements->FindRequirement<Requirements::PlayerLevelRequirement>()->level;
        // The quest is created directly instead of through TryStartQuest, so the conditions for
        // starting do not keep any description out of the check.
        const Ptr<Quest> quest = description->CreateQuest(log);
        quest->Start(NowUtc());
        for (QuestTask* task : quest->GetTasks()) {
            const std::string words = task->GetDescriptionText() + task->GetTooltipText();
            // Looks for what a badly filled text leaves behind: a percent sign, the word Quest, a
            // doubled space, or a space before a full stop.
            EXPECT_THAT(words, testing::Not(testing::ContainsRegex("%|Quest|  | \\.")));
            EXPECT_TRUE(task->description->CreateIcon(icons));
            EXPECT_LE(LevelNeededFor(task->description), level) << words;
            // A task that is complete right after the start would ask nothing of the player.
            EXPECT_FALSE(task->IsComplete()) << words;
        }
    }
}

TEST_F(Quests, EveryActionIsNamedInTheTexts) {
    for (const QuestTaskAction action : EnumValues<QuestTaskAction>()) {
        EXPECT_NE(TextTable::Get(EnumName(action)), EnumName(action));
    }
}

}  // namespace
