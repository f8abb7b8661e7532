/*
 * Follows achievements from the events that feed them to the reward, the save and the remote
 * platform. Orders sent through the event bus raise the tiers of one item, which writes to the
 * journal, fires its own events and sends analytics; the fixture gathers these in lists for the
 * tests to compare. Taking entries from the journal also empties it, so tests often take and
 * discard them before the step they care about. The data has two order tiers and one land tier
 * without a loot table.
 */
#include "game/quests/achievements/Achievement.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "game/analytics/AnalyticsEvent.h"
#include "game/analytics/suite/AnalyticsSuite.h"
#include "game/analytics/suite/IAnalyticsPlatform.h"
#include "game/foundation/shell/MainController.h"
#include "game/quests/GameEventManager.h"
#include "game/quests/achievements/AchievementDescription.h"
#include "game/quests/achievements/AchievementItem.h"
#include "game/quests/achievements/RemoteAchievements.h"
#include "game/server/records/QuestNodes.h"
#include "game/server/saves/BinaryStream.h"
#include "tests/support/PlayerFixture.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr int kItem = 900001;
constexpr int kFirstTier = 900901;
constexpr int kSecondTier = 900902;
constexpr int kUnpaid = 900903;

/// A platform that holds whatever percentages it is given.
class FakePlatform : public RemoteAchievements {
public:
    bool SupportsGetProgress() const override { return true; }
    float GetProgress(const Achievement& achievement) const override {
        // An achievement the platform has never heard of counts as 0 percent.
        const auto stored = percents.find(achievement.description->id);
        return stored == percents.end() ? 0 : stored->second;
    }
    void LoadAchievements(const std::string& /*forUserId*/) override {}
    void ReportProgress(const Achievement& achievement) override {
        reported.push_back(achievement.description->id);
        percents[achievement.description->id] = achievement.PercentCompleted();
    }
    void ResetAllAchievements() override { percents.clear(); }
    // Stands in for the platform's answer, so a test decides when loading ends and whether it
    // succeeded.
    void Load(bool success) { OnAchievementsLoaded(success); }

    std::map<int, float> percents;
    std::vector<int> reported;
};

class Achievements : public PlayerFixture {
protected:
    Achievements() {
        // Without its listeners the item would not hear the orders that ServeOrders sends over the
        // bus.
        item.RegisterAchievementListeners();
        item.AchievementCompletedEvent.Subscribe(this, [this](Achievement* done) { completed.push_back(done); });
        analytics->AnalyticsEventSendingEvent.Subscribe(
            this, [this](AnalyticsEvent& event) { sent.push_back(std::string(EnumName(event.EventName()))); });
        MainController::Instance()->SetAnalyticsSuite(analytics);
        // Drops whatever the setup itself journalled, so tests start from an empty journal.
        journal.TakeMethods();
    }

    Achievement& Tier(int id) {
        return *item.FindAchievement(item.GetAchievementItemDescription()->FindAchievementDescription(id));
    }
    static void ServeOrders(int count) {
        for (int i = 0; i < count; ++i) {
            GameEventManager::Instance()->NotifyOrderCompleted(nullptr);
        }
    }
    // Turns each entry into a line of method, achievement id and progress, such as
    // "ReportAchievementProgress 900901 10". An entry without progress shows -1, which keeps it
    // apart from a real 0.
    std::vector<std::string> TakeProgress() {
        std::vector<std::string> found;
        for (const JsonValue& entry : journal.TakeEntries()) {
            found.push_back(fmt::format("{} {} {}", entry["method"].AsString(), entry["achievement"].AsInt(),
                                        entry.Has("progress") ? entry["progress"].AsInt() : -1));
        }
        return found;
    }

    static bool LoadTiers() {
        GameData::Load(fmt::format(R"(
            <achievementItem id="{}" name="Achievements">
              <completeOrderAchievement id="{}" name="AchievementOrders1" description="AchievementOrdersText"
                                        group="Orders" completeValue="10" points="10">
                <loot><entry><coin min="50"/></entry></loot>
              </completeOrderAchievement>
              <completeOrderAchievement id="{}" name="AchievementOrders2" group="Orders" completeValue="50"
                                        lootId="50001"/>
              <ownExpansionAchievement id="{}" name="AchievementLand1" group="Land" points="5"/>
            </achievementItem>)",
                                   kItem, kFirstTier, kSecondTier, kUnpaid));
        return true;
    }

    // Members are initialised in the order they are declared, so this must stay above the item:
    // the descriptions have to be loaded before the player is given an item made from them. The
    // bool exists to let the loading run at this point.
    const bool loaded = LoadTiers();
    AchievementItem& item = *As<AchievementItem>(player.FindOrAddItem(kItem));
    const Ptr<AnalyticsSuite> analytics = Make<AnalyticsSuite>(std::vector<Ptr<IAnalyticsPlatform>>());
    std::vector<Achievement*> completed;
    std::vector<std::string> sent;
};

TEST_F(Achievements, TiersCountSideBySideAndCompleteOnceAtTheirTarget) {
    // Nine orders leave the first tier one short, and their entries are thrown away so that the
    // tenth can be checked alone.
    ServeOrders(9);
    journal.TakeEntries();
    ServeOrders(1);
    // Both order tiers count the same order, each with its own entry, and just the first reaches
    // its target of 10.
    EXPECT_THAT(TakeProgress(), ElementsAre(fmt::format("ReportAchievementProgress {} 10", kFirstTier),
                                            fmt::format("ReportAchievementProgress {} 10", kSecondTier)));
    EXPECT_THAT(completed, ElementsAre(&Tier(kFirstTier)));
    EXPECT_THAT(sent, ElementsAre("achievementSuccess"));
    EXPECT_TRUE(Tier(kFirstTier).CanCollectReward());

    // An eleventh order moves the second tier to 11 but leaves the finished one at 10, with no
    // second completion event.
    ServeOrders(1);
    EXPECT_EQ(Tier(kFirstTier).ProgressValue(), 10);
    EXPECT_EQ(Tier(kSecondTier).ProgressValue(), 11);
    EXPECT_EQ(completed.size(), 1u);
}

TEST_F(Achievements, ProgressNeverPassesTheTargetNorGoesBack) {
    Achievement& tier = Tier(kSecondTier);
    tier.TryReportProgress(3);
    // Reporting the same value or a lower one changes nothing and is not journalled, so three
    // calls leave a single entry.
    tier.TryReportProgress(3);
    tier.TryReportProgress(2);
    EXPECT_THAT(TakeProgress(), ElementsAre(fmt::format("ReportAchievementProgress {} 3", kSecondTier)));
    // The report of 400 is cut to the target, and the journal gets the cut value of 50.
    tier.TryReportProgress(400);
    EXPECT_EQ(tier.ProgressValue(), 50);
    EXPECT_THAT(TakeProgress(), ElementsAre(fmt::format("ReportAchievementProgress {} 50", kSecondTier)));
}

TEST_F(Achievements, ACollectedRewardIsWhatTheJournalSays) {
    LootRewards rewards;
    // An incomplete tier refuses to pay and leaves the journal untouched.
    EXPECT_FALSE(Tier(kFirstTier).TryCollectReward(rewards));
    EXPECT_THAT(journal.TakeMethods(), IsEmpty());

    int collected = 0;
    item.AchievementRewardCollectedEvent.Subscribe(this, [&](Achievement* /*tier*/) { ++collected; });
    Tier(kFirstTier).ReportComplete();
    // Completion writes to the journal and sends an event too, so both lists are emptied before
    // the claim is checked.
    journal.TakeEntries();
    sent.clear();
    const int coins = player.Coins();
    ASSERT_TRUE(Tier(kFirstTier).TryCollectReward(rewards));
    EXPECT_EQ(player.Coins(), coins + 50);
    EXPECT_EQ(rewards.size(), 1u);
    EXPECT_EQ(collected, 1);
    EXPECT_THAT(sent, ElementsAre("achievementClaim"));
    const std::vector<JsonValue> entries = journal.TakeEntries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0]["method"].AsString(), "CollectAchievementReward");
    // The entry carries the loot that was actually given, here the 50 coins that also reached the
    // player.
    EXPECT_THAT(entries[0]["loot"].ToString(), HasSubstr("LootCoinRewardNode"));
    EXPECT_THAT(entries[0]["loot"].ToString(), HasSubstr("50"));

    EXPECT_FALSE(Tier(kFirstTier).TryCollectReward(rewards));
    // The list still held the first reward, so a refused call must clear it as well as give
    // nothing.
    EXPECT_THAT(rewards, IsEmpty());
    EXPECT_THAT(journal.TakeMethods(), IsEmpty());
}

TEST_F(Achievements, OneWithoutALootTableIsCollectedForNothingAndJournalsNoLoot) {
    Tier(kUnpaid).ReportComplete();
    journal.TakeEntries();
    LootRewards rewards;
    // Having no loot is no reason to refuse: the tier is still collected and journalled, with an
    // empty reward list.
    ASSERT_TRUE(Tier(kUnpaid).TryCollectReward(rewards));
    EXPECT_THAT(rewards, IsEmpty());
    const std::vector<JsonValue> entries = journal.TakeEntries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_THAT(entries[0]["loot"].ToString(), testing::Not(HasSubstr("Reward")));
}

TEST_F(Achievements, SavesSkipIdsThatTheGameDataNoLongerHasAndClampToTheTarget) {
    Tier(kFirstTier).TryReportProgress(7);
    Tier(kUnpaid).ReportComplete();

    BinaryWriter writer;
    item.WriteSaveData(writer);
    // The same state is saved in both formats, binary and record, because each has its own reading
    // code.
    std::string bytes = writer.Bytes();
    const Ptr<AchievementsItemNode> record = As<AchievementsItemNode>(item.WriteSaveData());

    // The first tier's id goes stale, and the second is saved above its target.
    const auto stale = [](std::string& saved, int from, int to) {
        const std::string before(reinterpret_cast<const char*>(&from), 4);
        saved.replace(saved.find(before), 4, std::string(reinterpret_cast<const char*>(&to), 4));
    };
    stale(bytes, kFirstTier, 900999);
    record->achievements[0]->id = 900999;
    // Above the target of 50, so the reader has to cut it down.
    record->achievements[1]->progressValue = 80;

    const auto fromBytes = As<AchievementItem>(Kind(kItem)->CreateItem());
    BinaryReader reader(bytes);
    fromBytes->ReadSaveData(reader);
    const auto fromRecord = As<AchievementItem>(Kind(kItem)->CreateItem());
    fromRecord->ReadSaveData(*record);

    // The stale tier is dropped and the two behind it are still read correctly, which shows that
    // the binary reader steps over the whole unknown entry, its progress included.
    ASSERT_EQ(fromBytes->Achievements().size(), 2u);
    EXPECT_EQ(fromBytes->Achievements()[0]->description->id, kSecondTier);
    EXPECT_TRUE(fromBytes->Achievements()[1]->CanCollectReward());
    ASSERT_EQ(fromRecord->Achievements().size(), 2u);
    EXPECT_EQ(fromRecord->Achievements()[0]->ProgressValue(), 50);
    // The saved 80 becomes 50, which equals the target, so the tier counts as complete and can be
    // collected.
    EXPECT_TRUE(fromRecord->Achievements()[0]->CanCollectReward());
}

TEST_F(Achievements, APlatformHearsOnlyOfWhatItDoesNotKnowOnceItIsReady) {
    const auto platform = Make<FakePlatform>();
    Tier(kFirstTier).TryReportProgress(6);
    item.AddRemoteAchievements(platform);
    // Nothing is sent on adding the platform, since it has not yet said what it knows.
    EXPECT_THAT(platform->reported, IsEmpty());

    // The first tier stands at 6 of 10, or 60 percent, against 40 on the platform, so it is
    // reported. The unpaid tier has 0 against 80 and the second has 0 against 0, so neither is
    // sent.
    platform->percents = {{kFirstTier, 40}, {kUnpaid, 80}};
    platform->Load(false);
    EXPECT_THAT(platform->reported, IsEmpty());
    platform->Load(true);
    EXPECT_THAT(platform->reported, ElementsAre(kFirstTier));
    EXPECT_TRUE(item.IsPrimaryRemoteAchievements(platform));

    platform->reported.clear();
    ServeOrders(1);
    // One more order takes the first tier to 70 percent and the second to 2, both above what the
    // platform holds.
    EXPECT_THAT(platform->reported, ElementsAre(kFirstTier, kSecondTier));
    item.RemoveRemoteAchievementss();
    ServeOrders(1);
    // Once removed, the platform hears nothing of the next order, so its list stays at two.
    EXPECT_EQ(platform->reported.size(), 2u);
}

TEST_F(Achievements, AChildThatIsNoKindFailsTheItem) {
    // An unknown kind of child makes the parse throw instead of being skipped, unlike an unknown
    // id in a save.
    EXPECT_THROW(GameData::Parse<AchievementItemDescription>(
                     R"(<achievementItem id="900002"><servePizzaAchievement id="900903"/></achievementItem>)"),
                 std::exception);
}

}  // namespace
