/*
 * Trades copies of a sticker for the loot that its description names. TryDiscard checks the
 * request, journals it, grants the loot as pending rewards and takes the copies away last. A
 * sticker without discard loot can still be discarded, and then gives nothing.
 */
#include "game/items/kinds/StickerComponent.h"

#include "game/analytics/ZarvoAnalyticsEvent.h"
#include "game/items/LocalPlayer.h"
#include "game/items/loot/Lootable.h"
#include "game/items/rewards/Loots.h"
#include "game/server/journal/ValidationManager.h"

void StickerDescription::DeclareFields(XmlFields& fields) {
    ItemComponentDescription::DeclareFields(fields);
    Lootable::DeclareField(fields, discardLoot, "discardLoot");
}

Ptr<Item::ItemComponent> StickerDescription::CreateComponent() {
    return Make<Item::StickerComponent>(this);
}

namespace Item {

StickerComponent::StickerComponent(StickerDescription* description)
    : ItemComponent(description), stickerDescription(description) {}

Ptr<Loots> StickerComponent::CreateDiscardLoots(int count) const {
    const Lootable* discardLoot = stickerDescription->discardLoot;
    const Ptr<Loots> loots = discardLoot ? discardLoot->CreateLoots() : nullptr;
    if (loots) {
        // A roll of 5 coins becomes 15 for a count of 3.
        loots->Multiply(count);
    }
    return loots;
}

bool StickerComponent::TryDiscard(int count, LootRewards& rewards) {
    // Cleared before the checks, so that a refused discard leaves no old rewards with the caller.
    rewards.clear();
    LocalPlayer* player = Owner();
    BaseItem* sticker = GetItem();
    // A count equal to the number held passes, so the last copy can go as well.
    if (!player || count < 1 || sticker->GetItemCount() < count) {
        return false;
    }
    ValidationManager::Instance()->DiscardSticker(sticker->description->id, count);
    if (const Ptr<Loots> loots = CreateDiscardLoots(count)) {
        rewards = loots->AddPendingRewardsToPlayer(*player, nullptr);
    }
    ZarvoAnalyticsEvent event(AnalyticsEventName::tokenDelete, player);
    event.AddParam(AnalyticsEventParameter::collectibleName, sticker->description->Name());
    event.Send();
    player->RemoveItem(sticker, count);
    return true;
}

}  // namespace Item
