#pragma once

#include "game/gamedata/requirements/Requirement.h"
#include "game/quests/achievements/AchievementKinds.h"
#include "game/quests/actions/CreateMenuGameAction.h"
#include "game/quests/actions/GameAction.h"
#include "game/quests/guidance/GameGuide.h"
#include "game/ui/tooltips/ToolTipLink.h"

class EndChefChallengeGameAction;

/// Ends the chef challenge when its turn comes: the end's script first, read from the heat before the end resets it.
class EndChefChallengeGameActionDescription : public GameActionKindDescription<EndChefChallengeGameAction> {};

class EndChefChallengeGameAction : public GameAction {
public:
    void StartGameAction() override;
};

class ShowChefChallengeEndGameAction;

/// Starts the final standings' script when a qualified prize waits.
class ShowChefChallengeEndGameActionDescription : public GameActionKindDescription<ShowChefChallengeEndGameAction> {};

class ShowChefChallengeEndGameAction : public GameAction {
public:
    void StartGameAction() override;
};

class ShowChefChallengeMenuGameAction;

/// Opens the chef challenge menu while a challenge runs.
class ShowChefChallengeMenuGameActionDescription : public GameActionKindDescription<ShowChefChallengeMenuGameAction> {};

class ShowChefChallengeMenuGameAction : public GameAction {
public:
    void StartGameAction() override;
};

/// Opens the level-up menu; once it closes, the chef challenge menu follows.
class CreateChefChallengeLevelUpMenuGameActionDescription : public CreateMenuGameActionDescription {
public:
    using CreateMenuGameActionDescription::CreateMenuGameActionDescription;
};

/// Shows the chef challenge menu.
class ToolTipOpenChefChallenge : public ToolTipLink {
public:
    void Open() override;
};

namespace Requirements {

/// A chef challenge runs now.
class ActiveChefChallengeRequirement : public Requirement {
public:
    bool IsSatisfied(const RequirementContext* context = nullptr) const override;
};

}  // namespace Requirements

/// <gameShowChallengeSuggestion>: a chef challenge runs.
class GameShowChallengeSuggestionDescription : public SuggestionDescription {
public:
    bool IsAvailable() const override;
    Ptr<ToolTipLink> CreateToolTipLink() const override { return Make<ToolTipOpenChefChallenge>(); }
};

/// <gameShowTaskCompletedSuggestion>: a task of the running challenge waits to be completed.
class GameShowTaskCompletedSuggestionDescription : public SuggestionDescription {
public:
    bool IsAvailable() const override;
    Ptr<ToolTipLink> CreateToolTipLink() const override { return Make<ToolTipOpenChefChallenge>(); }
};

namespace Achievements {

class CompleteChefChallengeTaskAchievement
    : public CountingAchievement<&GameEventManager::ChefChallengeTaskCompletedEvent> {
public:
    using CountingAchievement::CountingAchievement;
};

class ReachChefChallengeMilestoneAchievement
    : public CountingAchievement<&GameEventManager::ChefChallengeLevelUpEvent> {
public:
    using CountingAchievement::CountingAchievement;
};

class QualifyForChefChallengeLeaderboardAchievement
    : public CountingAchievement<&GameEventManager::ChefChallengeLeaderboardQualifiedEvent> {
public:
    using CountingAchievement::CountingAchievement;
};

/// Counts the final standings in which the player ranked from 1 to the description's "rank".
class ReachChefChallengeRankAchievement : public BusAchievement {
public:
    using BusAchievement::BusAchievement;

    void RegisterListeners() override;
    void RemoveListeners() override;

private:
    void OnDisplayed(ChallengeGroupResponseNode* leaderboard);
};

}  // namespace Achievements

class CompleteChefChallengeTaskAchievementDescription
    : public AchievementKindDescription<Achievements::CompleteChefChallengeTaskAchievement> {};
class ReachChefChallengeMilestoneAchievementDescription
    : public AchievementKindDescription<Achievements::ReachChefChallengeMilestoneAchievement> {};
class QualifyForChefChallengeLeaderboardAchievementDescription
    : public AchievementKindDescription<Achievements::QualifyForChefChallengeLeaderboardAchievement> {};

class ReachChefChallengeRankAchievementDescription
    : public AchievementKindDescription<Achievements::ReachChefChallengeRankAchievement> {
public:
    void DeclareFields(XmlFields& fields) override;

    int rank = 1;
};

/// The steps, game actions, requirement, suggestions and achievements of the chef challenge.
void RegisterChefChallengeScripts();
