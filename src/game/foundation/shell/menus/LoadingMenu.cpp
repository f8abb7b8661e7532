/*
 * Activates the menu and then sets its text, so a repeated Show replaces the message, and Hide
 * merely deactivates the menu.
 */
#include "game/foundation/shell/menus/LoadingMenu.h"

#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"

void LoadingMenu::DeclareFields(Fields& fields) {
    fields.Add("textLabel", textLabel);
}

void LoadingMenu::Show(const std::string& loadingText) {
    GetMenuBase()->Activate();
    textLabel->SetText(loadingText);
}

void LoadingMenu::Hide() {
    GetMenuBase()->Deactivate();
}
