#pragma once

#include <climits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Xml.h"

/// The balance files as a player meets them: what each record costs, pays and asks for, and from which level he can
/// reach it. It reads the files as they stand, without the game.
namespace BalanceFiles {

/// The level of what no player ever reaches.
constexpr int kNever = INT_MAX;
constexpr int kSupplyShed = 204018;
/// A dish's product has the dish's id plus this.
constexpr int kProductOffset = 20000;

int IntOf(const XmlElement& element, std::string_view name, int fallback = 0);
double SecondsOf(const XmlElement& element, std::string_view name);
/// The first player level among a record's requirements, wherever the kind of record keeps them; 1 for none.
int LevelOf(const XmlElement& record);
/// What a <cost> asks in one currency, or nullopt when it asks nothing in it.
std::optional<int> PriceOf(const XmlElement& holder, std::string_view currency, std::string_view costName = "cost");
/// The least that a record's loot gives of one currency.
int LootOf(const XmlElement& record, std::string_view currency);
XmlElement ComponentOf(const XmlElement& record, std::string_view name);

/// Every record of the balance files, by kind and by id, and what a player can reach at each level.
class Economy {
public:
    Economy();

    const std::vector<XmlElement>& Kind(const std::string& name) const;
    XmlElement Record(int id) const;
    bool Exists(int id) const { return byId.contains(id); }

    /// The level from which a player can hold an ingredient or a dish: its own level, its producer's, and those of
    /// everything it is made from. kNever when nothing makes it.
    int ObtainableFrom(int itemId);

    int KitchenLevel(int kitchenId) const;
    int KitchenOf(int dishId) const;
    /// The cooking time of a dish's first level, in seconds.
    double CookSeconds(int dishId) const;
    static int FirstBoxLevel(const XmlElement& box);

    /// What the building shop sells: buildings, floor tiles and wallpapers.
    std::vector<XmlElement> ShopItems() const;
    /// The story in the order a player meets it: each quest waits for the one before it.
    std::vector<XmlElement> Story() const;

    std::map<int, XmlElement> byId;
    std::map<std::string, std::vector<XmlElement>> byKind;
    struct Recipe {
        int kitchen = 0;
        XmlElement product;
    };
    std::map<int, Recipe> recipes;
    std::map<int, XmlElement> boxes;
    std::map<int, XmlElement> thoughtOf;
    std::map<int, int> obtainable;
};

}  // namespace BalanceFiles
