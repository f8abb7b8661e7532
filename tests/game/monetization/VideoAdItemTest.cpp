/*
 * Takes a video ad item through its waiting times, daily limits and reward pool, with the moments
 * passed in as arguments instead of read from a clock. Load defines the ad's rows and fetches the
 * item, SetLevel decides which row applies, and Complete plays one video and measures what it
 * paid. Taking the journal's methods also empties it, so a check covers only the calls made since
 * the one before.
 */
#include <gmock/gmock.h>

#include "engine/base/Random.h"
#include "game/items/levels/LevelDatabase.h"
#include "game/items/rewards/LootCoinReward.h"
#include "game/monetization/ads/VideoAdItem.h"
#include "tests/support/PlayerFixture.h"

namespace {

constexpr int kVideoAd = 450091;
// In seconds, as AddSeconds takes them; one minute is also the playDelay of PT1M below.
constexpr double kMinute = 60;

/// Rows at levels 5, 10 and 20; the level-5 row holds three coin rewards and allows two videos a day.
class VideoAdItemTest : public PlayerFixture {
protected:
    VideoAdItemTest() {
        // A fixed seed makes the draws from the reward pool repeatable.
        Random::Seed(11);
        SetLevel(5);
        journal.TakeMethods();
    }

    // The argument becomes the last child of the ad. A falseRequirement there keeps the player an
    // ordinary viewer; an empty string leaves no requirement to fail, which makes him a spender
    // with the 10-second delay.
    void Load(std::string_view skipVideoRequirements) {
        GameData::Load(fmt::format(R"(<videoAd id="{}" name="Videos" playDelay="PT1M" spenderPlayDelay="PT10S">
              <rewards level="5" videosPerDay="2" spenderVideosPerDay="3">
                <coin min="10"/><coin min="20"/><coin min="30"/>
              </rewards>
              <rewards level="10" videosPerDay="5" spenderVideosPerDay="5"><coin min="40"/><coin min="50"/></rewards>
              <rewards level="20" videosPerDay="1" spenderVideosPerDay="1"/>
              {}
            </videoAd>)",
                                   kVideoAd, skipVideoRequirements));
        item = As<VideoAdItem>(player.FindOrAddItem(kVideoAd));
    }

    void SetLevel(int level) { player.SetLevel(LevelDatabase::Instance().GetLevelDescriptionFromLevel(level)); }

    /// The coins that it gave; 0 when it refused.
    int Complete(DateTime now, bool isSpender = false) {
        // The payment is measured as a difference, so it counts only if the reward has reached the
        // player by the time the call returns.
        const int coins = player.Coins();
        Ptr<LootReward> reward;
        if (!item->TryCompleteVideoAd(nullptr, now, isSpender, reward)) {
            EXPECT_FALSE(reward);
            return 0;
        }
        EXPECT_TRUE(reward);
        return player.Coins() - coins;
    }

    const DateTime morning{2025, 6, 2, 10, 0, 0};
    Ptr<VideoAdItem> item;
};

TEST_F(VideoAdItemTest, TheRowIsTheLastWhoseLevelThePlayerHasReached) {
    Load("<skipVideoRequirements><falseRequirement/></skipVideoRequirements>");
    // Row 0 stands for no row: level 3 is below the first one. Level 9 still uses row 5, and level
    // 15 uses row 10 because 20 is not reached yet.
    for (const auto& [level, rowLevel] : {std::pair(3, 0), {5, 5}, {9, 5}, {15, 10}, {20, 20}}) {
        SetLevel(level);
        const VideoAdRewardsDescription* row = item->GetCurrentVideoAdRewardsDescription();
        EXPECT_EQ(row ? row->level : 0, rowLevel) << "level " << level;
        EXPECT_EQ(item->GetVideoAvailableTime(morning).has_value(), rowLevel > 0) << "level " << level;
    }
}

TEST_F(VideoAdItemTest, EachVideoTakesOneRewardOfTheDayAndTheLimitWaitsForMidnight) {
    Load("<skipVideoRequirements><falseRequirement/></skipVideoRequirements>");
    EXPECT_EQ(item->GetVideoAvailableTime(morning), morning) << "never watched: available at once";
    std::vector<int> given{Complete(morning)};
    EXPECT_THAT(journal.TakeMethods(), testing::ElementsAre("CompleteVideoAd"));
    EXPECT_EQ(item->RewardsLeft().size(), 2u) << "the first video fills the pool first";

    EXPECT_EQ(item->GetVideoAvailableTime(morning), morning.AddSeconds(kMinute));
    // The delay ends exactly on the minute: 59 seconds are too few, while the second video below
    // succeeds at 60.
    EXPECT_FALSE(item->IsVideoPlayable(morning.AddSeconds(kMinute - 1)));
    EXPECT_EQ(Complete(morning.AddSeconds(30)), 0) << "the waiting time holds";
    EXPECT_THAT(journal.TakeMethods(), testing::IsEmpty());
    given.push_back(Complete(morning.AddSeconds(kMinute)));

    const DateTime midnight{2025, 6, 3, 0, 0, 0};
    EXPECT_TRUE(item->IsVideosPerDayLimitReached()) << "two a day, though a third reward is left";
    // At 10:03 the minute after the 10:01 video has passed, so the daily limit alone pushes the
    // time to midnight.
    EXPECT_EQ(item->GetVideoAvailableTime(morning.AddSeconds(3 * kMinute)), midnight);
    EXPECT_EQ(Complete(midnight.AddSeconds(-1)), 0);
    given.push_back(Complete(midnight));
    // One reward was left from the day before. Without a refill the pool would now be empty;
    // filled to three and reduced by one, it holds two.
    EXPECT_EQ(item->RewardsLeft().size(), 2u) << "the day's first video fills the pool anew";
    EXPECT_THAT(given, testing::Each(testing::AnyOf(10, 20, 30)));
    // The three amounts differ, so two draws from the same filling can't be equal, whatever the
    // seed.
    EXPECT_NE(given[0], given[1]) << "a reward is taken out of the pool";
}

TEST_F(VideoAdItemTest, AnEmptiedPoolWaitsForMidnightWhateverTheLimit) {
    Load("<skipVideoRequirements><falseRequirement/></skipVideoRequirements>");
    // The item was added at level 5, but its pool is filled only by the first video, so the row of
    // level 10 with its two rewards applies.
    SetLevel(10);
    EXPECT_GT(Complete(morning), 0);
    EXPECT_GT(Complete(morning.AddSeconds(kMinute)), 0);
    EXPECT_TRUE(item->RewardsLeft().empty());
    EXPECT_FALSE(item->IsVideosPerDayLimitReached()) << "five a day";
    EXPECT_EQ(item->GetVideoAvailableTime(morning.AddSeconds(2 * kMinute)), DateTime(2025, 6, 3, 0, 0, 0));
}

TEST_F(VideoAdItemTest, ASpenderKeepsHisOwnPaceAndNoRequirementsMakeEveryoneOne) {
    Load("");
    EXPECT_GT(Complete(morning, true), 0);
    // This call is told nothing about spending, so the 10 seconds come from the ad's requirements.
    EXPECT_EQ(item->GetVideoAvailableTime(morning), morning.AddSeconds(10));
    EXPECT_GT(Complete(morning.AddSeconds(10), true), 0);
    // The ordinary limit of two would have refused this third video.
    EXPECT_GT(Complete(morning.AddSeconds(20), true), 0) << "three a day for a spender";
    EXPECT_EQ(Complete(morning.AddSeconds(30), true), 0) << "the pool is empty";
}

TEST_F(VideoAdItemTest, ARowWithoutRewardsGivesNothingAndJournalsNothing) {
    Load("");
    SetLevel(20);
    // Being playable depends on time and limits only; the missing reward shows up when the video
    // is completed.
    EXPECT_TRUE(item->IsVideoPlayable(morning));
    EXPECT_EQ(Complete(morning), 0);
    EXPECT_THAT(journal.TakeMethods(), testing::IsEmpty());
    EXPECT_EQ(item->LastCompleteTime(), DateTime::Min()) << "nothing was watched";
}

TEST_F(VideoAdItemTest, ThePoolAndTheLastVideoSurviveAReload) {
    Load("<skipVideoRequirements><falseRequirement/></skipVideoRequirements>");
    Complete(morning);
    const Ptr<LocalPlayer> back = Reloaded();
    const auto* reloaded = As<VideoAdItem>(back->FindItem(kVideoAd));
    ASSERT_TRUE(reloaded);
    EXPECT_EQ(reloaded->LastCompleteTime(), morning);
    // Stops the test on a size mismatch, because the loop indexes both pools. Comparing by index
    // also demands that the order of the rewards survives.
    ASSERT_EQ(reloaded->RewardsLeft().size(), item->RewardsLeft().size());
    for (std::size_t i = 0; i < item->RewardsLeft().size(); ++i) {
        EXPECT_EQ(reloaded->RewardsLeft()[i]->GetCount(), item->RewardsLeft()[i]->GetCount()) << i;
    }
}

TEST_F(VideoAdItemTest, ANeverWatchedItemKeepsTheYearOneTimeInItsRecord) {
    Load("");
    const Ptr<LocalPlayer> back = Reloaded();
    const auto* reloaded = As<VideoAdItem>(back->FindItem(kVideoAd));
    ASSERT_TRUE(reloaded);
    EXPECT_EQ(reloaded->LastCompleteTime(), DateTime::Min());
    EXPECT_TRUE(reloaded->IsTimeToReset(morning));
}

}  // namespace
