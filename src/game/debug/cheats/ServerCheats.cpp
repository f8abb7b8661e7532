/*
 * Shows the game's error dialogs in turn, signs out, changes the server, deletes the save, raises
 * test exceptions and copies the player's ids. The walk through the dialogs runs on callbacks:
 * Start resets a counter, and a dialog receives a callback that comes back to ShowNextDialog for
 * the next step. Changing the server depends on its order: the index is checked before anything is
 * touched, then stored, then the session is closed and opened again, and the save goes last. The
 * throwing cheats keep their text before they raise the error.
 */
#include "game/debug/cheats/ServerCheats.h"

#include <fmt/format.h>

#include "engine/base/Preferences.h"
#include "engine/render/Window.h"
#include "game/accounts/socialnetwork/FacebookAccess.h"
#include "game/foundation/platform/AndroidUtils.h"
#include "game/foundation/shell/GameConstants.h"
#include "game/foundation/shell/MainController.h"
#include "game/gamedata/descriptions/XmlFields.h"
#include "game/guilds/GuildManager.h"
#include "game/guilds/records/GuildErrorMappings.h"
#include "game/guilds/records/GuildSummary.h"
#include "game/items/LocalPlayer.h"
#include "game/market/trading/TradingManager.h"
#include "game/orders/truck/menus/FoodTruckOrderDetail.h"
#include "game/server/menus/ServerErrorDialogMenu.h"
#include "game/server/records/ResponseNodes.h"
#include "game/server/requests/ServerAccess.h"
#include "game/server/requests/ServerErrorCodes.h"
#include "game/server/requests/ServerManager.h"

namespace {

constexpr const char* kMaintenanceMessage = "MaintenanceMode";
constexpr const char* kSaveFormatMessage = "SaveFormatError";
constexpr int kRetryConfirmDelaySeconds = 2;
constexpr const char* kLineBreak = "\n";

void ShowGuildError(GuildDisplayedErrorType type, std::function<void()> next) {
    GuildManager::ShowGuildErrorDialog(type, std::move(next), nullptr);
}

}  // namespace

void CauseAllServerExceptionsDebugDescription::Start() {
    // Back to the first dialog, so a walk that was left halfway does not resume where it stopped.
    errorIndex = 0;
    ShowNextDialog();
}

void CauseAllServerExceptionsDebugDescription::ShowNextDialog() {
    // Checked before the counter moves, so a call without a manager does not use up a step.
    ServerManager* server = ServerManager::Instance();
    if (!server) {
        return;
    }
    // The counter advances before the dialog is created: the first call takes step 0 and leaves
    // errorIndex at 1. A callback that ran at once would therefore already find the next step.
    const int step = errorIndex++;
    // The callback may run long after this method has returned, so it carries its own Ptr to the
    // cheat instead of a bare this.
    const Ptr<CauseAllServerExceptionsDebugDescription> self(this);
    auto next = [self] { self->ShowNextDialog(); };
    // Steps 0 to 18 match ERROR_COUNT, so a new dialog needs both a new case and a higher count.
    // The calls are returned, which ends the method without a break.
    switch (step) {
        case 0:
            return server->ShowServerErrorDialog(ServerErrorCodes::INVALID_BALANCE_VERSION, next);
        case 1:
            return server->ShowServerErrorDialog(ServerErrorCodes::CLIENT_VERSION_INVALID, next);
        case 2: {
            // This dialog is built from an error node and goes straight to the menu, where the two
            // steps before it pass an error code to the manager.
            const Ptr<ServerErrorNode> error = ServerManager::GetServerErrorNode(kMaintenanceMessage, nullptr);
            return ServerErrorDialogMenu::Create(error, ServerErrorDialogMenu::ERROR_UPDATE, next, true, 0);
        }
        case 3:
            return server->ShowDownloadErrorDialog(next);
        case 4:
            return server->ShowReloadErrorDialog(nullptr, next);
        case 5:
            return server->ShowRetryLaterErrorDialog(nullptr, "", next, kRetryConfirmDelaySeconds, 0);
        case 6:
            return server->ShowConnectivityErrorDialog(next);
        case 7:
            return ShowGuildError(GuildDisplayedErrorType::GENERIC_ERROR, next);
        case 8:
            return ShowGuildError(GuildDisplayedErrorType::GUILD_DISABLED, next);
        case 9:
            return ShowGuildError(GuildDisplayedErrorType::GUILD_FULL, next);
        case 10:
            return ShowGuildError(GuildDisplayedErrorType::GUILD_NOT_FOUND, next);
        case 11:
            return ShowGuildError(GuildDisplayedErrorType::CANNOT_JOIN_ALREADY_IN_GUILD, next);
        case 12:
            return ShowGuildError(GuildDisplayedErrorType::PLAYER_CURRENTLY_DECLINED, next);
        case 13:
            return ShowGuildError(GuildDisplayedErrorType::GENERIC_ERROR, next);
        case 14:
            return TradingManager::ShowMarketDisabledDialog(next);
        case 15:
            return TradingManager::ShowMarketPurchaseActiveSaleNotFoundDialog(next);
        case 16:
            return TradingManager::ShowMarketCancelActiveSaleNotFoundDialog(next);
        case 17:
            return FoodTruckOrderDetail::ShowFoodTruckHelpAlreadyReceivedDialog(next);
        case 18:
            // The last step is not given the callback, so the walk ends with this dialog.
            return ServerErrorDialogMenu::CreateSaveGameCorruptedInfo(ServerErrorDialogMenu::ERROR_GENERIC, nullptr,
                                                                      kSaveFormatMessage);
        // Reached once errorIndex has gone past 18, for instance when ShowNextDialog is called
        // again after the last step.
        default:
            return;
    }
}

void ServerSignoutDebugDescription::Start() {
    FacebookAccess::Logout();
    ServerAccess::LogOut();
}

void SetQAServerDebugDescription::DeclareFields(XmlFields& fields) {
    DebugActionDescription::DeclareFields(fields);
    fields.Attribute("server_index", serverIndex, 0);
}

void SetQAServerDebugDescription::Start() {
    // With the test servers' lists in use, an index outside them would name no server, now or at any later start:
    // the game would lose its player and its save for nothing.
    const bool usesLists = GameConstants::SERVER_URL.Get().empty();
    // The cast keeps the comparison signed, so an index of -1 stays below 0 instead of turning
    // into a huge unsigned number.
    const auto listSize = static_cast<int>(GameConstants::SERVER_URLS.GetList().size());
    // With three servers in the list, 0 to 2 pass while -1 and 3 throw; with an empty list no
    // index passes. When SERVER_URL is set, the index is not checked.
    if (usesLists && (serverIndex < 0 || serverIndex >= listSize)) {
        throw DebugInputError(fmt::format("there is no test server {}", serverIndex));
    }
    // Nothing has changed before this point, so a refused index leaves the stored choice, the
    // session and the save as they were.
    Preferences::SetInt(SELECTED_SERVER_KEY, serverIndex);
    ServerAccess::LogOut();
    ServerAccess::Uninitialize();
    // The key and the address are asked for only now, after the new index is stored and the old
    // session is shut down.
    ServerAccess::Initialize(ServerManager::GetServerApiKey(), ServerManager::GetServerURL(), false,
                             MainController::Instance());
    // The save is deleted last, when the access to the server has already been set up again.
    if (MainController* controller = MainController::Instance()) {
        controller->DeleteSave();
    }
}

void ResetGameDebugDescription::Start() {
    // Only the save is deleted here: the chosen server and the session are not touched, unlike in
    // SetQAServerDebugDescription.
    if (MainController* controller = MainController::Instance()) {
        controller->DeleteSave();
    }
}

void ThrowLongStackTraceExceptionDebugDescription::SetText(const std::string& value) {
    // Stored before the call below throws, so the typed text is kept although this method never
    // returns normally.
    text = value;
    MethodCallA(value);
}

void ThrowLongStackTraceExceptionDebugDescription::MethodCallA(const std::string& message) {
    MethodCallC(message);
}

void ThrowLongStackTraceExceptionDebugDescription::MethodCallB(const std::string& message) {
    MethodCallC(message);
}

void ThrowLongStackTraceExceptionDebugDescription::MethodCallC(const std::string& message) {
    // The exception holds its own copy of the message, so what() still gives the typed text after
    // the calls above have unwound.
    throw std::runtime_error(message);
}

void ThrowNullReferenceExceptionDebugDescription::SetText(const std::string& value) {
    text = value;
    // No null pointer is followed: the error is thrown directly. As it derives from
    // std::runtime_error, a handler for that type catches it too.
    throw NullReferenceError(value);
}

std::string GetPlayerIdsDescription::PlayerIds() {
    LocalPlayer* player = MainController::GetLocalPlayer();
    // Start passes this empty text to the clipboard as it would any other.
    if (!player) {
        return "";
    }
    std::string ids;
    // Appends one line such as "Friend ID: abc". An absent value gives a line with nothing after
    // the colon, so the line itself still appears. The views may point at temporaries made by
    // value_or, which live until the call ends; the lambda must not keep them.
    const auto line = [&ids](std::string_view name, std::string_view value) {
        ids += fmt::format("{}: {}{}", name, value, kLineBreak);
    };
    line("Object ID", player->userId);
    line("Friend ID", player->friendCode.value_or(""));
    line("Secret ID", player->secret.value_or(""));
    const GuildManager* guilds = GuildManager::Instance();
    // The guild's two lines are left out altogether for a player without one, where the other ids
    // keep their line even when blank.
    if (guilds && guilds->IsPlayerInGuild()) {
        line("Guild ID", guilds->PlayerGuild()->guildId);
        line("Guild Name", guilds->PlayerGuild()->name);
    }
    line("First Name", player->GetFirstName().value_or(""));
    line("Last Name", player->GetLastName().value_or(""));
    line("GameCenter ID", player->gameCenterId.value_or(""));
    line("GameCenter Name", player->gameCenterName.value_or(""));
    line("AppleSignIn ID", player->appleSignInId.value_or(""));
    line("Google ID", player->googleId.value_or(""));
    line("Google Name", player->googleName.value_or(""));
    line("Facebook ID", player->facebookId.value_or(""));
    line("Android Advertising ID", AndroidUtils::GetAdvertisingId().value_or(""));
    line("Analytics ID", ServerAccess::AnalyticsId());
    return ids;
}

void GetPlayerIdsDescription::Start() {
    Window::SetClipboardText(PlayerIds());
}
