#pragma once

#include <optional>
#include <vector>

#include "game/avatars/Gender.h"
#include "game/avatars/OutfitType.h"
#include "game/gamedata/descriptions/Description.h"

class AvatarItemDescription;
class ItemIdsDescription;

namespace Item {
class GameActorItem;
}

/// <defaultCustomization>: the looks that a character may have, as a list of items to pick from for each body part.
class DefaultCustomizationDescription : public Description {
public:
    void DeclareFields(XmlFields& fields) override;

    /// Ids that name no avatar item are skipped.
    std::vector<Ptr<AvatarItemDescription>> GetRandomDefaultCustomizationItems() const;
    int GetDefaultOrRandomBodySize() const;
    static int GetRandomBodySize();
    /// Tests for no clash, and journals nothing.
    void Apply(Item::GameActorItem& gameActorItem, OutfitType outfit) const;

    Gender gender = Gender::ANY;
    std::optional<int> bodySize;
    std::vector<Ptr<ItemIdsDescription>> itemIdsDescriptions;
};

/// <avatarCustomization>: dresses another player's avatar whose own items this version does not know.
class AvatarCustomizationDescription : public DefaultCustomizationDescription {};

/// <defaultCustomizations>: what some characters wear during a season.
class DefaultCustomizationGroupDescription : public Description {
public:
    void DeclareFields(XmlFields& fields) override;

    std::vector<Ptr<DefaultCustomizationDescription>> defaultCustomizations;
};
