#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "game/gamedata/descriptions/Description.h"

class LeaderboardScoreSubmitter;
class LocalPlayer;
class SceneObject;

/// A leaderboard of the platforms' game services, with its id on each and the decimal places that its scores keep.
class LeaderboardDescription : public Description {
public:
    void DeclareFields(XmlFields& fields) override;

    /// Adds the component that hands the board its current score.
    virtual LeaderboardScoreSubmitter* CreateScoreSubmitter(SceneObject& parent) = 0;

    /// The score times 10 to the power of `fixedPoints`, rounded down.
    std::int64_t ConvertToReportableScore(float score) const;
    float ConvertFromReportedScore(double reported) const;

    int fixedPoints = 0;
    /// On Game Center.
    std::optional<std::string> platformId;
    std::optional<std::string> googlePlayGameServicesId;
};

/// <ordersCompleteLeaderboard>: the orders that the player has served.
class OrdersCompleteLeaderboardDescription : public LeaderboardDescription {
public:
    LeaderboardScoreSubmitter* CreateScoreSubmitter(SceneObject& parent) override;
};

/// Hands the default platform's manager the board's current score whenever it changes.
class LeaderboardScoreSubmitter : public Component {
public:
    void SubmitScore();
    virtual float GetCurrentScore() const = 0;

    LeaderboardDescription* leaderboardDescription = nullptr;
};

class OrdersCompleteLeaderboardScoreSubmitter : public LeaderboardScoreSubmitter {
public:
    float GetCurrentScore() const override;

    void OnCreated() override;
    void OnDestroyed() override;

private:
    Ref<LocalPlayer> listenedPlayer;
};
