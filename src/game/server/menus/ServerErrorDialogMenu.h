#pragma once

#include <functional>
#include <string_view>

class LocalPlayerNode;
class ServerErrorNode;

/// Tells the player that something has gone wrong between the game and the server.
class ServerErrorDialogMenu {
public:
    static constexpr const char* ERROR_GENERIC = "error_generic";
    static constexpr const char* ERROR_CONNECTION = "error_connection";
    static constexpr const char* ERROR_UPDATE = "error_update";
    static constexpr const char* ERROR_BUSY = "error_busy";

    /// The record's message is a text id. The confirm button is disabled for `disabledDuration` seconds.
    static void Create(ServerErrorNode* errorMessage, std::string_view spriteName, std::function<void()> onConfirm,
                       bool shouldCloseOnExit, int disabledDuration);
    /// Offers to write to support about a record that cannot be used. The record may be null.
    static void CreateSaveGameCorruptedInfo(std::string_view spriteName, const LocalPlayerNode* localPlayerNode,
                                            std::string_view customMessage);
};
