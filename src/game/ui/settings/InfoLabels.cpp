/*
 * Writes the version on its label, keeps the sandbox note for sandbox users alone, and takes
 * developer labels off the screen as they are created.
 */
#include "game/ui/settings/InfoLabels.h"

#include "engine/scene/SceneObject.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/server/GameVersion.h"
#include "game/server/login/UserManager.h"
#include "game/ui/menus/MenuUtils.h"

void GameVersionLabel::DeclareFields(Fields& fields) {
    // The word before the version number is translated, so the text has to be built again when the
    // language changes.
    fields.Operation("OnLocalize", &GameVersionLabel::Refresh);
}

void GameVersionLabel::Refresh() {
    MenuUtils::SetText(Object()->Get<Label>(),
                       Utils::LocalizationUtils::Get("Version") + " " + GameVersion::AppVersion());
}

void DebugSandboxLabel::OnStarted() {
    // A missing UserManager counts as no sandbox, and the object is removed.
    if (const UserManager* user = UserManager::Instance(); user && user->IsSandbox()) {
        MenuUtils::SetText(Object()->Get<Label>(), "IAP Sandbox (no analytics)");
    } else {
        Destroy(Object());
    }
}

void DeveloperLabel::OnCreated() {
    SetActive(false);
    Destroy(Object());
}

void UserIdLabel::OnCreated() {
    if (auto* label = Object()->Get<Label>()) {
        label->SetEnabled(false);
    }
}
