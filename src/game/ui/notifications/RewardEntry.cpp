/*
 * Fills menu entries with a text and an icon. A reward entry has the reward create its icon, while
 * an unlock entry takes over one that the caller made. Both clear old icons out of the container,
 * so an entry can be filled again.
 */
#include "game/ui/notifications/RewardEntry.h"

#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/items/rewards/LootReward.h"
#include "game/ui/flying/FlyIcon.h"
#include "game/ui/menus/MenuUtils.h"
#include "game/ui/tooltips/ToolTipHook.h"

namespace {

std::string TextWithAmount(std::string_view textId, int count) {
    if (count != 0 && !textId.empty()) {
        // The amount has to be set before the lookup, and again for each text, as SetEntry does
        // for the name and the tooltip.
        Utils::LocalizationUtils::SetTempReplacementText("amount", count);
    }
    return Utils::LocalizationUtils::Get(textId);
}

}  // namespace

void RewardEntry::DeclareFields(Fields& fields) {
    fields.Add("nameLabel", nameLabel);
    fields.Add("iconContainer", iconContainer);
}

void RewardEntry::SetReward(LootReward* newReward, std::string_view text) {
    reward = newReward;
    MenuUtils::SetText(nameLabel, text.empty() ? reward->GetName().value_or("") : std::string(text));
    // CreateFlyIcon takes the container's first child for the icon, so the old one must go before
    // the new one is created.
    MenuUtils::Clear(iconContainer);
    MenuUtils::SetUILayer(reward->CreateIcon(iconContainer));
}

FlyIcon* RewardEntry::CreateFlyIcon() {
    const bool hasIcon = reward && iconContainer->ChildCount() > 0;
    return hasIcon ? FlyIcon::CreateFromReward(reward, iconContainer, iconContainer->Child(0)) : nullptr;
}

void PromoGiftRewardEntry::DeclareFields(Fields& fields) {
    RewardEntry::DeclareFields(fields);
    fields.Add("rewardCount", rewardCountLabel);
}

void PromoGiftRewardEntry::SetRewardCount(int count) {
    rewardCount = count;
    rewardCountLabel->SetText("x" + std::to_string(count));
    // OnCreated passes the stored count, which is 0 until one is set, so the label starts hidden.
    // A count of 3 shows "x3".
    rewardCountLabel->SetActive(count > 1);
}

void UnlockItemEntry::DeclareFields(Fields& fields) {
    fields.Add("nameLabel", nameLabel);
    fields.Add("iconContainer", iconContainer);
}

void UnlockItemEntry::SetEntry(SceneObject* icon, std::string_view nameId, std::string_view toolTipId, int count) {
    nameLabel->SetText(TextWithAmount(nameId, count));
    TextToolTipHook::SetItem(Object(), TextWithAmount(toolTipId, count));
    for (SceneObject* child : iconContainer->Children()) {
        // The icon may already be in the container from an earlier call, and must survive the
        // clearing. With a null icon, all children go.
        if (child != icon) {
            DestroyNow(child);
        }
    }
    if (icon) {
        icon->SetParent(iconContainer);
        MenuUtils::SetUILayer(icon);
    }
}
