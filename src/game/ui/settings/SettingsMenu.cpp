/*
 * Runs the settings menu, from the button that opens it to the exit button that reports its final
 * state, along with the ways to quit the game. The switches store their choices in Prefs by
 * themselves, and the exit button reads them back from there, so no state passes between the
 * classes here. Two groups of the menu depend on the game guide, which is asked on each opening
 * and refreshed on leaving.
 */
#include "game/ui/settings/SettingsMenu.h"

#include "engine/input/Input.h"
#include "engine/templates/Fields.h"
#include "game/analytics/AnalyticsUI.h"
#include "game/analytics/ZarvoAnalyticsEvent.h"
#include "game/foundation/localisation/LocalizationDescription.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/settings/Prefs.h"
#include "game/foundation/shell/MainController.h"
#include "game/quests/guidance/GuidanceButtons.h"
#include "game/ui/menus/KeyboardShortcutSettings.h"
#include "game/ui/menus/MenuBase.h"
#include "game/ui/menus/MenuUtils.h"
#include "game/ui/menus/UIController.h"

namespace {

// Reads the stored preference, so the report tells how things stand on leaving and not how often a
// switch was tapped.
const char* OnOrOff(const PrefKey& key) {
    return Prefs::GetBool(key) ? "ON" : "OFF";
}

}  // namespace

void SettingsMenu::DeclareFields(Fields& fields) {
    fields.Add("gameGuideGroup", gameGuideGroup);
    fields.Add("showSuggestedTaskGroup", showSuggestedTaskGroup);
}

void SettingsMenu::Show() {
    GetMenuBase()->Activate();
}

void SettingsMenu::OnEnabled() {
    // Asked as the menu opens, so that the guide's button need not make the menu to tell it.
    GameGuideButton* guide = GameGuideButton::Instance();
    // Without a guide button both groups stay as they were, shown or hidden.
    if (!guide) {
        return;
    }
    const bool isGuideOpen = guide->AreRequirementsSatisfied();
    MenuUtils::SetActive(gameGuideGroup, isGuideOpen);
    MenuUtils::SetActive(showSuggestedTaskGroup, isGuideOpen);
}

// Leaves first and reports afterwards. What follows the base call uses no member of this button,
// so it does not depend on the menu still being open.
void SettingsMenuExitButton::OnClick() {
    MenuBackButton::OnClick();

    ZarvoAnalyticsEvent event(AnalyticsEventName::options, MainController::GetLocalPlayer());
    event.AddParam(AnalyticsEventParameter::setMusic, OnOrOff(BasePrefName::music));
    event.AddParam(AnalyticsEventParameter::setSound, OnOrOff(BasePrefName::sound));
    event.AddParam(AnalyticsEventParameter::setDoubleTapGems, OnOrOff(PrefName::ConfirmCashSpend));
    event.AddParam(AnalyticsEventParameter::setGameGuide, OnOrOff(PrefName::GameGuide));
    // The language is left out of the report when there is no current description, whereas the
    // switches are reported in either state.
    if (const LocalizationDescription* language = Utils::LocalizationUtils::GetCurrentLocalizationDescription()) {
        event.AddParam(AnalyticsEventParameter::setLanguage, language->Name());
    }
    event.AddParam(AnalyticsEventParameter::setNudges, OnOrOff(PrefName::Nudges));
    event.Send();

    // The guide's preference may have changed while the menu was open, so its button is brought up
    // to date here.
    if (GameGuideButton* guide = GameGuideButton::Instance()) {
        guide->Refresh();
    }
}

void OpenSettingsButton::DeclareFields(Fields& fields) {
    fields.Operation("OnClick", &OpenSettingsButton::OnClick);
}

void OpenSettingsButton::OnClick() {
    Menus::settingsMenu->Show();
}

void PrivacyButton::DeclareFields(Fields& fields) {
    fields.Operation("OnClick", &PrivacyButton::OnClick);
}

// Sends the event and does nothing else; it opens no page and leaves the menu as it is.
void PrivacyButton::OnClick() {
    ZarvoAnalyticsEvent event(AnalyticsEventName::uiInteraction, MainController::GetLocalPlayer());
    event.AddParam(AnalyticsEventParameter::UIName, DisplayText(AnalyticsUIType::Settings));
    event.AddParam(AnalyticsEventParameter::UIAction, DisplayText(AnalyticsUIAction::AccessPrivacy));
    event.AddParam(AnalyticsEventParameter::UIType, DisplayText(AnalyticsUIType::Settings));
    event.Send();
}

void ShowQuitMenu::OnFrame() {
    if (!Input::KeyWentDown(Key::Escape) || KeyboardShortcutSettings::AreKeyboardShortcutsDisabled()) {
        return;
    }
    UIController* controller = GetUIController();
    // Both checks are needed. A menu that this same key press has just closed is no longer active,
    // but was there at the start of the frame; without the first check one press would close it
    // and bring up the quit menu. The second catches a menu that was opened during the frame.
    if (!controller->GetMenuAtFrameStart() && !controller->GetActiveMenu()) {
        Menus::quitMenu->Activate();
    }
}

void QuitGameButton::DeclareFields(Fields& fields) {
    fields.Operation("OnClick", &QuitGameButton::OnClick);
}

void QuitGameButton::OnClick() {
    MainController::Instance()->Quit();
}
