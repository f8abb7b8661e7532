#pragma once

#include <string>
#include <vector>

#include "game/gamedata/requirements/Requirement.h"
#include "game/items/ItemCategory.h"

class ShopItemDescription;

/// A search of some shelves for what the player has not looked at yet and could buy now.
class NewAffordableShopItemSearch {
public:
    void DeclareFields(XmlFields& fields);
    /// The first in the order of the game data, or null.
    ShopItemDescription* Find() const;

private:
    std::vector<std::string> categoryNames;
    std::vector<ItemCategory> categories;
    ItemSubcategory subcategory = ItemSubcategory::Any;
};

namespace Requirements {

class NewAffordableShopItemRequirement : public Requirement {
public:
    void DeclareFields(XmlFields& fields) override;
    bool IsSatisfied(const RequirementContext* /*context*/ = nullptr) const override { return search.Find(); }

private:
    NewAffordableShopItemSearch search;
};

}  // namespace Requirements
