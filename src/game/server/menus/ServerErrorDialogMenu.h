#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/base/DateTime.h"
#include "game/ui/menus/MenuElement.h"

class Label;
class LocalPlayerNode;
class ServerErrorConfirmButton;
class ServerErrorEmailSupportButton;
class ServerErrorNode;
class Sprite;

/// Tells the player that something has gone wrong between the game and the server. The message of an error record is a
/// text id. In a scene without an interface nothing is shown.
class ServerErrorDialogMenu : public MenuElement {
public:
    using Action = std::function<void()>;

    static constexpr const char* ERROR_GENERIC = "error_generic";
    static constexpr const char* ERROR_CONNECTION = "error_connection";
    static constexpr const char* ERROR_UPDATE = "error_update";
    static constexpr const char* ERROR_BUSY = "error_busy";

    /// The confirm button is disabled for `disabledDuration` seconds.
    static void Create(ServerErrorNode* errorMessage, std::string_view spriteName, Action onConfirm,
                       bool shouldCloseOnExit, int disabledDuration);
    /// Has no button, so the player cannot dismiss it.
    static void CreateInfo(ServerErrorNode* errorMessage, std::string_view spriteName);
    /// Also offers to write to support about `emailErrorInfo`.
    static void CreateEmailInfo(ServerErrorNode* errorMessage, std::string_view emailErrorInfo,
                                std::string_view spriteName, Action onConfirm, bool shouldCloseOnExit,
                                int disabledDuration);
    /// Offers to write to support about a record that cannot be used. The record may be null.
    static void CreateSaveGameCorruptedInfo(std::string_view spriteName, const LocalPlayerNode* localPlayerNode,
                                            std::string_view customMessage);

    void Confirm();

    void DeclareFields(Fields& fields) override;
    void OnFrame() override;
    void OnDisabled() override;

private:
    static ServerErrorDialogMenu* Create(bool hasConfirmButton, bool hasEmailButton);

    void Show(const ServerErrorNode& errorMessage, std::string_view spriteName, Action confirmAction, bool closesOnExit,
              int disabledDuration);
    void UpdateConfirmButton();

    Ref<Label> errorMessageLabel;
    Ref<Label> errorCodeLabel;
    Ref<Sprite> errorImage;
    Ref<ServerErrorConfirmButton> errorConfirmButton;
    Ref<ServerErrorEmailSupportButton> errorEmailButton;

    Action onConfirm;
    bool shouldCloseOnExit = false;
    /// The smallest time while there is no countdown.
    DateTime enableTime;
};
