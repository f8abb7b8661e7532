/*
 * Runs the queued actions that introduce a new offer pack or timed offer, and supplies the script
 * steps and button finders that such an introduction uses. An action either opens the offer's menu
 * and completes at once, or starts a tutorial script and stays the queue's current action until a
 * script group finishes. During that time the steps and finders reach it through RunningAction to
 * learn which offer is being introduced. RegisterOfferScripts ties them to their XML element
 * names.
 */
#include "game/monetization/offers/OfferGameActions.h"

#include <functional>
#include <utility>

#include "game/analytics/AnalyticsUI.h"
#include "game/analytics/AnalyticsValues.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/gamedata/descriptions/XmlToTypeMappings.h"
#include "game/monetization/offers/IapIndicator.h"
#include "game/monetization/offers/IapPackDescriptions.h"
#include "game/monetization/offers/IapPackStateMachineManager.h"
#include "game/monetization/offers/IapPackStates.h"
#include "game/monetization/offers/OfferMenus.h"
#include "game/monetization/offers/TimedIapPanel.h"
#include "game/quests/actions/GameActionQueue.h"
#include "game/quests/finders/FindGameObjectDescription.h"
#include "game/quests/scripts/ScriptDescription.h"
#include "game/quests/scripts/ScriptManager.h"
#include "game/quests/scripts/steps/SpeechSteps.h"

namespace {

/// Starts the offer's script, which stands for its menu, and notes that it was introduced. False when the script
/// manager refuses it.
bool TryStartIntroduction(GameAction& action, std::function<void()> finished, int scriptId, int offerId) {
    ScriptManager* scripts = ScriptManager::Instance();
    if (!scripts) {
        return false;
    }
    // Subscribing comes before starting, so that a group which finishes while it is being started
    // is still heard. If the start is refused, the subscription is taken back, because the caller
    // then completes the action itself.
    scripts->ScriptGroupFinishedEvent.Subscribe(&action, std::move(finished));
    if (!scripts->TryStartScriptGroup(scriptId)) {
        scripts->ScriptGroupFinishedEvent.UnsubscribeAll(&action);
        return false;
    }
    // Noted only after the script has been accepted, so a refused introduction does not count as
    // shown.
    if (IapIndicatorManager* indicators = IapIndicatorManager::Instance()) {
        indicators->RegisterShownIapIntro(offerId);
    }
    return true;
}

void StopListeningToScripts(GameAction& action) {
    // Removes whatever the action has subscribed, and may be called when nothing is left, as
    // happens when an action is destroyed after its script has finished.
    if (ScriptManager* scripts = ScriptManager::Instance()) {
        scripts->ScriptGroupFinishedEvent.UnsubscribeAll(&action);
    }
}

template <class T>
T* RunningAction() {
    // The result is null without a queue. Scripts can also run outside an introduction, so callers
    // have to treat null as a normal case.
    GameActionQueue* queue = GameActionQueue::Instance();
    return queue ? As<T>(queue->CurrentGameAction()) : nullptr;
}

}  // namespace

void ShowNewIapPackGameAction::StartGameAction() {
    IapPackStateMachineManager* manager = IapPackStateMachineManager::Instance();
    // The pack is looked up when the action runs, not when it is queued, so one that started in
    // the meantime is no longer introduced. It is kept in a field because GetUnstartedIapPackState
    // stops finding it once the script's startNewIap step has run, while later steps still need
    // its title and button.
    pack = manager && !MainController::IsVisitingFriend() ? manager->GetUnstartedIapPackState() : nullptr;
    if (!pack) {
        OnGameActionCompleted();
        return;
    }
    const IapPackDescription& description = *pack->description;
    if (description.tutorialScriptId > 0) {
        // On success the action is left uncompleted on purpose: OnScriptGroupFinished completes
        // it, and until then the script's steps can find it as the current action.
        if (!TryStartIntroduction(
                *this, [this] { OnScriptGroupFinished(); }, description.tutorialScriptId, description.id)) {
            OnGameActionCompleted();
        }
        return;
    }
    // Without a script the action does not wait for the menu to close; the queue may go on as soon
    // as the menu has been created.
    IapPackMenu::Create(pack, AnalyticsUIAction::EntryPopup, TransactionUISource::FORCED_NEW);
    OnGameActionCompleted();
}

void ShowNewIapPackGameAction::OnScriptGroupFinished() {
    // The callback is not told which group finished, so it must be gone after the first one;
    // otherwise the end of a later, unrelated script would complete this action a second time.
    StopListeningToScripts(*this);
    OnGameActionCompleted();
}

void ShowNewIapPackGameAction::OnDestroyed() {
    // The subscribed callback holds a bare pointer to this action, so it must not outlive an
    // action that is destroyed while its script is still running.
    StopListeningToScripts(*this);
}

ShowTimedIapGameActionDescription::ShowTimedIapGameActionDescription(TimedIapDescription* timedIap)
    : timedIap(timedIap) {}

void ShowTimedIapGameAction::StartGameAction() {
    TimedIapDescription* offer = GetDescription<ShowTimedIapGameActionDescription>()->timedIap;
    // Availability is tested again when the action's turn comes, since the offer may have ended
    // while it stood in the queue. Unlike the pack action, this one has its offer fixed in the
    // description.
    if (!offer || MainController::IsVisitingFriend() ||
        !offer->IsAvailable(MainController::GetLocalPlayer(), NowUtc())) {
        OnGameActionCompleted();
        return;
    }
    if (offer->tutorialScriptId > 0) {
        if (!TryStartIntroduction(
                *this, [this] { OnScriptGroupFinished(); }, offer->tutorialScriptId, offer->id)) {
            OnGameActionCompleted();
        }
        // As with packs, the action now stays current until the script group ends.
        return;
    }
    TimedIapMenu::Create(offer, AnalyticsUIAction::EntryPopup, TransactionUISource::FORCED_NEW);
    OnGameActionCompleted();
}

void ShowTimedIapGameAction::OnScriptGroupFinished() {
    StopListeningToScripts(*this);
    OnGameActionCompleted();
}

void ShowTimedIapGameAction::OnDestroyed() {
    StopListeningToScripts(*this);
}

ShowNewIapPackGameAction* RunningShowNewIapPackGameAction() {
    return RunningAction<ShowNewIapPackGameAction>();
}

ShowTimedIapGameAction* RunningShowTimedIapGameAction() {
    return RunningAction<ShowTimedIapGameAction>();
}

namespace {

/// <startNewIap/>: the pack that waits to be shown starts now.
class StartNewIAPScriptDescription : public InstantScriptDescription {
    void Run() override {
        IapPackStateMachineManager* manager = IapPackStateMachineManager::Instance();
        // The pack comes from the manager rather than from the running action, so the step also
        // works in a script that was started some other way. Start fires the pack's startedEvent,
        // through which the manager begins its expiry wait. Once no pack is waiting, the step does
        // nothing.
        if (IapPackState* pack = manager ? manager->GetUnstartedIapPackState() : nullptr) {
            pack->Start(NowUtc());
        }
    }
};

/// <startNewTimedIap/>: the HUD's offer column takes in what has become available.
class StartNewTimedIapScriptDescription : public InstantScriptDescription {
    void Run() override {
        if (TimedIapPanel* panel = TimedIapPanel::Instance()) {
            panel->CreateNewEntries();
        }
    }
};

/// <focusOnNewTimedIap/>: the column scrolls to the offer that is being announced.
class FocusOnNewTimedIapScriptDescription : public InstantScriptDescription {
    void Run() override {
        // The offer is known only through the running action, so outside a timed-offer
        // introduction the step leaves the column where it is.
        const ShowTimedIapGameAction* action = RunningShowTimedIapGameAction();
        TimedIapPanel* panel = TimedIapPanel::Instance();
        if (action && panel) {
            panel->FocusOnTimedIapGame(action->GetDescription<ShowTimedIapGameActionDescription>()->timedIap);
        }
    }
};

/// <speechNewIapPack>: a speech whose %iapName% is the title of the pack being introduced.
class SpeechNewIapPackScriptDescription : public SpeechScriptDescription {
protected:
    OptionalText GetLocalizedText() override {
        const ShowNewIapPackGameAction* action = RunningShowNewIapPackGameAction();
        if (const IapPackState* pack = action ? action->GetIapPackState() : nullptr) {
            // The replacement has to be set before the base class fetches the text, which is what
            // contains the placeholder. Without a running introduction it is left unset and the
            // speech is still returned.
            Utils::LocalizationUtils::SetTempReplacementText("iapName",
                                                             Utils::LocalizationUtils::Get(pack->description->title));
        }
        return SpeechScriptDescription::GetLocalizedText();
    }
};

/// <speechNewTimedIap>: a speech whose %iapName% is the name of the offer being announced.
class SpeechNewTimedIapScriptDescription : public SpeechScriptDescription {
protected:
    OptionalText GetLocalizedText() override {
        const ShowTimedIapGameAction* action = RunningShowTimedIapGameAction();
        // The offer is read from the action's description, where it was put when the action was
        // queued, so it needs no lookup by availability.
        if (const TimedIapDescription* offer =
                action ? action->GetDescription<ShowTimedIapGameActionDescription>()->timedIap.Get() : nullptr) {
            Utils::LocalizationUtils::SetTempReplacementText("iapName", Utils::LocalizationUtils::Get(offer->Name()));
        }
        return SpeechScriptDescription::GetLocalizedText();
    }
};

class FindNewIapPackButtonDescription : public FindGameObjectDescription {
public:
    SceneObject* FindGameObject() const override {
        const ShowNewIapPackGameAction* action = RunningShowNewIapPackGameAction();
        TimedIapPanel* panel = TimedIapPanel::Instance();
        // Finds the button of the pack that the running action holds, which works both before and
        // after the pack has started.
        return action && panel ? ObjectOf(panel->GetIapPackButton(action->GetIapPackState())) : nullptr;
    }
};

class FindNewTimedIapButtonDescription : public FindGameObjectDescription {
public:
    SceneObject* FindGameObject() const override {
        const ShowTimedIapGameAction* action = RunningShowTimedIapGameAction();
        TimedIapPanel* panel = TimedIapPanel::Instance();
        // Null tells the script that there is no button to point at, either because no timed offer
        // is being introduced or because the panel does not exist.
        if (!action || !panel) {
            return nullptr;
        }
        return ObjectOf(
            panel->GetTimedIapButton(action->GetDescription<ShowTimedIapGameActionDescription>()->timedIap));
    }
};

}  // namespace

void RegisterOfferScripts() {
    // The strings are the element names used in the script data, so renaming one here means
    // changing that data too. Steps and finders go into separate mappings, and both must be filled
    // before scripts that use these names are read.
    ScriptXmlToTypeMappings::AddMapping<StartNewIAPScriptDescription>("startNewIap");
    ScriptXmlToTypeMappings::AddMapping<StartNewTimedIapScriptDescription>("startNewTimedIap");
    ScriptXmlToTypeMappings::AddMapping<FocusOnNewTimedIapScriptDescription>("focusOnNewTimedIap");
    ScriptXmlToTypeMappings::AddMapping<SpeechNewIapPackScriptDescription>("speechNewIapPack");
    ScriptXmlToTypeMappings::AddMapping<SpeechNewTimedIapScriptDescription>("speechNewTimedIap");
    FindGameObjectXmlToTypeMappings::AddMapping<FindNewIapPackButtonDescription>("findNewIapPackButton");
    FindGameObjectXmlToTypeMappings::AddMapping<FindNewTimedIapButtonDescription>("findNewTimedIapButton");
}
