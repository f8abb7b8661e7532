/*
 * Runs the two stages of a found chest: closed and shaking, then open with its effect. Show
 * activates the menu, fills in the finder's icon and puts the chest in its closed state; the open
 * button climbs to the menu among its parents and calls Reveal, which switches to the open state.
 * Disabling empties both icon containers.
 */
#include "game/items/menus/ItemFoundMenu.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "game/actors/GameActor.h"
#include "game/actors/GameActorItem.h"
#include "game/items/ItemDescription.h"
#include "game/ui/menus/MenuBase.h"
#include "game/ui/menus/MenuUtils.h"

void ItemFoundMenu::DeclareFields(Fields& fields) {
    fields.Add("actorContainer", actorContainer);
    fields.Add("itemContainer", itemContainer);
    fields.Add("descriptionLabel", descriptionLabel);
    fields.Add("openButton", openButton);
    fields.Add("okButton", okButton);
    fields.Add("itemRevealEffect", itemRevealEffect);
    fields.Add("chestAnimation", chestAnimation);
}

void ItemFoundMenu::Show(GameActor* actor, ItemDescription* foundItem) {
    foundItemDescription = foundItem;
    // This has to run before the item's icon is created, because it clears itemContainer and would
    // remove the icon again.
    Show(actor);
    MenuUtils::SetUILayer(foundItemDescription->CreateIcon(itemContainer));
}

void ItemFoundMenu::Show(GameActor* actor) {
    GetMenuBase()->Activate();
    MenuUtils::Clear(actorContainer);
    if (actor) {
        MenuUtils::SetUILayer(actor->GetGameActorItem()->CreateIcon(actorContainer));
    }
    MenuUtils::Clear(itemContainer);
    SetOpen(false);
    chestAnimation->Play("shake3");
}

void ItemFoundMenu::Reveal() {
    SetOpen(true);
    // The shaking is stopped first; "open" is queued to follow once "opening" has played.
    chestAnimation->Stop();
    chestAnimation->Play("opening");
    chestAnimation->Queue("open");
}

void ItemFoundMenu::SetOpen(bool isOpen) {
    itemRevealEffect->SetActive(isOpen);
    openButton->SetActive(!isOpen);
    okButton->SetActive(isOpen);
}

void ItemFoundMenu::OnDisabled() {
    MenuUtils::Clear(actorContainer);
    MenuUtils::Clear(itemContainer);
}

void ItemFoundOpenButton::DeclareFields(Fields& fields) {
    fields.Operation("OnClick", &ItemFoundOpenButton::OnClick);
}

void ItemFoundOpenButton::OnClick() {
    Object()->GetInParents<ItemFoundMenu>()->Reveal();
}
