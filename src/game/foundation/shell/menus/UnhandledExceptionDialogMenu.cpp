/*
 * Builds the dialog from its template and prepares it through Show before handing it to the
 * caller. From there the operation registered in DeclareFields leads to OnOkButtonClicked, which
 * asks the frame loop to quit.
 */
#include "game/foundation/shell/menus/UnhandledExceptionDialogMenu.h"

#include "engine/scene/FrameLoop.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "game/ui/menus/UIController.h"

UnhandledExceptionDialogMenu* UnhandledExceptionDialogMenu::Create(std::string_view logString,
                                                                   std::string_view stackTrace) {
    auto* menu = UIController::Instance()->CreateMenu<UnhandledExceptionDialogMenu>("UI/Menu/UnhandledExceptionDialog");
    menu->Show(logString, stackTrace);
    return menu;
}

void UnhandledExceptionDialogMenu::DeclareFields(Fields& fields) {
    fields.Add("debugMessageObject", debugMessageObject);
    fields.Add("releaseMessageObject", releaseMessageObject);
    fields.Add("debugMessageLabel", debugMessageLabel);
    fields.Operation("OnOkButtonClicked", &UnhandledExceptionDialogMenu::OnOkButtonClicked);
}

// Sets both objects explicitly, so the outcome does not depend on which of them the template left
// active.
void UnhandledExceptionDialogMenu::Show(std::string_view /*logString*/, std::string_view /*stackTrace*/) {
    debugMessageObject->SetActive(false);
    releaseMessageObject->SetActive(true);
}

void UnhandledExceptionDialogMenu::OnOkButtonClicked() {
    FrameLoop::RequestQuit();
}
