#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

/// A score as Game Center reports it.
struct GameCenterScore {
    std::string playerId;
    double value = 0;
};

/// A player as Game Center reports one. A picture of exactly 76 by 76 is Game Center's placeholder.
struct GameCenterProfile {
    std::string id;
    std::string alias;
    int pictureWidth = 0;
    int pictureHeight = 0;
};

/// Apple's game service. Only Apple's phones have it: elsewhere every request fails within the call.
class GameCenterSdk {
public:
    static GameCenterSdk& Current();
    virtual ~GameCenterSdk() = default;

    virtual bool IsAuthenticated() const = 0;
    /// Empty while nobody is signed in.
    virtual GameCenterProfile LocalPlayer() const = 0;
    virtual void Authenticate(std::function<void(bool success)> done) = 0;
    virtual void ReportScore(std::int64_t score, const std::string& leaderboardId, std::function<void(bool)> done) = 0;
    /// The answer is not told.
    virtual void ReportProgress(const std::string& achievementId, double percent, std::function<void(bool)> done) = 0;
    /// The friends' scores of all time from rank 1; none when they could not be loaded.
    virtual void LoadScores(const std::string& leaderboardId, int count,
                            std::function<void(const std::optional<std::vector<GameCenterScore>>&)> done) = 0;
    virtual void LoadUsers(const std::vector<std::string>& ids,
                           std::function<void(const std::optional<std::vector<GameCenterProfile>>&)> done) = 0;
    virtual void ShowLeaderboardUI() = 0;
    virtual void ShowAchievementsUI() = 0;
};

/// What every platform but Apple's phone has: a Game Center that is not there.
class AbsentGameCenter : public GameCenterSdk {
public:
    bool IsAuthenticated() const override { return false; }
    GameCenterProfile LocalPlayer() const override { return {}; }
    void Authenticate(std::function<void(bool)> done) override;
    void ReportScore(std::int64_t, const std::string&, std::function<void(bool)> done) override;
    void ReportProgress(const std::string&, double, std::function<void(bool)> done) override;
    void LoadScores(const std::string&, int,
                    std::function<void(const std::optional<std::vector<GameCenterScore>>&)> done) override;
    void LoadUsers(const std::vector<std::string>&,
                   std::function<void(const std::optional<std::vector<GameCenterProfile>>&)> done) override;
    void ShowLeaderboardUI() override {}
    void ShowAchievementsUI() override {}
};
