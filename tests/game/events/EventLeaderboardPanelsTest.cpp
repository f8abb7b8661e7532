/*
 * Checks which of four faces an event leaderboard shows as a group cache is asked and answers.
 * Open shows the loading face and sends a request unless a fresh answer is kept, and the callback
 * runs once the list can be shown. ScriptedCache only counts requests, so a test decides when the
 * answer arrives: before closing, after closing, or after the owner is destroyed. The last test
 * covers the rank that the cache reports.
 */
#include <gmock/gmock.h>

#include "engine/scene/SceneObject.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/Fields.h"
#include "game/events/EventLeaderboardCache.h"
#include "game/events/EventLeaderboardPanels.h"
#include "game/items/LocalPlayer.h"
#include "game/server/records/ResponseNodes.h"
#include "game/server/records/TimedEventNodes.h"
#include "tests/support/MenuFixture.h"

namespace {

/// A group cache whose answers the test hands over when it likes.
class ScriptedCache : public EventLeaderboardCache {
public:
    // Hands the answer to OnAnswer directly, so it takes the cache's own path for arriving answers
    // without a server.
    void Answer(Ptr<EventGroupResponseNode> answer) { OnAnswer(answer); }

    int sent = 0;

protected:
    // Eligibility is fixed and the poll period is a minute, so within a test a kept answer does
    // not grow old.
    bool IsPlayerEligible() const override { return true; }
    int PollSeconds() const override { return 60; }
    void SendRequest() override { ++sent; }
};

/// A leaderboard's owner, as a menu or panel holds the four faces.
struct Standings : Component {
    // Passes the declaration on, so the four panel attributes can be written on the component's
    // own tag.
    void DeclareFields(Fields& fields) override { panels.DeclareFields(fields); }

    EventLeaderboardPanels panels;
};

class EventLeaderboardPanelsTest : public MenuFixture {
protected:
    EventLeaderboardPanelsTest() {
        // The registry outlives one fixture, so the component is registered by the first test and
        // found by the later ones.
        if (!ComponentRegistry::Find("TestStandings")) {
            RegisterComponent<Standings>("TestStandings");
        }
        // The @ names refer to the sibling objects built in the same call.
        standings = Build(R"(
            <TestStandings activePanel="@Active" lockedPanel="@Locked" matchingUpPanel="@MatchingUp"
                           loadingPanel="@Loading"/>
            <object name="Active"/><object name="Locked"/><object name="MatchingUp"/><object name="Loading"/>)")
                        .GetInChildren<Standings>();
        cache = SceneObject::Create("Cache")->Add<ScriptedCache>();
        Run();
    }

    void Open() {
        // The callback counts into shown, which tells a list that was really presented from a face
        // that merely changed.
        standings->panels.Open(*standings, *cache, [this] { ++shown; });
    }

    // Builds an answer with one score, the player's own 40 points. Tests add an error or a rival
    // to it as needed.
    Ptr<EventGroupResponseNode> AnswerWithThePlayer() const {
        auto answer = Make<EventGroupResponseNode>();
        auto score = Make<LeaderboardScoreNode>();
        score->userId = player.userId;
        score->points = 40;
        answer->scores.push_back(score);
        return answer;
    }

    /// The one face that shows, or "none".
    static std::string Face() {
        std::string face = "none";
        for (const char* name : {"Active", "Locked", "MatchingUp", "Loading"}) {
            if (IsShown(std::string("Built/") + name)) {
                // Faces that show together are joined, as in "Active+Loading", so a comparison
                // with one name also proves that the others are hidden.
                face = face == "none" ? name : face + "+" + name;
            }
        }
        return face;
    }

    Standings* standings = nullptr;
    ScriptedCache* cache = nullptr;
    int shown = 0;
};

TEST_F(EventLeaderboardPanelsTest, TheListShowsOnceTheAnswerComesAndAFreshAnswerIsNotAskedAgain) {
    Open();
    EXPECT_EQ(Face(), "Loading");
    EXPECT_EQ(cache->sent, 1);
    cache->Answer(AnswerWithThePlayer());
    EXPECT_EQ(Face(), "Active");
    EXPECT_EQ(shown, 1);

    // Within the poll period the kept answer is shown at once.
    standings->panels.Close(*standings, cache);
    EXPECT_EQ(Face(), "none");
    Open();
    EXPECT_EQ(Face(), "Active");
    // Still one request after the second opening, while the callback has run a second time.
    EXPECT_EQ(cache->sent, 1);
    EXPECT_EQ(shown, 2);
}

TEST_F(EventLeaderboardPanelsTest, AGroupWithoutScoresIsStillMatchingUp) {
    for (const bool withError : {false, true}) {
        SCOPED_TRACE(withError);
        // Drops the answer of the round before; otherwise the second opening could use what is
        // kept.
        cache->Reset();
        Open();
        // The error case carries the player's score on purpose: an error outweighs the scores that
        // come with it.
        auto answer = withError ? AnswerWithThePlayer() : Make<EventGroupResponseNode>();
        if (withError) {
            answer->error = Make<ServerErrorNode>();
        }
        cache->Answer(answer);
        EXPECT_EQ(Face(), "MatchingUp");
        EXPECT_EQ(shown, 0);
    }
}

TEST_F(EventLeaderboardPanelsTest, AnAnswerThatComesAfterClosingShowsNothing) {
    Open();
    standings->panels.Close(*standings, cache);
    // The request was sent before closing, so its answer still arrives and must find no one
    // waiting.
    cache->Answer(AnswerWithThePlayer());
    EXPECT_EQ(Face(), "none");
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(cache->sent, 1);
}

TEST_F(EventLeaderboardPanelsTest, AnAnswerThatComesAfterTheOwnerIsGoneShowsNothing) {
    Open();
    // Destroys the panels without calling Close, so the pending callback has to notice by itself
    // that its owner is gone.
    DestroyNow(standings->Object());
    cache->Answer(AnswerWithThePlayer());
    EXPECT_EQ(shown, 0);
}

TEST_F(EventLeaderboardPanelsTest, TheReportedRankTellsAPlayerWhoMayNotBeRankedFromOneWithNothingCached) {
    // 0 stands for a player who may not be ranked, -1 for one who may but has no usable answer, be
    // it a missing cache, an empty one or a failed answer.
    EXPECT_EQ(EventLeaderboardCache::ReportedRank(false, cache), 0);
    EXPECT_EQ(EventLeaderboardCache::ReportedRank(true, nullptr), -1);
    EXPECT_EQ(EventLeaderboardCache::ReportedRank(true, cache), -1);

    auto failed = AnswerWithThePlayer();
    failed->error = Make<ServerErrorNode>();
    cache->Answer(failed);
    EXPECT_EQ(EventLeaderboardCache::ReportedRank(true, cache), -1);

    auto answer = AnswerWithThePlayer();
    auto ahead = Make<LeaderboardScoreNode>();
    ahead->userId = "neighbour";
    ahead->points = 90;
    answer->scores.push_back(ahead);
    cache->Answer(answer);
    // The neighbour's 90 points stand before the player's 40, which gives rank 2, although the
    // player was added first.
    EXPECT_EQ(EventLeaderboardCache::ReportedRank(true, cache), 2);
    // The cached rank does not matter once the player may not be ranked.
    EXPECT_EQ(EventLeaderboardCache::ReportedRank(false, cache), 0);
}

}  // namespace
