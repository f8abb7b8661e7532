/*
 * Maps the XML of the gift request and of giftable ingredients to fields, and lets each
 * description build the runtime object made from it. Each DeclareFields runs its base's first, so
 * that the common fields are declared too.
 */
#include "game/guilds/gifts/GuildGiftDescriptions.h"

#include "game/gamedata/descriptions/XmlFields.h"
#include "game/guilds/gifts/GuildGiftItem.h"

void GuildGiftItemDescription::DeclareFields(XmlFields& fields) {
    ItemDescription::DeclareFields(fields);
    fields.Seconds("activeDuration", activeDuration);
    fields.Seconds("cooldownDuration", cooldownDuration);
}

Ptr<Item::BaseItem> GuildGiftItemDescription::CreateItem() {
    return Make<GuildGiftItem>(this);
}

void GuildGiftableDescription::DeclareFields(XmlFields& fields) {
    ItemComponentDescription::DeclareFields(fields);
    fields.Attribute("maxDonationPerPlayer", maxDonationPerPlayer, 1);
    fields.Attribute("helpPoints", helpPoints);
    fields.Attribute("requestQuantity", requestQuantity);
}

Ptr<Item::ItemComponent> GuildGiftableDescription::CreateComponent() {
    return Make<GuildGiftableComponent>(this);
}
