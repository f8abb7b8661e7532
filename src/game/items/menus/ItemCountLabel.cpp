/*
 * Keeps a label in step with the number of one item that the local player owns. While enabled, it
 * listens to the player's added and removed events, drops those for other items, and redraws
 * through Refresh, which also stores the count that the getters hand out. SetItem changes what is
 * counted and redraws at once.
 */
#include "game/items/menus/ItemCountLabel.h"

#include <fmt/format.h>

#include "engine/scene/SceneObject.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "game/foundation/shell/MainController.h"
#include "game/items/LocalPlayer.h"
#include "game/ui/menus/MenuUtils.h"

void ItemCountLabel::DeclareFields(Fields& fields) {
    fields.Add("itemDescriptionId", itemDescriptionId);
    fields.Add("targetCount", targetCount);
    fields.Add("belowTargetlabelColor", belowTargetlabelColor);
    fields.Add("aboveTargetLabelColor", aboveTargetLabelColor);
    fields.Add("countLabel", countLabel);
    fields.Add("tickMark", tickMark);
}

void ItemCountLabel::SetItem(int descriptionId, int target) {
    itemDescriptionId = descriptionId;
    targetCount = target;
    Refresh();
}

void ItemCountLabel::OnEnabled() {
    player = MainController::GetLocalPlayer();
    if (player) {
        player->ItemAddedEvent.Subscribe(this, &ItemCountLabel::OnItemChanged);
        player->ItemRemovedEvent.Subscribe(this, &ItemCountLabel::OnItemChanged);
    }
    // Gains and losses while disabled went unheard, so the count is read afresh here.
    Refresh();
}

void ItemCountLabel::OnDisabled() {
    if (player) {
        player->ItemAddedEvent.Unsubscribe(this, &ItemCountLabel::OnItemChanged);
        player->ItemRemovedEvent.Unsubscribe(this, &ItemCountLabel::OnItemChanged);
    }
}

void ItemCountLabel::OnItemChanged(Item::BaseItem* item, int /*count*/) {
    if (item->description->id == itemDescriptionId) {
        // Refreshing comes first, so that listeners of UpdatedEvent already read the new count.
        Refresh();
        UpdatedEvent.Fire();
    }
}

void ItemCountLabel::Refresh() {
    if (!countLabel) {
        countLabel = Object()->Get<Label>();
    }
    cachedCount = player ? player->GetItemCount(itemDescriptionId) : 0;
    if (targetCount < 1) {
        countLabel->SetText(std::to_string(cachedCount));
        return;
    }
    // With 3 owned against a target of 5, the 3 takes the below colour, "/5" the above colour, and
    // the tick mark is off. At 5 owned the target counts as reached, and both parts share one
    // colour.
    const bool isReached = cachedCount >= targetCount;
    const Color countColor = isReached ? aboveTargetLabelColor : belowTargetlabelColor;
    countLabel->SetMarkedText(fmt::format("[{}]{}[-][{}]/{}[-]", countColor.ToHex(), cachedCount,
                                          aboveTargetLabelColor.ToHex(), targetCount));
    MenuUtils::SetActive(tickMark, isReached);
}
