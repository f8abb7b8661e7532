#include "game/server/menus/ServerErrorButtons.h"

#include <utility>

#include "engine/physics/BoxCollider.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/platform/BasePlatform.h"
#include "game/server/menus/ServerErrorDialogMenu.h"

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
    Object()->GetInParents<ServerErrorDialogMenu>()->Confirm();
}

void ServerErrorEmailSupportButton::DeclareFields(Fields& fields) {
    fields.Operation("OnClick", &ServerErrorEmailSupportButton::OnClick);
}

void ServerErrorEmailSupportButton::OnClick() {
    using Utils::LocalizationUtils::Get;
    // TODO(ui): pass this topic to EmailSupportButton::OpenMailComposer, which adds the player's reference and footer.
    const std::string topic = "Error Message [" + errorMessage + "]";
    BasePlatform::GetPlatform()->OpenMailComposer(Get("SettingsEmailSupportAddress"), topic,
                                                  Get("SettingsEmailSupportBody"));
}
