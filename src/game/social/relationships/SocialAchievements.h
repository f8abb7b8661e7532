#pragma once

#include "game/quests/achievements/AchievementKinds.h"

class Relationship;

namespace Achievements {

/// Counts the players bookmarked.
class BookmarkPlayerAchievement : public CountingAchievement<&GameEventManager::RelationshipAddedEvent> {
public:
    using CountingAchievement::CountingAchievement;
};

/// Counts the favours collected at the mailbox.
class ClaimSocialProductAchievement : public CountingAchievement<&GameEventManager::SocialProductClaimedEvent> {
public:
    using CountingAchievement::CountingAchievement;
};

/// Counts the rewards of a full help bar.
class ClaimHelpRewardAchievement : public CountingAchievement<&GameEventManager::HelpRewardClaimedEvent> {
public:
    using CountingAchievement::CountingAchievement;
};

/// Counts the bonds that grow into the status of its "level".
class BefriendAchievement : public BusAchievement {
public:
    using BusAchievement::BusAchievement;

    void RegisterListeners() override;
    void RemoveListeners() override;

private:
    void OnRelationshipLevelUp(Relationship* relationship);
};

}  // namespace Achievements

class BookmarkPlayerAchievementDescription
    : public AchievementKindDescription<Achievements::BookmarkPlayerAchievement> {};
class ClaimSocialProductAchievementDescription
    : public AchievementKindDescription<Achievements::ClaimSocialProductAchievement> {};
class ClaimHelpRewardAchievementDescription
    : public AchievementKindDescription<Achievements::ClaimHelpRewardAchievement> {};

class BefriendAchievementDescription : public AchievementKindDescription<Achievements::BefriendAchievement> {
public:
    void DeclareFields(XmlFields& fields) override;

    /// The status level that counts.
    int level = 0;
};
