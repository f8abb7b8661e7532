/*
 * Reads a recipe from the game data, prices it, and trades its ingredients for the finished item.
 * The queries walk the recipe lines and match them by item id.
 */
#include "game/production/ingredients/Craftable.h"

#include <algorithm>

#include "game/gamedata/descriptions/XmlFields.h"
#include "game/items/LocalPlayer.h"
#include "game/quests/GameEventManager.h"

void CraftableIngredientDescription::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    fields.Attribute("itemId", itemDescription);
    fields.Attribute("count", count, 1);
}

void CraftableDescription::DeclareFields(XmlFields& fields) {
    ItemComponentDescription::DeclareFields(fields);
    fields.Children("ingredient", ingredients);
}

Ptr<Item::ItemComponent> CraftableDescription::CreateComponent() {
    return Make<Item::Craftable>(this);
}

// Sums price times count over the lines: 2 of an item at 3 cash and 1 at 5 cash make 11. An empty
// recipe costs 0.
int CraftableDescription::GetCashCost() const {
    int cash = 0;
    for (const CraftableIngredientDescription* line : ingredients) {
        cash += line->itemDescription->GetCashCost() * line->count;
    }
    return cash;
}

// Each line has to be owned in its full count. An empty recipe passes, as all_of holds for an
// empty range.
bool CraftableDescription::HasAllIngredients(const LocalPlayer& player) const {
    return std::ranges::all_of(ingredients,
                               [&](const auto& line) { return player.OwnsItem(line->ItemId(), line->count); });
}

bool CraftableDescription::ContainsItemId(int itemId) const {
    return std::ranges::any_of(ingredients, [itemId](const auto& line) { return line->ItemId() == itemId; });
}

bool CraftableDescription::ContainIngredient(const ItemDescription& item) const {
    return ContainsItemId(item.id);
}

// One common item id is enough; the counts play no part.
bool CraftableDescription::ContainSharedIngredients(const CraftableDescription& other) const {
    return std::ranges::any_of(ingredients, [&](const auto& line) { return other.ContainsItemId(line->ItemId()); });
}

bool CraftableDescription::CraftItem(LocalPlayer& player) {
    // The whole recipe is checked before the first removal, so a false result means that the
    // player's items were left untouched.
    if (!HasAllIngredients(player)) {
        return false;
    }
    for (const CraftableIngredientDescription* line : ingredients) {
        player.RemoveStackableItem(line->ItemId(), line->count);
        // The notification is optional: without an event manager the crafting still goes through.
        if (GameEventManager* events = GameEventManager::Instance()) {
            events->NotifyCollectibleSpent(line->itemDescription, line->count);
        }
    }
    // This is the craftable's own item, not the itemDescription of a recipe line.
    player.AddItem(itemDescription->CreateItem());
    return true;
}
