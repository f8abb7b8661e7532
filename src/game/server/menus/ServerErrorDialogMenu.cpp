/*
 * Builds, shows and closes the dialog for server errors. The public factories create the menu from
 * its template, choose its buttons and pass the error to Show, which fills the widgets, activates
 * the menu and reports the error to analytics. While a countdown runs, OnFrame refreshes the
 * confirm button until it can be pressed. A press comes back through Confirm, which runs the
 * stored action and may close the menu. Once hidden, the dialog is destroyed, so a further error
 * gets a new one.
 */
#include "game/server/menus/ServerErrorDialogMenu.h"

#include <utility>

#include "engine/base/Log.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "game/analytics/ZarvoAnalyticsEvent.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/platform/BasePlatform.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/foundation/time/TimeUtils.h"
#include "game/server/menus/ServerErrorButtons.h"
#include "game/server/records/LocalPlayerNode.h"
#include "game/server/records/ResponseNodes.h"
#include "game/ui/menus/UIController.h"

using Utils::LocalizationUtils::Get;

namespace {

constexpr const char* kTemplate = "UI/Menu/ServerErrorDialog";
constexpr int kCountdownUnits = 3;

// Sends one parameter at most: the composite code if there is one, otherwise the message. An error
// with neither is still sent, without a parameter. Nothing is sent before the controller and its
// analytics suite exist.
void TrySendAnalyticError(const ServerErrorNode& error) {
    const MainController* controller = MainController::Instance();
    if (!controller || !controller->GetAnalyticsSuite()) {
        return;
    }
    ZarvoAnalyticsEvent event(AnalyticsEventName::error, MainController::GetLocalPlayer());
    if (const OptionalText code = error.CompositeCode()) {
        event.AddParam(AnalyticsEventParameter::errorCode, code);
    } else if (error.message) {
        event.AddParam(AnalyticsEventParameter::errorMessage, error.message);
    }
    event.Send();
}

// Runs when the confirm button of the corrupted-save dialog is pressed. With the reference
// "Unknown" the subject ends in " (Ref:Unknown)".
void OnConfirmDataCorruptedDialog(const std::string& reference, const std::string& customText) {
    BasePlatform::GetPlatform()->OpenMailComposer(
        Get("EmailSupportDataCorruptedAddress"), Get("EmailSupportDataCorruptedSubject") + " (Ref:" + reference + ")",
        Get("EmailSupportDataCorruptedBody") + "\nError Message: " + customText);
}

}  // namespace

// Returns null without an interface, so each caller tests the result before it touches the dialog.
// The menu is not yet activated here; Show does that once the content is in place.
ServerErrorDialogMenu* ServerErrorDialogMenu::Create(bool hasConfirmButton, bool hasEmailButton) {
    UIController* controller = UIController::Instance();
    if (!controller) {
        Log::Warning("There is no interface to show a server error on");
        return nullptr;
    }
    auto* dialog = controller->CreateMenu<ServerErrorDialogMenu>(kTemplate);
    dialog->errorConfirmButton->SetActive(hasConfirmButton);
    dialog->errorEmailButton->SetActive(hasEmailButton);
    return dialog;
}

void ServerErrorDialogMenu::Create(ServerErrorNode* errorMessage, std::string_view spriteName, Action onConfirm,
                                   bool shouldCloseOnExit, int disabledDuration) {
    if (ServerErrorDialogMenu* dialog = Create(/*hasConfirmButton=*/true, /*hasEmailButton=*/false)) {
        dialog->Show(*errorMessage, spriteName, std::move(onConfirm), shouldCloseOnExit, disabledDuration);
    }
}

void ServerErrorDialogMenu::CreateInfo(ServerErrorNode* errorMessage, std::string_view spriteName) {
    if (ServerErrorDialogMenu* dialog = Create(/*hasConfirmButton=*/false, /*hasEmailButton=*/false)) {
        // Without a confirm button nothing is there to call Confirm, hence no action and no
        // closing.
        dialog->Show(*errorMessage, spriteName, nullptr, /*closesOnExit=*/false, /*disabledDuration=*/0);
    }
}

void ServerErrorDialogMenu::CreateEmailInfo(ServerErrorNode* errorMessage, std::string_view emailErrorInfo,
                                            std::string_view spriteName, Action onConfirm, bool shouldCloseOnExit,
                                            int disabledDuration) {
    if (ServerErrorDialogMenu* dialog = Create(/*hasConfirmButton=*/true, /*hasEmailButton=*/true)) {
        // Set before Show, so that the support button has its text by the time the dialog is
        // activated.
        dialog->errorEmailButton->errorMessage = emailErrorInfo;
        dialog->Show(*errorMessage, spriteName, std::move(onConfirm), shouldCloseOnExit, disabledDuration);
    }
}

void ServerErrorDialogMenu::CreateSaveGameCorruptedInfo(std::string_view spriteName,
                                                        const LocalPlayerNode* localPlayerNode,
                                                        std::string_view customMessage) {
    ServerErrorDialogMenu* dialog = Create(/*hasConfirmButton=*/true, /*hasEmailButton=*/false);
    if (!dialog) {
        return;
    }
    ServerErrorNode error;
    error.message = "SaveFormatError";
    const std::string reference = localPlayerNode ? localPlayerNode->secret.value_or("") : "Unknown";
    // The lambda owns copies of both texts. It runs only at the press, when the record and the
    // characters behind the string_view may be gone.
    const auto writeToSupport = [reference, text = std::string(customMessage)] {
        OnConfirmDataCorruptedDialog(reference, text);
    };
    dialog->Show(error, spriteName, writeToSupport, /*closesOnExit=*/true, /*disabledDuration=*/0);
    // Must follow Show, which writes the "OK" caption through UpdateConfirmButton. The caption
    // then stays, because a duration of 0 leaves no countdown for OnFrame to refresh.
    dialog->errorConfirmButton->SetContent(Get("EmailSupportDataCorruptedButton"), true);
}

void ServerErrorDialogMenu::Show(const ServerErrorNode& errorMessage, std::string_view spriteName, Action confirmAction,
                                 bool closesOnExit, int disabledDuration) {
    shouldCloseOnExit = closesOnExit;
    onConfirm = std::move(confirmAction);
    // Has to be set before UpdateConfirmButton below, which reads it. A duration of 0 gives the
    // smallest time, which lies far in the past and so enables the button at once.
    enableTime = disabledDuration == 0 ? DateTime::Min() : NowUtc().AddSeconds(disabledDuration);

    errorMessageLabel->SetText(Get(errorMessage.message.value_or("")));
    errorImage->SetSpriteName(std::string(spriteName));
    // Follows the sprite change, so that the size is taken from the new sprite.
    errorImage->UseNaturalSize();
    // An error that the game made itself has no code to show.
    const std::string code = errorMessage.CompositeCode().value_or("");
    errorCodeLabel->SetText(code);
    errorCodeLabel->Object()->SetActive(!code.empty());
    UpdateConfirmButton();
    GetMenuBase()->Activate();
    TrySendAnalyticError(errorMessage);
}

// Called once by Show and then by OnFrame on each frame of a countdown.
void ServerErrorDialogMenu::UpdateConfirmButton() {
    // The cast drops the fraction: 2.7 seconds left are shown as 2, and 0.9 becomes 0, which
    // enables the button.
    const auto seconds = static_cast<std::int64_t>((enableTime - NowUtc()).TotalSeconds());
    if (seconds < 1) {
        // Ends the countdown: OnFrame no longer calls this method, so the caption is not rewritten
        // on every frame.
        enableTime = DateTime::Min();
        errorConfirmButton->SetContent(Get("OK"), true);
        return;
    }
    // The value for "time" must be in place before the "OKTime" text is fetched below.
    Utils::LocalizationUtils::SetTempReplacementText(
        "time",
        TimeFormatUtils::FormatTime(static_cast<float>(seconds), kCountdownUnits, /*includeTrailingZeros=*/true,
                                    /*includeSeconds=*/true, Utils::TimeUnitStringFormat::OneLetterAbbreviation));
    errorConfirmButton->SetContent(Get("OKTime"), false);
}

// Hiding the dialog makes OnDisabled clear onConfirm, which would destroy the function while it
// runs if it were called from the member.
void ServerErrorDialogMenu::Confirm() {
    // A copy, since it may hide this dialog.
    if (const Action action = onConfirm) {
        action();
    }
    // The menu is looked up only after the action, which may have closed it already. If
    // shouldCloseOnExit is false, the dialog stays open unless the action itself hides it.
    if (MenuBase* menu = GetMenuBase(); menu && shouldCloseOnExit) {
        menu->Deactivate();
    }
}

// Create and Show use these references without a check, so the template has to fill them.
void ServerErrorDialogMenu::DeclareFields(Fields& fields) {
    fields.Add("errorMessageLabel", errorMessageLabel);
    fields.Add("errorCodeLabel", errorCodeLabel);
    fields.Add("errorImage", errorImage);
    fields.Add("errorConfirmButton", errorConfirmButton);
    fields.Add("errorEmailButton", errorEmailButton);
}

void ServerErrorDialogMenu::OnFrame() {
    if (enableTime > DateTime::Min()) {
        UpdateConfirmButton();
    }
}

void ServerErrorDialogMenu::OnDisabled() {
    // Releases whatever the action has captured, even if there is no controller left to destroy
    // the menu.
    onConfirm = nullptr;
    if (UIController* controller = GetUIController()) {
        controller->DestroyMenu(GetMenuBase());
    }
}
