/*
 * Gives the buttons of the server error dialog their look and their reaction to a tap. The dialog
 * pushes caption and state into the confirm button, whose tap goes back up to the dialog, while
 * the support button opens the mail composer by itself.
 */
#include "game/server/menus/ServerErrorButtons.h"

#include <utility>

#include "engine/physics/BoxCollider.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "game/server/menus/ServerErrorDialogMenu.h"
#include "game/ui/settings/SupportMail.h"

void ServerErrorConfirmButton::SetContent(std::string text, bool enabled) {
    label->SetText(std::move(text));
    Object()->Get<BoxCollider>()->SetEnabled(enabled);
    background->SetSpriteName(enabled ? spriteNameEnabled : spriteNameDisabled);
}

void ServerErrorConfirmButton::DeclareFields(Fields& fields) {
    fields.Add("spriteNameEnabled", spriteNameEnabled);
    fields.Add("spriteNameDisabled", spriteNameDisabled);
    fields.Add("label", label);
    fields.Add("background", background);
    fields.Operation("OnClick", &ServerErrorConfirmButton::OnClick);
}

void ServerErrorConfirmButton::OnClick() {
    // The result is used unchecked, so this button must sit below a ServerErrorDialogMenu.
    Object()->GetInParents<ServerErrorDialogMenu>()->Confirm();
}

void ServerErrorEmailSupportButton::DeclareFields(Fields& fields) {
    fields.Operation("OnClick", &ServerErrorEmailSupportButton::OnClick);
}

void ServerErrorEmailSupportButton::OnClick() {
    // With the error text "E12" the composer receives "Error Message [E12]".
    EmailSupportButton::OpenMailComposer("Error Message [" + errorMessage + "]");
}
