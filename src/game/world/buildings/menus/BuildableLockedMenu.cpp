#include "game/world/buildings/menus/BuildableLockedMenu.h"

#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/gamedata/requirements/PlayerLevelRequirement.h"
#include "game/gamedata/requirements/RequirementGroup.h"
#include "game/ui/menus/UIController.h"
#include "game/world/buildings/buildable/BuildableBuilding.h"
#include "game/world/buildings/buildable/BuildableBuildingDescription.h"

namespace {

constexpr std::string_view kDefaultTemplate = "UI/Menu/BuildableLockedMenu";

std::string ReasonFor(const Requirements::RequirementGroup* requirements) {
    const auto* needed = requirements ? requirements->FindRequirement<Requirements::PlayerLevelRequirement>() : nullptr;
    if (!needed) {
        return Utils::LocalizationUtils::Get("FeatureNotAvailable");
    }
    Utils::LocalizationUtils::SetTempReplacementText("level", needed->level);
    return Utils::LocalizationUtils::Get("LockedUntilLevel");
}

}  // namespace

MenuBase* BuildableLockedMenu::Create(BuildableBuilding* building) {
    const std::string& own = building->GetBuildableBuildingDescription()->lockedMenuPrefab;
    auto* menu = UIController::Instance()->CreateMenu<BuildableLockedMenu>(own.empty() ? kDefaultTemplate : own);
    menu->Show(building);
    return menu->GetMenuBase();
}

void BuildableLockedMenu::DeclareFields(Fields& fields) {
    BuildableMenu::DeclareFields(fields);
    fields.Add("levelLabel", levelLabel);
}

void BuildableLockedMenu::Show(BuildableBuilding* building) {
    const BuildableBuildingDescription& works = *building->GetBuildableBuildingDescription();
    Describe(works);
    if (levelLabel) {
        levelLabel->SetText(ReasonFor(works.requirements));
    }
}
