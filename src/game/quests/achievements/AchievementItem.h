#pragma once

#include <vector>

#include "engine/base/Event.h"
#include "game/items/BaseItem.h"

class Achievement;
class AchievementDescription;
class AchievementItemDescription;
class RemoteAchievements;

/// The player's achievements, all in one item: those that were saved, in their order, then those made since, in the
/// order of the game data. It tells the platform services of each step, and catches a service up once it has loaded.
class AchievementItem : public Item::BaseItem {
public:
    using BaseItem::BaseItem;

    AchievementItemDescription* GetAchievementItemDescription() const;
    const std::vector<Ptr<Achievement>>& Achievements() const { return achievements; }
    /// The one made from that very description, or null.
    Achievement* FindAchievement(const AchievementDescription* achievementDescription) const;
    bool HasCollectableReward() const;

    /// Makes what the game data has and the item lacks; those not complete start counting.
    void RegisterAchievementListeners();
    /// Also drops every listener of the item's two events.
    void RemoveAchievementListeners();

    /// A service that is ready is caught up at once, any other after each load that succeeds.
    void AddRemoteAchievements(RemoteAchievements* service);
    void RemoveRemoteAchievementss();
    const std::vector<Ptr<RemoteAchievements>>& RemoteAchievementss() const { return remoteAchievementss; }
    /// To each ready service that knows less.
    void ReportProgress(Achievement& achievement);
    /// To that service, if it is ready, whatever it knows.
    void ReportProgress(Achievement& achievement, RemoteAchievements& service);
    void ReportUnreportedProgress(RemoteAchievements& service);
    bool IsAchievementUnreported(const Achievement& achievement, const RemoteAchievements& service) const;
    bool IsPrimaryRemoteAchievements(const RemoteAchievements* service) const;

    /// Forgets every achievement, here and on the services; the next registration starts them again from nothing.
    void ResetAllAchievements();
    void GetPoints(int& currentPoints, int& maxPoints) const;

    void OnAchievementCompleted(Achievement* achievement) { AchievementCompletedEvent.Fire(achievement); }
    void OnAchievementRewardCollected(Achievement* achievement) { AchievementRewardCollectedEvent.Fire(achievement); }

    Event<Achievement*> AchievementCompletedEvent;
    Event<Achievement*> AchievementRewardCollectedEvent;

protected:
    void WriteSaveDataImpl(BinaryWriter& writer) override;
    void ReadSaveDataImpl(BinaryReader& reader) override;
    Ptr<ItemNode> WriteSaveDataImpl() override;
    void ReadSaveDataImpl(const ItemNode& record) override;

private:
    void OnRemoteAchievementsLoaded(bool success, RemoteAchievements* service);

    std::vector<Ptr<Achievement>> achievements;
    std::vector<Ptr<RemoteAchievements>> remoteAchievementss;
};
