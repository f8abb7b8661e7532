/*
 * Fills the thank-you popup with an entry for each reward that suits the player's avatar. Show
 * activates the menu, sets the text and rebuilds the grid, and disabling the menu empties it
 * again.
 */
#include "game/monetization/menus/PurchaseFinishedMenu.h"

#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LayoutGrid.h"
#include "game/actors/GameActorItem.h"
#include "game/avatars/AvatarItemDescription.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/shell/MainController.h"
#include "game/items/LocalPlayer.h"
#include "game/items/rewards/LootItemReward.h"
#include "game/ui/menus/MenuUtils.h"
#include "game/ui/notifications/RewardEntry.h"

namespace {

// Holds back only clothing that is not available for the avatar's gender. Other rewards pass, and
// so does clothing when the player has no avatar.
bool SuitsThePlayer(LootReward* reward) {
    const auto* itemReward = As<LootItemReward>(reward);
    const auto* clothing = itemReward ? As<AvatarItemDescription>(itemReward->itemDescription) : nullptr;
    const Item::GameActorItem* avatar = MainController::GetLocalPlayer()->GetGameActorItem();
    return !clothing || !avatar || clothing->IsAvailableForGender(avatar->gender);
}

}  // namespace

void PurchaseFinishedMenu::DeclareFields(Fields& fields) {
    fields.Add("entry", entry);
    fields.Add("grid", grid);
    fields.Add("descriptionLabel", descriptionLabel);
}

void PurchaseFinishedMenu::Show(const LootRewards& rewards) {
    using Utils::LocalizationUtils::Get;
    GetMenuBase()->Activate();
    descriptionLabel->SetText(Get("ThankYou") + "\n" + Get("ItemHaveBeenAdded"));
    MenuUtils::Clear(grid->Object());
    for (LootReward* reward : rewards) {
        // A reward skipped here is merely not shown, as this menu does not grant anything itself.
        if (SuitsThePlayer(reward)) {
            Instantiate<RewardEntry>(entry, grid->Object())->SetReward(reward);
        }
    }
    grid->Reposition();
}

void PurchaseFinishedMenu::OnDisabled() {
    MenuUtils::Clear(grid->Object());
}
