#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/OrderedMap.h"
#include "game/foundation/utils/SingletonBehaviour.h"
#include "game/quests/achievements/RemoteAchievements.h"
#include "sdk/gameservices/GameServicesSdk.h"

namespace Achievements {

/// For platforms that keep no achievements: ready once loaded, it knows of no progress and sends nothing.
class NullRemoteAchievements : public RemoteAchievements {
public:
    bool SupportsGetProgress() const override { return true; }
    float GetProgress(const Achievement&) const override { return 0; }
    void LoadAchievements(const std::string&) override { OnAchievementsLoaded(true); }
    void ReportProgress(const Achievement&) override {}
    void ResetAllAchievements() override {}
};

/// The phone platform's game services. One report of an achievement is on its way at a time, and at most one more
/// waits, which goes with the progress of the moment it leaves.
class GooglePlayGameServicesRemoteAchievements : public RemoteAchievements {
public:
    bool SupportsGetProgress() const override { return true; }
    float GetProgress(const Achievement& achievement) const override;
    void LoadAchievements(const std::string& forUserId) override;
    void ReportProgress(const Achievement& achievement) override;
    void ResetAllAchievements() override {}

private:
    void Send(Ptr<Achievement> achievement);
    void OnReported(Ptr<Achievement> achievement);

    std::optional<std::vector<GameServicesAchievement>> achievements;
    OrderedMap<std::string, int> reportProgressQueues;
};

/// Game Center, whose native loader answers through GameCenterAchievementsPlugin.
class GameCenterRemoteAchievements : public RemoteAchievements {
public:
    ~GameCenterRemoteAchievements() override;

    bool SupportsGetProgress() const override { return true; }
    float GetProgress(const Achievement& achievement) const override;
    void LoadAchievements(const std::string& forUserId) override;
    void ReportProgress(const Achievement& achievement) override;
    void ResetAllAchievements() override {}

private:
    void OnGetAchievements(const std::optional<OrderedMap<std::string, float>>& loaded);

    OrderedMap<std::string, float> achievements;
};

/// The social network's achievement stories. No manager makes it.
class FacebookRemoteAchievements : public RemoteAchievements {
public:
    bool SupportsGetProgress() const override { return true; }
    /// 100 for one that the network holds as completed, else 0.
    float GetProgress(const Achievement& achievement) const override;
    void LoadAchievements(const std::string& forUserId) override;
    void ReportProgress(const Achievement& achievement) override;
    void ResetAllAchievements() override {}

    /// The address of the achievement's object at the network.
    static std::string GetAchievementOpenGraphObjectId(const Achievement& achievement);
    /// In any letter case.
    bool IsAchievementCompleted(const std::string& achievementId) const;

    std::vector<std::string> completedAchievementUrls;
};

/// Where Game Center's native loader sends its answers, by the name of its object. It lasts across scenes.
class GameCenterAchievementsPlugin : public Utils::SingletonBehaviour<GameCenterAchievementsPlugin> {
public:
    static constexpr const char* OBJECT_NAME = "GameCenterAchievementsPlugin";

    /// Made when there is none.
    static GameCenterAchievementsPlugin* instance();

    /// Asks the native loader; there is none on this platform, so nothing answers.
    void LoadAchievements() {}

    /// A JSON object of percents by id; members that are no number are left out, and anything else raises nothing.
    void OnGetAchievements(std::string_view json);
    void OnGameCenterDisabledError() { GetAchievementsEvent.Fire(std::nullopt); }
    void OnLoadAchievementsError() { GetAchievementsEvent.Fire(std::nullopt); }

    /// None after an error.
    Event<std::optional<OrderedMap<std::string, float>>> GetAchievementsEvent;
};

}  // namespace Achievements
