#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

/// A player as the game services show one.
struct GameServicesProfile {
    std::string id;
    std::string name;
    std::optional<std::string> pictureUrl;
};

struct GameServicesAchievement {
    std::string id;
    float percentCompleted = 0;
};

struct GameServicesScore {
    std::string playerId;
    double value = 0;
};

/// One page of a leaderboard, as the services give it.
struct GameServicesScorePage {
    bool valid = false;
    std::vector<GameServicesScore> scores;
};

enum class GameServicesCollection { Public, Social };
enum class GameServicesTimeSpan { Daily, Weekly, AllTime };

/// The phone platform's game services: its sign-in, a proof of it for the game's server, the player's friends and
/// profiles, leaderboards and achievements, and two screens of its own. Every answer comes on the main thread, never
/// within the call that asks. A callback may be empty.
class GameServicesSdk {
public:
    static GameServicesSdk& Current();
    virtual ~GameServicesSdk() = default;

    /// Asks for a code for the game's server with every sign-in.
    virtual void Initialize(bool requestServerAuthCode, bool forceRefreshToken) = 0;
    /// A silent one shows nothing, and fails where the player would have to choose.
    virtual void SignIn(bool silent, std::function<void(bool success)> done) = 0;
    virtual void SignOut() = 0;
    virtual bool IsAuthenticated() const = 0;
    /// Null while nobody is signed in.
    virtual const GameServicesProfile* LocalUser() const = 0;

    /// The code that came with the sign-in, or empty text. It is a credential: it goes to the game's server only.
    virtual std::string GetServerAuthCode() const = 0;
    /// A new one; empty text when there is none.
    virtual void GetAnotherServerAuthCode(bool reAuthenticate, std::function<void(const std::string& code)> done) = 0;

    /// Of the signed-in player. Null friends means they could not be loaded.
    virtual void LoadFriends(std::function<void(bool success)> done) = 0;
    virtual const std::vector<GameServicesProfile>* Friends() const = 0;
    /// None when they could not be loaded; unknown ids are left out.
    virtual void LoadUsers(std::vector<std::string> ids,
                           std::function<void(const std::optional<std::vector<GameServicesProfile>>&)> done) = 0;

    virtual void ReportScore(std::int64_t score, const std::string& leaderboardId, std::function<void(bool)> done) = 0;
    virtual void LoadScores(const std::string& leaderboardId, int start, int amount, GameServicesCollection collection,
                            GameServicesTimeSpan timeSpan, std::function<void(const GameServicesScorePage&)> done) = 0;
    /// None when they could not be loaded.
    virtual void LoadAchievements(
        std::function<void(const std::optional<std::vector<GameServicesAchievement>>&)> done) = 0;
    virtual void ReportProgress(const std::string& achievementId, double percent, std::function<void(bool)> done) = 0;

    virtual void ShowAchievementsUI() = 0;
    /// All of them when none is named.
    virtual void ShowLeaderboardUI(const std::optional<std::string>& leaderboardId) = 0;
};
