/*
 * Signs the player in to Game Center and derives the friends from the scores on the leaderboards.
 * A refused sign-in gets one retry. LoadLeaderboards starts each board, and the last answer
 * gathers the player ids found there, requests their profiles and turns them into friends with
 * high scores. A single timer serves both the sign-in and the profile request, so starting one
 * wait ends the other. Outcomes go out through OnAuthenticated and OnFriendsLoaded.
 */
#include "game/accounts/platforms/GameCenterSocialPlatformManager.h"

#include <algorithm>

#include "engine/render/Texture.h"
#include "game/accounts/platforms/GameScoreReporter.h"
#include "game/accounts/platforms/GameUser.h"
#include "game/accounts/platforms/Leaderboards.h"
#include "game/accounts/platforms/PlatformLeaderboards.h"
#include "game/accounts/platforms/PlatformRemoteAchievements.h"
#include "game/foundation/utils/FrameTaskManager.h"
#include "sdk/device/Device.h"
#include "sdk/gameservices/GameCenterSdk.h"

void GameCenterSocialPlatformManager::SetUp() {
    for (const Ptr<LeaderboardDescription>& description : Leaderboards()) {
        gameCenterLeaderboards.push_back(Make<GameCenterLeaderboard>(this, description));
    }
}

bool GameCenterSocialPlatformManager::ready() const {
    return GameCenterSdk::Current().IsAuthenticated();
}

bool GameCenterSocialPlatformManager::isDifferentLocalUser() const {
    return localGameUser->uid != GameCenterSdk::Current().LocalPlayer().id;
}

Ptr<RemoteAchievements> GameCenterSocialPlatformManager::CreateRemoteAchievements() {
    return Make<Achievements::GameCenterRemoteAchievements>();
}

// One timer at a time: an earlier one is cancelled first. From a serial of 0, cancelling makes it
// 1 and the new task takes 2; a later cancel makes it 3, so a task that still wakes finds 3
// instead of 2 and does nothing. A time of zero or less starts no task, and so gives no timeout.
void GameCenterSocialPlatformManager::StartTimer(float seconds, void (GameCenterSocialPlatformManager::*onTimeout)()) {
    CancelTimer();
    timeoutCallback = onTimeout;
    if (seconds > 0) {
        timer = FrameTaskManager::StartTask(RunTimer(this, seconds, ++timerSerial));
    }
}

void GameCenterSocialPlatformManager::CancelTimer() {
    ++timerSerial;
    timer.Stop();
    timer = {};
}

// Static, with the manager passed as a Ptr: the task itself keeps the manager alive across the
// wait.
Task GameCenterSocialPlatformManager::RunTimer(Ptr<GameCenterSocialPlatformManager> manager, float seconds,
                                               int serial) {
    co_await Seconds(seconds);
    if (manager->timerSerial == serial && manager->timeoutCallback) {
        (manager.Get()->*manager->timeoutCallback)();
    }
}

void GameCenterSocialPlatformManager::OnAuthenticationTimeout() {
    CancelTimer();
    OnAuthenticated(false);
}

void GameCenterSocialPlatformManager::Authenticate() {
    finishedAuthenticating(false);
    if (Device::Current().Platform() != DevicePlatform::IPhone) {
        // A timeout left from an earlier attempt would otherwise report a second failure.
        CancelTimer();
        OnAuthenticated(false);
        return;
    }
    isFriendsLoading = true;
    StartTimer(AUTHENTICATION_TIMEOUT, &GameCenterSocialPlatformManager::OnAuthenticationTimeout);
    GameCenterSdk::Current().Authenticate(Bind(this, &GameCenterSocialPlatformManager::OnFirstSignInAnswer));
}

void GameCenterSocialPlatformManager::OnFirstSignInAnswer(bool success) {
    CancelTimer();
    if (success) {
        OnAuthenticated(true);
        return;
    }
    // Game Center often fails once and then lets the player in.
    StartTimer(AUTHENTICATION_TIMEOUT, &GameCenterSocialPlatformManager::OnAuthenticationTimeout);
    // The retry has a full limit of its own: a refusal after 4 seconds and then silence gives
    // failure at about 9. Its answer is final, with no third try.
    GameCenterSdk::Current().Authenticate(Bind(this, [this](bool retried) {
        CancelTimer();
        OnAuthenticated(retried);
    }));
}

void GameCenterSocialPlatformManager::ShowOverallUI() {
    GameCenterSdk::Current().ShowLeaderboardUI();
}

void GameCenterSocialPlatformManager::ShowAchievementsUI() {
    GameCenterSdk::Current().ShowAchievementsUI();
}

void GameCenterSocialPlatformManager::ShowLeaderboardUI(LeaderboardDescription* /*leaderboard*/) {
    GameCenterSdk::Current().ShowLeaderboardUI();
}

void GameCenterSocialPlatformManager::LoadUsers(
    const std::vector<std::string>& userIds,
    std::function<void(const std::optional<std::vector<PlatformUserProfile>>&)> callback) {
    GameCenterSdk::Current().LoadUsers(
        userIds, AsProfiles<GameCenterProfile>(std::move(callback), [](const GameCenterProfile& profile) {
            return PlatformUserProfile{.id = profile.id, .userName = profile.alias, .image = nullptr, .imageUrl = {}};
        }));
}

void GameCenterSocialPlatformManager::PopulateGameUser(GameUser& gameUser, const PlatformUserProfile& profile) {
    gameUser.name = profile.userName;
    gameUser.uid = profile.id;
    // Both sides must match: 76 by 76 becomes no picture, 76 by 80 is kept. Profiles made in this
    // class have a null image, which passes through as null.
    const bool isPlaceholder = profile.image && profile.image->Width() == PLACEHOLDER_PICTURE_SIZE &&
                               profile.image->Height() == PLACEHOLDER_PICTURE_SIZE;
    gameUser.profileImage = isPlaceholder ? nullptr : profile.image;
    gameUser.ClearHighScores();
}

void GameCenterSocialPlatformManager::PopulateLocalGameUser() {
    const GameCenterProfile local = GameCenterSdk::Current().LocalPlayer();
    PopulateGameUser(*localGameUser, {.id = local.id, .userName = local.alias, .image = nullptr, .imageUrl = {}});
    // Others, such as a user cache, may still hold these friends; clearing the pictures here lets
    // go of the textures regardless.
    for (const Ptr<GameUser>& friendUser : localGameUser->friends) {
        friendUser->profileImage = nullptr;
    }
    localGameUser->friends.clear();
}

void GameCenterSocialPlatformManager::LoadLeaderboards() {
    if (gameCenterLeaderboards.empty()) {
        OnFriendsLoaded(false);
        return;
    }
    isFriendsLoading = true;
    // Works on a copy, so a change to the member during LoadScores cannot upset the loop.
    for (const Ptr<GameCenterLeaderboard>& leaderboard : std::vector(gameCenterLeaderboards)) {
        // Keeps one subscription per board when loading is asked for again before the last answer.
        leaderboard->loadCompleteEvent.Unsubscribe(this, &GameCenterSocialPlatformManager::OnLeaderboardLoadComplete);
        leaderboard->loadCompleteEvent.Subscribe(this, &GameCenterSocialPlatformManager::OnLeaderboardLoadComplete);
        leaderboard->LoadScores();
    }
}

void GameCenterSocialPlatformManager::OnLeaderboardLoadComplete(GameCenterLeaderboard* leaderboard, bool success) {
    leaderboard->loadCompleteEvent.Unsubscribe(this, &GameCenterSocialPlatformManager::OnLeaderboardLoadComplete);
    OnLeaderboardLoaded(leaderboard->leaderboardDescription, success);
    // With three boards loading, the first two answers stop here and the third goes on to the
    // friends.
    if (std::ranges::any_of(gameCenterLeaderboards,
                            [](const Ptr<GameCenterLeaderboard>& board) { return board->isLoading; })) {
        return;
    }
    std::vector<std::string> friendIds;
    for (const Ptr<GameCenterLeaderboard>& loaded : gameCenterLeaderboards) {
        for (const GameCenterScore& score : loaded->Scores()) {
            // A player on several boards is taken once and the local player is skipped: boards
            // listing A, B and B, self give A, B.
            if (score.playerId != localGameUser->uid && std::ranges::count(friendIds, score.playerId) == 0) {
                friendIds.push_back(score.playerId);
            }
        }
    }
    if (friendIds.empty()) {
        OnFriendsLoaded(true);
        return;
    }
    // Started before the request, so that an answer given at once finds the timer to cancel rather
    // than leaving it to run out.
    StartTimer(LOAD_USERS_TIMEOUT, &GameCenterSocialPlatformManager::OnLoadUsersTimeout);
    LoadUsers(friendIds, Bind(this, &GameCenterSocialPlatformManager::OnFriendProfiles));
}

void GameCenterSocialPlatformManager::OnLoadUsersTimeout() {
    OnFriendsLoaded(false);
}

void GameCenterSocialPlatformManager::OnFriendProfiles(
    const std::optional<std::vector<PlatformUserProfile>>& profiles) {
    CancelTimer();
    // Ids were asked for, so an empty list is treated as a failure.
    if (!profiles || profiles->empty()) {
        OnFriendsLoaded(false);
        return;
    }
    for (const PlatformUserProfile& profile : *profiles) {
        auto friendUser = Make<GameUser>();
        // Has to precede the scores below, since it clears the high scores.
        PopulateGameUser(*friendUser, profile);
        localGameUser->friends.push_back(friendUser);
        for (const Ptr<GameCenterLeaderboard>& leaderboard : gameCenterLeaderboards) {
            if (leaderboard->ready) {
                leaderboard->TrySetGameUserHighscore(*friendUser);
            }
        }
    }
    OnFriendsLoaded(true);
}

Ptr<GameScoreReporter> GameCenterSocialPlatformManager::CreateGameScoreReporter(float score,
                                                                                LeaderboardDescription* leaderboard) {
    return Make<GameCenterGameScoreReporter>(this, score, leaderboard);
}
