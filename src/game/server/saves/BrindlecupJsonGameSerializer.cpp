/*
 * Builds a player from a LocalPlayerNode record instead of from bytes. The overload for a storage
 * fetches the record and passes it to the overload for a raw save, which does the work and handles
 * each failure. A failure is logged, shown in a dialog and returned as null, so callers must
 * expect null.
 */
#include "game/server/saves/BrindlecupJsonGameSerializer.h"

#include "engine/base/DataError.h"
#include "engine/base/Log.h"
#include "game/server/login/UserManager.h"
#include "game/server/menus/ServerErrorDialogMenu.h"
#include "game/server/records/LocalPlayerNode.h"
#include "game/server/records/ResponseNodes.h"
#include "game/server/storage/BrindlecupDataStorage.h"

namespace {

// The error is made here and not by a server. The dialog's action reloads the game for the local
// player.
void ShowPlayerNotFound() {
    auto error = Make<ServerErrorNode>();
    error->message = "PlayerNotFoundError";
    ServerErrorDialogMenu::Create(
        error, ServerErrorDialogMenu::ERROR_UPDATE, [] { UserManager::Instance()->ReloadGameForLocalPlayer(); },
        /*shouldCloseOnExit=*/true, /*disabledDuration=*/0);
}

}  // namespace

Ptr<LocalPlayer> BrindlecupJsonGameSerializer::ReadGameSave(DataStorage& gameStorage, bool, DataStorage&,
                                                            IDateTimeProvider* clock) {
    const auto* storage = As<BrindlecupDataStorage>(&gameStorage);
    // A storage of another class counts as having no record, which the other overload then
    // reports.
    const Ptr<LocalPlayerNode> record = storage ? storage->ReadNode() : nullptr;
    // What the game storage holds is always the local player.
    return ReadGameSave(record, /*isLocalPlayer=*/true, clock);
}

Ptr<LocalPlayer> BrindlecupJsonGameSerializer::ReadGameSave(const RawGameSave& save, bool isLocalPlayer,
                                                            IDateTimeProvider* clock) {
    // A raw save that holds bytes is treated like a missing record.
    const auto* held = std::get_if<Ptr<LocalPlayerNode>>(&save);
    LocalPlayerNode* record = held ? held->Get() : nullptr;
    try {
        if (!record) {
            // Thrown inside the try, so a missing record takes the same path as an unreadable one.
            throw DataError("There is no record of the player");
        }
        return ReadGameSaveJson(*record, clock);
    } catch (const std::exception& error) {
        Log::Warning("A player's record cannot be read: {}", error.what());
        // The record passed on is null when there was none.
        if (isLocalPlayer) {
            ServerErrorDialogMenu::CreateSaveGameCorruptedInfo(ServerErrorDialogMenu::ERROR_GENERIC, record,
                                                               error.what());
        } else {
            ShowPlayerNotFound();
        }
        return nullptr;
    }
}
