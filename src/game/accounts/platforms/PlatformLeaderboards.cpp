/*
 * Wraps a single board of either platform, keeps the scores that its SDK returned and copies them
 * into GameUser objects. A load replaces the stored scores; users are then matched by uid against
 * the player ids, and the board's description converts the raw value before it is set as a high
 * score. The Game Center board reports the end of a load through an event, the Google Play one
 * through the callback given to LoadScores.
 */
#include "game/accounts/platforms/PlatformLeaderboards.h"

#include <algorithm>

#include "game/accounts/platforms/GameCenterSocialPlatformManager.h"
#include "game/accounts/platforms/GameUser.h"
#include "game/accounts/platforms/Leaderboards.h"

namespace {

// Returns the first match, or null. The pointer leads into the given vector, so it must not be
// kept beyond the next load, which replaces the scores.
template <class Score>
const Score* FindScore(const std::vector<Score>& scores, const std::string& userId) {
    const auto found = std::ranges::find(scores, userId, &Score::playerId);
    return found == scores.end() ? nullptr : &*found;
}

}  // namespace

GameCenterLeaderboard::GameCenterLeaderboard(GameCenterSocialPlatformManager* manager,
                                             LeaderboardDescription* description)
    : gameCenterSocialPlatformManager(manager), leaderboardDescription(description) {}

void GameCenterLeaderboard::LoadScores() {
    isLoading = true;
    GameCenterSdk::Current().LoadScores(
        leaderboardDescription->platformId.value_or(""), MAX_COUNT,
        Bind(this, [this](const std::optional<std::vector<GameCenterScore>>& loaded) { OnLoaded(loaded); }));
}

void GameCenterLeaderboard::OnLoaded(const std::optional<std::vector<GameCenterScore>>& loaded) {
    isLoading = false;
    // A load that brings no value leaves an empty list: the earlier scores are dropped, the
    // player's own entry is not found, and the load ends as a failure.
    scores = loaded.value_or(std::vector<GameCenterScore>());
    LocalGameUser& localUser = *gameCenterSocialPlatformManager->localGameUser;
    const GameCenterScore* own = FindScore(scores, GameCenterSdk::Current().LocalPlayer().id);
    // Friends' scores without one of the player's own leave ready false, though Scores() still
    // returns them.
    const bool success = own != nullptr;
    if (success) {
        SetGameUserHighscore(localUser, *own);
    }
    ready = success;
    // Fired last, so listeners find isLoading, ready, the scores and the player's high score
    // already up to date.
    loadCompleteEvent.Fire(this, success);
}

const GameCenterScore* GameCenterLeaderboard::FindScoreForGameUser(const GameUser& gameUser) const {
    return FindScore(scores, gameUser.uid);
}

void GameCenterLeaderboard::TrySetGameUserHighscore(GameUser& gameUser) const {
    if (const GameCenterScore* score = FindScoreForGameUser(gameUser)) {
        SetGameUserHighscore(gameUser, *score);
    }
}

void GameCenterLeaderboard::SetGameUserHighscore(GameUser& gameUser, const GameCenterScore& score) const {
    // The platform's value is a fixed-point number: with two decimal places, a reported 1234
    // becomes a high score of 12.34.
    gameUser.SetHighScore(leaderboardDescription, leaderboardDescription->ConvertFromReportedScore(score.value));
}

GooglePlayLeaderboard::GooglePlayLeaderboard(LeaderboardDescription* description)
    : leaderboardDescription(description) {}

const std::vector<GameServicesScore>* GooglePlayLeaderboard::scores() const {
    return leaderboardScoreData ? &leaderboardScoreData->scores : nullptr;
}

void GooglePlayLeaderboard::LoadScores(int start, int amount, GameServicesCollection collection,
                                       GameServicesTimeSpan timeSpan,
                                       std::function<void(GooglePlayLeaderboard*)> callback) {
    GameServicesSdk::Current().LoadScores(leaderboardDescription->googlePlayGameServicesId.value_or(""), start, amount,
                                          collection, timeSpan,
                                          Bind(this, [this, callback](const GameServicesScorePage& page) {
                                              // Stored before the callback, which can therefore
                                              // read the new scores from the board. A page that is
                                              // not valid is stored as well: scores() is then no
                                              // longer null, but ready() stays false.
                                              leaderboardScoreData = page;
                                              if (callback) {
                                                  callback(this);
                                              }
                                          }));
}

const GameServicesScore* GooglePlayLeaderboard::FindScoreForGameUser(const GameUser& gameUser) const {
    // Null can mean that no page has arrived yet or that the page has no entry for this user;
    // TrySetGameUserHighscore leaves the user unchanged in both cases.
    return leaderboardScoreData ? FindScore(leaderboardScoreData->scores, gameUser.uid) : nullptr;
}

void GooglePlayLeaderboard::TrySetGameUserHighscore(GameUser& gameUser) const {
    if (const GameServicesScore* score = FindScoreForGameUser(gameUser)) {
        SetGameUserHighscore(gameUser, *score);
    }
}

void GooglePlayLeaderboard::SetGameUserHighscore(GameUser& gameUser, const GameServicesScore& score) const {
    gameUser.SetHighScore(leaderboardDescription, leaderboardDescription->ConvertFromReportedScore(score.value));
}
