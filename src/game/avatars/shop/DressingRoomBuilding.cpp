/*
 * Makes the dressing room open the avatar shop when tapped, or a menu that explains the lock while
 * its requirements are unmet. The description creates the item component, which adds the behaviour
 * to the scene object only in the player's own world. IsLocked decides which menu a tap opens, and
 * the shop's category badge asks it too.
 */
#include "game/avatars/shop/DressingRoomBuilding.h"

#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "game/actors/player/PlayerAvatarManager.h"
#include "game/avatars/shop/AvatarShopMenu.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/shell/MainController.h"
#include "game/gamedata/requirements/PlayerLevelRequirement.h"
#include "game/gamedata/requirements/RequirementGroup.h"
#include "game/ui/menus/UIController.h"
#include "game/ui/notifications/IngameBadgeIcon.h"
#include "game/world/buildings/Building.h"
#include "game/world/buildings/buildable/BuildableBuildingDescription.h"

Ptr<Item::ItemComponent> DressingRoomBuildingDescription::CreateComponent() {
    return Make<Item::DressingRoomBuildingComponent>(this);
}

Component* Item::DressingRoomBuildingComponent::CreateGameObjectComponent(SceneObject* object) {
    return IsOnOwnWorld() ? object->Add<DressingRoomBuilding>() : nullptr;
}

void DressingRoomBuilding::OnStarted() {
    if (LoadOnStart() && MainController::Instance() && !MainController::IsVisitingFriend()) {
        IngameBadgeIconManager::CreateIngameBadgeIcon(INDICATOR_PREFAB, Object());
    }
}

bool DressingRoomBuilding::IsLocked() const {
    const BuildableBuildingDescription* buildable = GetBuildableDescription();
    // A building without a buildable description has nothing to lock it.
    return buildable && !buildable->AreRequirementsSatisfied();
}

bool DressingRoomBuilding::ProcessClick() {
    // Comes before the ownership and completion tests, so a locked room explains itself even when
    // it is not built yet. IsLocked is true only with a buildable description, so that pointer can
    // be used here.
    if (IsLocked()) {
        DressingRoomLockedMenu::Create(GetBuildableDescription()->GetRequirements());
        return true;
    }
    if (!GetBuilding()->IsOwnedByCurrentlyViewedPlayer() || !GetBuilding()->IsBuildingCompleted()) {
        return false;
    }
    AvatarShopMenu::Create(PlayerAvatarManager::Instance()->GetFirstUnlockedPlayerAvatarGameActor(), nullptr);
    return true;
}

DressingRoomLockedMenu* DressingRoomLockedMenu::Create(const Requirements::RequirementGroup* requirements) {
    auto* menu = UIController::Instance()->CreateMenu<DressingRoomLockedMenu>(MENU_PREFAB);
    menu->Show(requirements);
    return menu;
}

void DressingRoomLockedMenu::DeclareFields(Fields& fields) {
    fields.Add("levelLabel", levelLabel);
}

void DressingRoomLockedMenu::Show(const Requirements::RequirementGroup* requirements) {
    const auto* level = requirements ? requirements->FindRequirement<Requirements::PlayerLevelRequirement>() : nullptr;
    // Requirements may be null or hold no level; the menu then opens without its label.
    levelLabel->SetActive(level != nullptr);
    if (level) {
        // Set before Get, which fills the level into the text.
        Utils::LocalizationUtils::SetTempReplacementText(ID_LEVEL, level->level);
        levelLabel->SetText(Utils::LocalizationUtils::Get(ID_UNLOCK_AT_LEVEL));
    }
}
