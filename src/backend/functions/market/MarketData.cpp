/*
 * Reads the market's settings, the tradable items and the town's buyers from the game's XML data
 * and answers lookups from memory. Each kind is read at the first call that needs it and kept in a
 * static for the life of the process, so a later change to the files shows only after a restart.
 * Missing or unreadable data raise no error here: they become zeros, empty lists or a lower bound.
 */
#include "backend/functions/market/MarketData.h"

#include <algorithm>
#include <map>
#include <string_view>

#include "engine/base/Files.h"
#include "engine/base/Text.h"
#include "engine/base/TimeSpan.h"
#include "engine/base/Xml.h"

namespace Backend::MarketData {
namespace {

constexpr const char* kMarketData = "data/market/market.xml";

// An empty element, an absent attribute and a text that is no number all give 0, so callers need
// not check for them first.
int IntOf(const XmlElement& element, std::string_view name) {
    return element ? ParseInt(element.AttributeOr(name, "0")).value_or(0) : 0;
}

XmlElement ReadMarket() {
    return XmlElement::TryParse(Files::ReadAsset(kMarketData).value_or(""));
}

// A span of five minutes gives 300000; a missing, unreadable or negative one gives 0.
std::int64_t MillisecondsOf(const XmlElement& element, std::string_view name) {
    const std::optional<TimeSpan> span = element ? TimeSpan::ParseXml(element.AttributeOr(name)) : std::nullopt;
    return span ? std::max(static_cast<std::int64_t>(span->TotalMilliseconds()), std::int64_t{0}) : 0;
}

Rules ReadRules() {
    const XmlElement root = ReadMarket();
    // A child is asked for only where its parent exists; otherwise an empty element is passed on,
    // which reads as 0 below.
    const XmlElement settings = root ? root.Child("marketSettings") : XmlElement();
    const XmlElement shared = settings ? settings.Child("sharedSettings") : XmlElement();
    const XmlElement client = settings ? settings.Child("clientSettings") : XmlElement();
    const XmlElement world = root ? root.Child("marketWorld") : XmlElement();
    // The bounds hold whatever the file says: 25 free slots would be cut to 10. Without any data
    // the fewest items of a sale are 1 and the most 0, so no count fits and every new sale is
    // refused.
    return Rules{
        .initialFreeSlots = std::clamp(IntOf(shared, "initialFreeSlots"), 0, kMostFreeSlots),
        .maxPremiumSlots = std::clamp(IntOf(shared, "maxPremiumSlots"), 0, kMostPremiumSlots),
        .maxFriendSlots = std::clamp(IntOf(shared, "maxFriendSlots"), 0, kMostFriendSlots),
        .minItemCount = std::max(IntOf(shared, "createSaleMinItemCount"), 1),
        .maxItemCount = std::clamp(IntOf(shared, "createSaleMaxItemCount"), 0, kMostItems),
        .minItemPrice = std::max(IntOf(shared, "createSaleMinItemPrice"), 0),
        .refreshWorldSalesCashPrice = std::max(IntOf(shared, "refreshWorldSalesCashPrice"), 0),
        .isPaidRefreshOffered = client && ParseBool(client.AttributeOr("refreshWorldPremiumEnabled")).value_or(false),
        .refreshMilliseconds = MillisecondsOf(world, "refreshTime")};
}

/// Every item of the game data whose description has a tradable component, by its id.
std::map<int, Tradable> ReadTradables() {
    std::map<int, Tradable> tradables;
    for (const Files::Path& file : Files::List(Files::AssetsFolder() / "data", ".xml")) {
        const XmlElement root = XmlElement::TryParse(Files::Read(file).value_or(""));
        // A file that does not parse is passed over, so the items of the others still load.
        if (!root) {
            continue;
        }
        for (const XmlElement& item : root.Children()) {
            const XmlElement components = item.Child("components");
            const XmlElement tradable = components ? components.Child("tradable") : XmlElement();
            if (!tradable) {
                continue;
            }
            const XmlElement sellRequirements = tradable.Child("sellRequirements");
            // An id met again replaces the earlier entry, so the file listed last decides.
            tradables[IntOf(item, "id")] = {
                .maxTradingPrice = IntOf(tradable, "maxTradingPrice"),
                .maxTradingCount = IntOf(tradable, "maxTradingCount"),
                .sellRequirements =
                    sellRequirements ? std::optional(SellRequirements::Read(sellRequirements)) : std::nullopt};
        }
    }
    return tradables;
}

std::vector<Buyer> ReadBuyers() {
    std::vector<Buyer> buyers;
    const XmlElement root = ReadMarket();
    for (const XmlElement& group : root ? root.Children("marketBuyers") : std::vector<XmlElement>()) {
        for (const XmlElement& buyer : group.Children("npcBuyer")) {
            // A buyer without a numeric id is left out. One without a readable weight stays with
            // 0: IsBuyer knows him, but a draw by weight passes him by.
            if (const std::optional<int> id = ParseInt(buyer.AttributeOr("id"))) {
                buyers.push_back({.id = *id, .weight = IntOf(buyer, "weight")});
            }
        }
    }
    return buyers;
}

}  // namespace

const Rules& MarketRules() {
    static const Rules rules = ReadRules();
    return rules;
}

const Tradable* FindTradable(int itemId) {
    static const std::map<int, Tradable> tradables = ReadTradables();
    const auto found = tradables.find(itemId);
    // The pointer stays valid until the program ends, as the map is not changed once it is built.
    return found == tradables.end() ? nullptr : &found->second;
}

const std::vector<Buyer>& Buyers() {
    static const std::vector<Buyer> buyers = ReadBuyers();
    return buyers;
}

bool IsBuyer(int buyerId) {
    return std::ranges::any_of(Buyers(), [buyerId](const Buyer& buyer) { return buyer.id == buyerId; });
}

}  // namespace Backend::MarketData
