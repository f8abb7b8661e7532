#pragma once

#include <string>
#include <vector>

#include "game/gamedata/descriptions/Database.h"
#include "game/items/ItemDescription.h"

class GuildGiftableDescription;
class IngredientBingoEventDescription;
class IngredientBingoEventEntryDescription;
class IngredientChefChallengeDescription;
class IngredientGuildEventDescription;
class IngredientGuildEventEntryDescription;
class IngredientServableDescription;

namespace Item {
class IngredientItem;
}

namespace Requirements {
class PlayerLevelRequirement;
class RequirementContext;
class RequirementGroup;
}  // namespace Requirements

/// <product> among an ingredient's components: the ingredient is the dish of that product.
class IngredientProductDescription : public ItemComponentDescription {
public:
    void DeclareFields(XmlFields& fields) override;
    Ptr<Item::ItemComponent> CreateComponent() override;

    int productId = 0;
};

/// <ingredient>: any good that is kept in a storage, from a grown thought to a finished dish or a plank.
class IngredientItemDescription : public ItemDescription {
public:
    void DeclareFields(XmlFields& fields) override;
    std::string GetDiffToolCategory() const override { return "Ingredient Item"; }
    Ptr<Item::BaseItem> CreateItem() override;
    Ptr<Item::IngredientItem> CreateIngredientItem();
    SceneObject* CreateIcon(SceneObject* parent) override;
    /// The model of the dish as it is served.
    SceneObject* CreateDish(SceneObject* parent) const;

    bool IsProduct() const { return productComponentDescription != nullptr; }
    bool IsCollectible() const { return producerId == 0; }
    /// Grown in the avatar's thought slots.
    bool IsRawIngredient() const;
    bool IsEventRawIngredient() const;
    /// Kept in the guild storage, and so only while an event lasts.
    bool IsEventIngredient() const;
    bool IsSocialProduct() const;
    bool IsServable() const { return servableComponentDescription != nullptr; }
    bool IsGuildGiftable() const { return guildGiftableComponentDescription != nullptr; }
    bool IsShownInLevelUp() const { return showInLevelUp && !IsEventIngredient(); }

    bool AreRequirementsSatisfied(const Requirements::RequirementContext* context = nullptr) const;
    /// Null when it asks for no level.
    Requirements::PlayerLevelRequirement* FindPlayerLevelRequirement() const;
    bool IsPlayerLevelRequirementSatisfied(int level) const;
    /// 0 when it asks for no level.
    int GetLevelRequirement() const;

    /// Both are null for anything but an ingredient of that event.
    IngredientGuildEventEntryDescription* FindIngredientGuildEventEntryDescription(int guildEventId) const;
    IngredientBingoEventEntryDescription* FindIngredientBingoEventEntryDescription(int bingoEventId) const;

    /// The icon's sprite.
    std::string prefab;
    bool showInLevelUp = false;
    /// It cannot be discarded, and selling it asks first.
    bool keyCollectible = false;
    int storageId = 0;
    Ptr<Requirements::RequirementGroup> requirements;
    /// The building or the thought slots that make it.
    int producerId = 0;
    std::string tooltipKey;
    /// A template in Food/.
    std::string dishPrefab;

    Ptr<IngredientProductDescription> productComponentDescription;
    Ptr<IngredientServableDescription> servableComponentDescription;
    Ptr<IngredientGuildEventDescription> guildEventComponentDescription;
    Ptr<GuildGiftableDescription> guildGiftableComponentDescription;
    Ptr<IngredientChefChallengeDescription> ingredientChefChallengeDescription;
    Ptr<IngredientBingoEventDescription> ingredientBingoEventDescription;
};

/// Every ingredient, in the order of the game data.
class IngredientDatabase : public Database {
public:
    IngredientDatabase();

    static IngredientDatabase& Instance() { return GetInstance<IngredientDatabase>(); }

    const std::vector<Ptr<IngredientItemDescription>> ingredientItemDescriptions;
};
