#pragma once

#include <string>

#include "game/ui/menus/MenuElement.h"

class Label;
class Sprite;

/// Confirms the server error dialog that it is in. It is grey, and takes no tap, while that counts down.
class ServerErrorConfirmButton : public Component {
public:
    void SetContent(std::string text, bool enabled);

    void DeclareFields(Fields& fields) override;

private:
    void OnClick();

    std::string spriteNameEnabled = "green_button";
    std::string spriteNameDisabled = "grey_button";
    Ref<Label> label;
    Ref<Sprite> background;
};

/// Starts a mail to support about the error. The dialog stays open.
class ServerErrorEmailSupportButton : public MenuElement {
public:
    void DeclareFields(Fields& fields) override;

    std::string errorMessage;

private:
    void OnClick();
};
