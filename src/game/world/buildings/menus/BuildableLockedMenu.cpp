/*
 * Tells the player why a building's works are locked, naming the level needed if the requirements
 * include one. Create picks the template, makes the menu and fills it through Show. Show uses the
 * shared Describe for title, text and picture, then sets the reason and the next-step hint from
 * the same level requirement, so the two agree.
 */
#include "game/world/buildings/menus/BuildableLockedMenu.h"

#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/gamedata/requirements/PlayerLevelRequirement.h"
#include "game/gamedata/requirements/RequirementGroup.h"
#include "game/ui/menus/MenuUtils.h"
#include "game/ui/menus/UIController.h"
#include "game/world/buildings/buildable/BuildableBuilding.h"
#include "game/world/buildings/buildable/BuildableBuildingDescription.h"

namespace {

constexpr std::string_view kDefaultTemplate = "UI/Menu/BuildableLockedMenu";

const Requirements::PlayerLevelRequirement* LevelNeeded(const Requirements::RequirementGroup* requirements) {
    // Null means either that there are no requirements or that none of them is a player level;
    // ReasonFor gives both the general "not available" text.
    return requirements ? requirements->FindRequirement<Requirements::PlayerLevelRequirement>() : nullptr;
}

std::string ReasonFor(const Requirements::PlayerLevelRequirement* needed) {
    if (!needed) {
        return Utils::LocalizationUtils::Get("FeatureNotAvailable");
    }
    // The replacement has to be set before Get, which fills it into the text fetched next.
    Utils::LocalizationUtils::SetTempReplacementText("level", needed->level);
    return Utils::LocalizationUtils::Get("LockedUntilLevel");
}

}  // namespace

MenuBase* BuildableLockedMenu::Create(BuildableBuilding* building) {
    const std::string& own = building->GetBuildableBuildingDescription()->lockedMenuPrefab;
    // A building may name its own template; an empty name falls back to the default one.
    auto* menu = UIController::Instance()->CreateMenu<BuildableLockedMenu>(own.empty() ? kDefaultTemplate : own);
    menu->Show(building);
    return menu->GetMenuBase();
}

void BuildableLockedMenu::DeclareFields(Fields& fields) {
    BuildableMenu::DeclareFields(fields);
    fields.Add("levelLabel", levelLabel);
    fields.Add("nextStepLabel", nextStepLabel);
}

void BuildableLockedMenu::Show(BuildableBuilding* building) {
    const BuildableBuildingDescription& works = *building->GetBuildableBuildingDescription();
    Describe(works);
    const Requirements::PlayerLevelRequirement* needed = LevelNeeded(works.requirements);
    // A template may leave this label out, in which case the reason is not shown.
    if (levelLabel) {
        levelLabel->SetText(ReasonFor(needed));
    }
    // A level only opens the works: the player still has to come back and start them.
    MenuUtils::SetActive(nextStepLabel ? nextStepLabel->Object() : nullptr, needed != nullptr);
}
