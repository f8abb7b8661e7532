/*
 * Checks how platform managers sign a player in, keep his friends and scores, save them and pass
 * scores on to leaderboards. A score goes from ReportScore to a waiting reporter for its board, is
 * sent once the board is ready, and leaves the list when it has been accepted. TestPlatform
 * answers a sign-in inside the call with what the test has set, and its HeldReporter waits until
 * the test calls OnReportedScore, so the steps can be checked one by one without running time.
 * Tests that need the current platform set it on MainController, which the requirements and
 * FriendManager ask.
 */
#include "game/accounts/platforms/SocialPlatformManager.h"

#include <gmock/gmock.h>

#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "game/accounts/platforms/AppleSignInSocialPlatformManager.h"
#include "game/accounts/platforms/GameCenterSocialPlatformManager.h"
#include "game/accounts/platforms/GameScoreReporter.h"
#include "game/accounts/platforms/GameUser.h"
#include "game/accounts/platforms/Leaderboards.h"
#include "game/accounts/platforms/NullSocialPlatformManager.h"
#include "game/accounts/platforms/PlatformRemoteAchievements.h"
#include "game/accounts/platforms/SupportLeaderboardRequirement.h"
#include "game/foundation/settings/Prefs.h"
#include "game/foundation/shell/MainController.h"
#include "game/server/saves/BinaryStream.h"
#include "game/server/saves/Serializer.h"
#include "game/social/friends/FriendManager.h"
#include "tests/support/PlayerFixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The ids are written out again as text in the XML that the fixture loads, so a change to one
// needs the same change there.
constexpr int kBoard = 1150101;
constexpr int kFixedBoard = 1150102;

/// A reporter whose answers the test gives.
class HeldReporter : public GameScoreReporter {
public:
    using GameScoreReporter::GameScoreReporter;

    // Runs the base first, so that its own bookkeeping is done as for a real reporter. Nothing is
    // answered here: the reporter stays on its way until the test gives the answer.
    void Report() override {
        GameScoreReporter::Report();
        ++reports;
    }

    int reports = 0;
};

/// A platform whose user, readiness of boards and answers the test decides.
class TestPlatform : public SocialPlatformManager {
public:
    Ptr<RemoteAchievements> CreateRemoteAchievements() override { return Make<Achievements::NullRemoteAchievements>(); }
    // Compares the user of the last sign-in with the one the platform has now. Setting
    // platformUser therefore plays a change of user, which takes effect at the next Authenticate.
    bool isDifferentLocalUser() const override { return localGameUser->uid != platformUser; }
    // Raises the result before it returns, so a test can check the outcome on the next line.
    void Authenticate() override { OnAuthenticated(answer); }
    void PopulateLocalGameUser() override { localGameUser->uid = platformUser; }
    Ptr<GameScoreReporter> CreateGameScoreReporter(float score, LeaderboardDescription* leaderboard) override {
        return Make<HeldReporter>(this, score, leaderboard);
    }
    bool SupportsFixedPointScore() const override { return fixedPoint; }

    std::string platformUser = "first";
    bool answer = true;
    bool fixedPoint = false;
};

class Platforms : public PlayerFixture {
protected:
    // The boards have to be in the game data before a test asks for them, because Board() uses
    // what it finds without a check.
    Platforms() {
        GameData::Load(R"(
            <ordersCompleteLeaderboard id="1150101" name="Board" googlePlayGameServicesId="board"/>
            <ordersCompleteLeaderboard id="1150102" name="Fixed" fixedPoints="2"/>)");
        platform = SocialPlatformManager::Create<TestPlatform>();
    }

    static LeaderboardDescription* Board(int id = kBoard) { return &*GameData::Find<LeaderboardDescription>(id); }
    // Gives null when no score waits for the board, so it also serves as the question whether one
    // does.
    HeldReporter* Waiting(int id = kBoard) const { return As<HeldReporter>(platform->GetGameScoreReporter(Board(id))); }

    Ptr<TestPlatform> platform;
};

TEST_F(Platforms, TheNullManagerIsSignedInAndReadyBeforeAuthenticateReturns) {
    const auto manager = SocialPlatformManager::Create<NullSocialPlatformManager>();
    std::vector<bool> heard;
    // Has to come before Authenticate, since the event is raised inside that call and a later
    // listener would miss it.
    manager->authenticatedEvent.Subscribe(this, [&](bool success) { heard.push_back(success); });

    manager->Authenticate();

    EXPECT_THAT(heard, ElementsAre(true));
    EXPECT_TRUE(manager->ready());
    EXPECT_TRUE(manager->finishedAuthenticating());
    EXPECT_TRUE(manager->isFriendsLoaded);
    EXPECT_EQ(manager->localGameUser->uid, "Local Player");
    EXPECT_TRUE(manager->remoteAchievements->IsReady());
    EXPECT_TRUE(manager->IsLeaderboardReady(Board()));
    // This platform has no name to show, so a caller must check the result before using it.
    EXPECT_FALSE(Utils::SocialPlatformNameUtils::GetPlatformName(manager));
}

TEST_F(Platforms, ANewUserReplacesTheLocalUserAndItsWaitingScoresButTheSameUserKeepsThem) {
    LocalGameUser* first = platform->localGameUser;
    platform->Authenticate();
    EXPECT_EQ(platform->localGameUser.Get(), first) << "the first user is filled in place";
    platform->ReportScore(5, Board());

    platform->Authenticate();
    EXPECT_EQ(platform->localGameUser.Get(), first);
    EXPECT_TRUE(Waiting());

    // Now uid is "first" and platformUser "second", so the sign-in sees another user. The waiting
    // score of 5 must go with the old one, or it would be credited to the new.
    platform->platformUser = "second";
    platform->Authenticate();
    EXPECT_NE(platform->localGameUser.Get(), first);
    EXPECT_EQ(platform->localGameUser->uid, "second");
    EXPECT_THAT(platform->GameScoreReporters(), IsEmpty());
}

TEST_F(Platforms, AFailedAuthenticationEndsTheFriendLoadAndKeepsReady) {
    platform->Authenticate();
    std::vector<bool> friendsLoaded;
    platform->friendsLoadedEvent.Subscribe(this, [&](bool loaded) { friendsLoaded.push_back(loaded); });
    // Set by hand to play a friend load that is under way when the sign-in fails. The failure must
    // end it and tell its listeners, who would otherwise go on waiting.
    platform->isFriendsLoading = true;
    platform->answer = false;

    platform->Authenticate();

    // It stays true from the earlier success, so it does not tell whether the latest attempt
    // worked.
    EXPECT_TRUE(platform->ready());
    EXPECT_TRUE(platform->finishedAuthenticating());
    EXPECT_FALSE(platform->isFriendsLoading);
    EXPECT_THAT(friendsLoaded, ElementsAre(false));
}

TEST_F(Platforms, AchievementsLoadOncePerUserAndTheirListenersAreDroppedAfterwards) {
    // The first listener adds 1 and the second 10, so the sum shows who was called. After the
    // first load it is 1; the second load, for a new user, makes it 11. A sum of 12 would mean
    // that the first listener was still there.
    int heard = 0;
    platform->remoteAchievementsLoadedEvent.Subscribe(this, [&](bool) { ++heard; });
    platform->Authenticate();
    platform->remoteAchievementsLoadedEvent.Subscribe(this, [&](bool) { heard += 10; });
    platform->Authenticate();
    EXPECT_EQ(heard, 1) << "the same user loads nothing again";

    platform->platformUser = "second";
    platform->Authenticate();
    EXPECT_EQ(heard, 11);
}

TEST_F(Platforms, LogoutForgetsTheUserAndTheReadyBoardsButKeepsTheScores) {
    platform->Authenticate();
    platform->SetLeaderboardReady(Board(), true);
    platform->ReportScore(3, Board());
    int loggedOut = 0;
    platform->LogoutEvent.Subscribe(this, [&] { ++loggedOut; });

    platform->Logout();

    EXPECT_EQ(loggedOut, 1);
    EXPECT_FALSE(platform->ready());
    EXPECT_TRUE(platform->localGameUser->uid.empty());
    // Readiness ends with the log-out, but the score goes on waiting and can be sent when the
    // board is loaded again.
    EXPECT_FALSE(platform->IsLeaderboardReady(Board()));
    EXPECT_TRUE(Waiting());
}

TEST_F(Platforms, BoardsAreFoundByTheirIdAsText) {
    EXPECT_EQ(platform->FindLeaderboard("1150101"), Board());
    // The same number with a zero in front is not found: the ids are compared as text, not as
    // numbers.
    EXPECT_FALSE(platform->FindLeaderboard("01150101"));
    EXPECT_FALSE(platform->IsLeaderboardReady(nullptr));
}

TEST_F(Platforms, ScoresAreConvertedToTheBoardsFixedPoints) {
    // With 2 fixed points the score is multiplied by 100: 12.345 becomes about 1234.5 and is
    // reported as 1234. The board without fixed points reports 12. The way back divides, so the
    // third decimal is lost.
    EXPECT_EQ(Board(kFixedBoard)->ConvertToReportableScore(12.345f), 1234);
    EXPECT_EQ(Board(kBoard)->ConvertToReportableScore(12.345f), 12);
    EXPECT_FLOAT_EQ(Board(kFixedBoard)->ConvertFromReportedScore(1234), 12.34f);
    platform->fixedPoint = true;
    EXPECT_EQ(platform->ConvertToReportableScore(12.345f, Board(kFixedBoard)), 1234);
    // A platform that cannot take fixed points gets the whole number 12, even for a board that
    // defines them.
    platform->fixedPoint = false;
    EXPECT_EQ(platform->ConvertToReportableScore(12.345f, Board(kFixedBoard)), 12);
}

TEST_F(Platforms, AScoreWaitsForItsBoardAndKeepsTheHighestGiven) {
    // The board is not ready, so nothing is sent. The 9 takes the place of the 5, and the 7 is
    // lower and changes nothing, which leaves one reporter with 9.
    platform->ReportScore(5, Board());
    platform->ReportScore(9, Board());
    platform->ReportScore(7, Board());
    ASSERT_EQ(platform->GameScoreReporters().size(), 1U);
    EXPECT_EQ(Waiting()->score, 9);
    EXPECT_EQ(Waiting()->reports, 0);

    platform->OnLeaderboardLoaded(Board(), true);
    EXPECT_EQ(Waiting()->reports, 1);
    // Acceptance does two things: it stores the high score and takes the reporter off the list.
    // Waiting() gives null from here on.
    Waiting()->OnReportedScore(true);

    EXPECT_THAT(platform->GameScoreReporters(), IsEmpty());
    EXPECT_EQ(platform->localGameUser->GetHighScore(Board()), 9);
}

TEST_F(Platforms, AScoreGivenWhileOneIsOnItsWay) {
    // With the board ready beforehand, a reported score is sent at once, which makes the first of
    // the two reports counted below.
    platform->OnLeaderboardLoaded(Board(), true);
    platform->ReportScore(5, Board());
    // Held by a Ptr, so that the reporter outlives its replacement and can still receive its late
    // answer.
    const Ptr<HeldReporter> first = Waiting();

    platform->ReportScore(4, Board());
    EXPECT_EQ(first->reports, 2) << "a lower score sends the waiting one again";

    platform->ReportScore(8, Board());
    ASSERT_NE(Waiting(), first.Get()) << "a higher one replaces it";
    // The late answer counts for its own score, so 5 is stored, but the reporter with 8 must stay
    // on the list because its answer is still to come.
    first->OnReportedScore(true);
    EXPECT_EQ(platform->localGameUser->GetHighScore(Board()), 5);
    EXPECT_EQ(platform->GameScoreReporters().size(), 1U) << "the old answer removes nothing";

    Waiting()->OnReportedScore(false);
    EXPECT_FALSE(Waiting()->inTransit) << "a failure waits for the next report";
}

TEST_F(Platforms, AReportThatSucceedsWithTheStoredHighScoreLeavesItAndIsDropped) {
    platform->OnLeaderboardLoaded(Board(), true);
    platform->localGameUser->SetHighScore(Board(), 6);
    platform->ReportScore(6, Board());
    Waiting()->OnReportedScore(true);
    EXPECT_EQ(platform->localGameUser->GetHighScore(Board()), 6);
    EXPECT_THAT(platform->GameScoreReporters(), IsEmpty());

    // Needs a score above the stored one: 6 against 6 makes no reporter, whereas ReportScore took
    // the same 6 above.
    platform->ReportScoreIfBest(6, Board());
    EXPECT_THAT(platform->GameScoreReporters(), IsEmpty()) << "no better than the best";
}

TEST_F(Platforms, TheSaveRecordKeepsTheUserAndTheScoresOfKnownBoards) {
    // Set before the first write, so that the writers and readers below agree on one version.
    GlobalSerializerVersionMapper::SetCurrentVersion(GlobalSerializerVersionMapper::kLatestGlobalVersion);
    platform->Authenticate();
    BinaryWriter empty;
    platform->WriteSaveData(empty);
    platform->ReportScore(5, Board());
    platform->ReportScore(2.5f, Board(kFixedBoard));
    BinaryWriter writer;
    platform->WriteSaveData(writer);
    // A record of a board that the game data no longer has.
    BinaryWriter orphan;
    // One score record written by hand, in the order in which it is read. Its last field is the
    // board's id, 4242, which is neither of the two loaded.
    orphan.WriteInt32(1);
    orphan.WriteFloat(1);
    orphan.WriteInt32(4242);

    // A manager of its own, so that what it holds afterwards can have come from the bytes alone.
    const auto read = SocialPlatformManager::Create<TestPlatform>();
    BinaryReader reader(writer.Bytes());
    read->ReadSaveData(reader);

    // Adds up to 14: 4 for the header, 1 for the length of the text, 5 for the letters of "first"
    // and 4 for the count.
    EXPECT_EQ(empty.Bytes().size(), 4 + 1 + 5 + 4U) << "the header, the id text and a count of 0";
    EXPECT_EQ(read->localGameUser->uid, "first");
    ASSERT_EQ(read->GameScoreReporters().size(), 2U);
    // The score is saved as given, 2.5, and not as the 250 that a conversion to the board's fixed
    // points would make of it.
    EXPECT_EQ(read->GetGameScoreReporter(Board(kFixedBoard))->score, 2.5f);

    BinaryWriter withOrphan;
    withOrphan.WriteInt32(1);
    withOrphan.WriteString("first");
    withOrphan.WriteInt32(1);
    withOrphan.WriteBytes(orphan.Bytes());
    BinaryReader orphanReader(withOrphan.Bytes());
    // Read into the manager that already holds two scores. The empty list shows both that reading
    // replaces what was there and that the score of an unknown board is dropped rather than kept
    // without one.
    read->ReadSaveData(orphanReader);
    EXPECT_THAT(read->GameScoreReporters(), IsEmpty());
}

TEST_F(Platforms, TheOrdersSubmitterSendsEachNewCountToTheDefaultManager) {
    const auto manager = SocialPlatformManager::Create<NullSocialPlatformManager>();
    MainController::Instance()->SetSocialPlatformManager(manager);
    manager->Authenticate();
    SceneObject* ground = SceneObject::Create("Ground");
    Board()->CreateScoreSubmitter(*ground);

    // The same count given twice must leave no score waiting behind.
    player.SetOrdersComplete(3);
    player.SetOrdersComplete(3);

    EXPECT_EQ(manager->localGameUser->GetHighScore(Board()), 3) << "sent and taken before it returns";
    EXPECT_THAT(manager->GameScoreReporters(), IsEmpty());
}

TEST_F(Platforms, OnlyThePhonesGameServicesAndGameCenterHaveLeaderboardScreens) {
    // One requirement is asked under three states of the controller, so it has to look up the
    // manager on each call.
    const Requirements::SupportLeaderboardRequirement screen;
    EXPECT_FALSE(screen.IsSatisfied()) << "without a manager";
    MainController::Instance()->SetSocialPlatformManager(SocialPlatformManager::Create<NullSocialPlatformManager>());
    EXPECT_FALSE(screen.IsSatisfied());
    MainController::Instance()->SetSocialPlatformManager(
        SocialPlatformManager::Create<GameCenterSocialPlatformManager>());
    EXPECT_TRUE(screen.IsSatisfied());
}

TEST_F(Platforms, GameCenterAndAppleSignInSayAtOnceThatTheyAreNotHere) {
    const auto gameCenter = SocialPlatformManager::Create<GameCenterSocialPlatformManager>();
    std::vector<bool> heard;
    gameCenter->authenticatedEvent.Subscribe(this, [&](bool success) { heard.push_back(success); });
    gameCenter->Authenticate();
    EXPECT_THAT(heard, ElementsAre(false));
    EXPECT_FALSE(gameCenter->HasTimer());
    gameCenter->LoadLeaderboards();
    EXPECT_FALSE(gameCenter->isFriendsLoading) << "its boards fail to load, so no friends come";

    const auto apple = SocialPlatformManager::Create<AppleSignInSocialPlatformManager>();
    // A second call while the first is still open must leave the log-in under way. The answer
    // comes only from the direct call below.
    apple->Login();
    apple->Login();
    EXPECT_TRUE(apple->isLoggingIn);
    apple->OnAppleSignInLogin({.userId = "apple-1", .idToken = "token"});
    EXPECT_EQ(apple->localGameUser->uid, "apple-1");
    EXPECT_EQ(Prefs::GetString(BasePrefName::AppleSignInId), "apple-1");
    // Takes the stored id away as well, so that the next start does not find a user who has logged
    // out.
    apple->Logout();
    EXPECT_FALSE(Prefs::HasKey(BasePrefName::AppleSignInId));
    EXPECT_EQ(*Utils::SocialPlatformNameUtils::GetPlatformName(apple), "the phone's sign-in");
}

TEST_F(Platforms, ThePlayersPlatformIdIsTheOneOfTheCurrentPlatform) {
    FriendManager& friends = FriendManager::Instance();
    EXPECT_FALSE(friends.GetPlatformId(&player)) << "without a platform";

    const auto null = SocialPlatformManager::Create<NullSocialPlatformManager>();
    MainController::Instance()->SetSocialPlatformManager(null);
    null->Authenticate();
    EXPECT_EQ(friends.GetPlatformId(&player), "Local Player");
    // Where the id is kept depends on the current platform. Under the null platform it is dropped,
    // and after the change below the same call fills gameCenterId, from which GetPlatformId then
    // reads.
    friends.SetPlatformId(&player, "g-1");
    EXPECT_FALSE(player.googleId) << "the null platform keeps no id";
    EXPECT_FALSE(friends.GetPlatformId(nullptr));

    MainController::Instance()->SetSocialPlatformManager(
        SocialPlatformManager::Create<GameCenterSocialPlatformManager>());
    friends.SetPlatformId(&player, "gc-1");
    EXPECT_EQ(player.gameCenterId, "gc-1");
    EXPECT_EQ(friends.GetPlatformId(&player), "gc-1");
}

TEST(LocalGameUsers, TakeAtMostAHundredPlayingAndFourHundredOtherFriends) {
    LocalGameUser user;
    for (int index = 0; index < 520; ++index) {
        auto friendUser = Make<GameUser>();
        // Of the 520 users 104 play, those with index 0, 5, 10 and so on up to 515, and 416 do
        // not. Both limits are therefore passed, by 4 and by 16, and the surplus is turned away.
        friendUser->isAppUser = index % 5 == 0;
        user.TryToAddFriend(friendUser);
    }
    EXPECT_EQ(user.playingFriendCount, 100);
    EXPECT_EQ(user.nonplayingFriendCount, 400);
    EXPECT_EQ(user.friends.size(), 500U);

    // The limits go by the two counters and not by the size of the list. With playingFriendCount
    // still at 100, one more playing friend is refused although the list is empty.
    user.friends.clear();
    auto late = Make<GameUser>();
    late->isAppUser = true;
    user.TryToAddFriend(late);
    EXPECT_THAT(user.friends, IsEmpty()) << "the counts stay when the list is cleared";
}

TEST(GameUsers, RaiseTheirPictureAtOnceWhenTheyHaveOneAndSayAtOnceWhenTheyHaveNone) {
    GameUser user;
    int loaded = 0;
    int missing = 0;
    // Owns the subscriptions, as there is no fixture here to do so.
    const auto listener = Make<Managed>();
    user.profileImageLoaded.Subscribe(listener.Get(), [&](GameUser*) { ++loaded; });
    user.profileImageMissing.Subscribe(listener.Get(), [&](GameUser*) { ++missing; });
    user.LoadProfileImage();
    EXPECT_EQ(loaded, 0);
    EXPECT_EQ(missing, 1);
    // With a picture in place the same call raises the other event, and the count of missing ones
    // stays at 1.
    user.profileImage = Make<Texture>(Image(2, 2));
    user.LoadProfileImage();
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(missing, 1);
    // A board without a stored score gives 0.
    EXPECT_EQ(user.GetHighScore(12), 0);
}

}  // namespace
