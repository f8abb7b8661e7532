/*
 * Reads character looks from XML and turns a look into concrete items and a body size. Every list
 * of ids gives at most one item, picked at random, and the size is either the fixed one or a
 * random one. Apply writes a full look into an actor item. Nothing drawn is remembered, so two
 * calls on the same look can give different results.
 */
#include "game/avatars/DefaultCustomizationDescription.h"

#include "engine/base/Random.h"
#include "game/actors/GameActorItem.h"
#include "game/avatars/AvatarItemDescription.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/gamedata/descriptions/XmlFields.h"
#include "game/items/references/ItemIdsDescription.h"

void DefaultCustomizationDescription::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    fields.AnyCaseAttribute("gender", gender);
    fields.Attribute("bodySize", bodySize);
    fields.Children("itemIds", itemIdsDescriptions);
}

std::vector<Ptr<AvatarItemDescription>> DefaultCustomizationDescription::GetRandomDefaultCustomizationItems() const {
    std::vector<Ptr<AvatarItemDescription>> items;
    for (const ItemIdsDescription* ids : itemIdsDescriptions) {
        // The result can be shorter than itemIdsDescriptions, so an index in one does not match
        // the same index in the other.
        if (auto* item = DescriptionDatabase::FindDescription<AvatarItemDescription>(ids->PickRandomItemId())) {
            items.emplace_back(item);
        }
    }
    return items;
}

int DefaultCustomizationDescription::GetDefaultOrRandomBodySize() const {
    // Tests whether a size was given, not its value, so a bodySize of 0 is kept and not replaced
    // by a random one.
    return bodySize ? *bodySize : GetRandomBodySize();
}

int DefaultCustomizationDescription::GetRandomBodySize() {
    // The + 1 is there so that kMaxBodySize itself can be drawn.
    return Random::Range(0, Item::GameActorItem::kMaxBodySize + 1);
}

void DefaultCustomizationDescription::Apply(Item::GameActorItem& gameActorItem, OutfitType outfit) const {
    for (AvatarItemDescription* item : GetRandomDefaultCustomizationItems()) {
        gameActorItem.AddAvatarItem(item, outfit);
    }
    gameActorItem.gender = gender;
    gameActorItem.bodySize = GetDefaultOrRandomBodySize();
}

void DefaultCustomizationGroupDescription::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    fields.Children("defaultCustomization", defaultCustomizations);
}
