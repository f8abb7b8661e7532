/*
 * Fills the title, description and picture that the locked and repair menus share, and has the
 * controller destroy the menu when it is disabled. Derived menus call DeclareFields and Describe
 * from their own versions.
 */
#include "game/world/buildings/menus/BuildableMenu.h"

#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/ui/menus/MenuUtils.h"
#include "game/ui/menus/UIController.h"
#include "game/world/buildings/buildable/BuildableBuildingDescription.h"

void BuildableMenu::DeclareFields(Fields& fields) {
    fields.Add("titleLabel", titleLabel);
    fields.Add("descriptionLabel", descriptionLabel);
    fields.Add("imageContainer", imageContainer);
}

void BuildableMenu::OnDisabled() {
    if (UIController* controller = GetUIController()) {
        controller->DestroyMenu(GetMenuBase());
    }
}

void BuildableMenu::Describe(const BuildableBuildingDescription& works) {
    MenuUtils::SetText(titleLabel, Utils::LocalizationUtils::Get(works.titleText));
    MenuUtils::SetText(descriptionLabel, Utils::LocalizationUtils::Get(works.descriptionText));
    if (!imageContainer) {
        return;
    }
    // The old picture is cleared even if the new works have none, so a second call neither stacks
    // pictures nor leaves a stale one.
    MenuUtils::Clear(imageContainer);
    if (!works.buildMenuImagePrefab.empty()) {
        MenuUtils::SetUILayer(Instantiate(works.buildMenuImagePrefab, imageContainer));
    }
}
