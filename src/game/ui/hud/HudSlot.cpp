/*
 * Fills a place on the HUD from template files, and leaves one random button showing where several
 * share a spot. The slot builds its children on creation, while the random group looks for its
 * buttons on start.
 */
#include "game/ui/hud/HudSlot.h"

#include "engine/base/Files.h"
#include "engine/scene/SceneObject.h"
#include "engine/templates/Fields.h"
#include "game/foundation/utils/RandomUtils.h"
#include "game/ui/buttons/Buttons.h"
#include "game/ui/menus/MenuUtils.h"

void HudSlot::DeclareFields(Fields& fields) {
    fields.Add("folder", folder);
}

void HudSlot::OnCreated() {
    for (const Files::Path& file : Files::List(Files::AssetsFolder() / "templates" / folder, ".xml")) {
        MenuUtils::CreateFromTemplate(folder + "/" + file.stem().string(), Object());
    }
}

void RandomButtonGroupActivation::DeclareFields(Fields& fields) {
    fields.Add("buttons", buttons);
}

void RandomButtonGroupActivation::OnStarted() {
    if (buttons.empty()) {
        const std::vector<ButtonBase*> below = Object()->GetAllInChildren<ButtonBase>(Inactive::Include);
        buttons.assign(below.begin(), below.end());
    }
    // The first pick comes before the subscriptions, so a refresh raised during it does not lead
    // back into Select through this group.
    Select();
    for (const Ref<ButtonBase>& button : buttons) {
        button->RefreshEvent.Subscribe(this, &RandomButtonGroupActivation::Select);
    }
}

void RandomButtonGroupActivation::Select() {
    std::vector<ButtonBase*> candidates;
    for (ButtonBase* button : buttons) {
        // Buttons that are not active by default are neither picked nor hidden here.
        if (button && button->IsDefaultActive()) {
            candidates.push_back(button);
        }
    }
    ButtonBase* picked = Utils::RandomUtils::PickRandom(candidates);
    // A picked button that already shows is left untouched.
    if (picked && !picked->IsActive()) {
        picked->SetActive(true);
    }
    for (ButtonBase* candidate : candidates) {
        if (candidate != picked) {
            candidate->SetActive(false);
        }
    }
}
