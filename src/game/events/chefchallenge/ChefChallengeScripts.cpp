/*
 * Connects the challenge to the script, game action, suggestion, requirement and achievement
 * systems. Most of it reads the current challenge item through the manager and treats a missing
 * manager or item as no active challenge. Queued actions start script groups or open the menu and
 * then report completion, while script steps open menus and stay running until these close. The
 * registration function at the end binds the XML names to these types, so it has to run before
 * data that uses the names is read.
 */
#include "game/events/chefchallenge/ChefChallengeScripts.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "game/events/EventLeaderboardRanks.h"
#include "game/events/chefchallenge/ChefChallengeItem.h"
#include "game/events/chefchallenge/ChefChallengeManager.h"
#include "game/events/chefchallenge/ChefChallengePendingPrize.h"
#include "game/events/chefchallenge/menus/ChefChallengeLeaderboardPanels.h"
#include "game/events/chefchallenge/menus/ChefChallengeMenu.h"
#include "game/events/chefchallenge/menus/ChefChallengeSmallMenus.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/shell/ZarvoConstants.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/foundation/time/TimeUtils.h"
#include "game/gamedata/descriptions/XmlFields.h"
#include "game/gamedata/descriptions/XmlToTypeMappings.h"
#include "game/items/LocalPlayer.h"
#include "game/quests/achievements/AchievementDescription.h"
#include "game/quests/scripts/ScriptDescription.h"
#include "game/quests/scripts/ScriptGroupItem.h"
#include "game/quests/scripts/ScriptManager.h"
#include "game/quests/scripts/steps/SpeechSteps.h"
#include "game/server/records/TimedEventNodes.h"
#include "game/ui/menus/MenuBase.h"

namespace {

// Null without a manager, and otherwise whatever the manager holds, so the result needs a check
// before use.
ChefChallengeItem* ChallengeItem() {
    const ChefChallengeManager* manager = ChefChallengeManager::Instance();
    return manager ? manager->chefChallengeItem() : nullptr;
}

// True also guarantees that there is a challenge item, which the completed task suggestion below
// relies on.
bool IsChallengeActive() {
    const ChefChallengeItem* item = ChallengeItem();
    return item && item->IsActive(NowUtc());
}

void ShowChefChallengeMenu() {
    if (ChefChallengeMenu* menu = Menus::chefChallengeMenu) {
        menu->Show();
    }
}

class ShowChefChallengeMenuScriptDescription : public InstantScriptDescription {
protected:
    void Run() override { ShowChefChallengeMenu(); }
};

/// A speech whose text may name the time until the next challenge as %time%.
class SpeechChefChallengeScriptDescription : public SpeechScriptDescription {
protected:
    // Only a challenge that has not started yet supplies a time. In other cases the text is
    // fetched with no replacement set here.
    OptionalText GetLocalizedText() override {
        const ChefChallengeItem* item = ChallengeItem();
        const std::optional<float> next =
            item && !item->HasStarted() ? item->GetTimeLeftBeforeNextChallenge(NowUtc()) : std::nullopt;
        if (next) {
            // The replacement has to be set before the base class fetches the text, since it is
            // filled in during that fetch.
            Utils::LocalizationUtils::SetTempReplacementText(
                "time", TimeFormatUtils::FormatTime(*next, 2, false, false, Utils::TimeUnitStringFormat::Normal));
        }
        return SpeechScriptDescription::GetLocalizedText();
    }
};

/// Shows the final standings of the next qualified prize, then its prize box; without one it is over at once.
class ShowChefChallengePrizeScript : public WaitForMenuScript {
public:
    // With a menu the script stays running after this returns, and the menu's disable event
    // carries it on. Without one no such event would come, so it finishes here.
    void OnStarted() override {
        ChefChallengeEndLeaderboardMenu* end = ChefChallengeEndLeaderboardMenu::TryCreate();
        endMenu = end;
        if (end) {
            end->GetMenuBase()->disableEvent.Subscribe(this, &ShowChefChallengePrizeScript::OnEndMenuClosed);
            return;
        }
        Finish();
    }

private:
    // Second half of the script: the closed standings menu creates the prize box, and the script
    // then waits for that box instead. Nothing is created once the game has stopped playing or the
    // menu is gone.
    void OnEndMenuClosed() {
        if (!MainController::IsPlaying() || !endMenu) {
            return;
        }
        ChefChallengeLeaderboardPrizeMenu* prize = endMenu->CreateChefChallengeLeaderboardPrizeMenu();
        WaitFor(prize ? prize->GetMenuBase() : nullptr);
        // Without a box there is no closing to wait for, so the script has to end itself.
        if (!prize) {
            Finish();
        }
    }

    // Kept from the start of the script until the standings close, because the prize box is
    // created from this menu.
    Ref<ChefChallengeEndLeaderboardMenu> endMenu;
};

class ShowChefChallengePrizeScriptDescription : public ScriptDescription {
protected:
    ScriptBehaviour* StartImpl(SceneObject* parent) override {
        return AddBehaviour<ShowChefChallengePrizeScript>(parent);
    }
};

/// Opens the tutorial's gift box, which pays the running script group's loot.
class CreateChefChallengeTutorialGiftMenuScriptDescription : public ScriptDescription {
protected:
    // The gift box is built from the script group that is active at this moment, so the step only
    // has something to show while a group runs. A missing manager, group or menu each leads to
    // waiting for null.
    ScriptBehaviour* StartImpl(SceneObject* parent) override {
        ScriptManager* scripts = ScriptManager::Instance();
        ScriptGroupItem* group = scripts ? scripts->ActiveScriptGroupItem() : nullptr;
        ChefChallengeTutorialGiftMenu* menu = group ? ChefChallengeTutorialGiftMenu::Create(group) : nullptr;
        return AddBehaviour<WaitForMenuScript>(parent)->WaitFor(menu ? menu->GetMenuBase() : nullptr);
    }
};

}  // namespace

// Picks the closing script from the result, then ends the challenge. With 0 heat points the no
// points script is chosen, whatever the eligibility; with 120 points it is the qualified script if
// the item is eligible for the leaderboard and the not qualified one if not. A challenge that has
// not started is left alone.
void EndChefChallengeGameAction::StartGameAction() {
    ChefChallengeManager* manager = ChefChallengeManager::Instance();
    const ChefChallengeItem* item = manager ? manager->chefChallengeItem() : nullptr;
    if (item && item->HasStarted()) {
        int script = ZarvoConstants::SCRIPT_CHEF_CHALLENGE_END_NOT_QUALIFIED;
        if (item->GetCumulativeHeatPoints() == 0) {
            script = ZarvoConstants::SCRIPT_CHEF_CHALLENGE_END_NO_POINTS;
        } else if (item->IsEligibleForLeaderboard()) {
            script = ZarvoConstants::SCRIPT_CHEF_CHALLENGE_END_QUALIFIED;
        }
        if (ScriptManager* scripts = ScriptManager::Instance()) {
            scripts->TryStartScriptGroup(script);
        }
        // Comes after the choice of script, which reads the points and eligibility of the run
        // being ended. It happens whether or not a script could be started.
        manager->EndChefChallenge();
    }
    // Reported on both paths, so that an action with nothing to end still completes.
    OnGameActionCompleted();
}

// The prize script is tried only while the manager holds standings to show. The action completes
// right after the attempt and does not wait for the script to end.
void ShowChefChallengeEndGameAction::StartGameAction() {
    const ChefChallengePendingPrizeManager* prizes = ChefChallengePendingPrizeManager::Instance();
    ScriptManager* scripts = ScriptManager::Instance();
    if (prizes && prizes->HasSnapshots() && scripts) {
        scripts->TryStartScriptGroup(ZarvoConstants::SCRIPT_CHEF_CHALLENGE_PRIZE);
    }
    OnGameActionCompleted();
}

// Checked when the action runs rather than when it is queued, as the challenge may have ended in
// between.
void ShowChefChallengeMenuGameAction::StartGameAction() {
    if (IsChallengeActive()) {
        ShowChefChallengeMenu();
    }
    OnGameActionCompleted();
}

// Opens the menu without asking whether a challenge is active, and fires the open event even when
// there is no menu to show.
void ToolTipOpenChefChallenge::Open() {
    ShowChefChallengeMenu();
    FireOpenEvent();
}

namespace Requirements {

bool ActiveChefChallengeRequirement::IsSatisfied(const RequirementContext* /*context*/) const {
    return IsChallengeActive();
}

}  // namespace Requirements

bool GameShowChallengeSuggestionDescription::IsAvailable() const {
    return IsChallengeActive();
}

// The order of the conditions matters: the item may be null, and the active check is false in that
// case, so the tasks are not reached. A challenge with no tasks gives false.
bool GameShowTaskCompletedSuggestionDescription::IsAvailable() const {
    const ChefChallengeItem* item = ChallengeItem();
    return ChefChallengeManager::IsChefChallengeUnlocked() && IsChallengeActive() &&
           std::ranges::any_of(item->Tasks(), &ChefChallengeTask::CanComplete);
}

namespace Achievements {

void ReachChefChallengeRankAchievement::RegisterListeners() {
    Listen<ReachChefChallengeRankAchievement>(&GameEventManager::ChefChallengeEndLeaderboardDisplayedEvent,
                                              &ReachChefChallengeRankAchievement::OnDisplayed);
}

// Must name the same event as RegisterListeners, or the achievement would go on listening.
void ReachChefChallengeRankAchievement::RemoveListeners() {
    StopListening(&GameEventManager::ChefChallengeEndLeaderboardDisplayedEvent);
}

// Judged each time the final standings are displayed. With a required rank of 3, ranks 1 to 3
// count and rank 4 does not; the lower bound keeps out rank 0, which stands for a player who is
// not listed.
void ReachChefChallengeRankAchievement::OnDisplayed(ChallengeGroupResponseNode* leaderboard) {
    const auto* kind = As<ReachChefChallengeRankAchievementDescription>(description);
    const LocalPlayer* player = MainController::GetLocalPlayer();
    if (!kind || !player || !leaderboard) {
        return;
    }
    const int rank = ChefChallengeUtils::GetPlayerRankInLeaderboard(leaderboard->scores, *player);
    if (rank >= 1 && rank <= kind->rank) {
        Count();
    }
}

}  // namespace Achievements

// The base class declares its fields first, and this adds the worst rank that still counts.
void ReachChefChallengeRankAchievementDescription::DeclareFields(XmlFields& fields) {
    AchievementKindDescription::DeclareFields(fields);
    fields.Attribute("rank", rank, 1);
}

// The strings are the names that the XML data uses, so renaming one here means changing the data
// too. Script steps, requirements, suggestions and achievements go to separate mappings.
void RegisterChefChallengeScripts() {
    using Steps = ScriptXmlToTypeMappings;
    Steps::AddMapping<ShowChefChallengeMenuScriptDescription>("showChefChallengeMenu");
    Steps::AddMapping<SpeechChefChallengeScriptDescription>("speechChefChallenge");
    Steps::AddMapping<ShowChefChallengePrizeScriptDescription>("showChefChallengePrize");
    Steps::AddMapping<CreateChefChallengeTutorialGiftMenuScriptDescription>("createChefChallengeTutorialGiftMenu");

    XmlToTypeMappings::AddMapping<Requirements::ActiveChefChallengeRequirement>("activeChefChallengeRequirement");
    SuggestionXmlToTypeMappings::AddMapping<GameShowChallengeSuggestionDescription>("gameShowChallengeSuggestion");
    SuggestionXmlToTypeMappings::AddMapping<GameShowTaskCompletedSuggestionDescription>(
        "gameShowTaskCompletedSuggestion");

    using Achievements = AchievementXmlToTypeMappings;
    Achievements::AddMapping<CompleteChefChallengeTaskAchievementDescription>("completeChefChallengeTaskAchievement");
    Achievements::AddMapping<ReachChefChallengeMilestoneAchievementDescription>(
        "reachChefChallengeMilestoneAchievement");
    Achievements::AddMapping<QualifyForChefChallengeLeaderboardAchievementDescription>(
        "qualifyForChefChallengeLeaderboardAchievement");
    Achievements::AddMapping<ReachChefChallengeRankAchievementDescription>("reachChefChallengeRankAchievement");
}
