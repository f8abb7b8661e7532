/*
 * Loads the game's data records from XML and answers balance questions about them: levels, prices,
 * loot, recipes and the order of quests. The free functions read single values out of a record and
 * put a default in place of what is absent. The Economy constructor indexes the records by id and
 * by kind, then derives recipes, supply boxes and thoughts from those indexes. The queries read
 * these maps, and ObtainableFrom alone adds to the state afterwards, remembering each level it
 * works out.
 */
#include "tests/smoke/Economy.h"

#include <algorithm>

#include "engine/base/Files.h"
#include "engine/base/Text.h"
#include "engine/base/TimeSpan.h"

namespace BalanceFiles {

int IntOf(const XmlElement& element, std::string_view name, int fallback) {
    return ParseInt(element.AttributeOr(name)).value_or(fallback);
}

double SecondsOf(const XmlElement& element, std::string_view name) {
    return TimeSpan::ParseXml(element.AttributeOr(name)).value_or(TimeSpan::Zero()).TotalSeconds();
}

// The first level requirement found wins, at any depth, with "requirements" searched before
// "unlockRequirements". A record that has none counts as open from level 1.
int LevelOf(const XmlElement& record) {
    for (const char* holder : {"requirements", "unlockRequirements"}) {
        for (const XmlElement& requirements : record.Children(holder)) {
            for (const XmlElement& requirement : requirements.Descendants()) {
                if (requirement.Name() == "playerLevelRequirement") {
                    return IntOf(requirement, "level", 1);
                }
            }
        }
    }
    return 1;
}

// Empty means that no such price is listed; a price whose amount cannot be read still yields
// IntOf's fallback.
std::optional<int> PriceOf(const XmlElement& holder, std::string_view currency, std::string_view costName) {
    if (const XmlElement cost = holder.Child(costName)) {
        if (const XmlElement price = cost.Child(currency)) {
            return IntOf(price, "amount");
        }
    }
    return std::nullopt;
}

// Sums only the minimum of each entry, so the result is what the loot gives at least: entries of 2
// to 5 and 1 to 3 make 3.
int LootOf(const XmlElement& record, std::string_view currency) {
    int sum = 0;
    if (const XmlElement loot = record.Child("loot")) {
        for (const XmlElement& entry : loot.Children("entry")) {
            if (const XmlElement reward = entry.Child(currency)) {
                sum += IntOf(reward, "min");
            }
        }
    }
    return sum;
}

XmlElement ComponentOf(const XmlElement& record, std::string_view name) {
    const XmlElement components = record.Child("components");
    return components ? components.Child(name) : XmlElement();
}

Economy::Economy() {
    for (const Files::Path& file : Files::List(Files::AssetsFolder() / "data", ".xml")) {
        for (const XmlElement& record : XmlElement::Load(file).Children()) {
            const int id = IntOf(record, "id");
            // A later record with the same id replaces the earlier one here, while byKind keeps
            // both.
            byId[id] = record;
            byKind[std::string(record.Name())].push_back(record);
        }
    }
    // The maps below are built through Kind and Record, so the loop over the files must have
    // finished first.
    for (const XmlElement& record : Kind("buildingItem")) {
        if (const XmlElement food = ComponentOf(record, "foodBuilding")) {
            for (const XmlElement& product : food.Children("product")) {
                // Keyed by the dish's own id, which is the product's id less the offset;
                // CookSeconds adds it back.
                recipes[IntOf(product, "productId") - kProductOffset] = {IntOf(record, "id"), product};
            }
        }
    }
    for (const XmlElement& box : ComponentOf(Record(kSupplyShed), "supplyShed").Children("resourcesBox")) {
        boxes[IntOf(box, "ingredientItemId")] = box;
    }
    for (const XmlElement& thought : Kind("thought")) {
        // Only the first item of the first loot entry is indexed.
        thoughtOf[IntOf(thought.Child("loot").Child("entry").Child("item"), "itemId")] = thought;
    }
}

const std::vector<XmlElement>& Economy::Kind(const std::string& name) const {
    // Static, so that the reference returned for an unknown kind stays valid.
    static const std::vector<XmlElement> kNone;
    const auto found = byKind.find(name);
    return found == byKind.end() ? kNone : found->second;
}

XmlElement Economy::Record(int id) const {
    const auto found = byId.find(id);
    return found == byId.end() ? XmlElement() : found->second;
}

// An item opens at the highest of its own level, its source's and its ingredients': a dish of
// level 5 from a kitchen of level 8, with an ingredient of level 12, opens at 12. An item without
// a source stays at kNever.
int Economy::ObtainableFrom(int itemId) {
    if (const auto known = obtainable.find(itemId); known != obtainable.end()) {
        return known->second;
    }
    obtainable[itemId] = kNever;  // an ingredient made from itself is never reached
    const XmlElement item = Record(itemId);
    int level = kNever;
    if (!item) {
        return kNever;
    }
    // The sources are tried in this order and the first match decides, so an item with a thought
    // is never judged by its box or recipe.
    if (const auto thought = thoughtOf.find(itemId); thought != thoughtOf.end()) {
        level = std::max(LevelOf(item), LevelOf(thought->second));
    } else if (const auto box = boxes.find(itemId); box != boxes.end()) {
        level = std::max(LevelOf(item), FirstBoxLevel(box->second));
        for (const XmlElement& cost : box->second.Child("costs").Children("item")) {
            level = std::max(level, ObtainableFrom(IntOf(cost, "itemId")));
        }
    } else if (const auto recipe = recipes.find(itemId); recipe != recipes.end()) {
        level = std::max(LevelOf(item), KitchenLevel(recipe->second.kitchen));
        for (const XmlElement& cost : recipe->second.product.Child("cost").Children("item")) {
            level = std::max(level, ObtainableFrom(IntOf(cost, "itemId")));
        }
    }
    // Replaces the kNever that stood in during the recursion.
    return obtainable[itemId] = level;
}

int Economy::KitchenLevel(int kitchenId) const {
    const XmlElement kitchen = Record(kitchenId);
    return kitchen ? LevelOf(kitchen) : kNever;
}

// Returns 0 for a dish that no kitchen makes.
int Economy::KitchenOf(int dishId) const {
    const auto recipe = recipes.find(dishId);
    return recipe == recipes.end() ? 0 : recipe->second.kitchen;
}

double Economy::CookSeconds(int dishId) const {
    const XmlElement product = Record(dishId + kProductOffset);
    return product ? SecondsOf(product.Child("level"), "cookTime") : 0;
}

// The lowest player level among the counts, as 3 out of 7, 3 and 12; a box without counts stays at
// kNever.
int Economy::FirstBoxLevel(const XmlElement& box) {
    int level = kNever;
    for (const XmlElement& count : box.Children("boxCount")) {
        level = std::min(level, IntOf(count, "playerLevel"));
    }
    return level;
}

std::vector<XmlElement> Economy::ShopItems() const {
    std::vector<XmlElement> items;
    for (const char* kind : {"buildingItem", "tileItem", "wallpaperItem"}) {
        for (const XmlElement& record : Kind(kind)) {
            const std::string type = record.AttributeOr("itemType");
            // Both an accepted type and a category are needed for an item to be listed.
            if ((type == "Limited" || type == "Permanent") && record.HasAttribute("category")) {
                items.push_back(record);
            }
        }
    }
    return items;
}

std::vector<XmlElement> Economy::Story() const {
    std::vector<XmlElement> story = Kind("storyQuest");
    // Stable, so quests of the same level keep the order in which they were loaded.
    std::ranges::stable_sort(story, {}, [](const XmlElement& quest) { return LevelOf(quest); });
    return story;
}

}  // namespace BalanceFiles
