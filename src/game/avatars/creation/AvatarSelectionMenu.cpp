/*
 * Fills a grid with one entry for each unlocked avatar, followed by at most one entry for a locked
 * avatar. Show just activates the menu; the filling happens in OnEnabled, and OnDisabled empties
 * the grid again, so the list is rebuilt at every opening. Each container dresses its own puppet
 * and passes its actor to the avatar shop when tapped.
 */
#include "game/avatars/creation/AvatarSelectionMenu.h"

#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LayoutGrid.h"
#include "game/actors/player/PlayerAvatarDescription.h"
#include "game/actors/player/PlayerAvatarManager.h"
#include "game/avatars/OutfitType.h"
#include "game/avatars/PuppetUtils.h"
#include "game/avatars/shop/AvatarShopMenu.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/gamedata/requirements/PlayerLevelRequirement.h"
#include "game/gamedata/requirements/RequirementGroup.h"
#include "game/ui/menus/MenuUtils.h"

void AvatarSelectionMenu::DeclareFields(Fields& fields) {
    fields.Add("itemRendererPrefab", itemRendererPrefab);
    fields.Add("lockedEntryPrefab", lockedEntryPrefab);
    fields.Add("grid", grid);
}

void AvatarSelectionMenu::Show() {
    GetMenuBase()->Activate();
}

void AvatarSelectionMenu::OnEnabled() {
    // Cleared before the manager is tested, so without a manager the grid is left empty and shows
    // no old entries.
    MenuUtils::Clear(grid->Object());
    const PlayerAvatarManager* manager = PlayerAvatarManager::Instance();
    if (!manager) {
        return;
    }
    for (GameActor* actor : manager->GetUnlockedPlayerAvatar()) {
        Instantiate<AvatarSelectionContainer>(itemRendererPrefab, grid->Object())->SetGameActor(actor);
    }
    AddLockedEntry();
    // Comes last, so that the layout takes in the locked entry too.
    grid->Reposition();
}

void AvatarSelectionMenu::AddLockedEntry() {
    // Uses the manager without a test, because OnEnabled has already returned if there is none.
    // Keep that check ahead of any new call.
    const PlayerAvatarManager::Descriptions locked = PlayerAvatarManager::Instance()->GetLockedPlayerAvatar();
    if (locked.empty()) {
        return;
    }
    auto* entry = Instantiate<AvatarSelectionLockedEntry>(lockedEntryPrefab, grid->Object());
    // Only the first locked avatar is announced. If it has no level requirement, the entry still
    // appears, with the label as its template set it.
    const Requirements::RequirementGroup* needs = locked.front()->unlockRequirements;
    if (const auto* level = needs ? needs->FindRequirement<Requirements::PlayerLevelRequirement>() : nullptr) {
        entry->SetLevelRequirement(*level);
    }
}

void AvatarSelectionMenu::OnDisabled() {
    // Drops the puppets while the menu is closed.
    if (grid) {
        MenuUtils::Clear(grid->Object());
    }
}

void AvatarSelectionContainer::DeclareFields(Fields& fields) {
    fields.Add("puppetIconContainer", puppetIconContainer);
    fields.Add("puppetPrefab", puppetPrefab);
    fields.Operation("OnClick", &AvatarSelectionContainer::OnClick);
}

void AvatarSelectionContainer::SetGameActor(GameActor* actor) {
    gameActor = actor;
    // Created on the first call and dressed again on later ones, so a container can be given
    // another actor.
    if (!puppet) {
        puppet = PuppetUtils::Create(puppetPrefab, puppetIconContainer);
    }
    actor->SetAvatarOutfit(puppet, OutfitType::Casual);
}

void AvatarSelectionContainer::OnClick() {
    if (gameActor) {
        AvatarShopMenu::Create(gameActor, nullptr);
    }
}

void AvatarSelectionLockedEntry::DeclareFields(Fields& fields) {
    fields.Add("label", label);
}

void AvatarSelectionLockedEntry::SetLevelRequirement(const Requirements::PlayerLevelRequirement& requirement) {
    // Must be set before the text is fetched, as the fetched text has the level filled in.
    Utils::LocalizationUtils::SetTempReplacementText(ID_LEVEL, requirement.level);
    label->SetText(Utils::LocalizationUtils::Get(ID_NEXT_STAFF_MEMBER_UNLOCKS_AT_LEVEL_LEVEL));
}
