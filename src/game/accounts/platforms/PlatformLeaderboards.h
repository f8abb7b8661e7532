#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Handles.h"
#include "sdk/gameservices/GameCenterSdk.h"
#include "sdk/gameservices/GameServicesSdk.h"

class GameCenterSocialPlatformManager;
class GameUser;
class LeaderboardDescription;

/// One of the game's boards on Game Center: the friends' scores of all time, which is where that manager finds the
/// player's friends.
class GameCenterLeaderboard : public Managed {
public:
    static constexpr int MAX_COUNT = 50;

    GameCenterLeaderboard(GameCenterSocialPlatformManager* manager, LeaderboardDescription* description);

    /// Ends with loadCompleteEvent: a success when the board holds a score of the player's own.
    void LoadScores();
    void TrySetGameUserHighscore(GameUser& gameUser) const;
    const GameCenterScore* FindScoreForGameUser(const GameUser& gameUser) const;
    void SetGameUserHighscore(GameUser& gameUser, const GameCenterScore& score) const;
    const std::vector<GameCenterScore>& Scores() const { return scores; }

    GameCenterSocialPlatformManager* gameCenterSocialPlatformManager;
    Ptr<LeaderboardDescription> leaderboardDescription;
    bool ready = false;
    bool isLoading = false;

    Event<GameCenterLeaderboard*, bool> loadCompleteEvent;

private:
    void OnLoaded(const std::optional<std::vector<GameCenterScore>>& loaded);

    std::vector<GameCenterScore> scores;
};

/// One of the game's boards on the phone platform's game services. Nothing loads it, so it is never ready.
class GooglePlayLeaderboard : public Managed {
public:
    explicit GooglePlayLeaderboard(LeaderboardDescription* description);

    bool ready() const { return leaderboardScoreData && leaderboardScoreData->valid; }
    /// None before a load.
    const std::vector<GameServicesScore>* scores() const;
    void LoadScores(int start, int amount, GameServicesCollection collection, GameServicesTimeSpan timeSpan,
                    std::function<void(GooglePlayLeaderboard*)> callback);
    void TrySetGameUserHighscore(GameUser& gameUser) const;
    const GameServicesScore* FindScoreForGameUser(const GameUser& gameUser) const;
    void SetGameUserHighscore(GameUser& gameUser, const GameServicesScore& score) const;

    Ptr<LeaderboardDescription> leaderboardDescription;
    std::optional<GameServicesScorePage> leaderboardScoreData;
};
