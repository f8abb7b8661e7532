// The dialogs with which the queue, and the features, report a failure of the server.

#include <utility>

#include "game/foundation/platform/BasePlatform.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/shell/menus/UpdateGameMenu.h"
#include "game/server/menus/ServerErrorDialogMenu.h"
#include "game/server/records/ResponseNodes.h"
#include "game/server/requests/ServerErrorCodes.h"
#include "game/server/requests/ServerManager.h"

namespace {

using Dialog = ServerErrorDialogMenu;

void ReloadGame() {
    MainController::Instance()->ReloadGame();
}

// The dialogs made here open with no disabled period and close on exit.
void ShowMessage(const char* textId, ServerErrorNode* error, const char* spriteName, ServerManager::Action onConfirm) {
    Dialog::Create(ServerManager::GetServerErrorNode(textId, error), spriteName, std::move(onConfirm),
                   /*shouldCloseOnExit=*/true, /*disabledDuration=*/0);
}

}  // namespace

// A given record is not copied: the caller's own object takes the new message and keeps its codes.
// Null yields a fresh record, so the result is never null.
Ptr<ServerErrorNode> ServerManager::GetServerErrorNode(std::string_view errorMessage, ServerErrorNode* error) {
    const Ptr<ServerErrorNode> node = error ? Ptr<ServerErrorNode>(error) : Make<ServerErrorNode>();
    if (!errorMessage.empty()) {
        node->message = errorMessage;
    }
    return node;
}

void ServerManager::HandleReloadError(ServerErrorNode* error) {
    // Stopping comes first, so that nothing more is sent behind the dialog. It also leaves the
    // manager disabled, by which OnSceneLoaded knows that a reload is still owed.
    Stop();
    ShowReloadErrorDialog(error, ReloadGame);
}

void ServerManager::ShowSessionInvalidDialog() {
    Stop();
    ShowServerErrorDialog(ServerErrorCodes::INVALID_SESSION, ReloadGame);
}

void ServerManager::ShowBalanceUpdateReloadErrorDialog() {
    Stop();
    ShowServerErrorDialog(ServerErrorCodes::INVALID_BALANCE_VERSION, ReloadGame);
}

void ServerManager::ShowMaintenanceModeDialog() {
    // Sets the flag and yields its old value, so the first call goes on and a second one leaves
    // before it can stop the queue or open another dialog.
    if (std::exchange(isMaintenanceDialogDisplayed, true)) {
        return;
    }
    Stop();
    ShowServerErrorDialog(ServerErrorCodes::SERVER_IN_HARD_MAINTENANCE_MODE, nullptr);
}

void ServerManager::ShowClientVersionInvalidDialog() {
    Stop();
    // Confirming leads to the app's page and not to a reload, so the queue stays stopped.
    ShowServerErrorDialog(ServerErrorCodes::CLIENT_VERSION_INVALID,
                          [] { BasePlatform::GetPlatform()->OpenThisAppPage(); });
}

void ServerManager::ShowServerErrorDialog(int errorType, Action onConfirm) {
    // A code without a case here shows nothing and never runs onConfirm, so callers must keep to
    // the codes listed.
    switch (errorType) {
        case ServerErrorCodes::INVALID_SESSION:
            return ShowMessage("ServerErrorInvalidSession", nullptr, Dialog::ERROR_GENERIC, std::move(onConfirm));
        case ServerErrorCodes::INVALID_BALANCE_VERSION:
            return ShowMessage("BalanceDataUpdate", nullptr, Dialog::ERROR_UPDATE, std::move(onConfirm));
        case ServerErrorCodes::SERVER_IN_HARD_MAINTENANCE_MODE:
        case ServerErrorCodes::SERVER_IN_SOFT_MAINTENANCE_MODE:
        case ServerErrorCodes::CLIENT_VERSION_AHEAD_OF_SERVER:
            // An information dialog takes no action, so onConfirm is dropped for these three
            // codes. That is why ShowMaintenanceModeDialog passes null.
            return ShowActionFailedInfo(GetServerErrorNode("MaintenanceMode", nullptr), Dialog::ERROR_UPDATE);
        case ServerErrorCodes::CLIENT_VERSION_INVALID:
            // The one case with a menu of its own instead of the error dialog.
            UpdateGameMenu::Create(std::move(onConfirm));
            return;
    }
}

// Only shows the dialog. Stopping the queue is the caller's part, as in HandleReloadError.
void ServerManager::ShowReloadErrorDialog(ServerErrorNode* error, Action onConfirm) {
    // A refusal that the player can make sense of says what it was, before the town goes back to where it was saved.
    const bool isGiftCooldown = error && error->errorCode == ServerErrorCodes::GUILD_GIFT_REQUEST_COOLDOWN;
    // A null error gets the general text, as does one with another code.
    const char* textId = isGiftCooldown ? "GuildGiftCooldownErrorDialog" : "ServerErrorReload";
    ShowMessage(textId, error, Dialog::ERROR_GENERIC, std::move(onConfirm));
}

void ServerManager::ShowConnectivityErrorDialog(Action onConfirm) {
    ShowMessage("ServerErrorConnectivity", nullptr, Dialog::ERROR_CONNECTION, std::move(onConfirm));
}

void ServerManager::ShowDownloadErrorDialog(Action onConfirm) {
    ShowMessage("ServerErrorBalanceData", nullptr, Dialog::ERROR_CONNECTION, std::move(onConfirm));
}

void ServerManager::ShowRetryLaterErrorDialog(ServerErrorNode* error, std::string_view emailErrorMessage,
                                              Action onConfirm, int disabledDuration, int retries) {
    const Ptr<ServerErrorNode> node = GetServerErrorNode("ServerErrorNonReload", error);
    // The queue passes the number of retries the player has confirmed since the last success. With
    // a limit of 2, the dialogs for 0 and 1 are plain, and from 2 on they offer an email to
    // support.
    if (retries < ATTEMPTS_FOR_EMAILDIALOG) {
        return ShowActionFailedDialog(node, Dialog::ERROR_UPDATE, std::move(onConfirm), /*shouldCloseOnExit=*/true,
                                      disabledDuration);
    }
    // A string of its own is needed, because the composite code is a temporary that a view would
    // outlive. If the caller gave no text and the record has no code, the email text is empty.
    const std::string emailText =
        emailErrorMessage.empty() ? node->CompositeCode().value_or("") : std::string(emailErrorMessage);
    ShowActionFailedWithEmailSupportDialog(node, emailText, Dialog::ERROR_UPDATE, std::move(onConfirm),
                                           /*shouldCloseOnExit=*/true, disabledDuration);
}

// Neither stops nor blocks the queue, so a feature can report its own failure while other requests
// go on.
void ServerManager::ShowActionFailedDialog(ServerErrorNode* errorNode, std::string_view spriteName, Action onConfirm,
                                           bool shouldCloseOnExit, int disabledDuration) {
    Dialog::Create(errorNode, spriteName, std::move(onConfirm), shouldCloseOnExit, disabledDuration);
}

void ServerManager::ShowActionFailedWithEmailSupportDialog(ServerErrorNode* errorNode,
                                                           std::string_view emailErrorMessage,
                                                           std::string_view spriteName, Action onConfirm,
                                                           bool shouldCloseOnExit, int disabledDuration) {
    Dialog::CreateEmailInfo(errorNode, emailErrorMessage, spriteName, std::move(onConfirm), shouldCloseOnExit,
                            disabledDuration);
}

void ServerManager::ShowActionFailedInfo(ServerErrorNode* errorNode, std::string_view spriteName) {
    Dialog::CreateInfo(errorNode, spriteName);
}

/// A dialog goes with its scene. Without this, the queue would wait for its confirmation for ever.
void ServerManager::OnSceneLoaded(const std::string&) {
    if (isQueueBlocked) {
        Unblock();
    }
    // A disabled manager means that Stop has run and no Reset has followed. The dialog that
    // offered the reload went with its scene, so it is offered again here, though not while the
    // game is loading.
    if (!IsEnabled() && !MainController::IsLoading()) {
        ShowReloadErrorDialog(nullptr, ReloadGame);
    }
}
