#pragma once

#include <string_view>

#include "game/ui/menus/MenuElement.h"

class Label;

/// Tells the player that the game cannot go on, and quits. The details are never shown to him.
class UnhandledExceptionDialogMenu : public MenuElement {
public:
    static UnhandledExceptionDialogMenu* Create(std::string_view logString, std::string_view stackTrace);

    void Show(std::string_view logString, std::string_view stackTrace);
    void DeclareFields(Fields& fields) override;

private:
    void OnOkButtonClicked();

    Ref<SceneObject> debugMessageObject;
    Ref<SceneObject> releaseMessageObject;
    Ref<Label> debugMessageLabel;
};
