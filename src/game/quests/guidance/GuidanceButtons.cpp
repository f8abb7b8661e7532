/*
 * Runs the HUD's guide button and the nudges that can take its place. The nudge button listens to
 * the nudge manager, shows the active nudge with a speech bubble, and refreshes the guide button
 * whenever its own content may have changed. The guide button hides while a nudge is visible, and
 * otherwise depends on a preference and the guide's requirements. Components that need other
 * objects do their enabling work only once started, so OnStarted sets a flag and calls OnEnabled
 * again. Subscriptions made on enabling are dropped on disabling.
 */
#include "game/quests/guidance/GuidanceButtons.h"

#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "game/analytics/AnalyticsUI.h"
#include "game/analytics/ZarvoAnalyticsEvent.h"
#include "game/foundation/settings/Prefs.h"
#include "game/foundation/shell/MainController.h"
#include "game/items/LocalPlayer.h"
#include "game/quests/guidance/GameGuide.h"
#include "game/quests/guidance/GameGuideMenu.h"
#include "game/quests/guidance/NudgeManager.h"
#include "game/quests/guidance/Nudges.h"
#include "game/quests/model/QuestManager.h"
#include "game/quests/scripts/ScriptManager.h"
#include "game/ui/menus/MenuUtils.h"
#include "game/ui/menus/UIController.h"

void GameGuideButton::DeclareFields(Fields& fields) {
    fields.Add("button", button);
    fields.Add("newIndicator", newIndicator);
    fields.Add("nudgeButton", nudgeButton);
    fields.Operation("OnClick", &GameGuideButton::OnClick);
}

void GameGuideButton::OnCreated() {
    RegisterInstance();
    // The preference is written only when it has no value yet, so a player who has turned the
    // guide off keeps that choice.
    if (!Prefs::HasKey(PrefName::GameGuide)) {
        Prefs::SetValue(PrefName::GameGuide, true);
    }
}

void GameGuideButton::OnStarted() {
    started = true;
    OnEnabled();
}

void GameGuideButton::OnEnabled() {
    // A call that comes before the start does nothing, and OnStarted makes up for it.
    if (!started) {
        return;
    }
    Refresh();
    // Listening is needed only while the guide is locked. Once the requirements are met, a new
    // level or a completed quest has nothing to unlock.
    if (!AreRequirementsSatisfied()) {
        ListenForUnlock(true);
    }
}

void GameGuideButton::OnDisabled() {
    ListenForUnlock(false);
}

GameGuideDescription* GameGuideButton::Guide() {
    // A failed search is not remembered. While the data is missing, each call looks for it again.
    if (!gameGuideDescription) {
        gameGuideDescription = GameGuideDescription::Find();
    }
    return gameGuideDescription;
}

bool GameGuideButton::AreRequirementsSatisfied() {
    return Guide() && Guide()->AreRequirementsSatisfied();
}

bool GameGuideButton::IsAvailable() {
    // Both conditions must hold: the player's preference, which counts as off when absent, and the
    // guide's own requirements.
    return Prefs::GetBool(PrefName::GameGuide, false) && AreRequirementsSatisfied();
}

bool GameGuideButton::CanStartTutorial() {
    const ScriptManager* scripts = ScriptManager::Instance();
    const int id = Guide() ? Guide()->tutorialScriptId : 0;
    // While it plays it could still be started, but the badge that calls for it has been answered.
    return scripts && scripts->CanStartPersistedScriptGroup(id) && !scripts->IsScriptActive(id);
}

void GameGuideButton::ListenForUnlock(bool listen) {
    LocalPlayer* player = MainController::GetLocalPlayer();
    QuestManager* quests = QuestManager::Instance();
    // Old subscriptions go first in either case, so calling this twice with true still leaves one
    // handler per event. The player and the quest manager are tested separately, as either may be
    // missing.
    if (player) {
        player->LevelUpdated.UnsubscribeAll(this);
    }
    if (quests) {
        quests->QuestCompletedEvent.UnsubscribeAll(this);
    }
    if (!listen) {
        return;
    }
    if (player) {
        player->LevelUpdated.Subscribe(this, &GameGuideButton::OnUnlockMaybe);
    }
    if (quests) {
        quests->QuestCompletedEvent.Subscribe(this, &GameGuideButton::OnUnlockMaybe);
    }
}

void GameGuideButton::OnUnlockMaybe() {
    // An event may bring only part of what is required. The subscriptions then stay, and the next
    // level or quest asks again.
    if (AreRequirementsSatisfied()) {
        ListenForUnlock(false);
        Refresh();
    }
}

void GameGuideButton::Refresh() {
    // A visible nudge wins over the guide button. The badge needs the button to be shown as well
    // as a tutorial that can start, so it does not appear alone.
    const bool shown = !(nudgeButton && nudgeButton->IsVisible()) && IsAvailable();
    MenuUtils::SetActive(button, shown);
    MenuUtils::SetActive(newIndicator, shown && CanStartTutorial());
}

void GameGuideButton::OnClick() {
    // The state may have changed since the last refresh, so availability is checked again at the
    // click.
    if (!IsAvailable()) {
        return;
    }
    MenuUtils::SetActive(newIndicator, false);
    // The tutorial takes precedence over the menu. Once it can no longer be started, or while it
    // is already playing, the same click opens the guide.
    if (CanStartTutorial()) {
        ScriptManager::Instance()->TryStartPersistedScriptGroup(Guide()->tutorialScriptId);
    } else if (GameGuideMenu* menu = Menus::gameGuideMenu) {
        menu->Show();
    }
    ZarvoAnalyticsEvent event(AnalyticsEventName::uiInteraction, MainController::GetLocalPlayer());
    event.AddParam(AnalyticsEventParameter::UIName, GameGuideDescription::ANALYTICS_UI_NAME);
    event.AddParam(AnalyticsEventParameter::UIAction, DisplayText(AnalyticsUIAction::TapEntry));
    event.AddParam(AnalyticsEventParameter::UIType, GameGuideDescription::ANALYTICS_UI_TYPE);
    event.Send();
}

void NudgeButton::DeclareFields(Fields& fields) {
    fields.Add("gameGuideButton", gameGuideButton);
    fields.Add("content", content);
    fields.Add("speechBubbleContent", speechBubbleContent);
    fields.Add("completeIcon", completeIcon);
    fields.Add("text", text);
    fields.Operation("OnYes", &NudgeButton::OnYes);
    fields.Operation("OnNo", &NudgeButton::OnNo);
}

bool NudgeButton::IsVisible() const {
    // This asks whether the content is active in the scene, not just switched on itself, so a
    // hidden parent makes the nudge count as invisible.
    return content && content->IsActiveInScene();
}

void NudgeButton::OnStarted() {
    started = true;
    OnEnabled();
}

void NudgeButton::OnEnabled() {
    NudgeManager* nudges = NudgeManager::Instance();
    if (!started || !nudges) {
        return;
    }
    // The exchange reads the flag and clears it in one step. The first enabling asks for a nudge
    // without passing a cooldown, and later ones pass the cooldown from the data, or 0 without
    // data.
    if (std::exchange(isFirstTime, false)) {
        nudges->TryStartNudge();
    } else {
        const NudgesDescription* data = nudges->GetNudgesDescription();
        nudges->TryStartNudge(data ? data->cooldown : 0);
    }
    // Listening begins after the attempt above, so a nudge that became active during it is picked
    // up by the refresh that follows.
    Listen(true);
    Refresh();
}

void NudgeButton::OnDisabled() {
    if (!MainController::IsPlaying()) {
        return;
    }
    // The subscriptions end before the nudge is removed. Otherwise its end could reach
    // OnNudgeInactive, which asks for the next nudge while this button is being disabled.
    Listen(false);
    if (NudgeManager* nudges = NudgeManager::Instance()) {
        nudges->RemoveActiveNudge();
    }
    if (gameGuideButton) {
        gameGuideButton->Refresh();
    }
}

void NudgeButton::Listen(bool listen) {
    NudgeManager* nudges = NudgeManager::Instance();
    if (!nudges) {
        return;
    }
    // Clearing all three first keeps a repeated call from subscribing a handler twice.
    nudges->NudgeActiveEvent.UnsubscribeAll(this);
    nudges->NudgeUpdateEvent.UnsubscribeAll(this);
    nudges->NudgeInactiveEvent.UnsubscribeAll(this);
    if (listen) {
        nudges->NudgeActiveEvent.Subscribe(this, &NudgeButton::OnNudgeActive);
        nudges->NudgeUpdateEvent.Subscribe(this, &NudgeButton::OnNudgeUpdate);
        nudges->NudgeInactiveEvent.Subscribe(this, &NudgeButton::OnNudgeInactive);
    }
}

void NudgeButton::Refresh() {
    const NudgeManager* nudges = NudgeManager::Instance();
    Nudge* nudge = nudges ? nudges->ActiveNudge() : nullptr;
    if (nudge) {
        MenuUtils::SetActive(content, true);
        ShowBubble(true);
        // The tick belongs to the nudge completed before, so it must not stay on when a new one is
        // shown.
        MenuUtils::SetActive(completeIcon, false);
        MenuUtils::SetText(text, nudge->GetLocalizedText().value_or(""));
    } else {
        // Without a nudge the offer is withdrawn too, or OnFrame could bring the bubble back once
        // the content is active again.
        isBubbleOffered = false;
        MenuUtils::SetActive(content, false);
    }
    // This comes last because the guide button asks IsVisible, which depends on the content set
    // above.
    if (gameGuideButton) {
        gameGuideButton->Refresh();
    }
}

void NudgeButton::OnNudgeUpdate() {
    const NudgeManager* nudges = NudgeManager::Instance();
    if (Nudge* nudge = nudges ? nudges->ActiveNudge() : nullptr) {
        // Only the text changes. A full refresh would offer the bubble again after the player has
        // accepted the nudge.
        MenuUtils::SetText(text, nudge->GetLocalizedText().value_or(""));
    }
}

void NudgeButton::OnNudgeActive() {
    // A tick may still be waiting from the nudge before. It is stopped so that its late refresh
    // does not disturb the new nudge.
    StopAllTasks();
    Refresh();
}

void NudgeButton::OnNudgeInactive(bool success) {
    StopAllTasks();
    if (NudgeManager* nudges = NudgeManager::Instance()) {
        const NudgesDescription* data = nudges->GetNudgesDescription();
        // The next nudge is requested at once, with the cooldown from the data, whether or not
        // this one succeeded.
        nudges->TryStartNudge(data ? data->cooldown : 0);
    }
    if (success) {
        // After a success the refresh is left to ShowTick, so the completed nudge stays on screen
        // with its tick for a moment. Otherwise the display is updated right away.
        StartTask(ShowTick());
    } else {
        Refresh();
    }
}

void NudgeButton::OnFrame() {
    // The bubble's state also depends on whether a menu is open, and no event here reports that.
    // Checking each frame hides the bubble when a menu opens and shows it again when the menu
    // closes.
    if (isBubbleOffered && content && content->IsActiveInScene()) {
        ShowBubble(true);
    }
}

void NudgeButton::ShowBubble(bool isOffered) {
    // The offer is stored apart from what is visible. With an open menu the offer stays true while
    // the bubble is hidden, which lets OnFrame restore it later.
    isBubbleOffered = isOffered;
    const UIController* menus = UIController::Instance();
    const bool isShown = isOffered && !(menus && menus->GetActiveMenu());
    // This runs every frame while a bubble is offered, so the object is touched only when its
    // state has to change.
    if (speechBubbleContent && speechBubbleContent->IsActiveSelf() != isShown) {
        MenuUtils::SetActive(speechBubbleContent, isShown);
    }
}

Task NudgeButton::ShowTick() {
    // Withdrawing the offer also keeps OnFrame from showing the bubble during the wait.
    ShowBubble(false);
    MenuUtils::SetActive(completeIcon, true);
    co_await Seconds(CONTENT_REFRESH_DELAY_SECONDS);
    Refresh();
}

void NudgeButton::OnYes() {
    NudgeManager* nudges = NudgeManager::Instance();
    // The bubble goes away only if the nudge could be shown. After a failed attempt the offer
    // stands, and the player can try again.
    if (nudges && nudges->TryShowNudge()) {
        ShowBubble(false);
    }
}

void NudgeButton::OnNo() {
    NudgeManager* nudges = NudgeManager::Instance();
    if (!nudges) {
        return;
    }
    // The event needs the nudge's name, so it is sent before the removal below. With no active
    // nudge there is no rejection to report.
    if (Nudge* nudge = nudges->ActiveNudge()) {
        ZarvoAnalyticsEvent event(AnalyticsEventName::nudgeReject, MainController::GetLocalPlayer());
        event.AddParam(AnalyticsEventParameter::nudgeName, nudge->description->Name());
        event.Send();
    }
    nudges->RemoveActiveNudge();
}

void NudgeVisibility::DeclareFields(Fields& fields) {
    fields.Add("content", content);
}

void NudgeVisibility::OnStarted() {
    isStarted = true;
    OnEnabled();
}

void NudgeVisibility::OnEnabled() {
    ScriptManager* scripts = ScriptManager::Instance();
    if (!isStarted || !scripts) {
        return;
    }
    // The first refresh covers a script that was already playing, as its start event has passed.
    // Later starts and ends come through the two subscriptions.
    Refresh();
    scripts->startScriptGroupEvent.Subscribe(this, &NudgeVisibility::Refresh);
    scripts->ScriptGroupFinishedEvent.Subscribe(this, &NudgeVisibility::Refresh);
}

void NudgeVisibility::OnDisabled() {
    if (ScriptManager* scripts = ScriptManager::Instance()) {
        scripts->startScriptGroupEvent.UnsubscribeAll(this);
        scripts->ScriptGroupFinishedEvent.UnsubscribeAll(this);
    }
}

void NudgeVisibility::Refresh() {
    const ScriptManager* scripts = ScriptManager::Instance();
    // The content is hidden while a script plays. Without a script manager no script can be
    // playing, so it is shown.
    MenuUtils::SetActive(content, !scripts || !scripts->IsPlayingScript());
}

void ShowNudgesToggleSwitch::OnPrefToggled(bool isOn) {
    NudgeManager* nudges = NudgeManager::Instance();
    if (!nudges) {
        return;
    }
    // Turning the switch on asks for a nudge immediately, with no cooldown passed. Turning it off
    // takes away the one that is active.
    if (isOn) {
        nudges->TryStartNudge();
    } else {
        nudges->RemoveActiveNudge();
    }
}
