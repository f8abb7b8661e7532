#include "backend/functions/market/ProcessMarketRequest.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "backend/Handlers.h"
#include "backend/functions/market/MarketNeighbours.h"
#include "backend/neighbours/NeighbourDeeds.h"
#include "backend/store/Accounts.h"
#include "backend/store/MarketSales.h"
#include "backend/store/SocialNetwork.h"
#include "engine/base/Files.h"
#include "engine/base/Text.h"
#include "engine/base/Xml.h"

namespace Backend {
namespace {

constexpr const char* kFunction = "ProcessMarketRequest";
/// The player's slot counts, in his account.
constexpr const char* kSlots = "market";
/// The strangers whose stalls the player's world market shows, in his account.
constexpr const char* kWorld = "marketWorld";
/// A new stall's free slots, as the market's game data set them.
constexpr int kInitialFreeSlots = 3;
/// What a stored stall is read with at most: the game data allow fewer of each kind, and a stall keeps what it has.
constexpr int kMostPremiumSlots = 10;
constexpr int kMostFriendSlots = 10;
/// Each friends' slot asks for five more friends on the social network than the one before: 5, 10, 15.
constexpr int kFriendsPerFriendSlot = 5;
/// The largest goods and price of a sale that a request names, well above anything the game data allow; a new sale
/// holds to the game data's own.
constexpr int kMostItems = 10000;
constexpr int kHighestPrice = 10000000;
constexpr std::size_t kMostFriends = 1000;
constexpr int kWorldStalls = 10;
/// How long a sale waits before the characters of the town may buy it.
constexpr std::int64_t kNpcBuyDelay = 20LL * 60 * 1000;
/// The game's clock may run a little ahead of the server's.
constexpr std::int64_t kClockLeeway = 60LL * 1000;
constexpr const char* kNpcBuyerPrefix = "npc:";

/// What the market's game data allow a stall: the slots that it may add, and the goods and prices of a new sale.
struct MarketRules {
    int maxPremiumSlots = 0;
    int maxFriendSlots = 0;
    int minItemCount = 0;
    int maxItemCount = 0;
    int minItemPrice = 0;
};

int IntOf(const XmlElement& element, std::string_view name) {
    return element ? ParseInt(element.AttributeOr(name, "0")).value_or(0) : 0;
}

/// Read once from the settings; a bound the game data do not give allows nothing.
const MarketRules& Rules() {
    static const MarketRules rules = [] {
        const XmlElement root = XmlElement::TryParse(Files::ReadAsset("data/market/market.xml").value_or(""));
        const XmlElement settings = root ? root.Child("marketSettings") : XmlElement();
        const XmlElement shared = settings ? settings.Child("sharedSettings") : XmlElement();
        return MarketRules{.maxPremiumSlots = std::clamp(IntOf(shared, "maxPremiumSlots"), 0, kMostPremiumSlots),
                           .maxFriendSlots = std::clamp(IntOf(shared, "maxFriendSlots"), 0, kMostFriendSlots),
                           .minItemCount = std::max(IntOf(shared, "createSaleMinItemCount"), 1),
                           .maxItemCount = std::clamp(IntOf(shared, "createSaleMaxItemCount"), 0, kMostItems),
                           .minItemPrice = std::max(IntOf(shared, "createSaleMinItemPrice"), 0)};
    }();
    return rules;
}

/// What the game data let one unit of an item be sold for, and how many of it one sale may hold.
struct Tradable {
    int maxTradingPrice = 0;
    /// None of its own when not above 0.
    int maxTradingCount = 0;
};

/// Every item of the game data whose description has a tradable component, by its id.
std::map<int, Tradable> ReadTradables() {
    std::map<int, Tradable> tradables;
    for (const Files::Path& file : Files::List(Files::AssetsFolder() / "data", ".xml")) {
        const XmlElement root = XmlElement::TryParse(Files::Read(file).value_or(""));
        if (!root) {
            continue;
        }
        for (const XmlElement& item : root.Children()) {
            const XmlElement components = item.Child("components");
            const XmlElement tradable = components ? components.Child("tradable") : XmlElement();
            if (tradable) {
                tradables[IntOf(item, "id")] = {.maxTradingPrice = IntOf(tradable, "maxTradingPrice"),
                                                .maxTradingCount = IntOf(tradable, "maxTradingCount")};
            }
        }
    }
    return tradables;
}

const Tradable* FindTradable(int itemId) {
    static const std::map<int, Tradable> tradables = ReadTradables();
    const auto found = tradables.find(itemId);
    return found == tradables.end() ? nullptr : &found->second;
}

struct Slots {
    int freeSlots = kInitialFreeSlots;
    int friendSlots = 0;
    int premiumSlots = 0;

    int Total() const { return freeSlots + friendSlots + premiumSlots; }
};

Slots SlotsOf(const Player& player) {
    const JsonValue stored = player.Account()[kSlots];
    if (!stored.IsObject()) {
        return {};
    }
    return {.freeSlots = std::clamp(stored["freeSlots"].AsInt(kInitialFreeSlots), 0, kInitialFreeSlots),
            .friendSlots = std::clamp(stored["friendSlots"].AsInt(0), 0, kMostFriendSlots),
            .premiumSlots = std::clamp(stored["premiumSlots"].AsInt(0), 0, kMostPremiumSlots)};
}

void StoreSlots(Player& player, const Slots& slots) {
    player.SetAccountField(kSlots, JsonValue::Object({{"freeSlots", slots.freeSlots},
                                                      {"friendSlots", slots.friendSlots},
                                                      {"premiumSlots", slots.premiumSlots}}));
}

/// A MarketNode, with both arrays always there.
JsonValue MarketOf(Store& store, const Player& player) {
    const Slots slots = SlotsOf(player);
    JsonValue active = JsonValue::Array();
    JsonValue complete = JsonValue::Array();
    for (const Sale& sale : MarketSales::OfSeller(store, player.Id())) {
        (sale.buyer ? complete : active).Add(sale.body);
    }
    return JsonValue::Object({{"freeSlots", slots.freeSlots},
                              {"friendSlots", slots.friendSlots},
                              {"premiumSlots", slots.premiumSlots},
                              {"active", active},
                              {"complete", complete},
                              {"userId", player.Id()}});
}

JsonValue FriendMarket(Store& store, const Player& player) {
    return JsonValue::Object({{"friendNode", player.PublicInfo()}, {"marketNode", MarketOf(store, player)}});
}

JsonValue OneMarket(Store& store, const Player& player) {
    return JsonValue::Object({{"market", MarketOf(store, player)}});
}

std::vector<std::string> FriendIds(const Call& call) {
    std::vector<std::string> ids = call.Texts("friendIds");
    Require(ids.size() <= kMostFriends, Errors::kTooLarge, "Too many friends at once");
    return ids;
}

/// The markets of the named players who exist, each once, in the order given.
JsonValue MarketsOf(Call& call, const std::vector<std::string>& ids) {
    JsonValue markets = JsonValue::Array();
    std::set<std::string> seen;
    for (const std::string& id : ids) {
        if (!seen.insert(id).second) {
            continue;
        }
        if (const std::optional<Player> player = Player::Find(call.store, id)) {
            markets.Add(FriendMarket(call.store, *player));
        }
    }
    return markets;
}

/// The goods of a sale as the request names them.
struct Goods {
    int id = 0;
    int count = 0;
    int price = 0;
    int slotId = 0;

    bool Match(const JsonValue& body) const {
        return body["id"].AsInt() == id && body["count"].AsInt() == count && body["price"].AsInt() == price &&
               body["slotId"].AsInt() == slotId;
    }
};

Goods ReadGoods(const Call& call) {
    const Goods goods{
        .id = call.Int("id"), .count = call.Int("count"), .price = call.Int("price"), .slotId = call.Int("slotId")};
    Require(goods.count > 0 && goods.count <= kMostItems, Errors::kBadParameter, "A sale holds 1 to 10000 items");
    Require(goods.price >= 0 && goods.price <= kHighestPrice, Errors::kBadParameter, "A sale's price is out of range");
    Require(goods.slotId >= 0, Errors::kBadParameter, "A slot's number is never negative");
    return goods;
}

/// The seller's sale in that slot, if it is the one the request names.
std::optional<Sale> SaleInSlot(Store& store, const std::string& seller, const Goods& goods) {
    for (const Sale& sale : MarketSales::OfSeller(store, seller)) {
        if (sale.slot == goods.slotId) {
            return goods.Match(sale.body) ? std::optional(sale) : std::nullopt;
        }
    }
    return std::nullopt;
}

JsonValue GetOrCreatePlayerMarket(Call& call) {
    return OneMarket(call.store, call.Caller());
}

JsonValue GetStrangerMarket(Call& call) {
    return OneMarket(call.store, call.Other("strangerId"));
}

JsonValue GetFriendMarkets(Call& call) {
    std::vector<std::string> ids = FriendIds(call);
    std::erase(ids, call.Caller().Id());
    return JsonValue::Object({{"markets", MarketsOf(call, ids)}});
}

JsonValue GetPlayerFriendsMarket(Call& call) {
    std::vector<std::string> ids = FriendIds(call);
    ids.insert(ids.begin(), call.Caller().Id());
    return JsonValue::Object({{"markets", MarketsOf(call, ids)}});
}

JsonValue GetCurrentWorldMarkets(Call& call) {
    std::vector<std::string> ids;
    const JsonValue account = call.Caller().Account();
    for (const JsonValue& id : account[kWorld].Items()) {
        if (id.IsString() && id.AsString() != call.Caller().Id()) {
            ids.push_back(id.AsString());
        }
    }
    return JsonValue::Object({{"markets", MarketsOf(call, ids)}});
}

JsonValue RefreshWorldMarkets(Call& call) {
    const std::vector<std::string> friends = FriendIds(call);
    const std::vector<std::string> persistent = call.Texts("persistentUserIds");
    Require(persistent.size() <= kMostFriends, Errors::kTooLarge, "Too many players kept at once");
    const int refreshType = call.Int("refreshType");
    Require(refreshType == 0 || refreshType == 1, Errors::kBadParameter, "A refresh is free or paid");

    Player& caller = call.Caller();
    const std::set<std::string> skipped(friends.begin(), friends.end());
    std::vector<std::string> drawn;
    const auto take = [&](const std::string& id) {
        if (id != caller.Id() && !skipped.contains(id) && std::ranges::find(drawn, id) == drawn.end() &&
            Player::Find(call.store, id)) {
            drawn.push_back(id);
        }
    };
    for (const std::string& id : persistent) {
        take(id);
    }
    // Those with goods on offer, newest first; a few more sales than stalls, as a seller may have several.
    for (const Sale& sale : MarketSales::OnOffer(call.store, caller.Id(), kWorldStalls * 4)) {
        if (static_cast<int>(drawn.size()) >= kWorldStalls) {
            break;
        }
        take(sale.seller);
    }
    caller.SetAccountField(kWorld, JsonValue::Array({drawn.begin(), drawn.end()}));
    return JsonValue::Object();
}

/// As the game asks of a new sale: goods that the market trades, no more of them than one sale holds, and a price
/// between the lowest for each unit and the item's highest.
void RequireSellable(const Goods& goods) {
    const MarketRules& rules = Rules();
    const Tradable* tradable = FindTradable(goods.id);
    Require(tradable != nullptr, Errors::kBadParameter, "The market trades no such goods");
    const int mostItems =
        tradable->maxTradingCount > 0 ? std::min(rules.maxItemCount, tradable->maxTradingCount) : rules.maxItemCount;
    Require(goods.count >= rules.minItemCount && goods.count <= mostItems, Errors::kBadParameter,
            fmt::format("A sale of these goods holds {} to {} items", rules.minItemCount, mostItems));
    const std::int64_t count = goods.count;
    Require(goods.price >= count * rules.minItemPrice && goods.price <= count * tradable->maxTradingPrice,
            Errors::kBadParameter,
            fmt::format("A sale of {} of these goods costs {} to {} coins", goods.count, count * rules.minItemPrice,
                        count * tradable->maxTradingPrice));
}

JsonValue CreateSale(Call& call) {
    const Goods goods = ReadGoods(call);
    RequireSellable(goods);
    Player& caller = call.Caller();
    const Slots slots = SlotsOf(caller);
    const std::vector<Sale> own = MarketSales::OfSeller(call.store, caller.Id());
    Require(goods.slotId < slots.Total(), Errors::kNotAllowed, "The stall has no such slot");
    Require(static_cast<int>(own.size()) < slots.Total(), Errors::kNotAllowed, "Every slot of the stall is taken");
    Require(std::ranges::none_of(own, [&](const Sale& sale) { return sale.slot == goods.slotId; }), Errors::kNotAllowed,
            "That slot holds a sale already");
    const std::int64_t now = call.Now();
    const JsonValue body = JsonValue::Object({{"id", goods.id},
                                              {"count", goods.count},
                                              {"price", goods.price},
                                              {"startTime", now},
                                              {"npcBuyTime", now + kNpcBuyDelay},
                                              {"slotId", goods.slotId}});
    MarketSales::Add(call.store, caller.Id(), goods.slotId, body, now);
    return OneMarket(call.store, caller);
}

JsonValue PurchaseSale(Call& call) {
    const Goods goods = ReadGoods(call);
    const Player seller = call.Other("otherUserId");
    const std::optional<Sale> sale = SaleInSlot(call.store, seller.Id(), goods);
    Require(sale && !sale->buyer, Errors::kSaleNotFound, "The sale has been bought or taken down");
    // The buyer pays the seller's price, as the stall asked it: a changed price or count names no sale.
    Require(MarketSales::Buy(call.store, sale->id, call.Caller().Id()), Errors::kSaleNotFound,
            "The sale has been bought");
    JsonValue body = sale->body;
    body.Set("buyer", JsonValue::Object({{"userId", call.Caller().Id()}}));
    MarketSales::SetBody(call.store, sale->id, body);
    return OneMarket(call.store, seller);
}

JsonValue NPCPurchaseSale(Call& call) {
    const Goods goods = ReadGoods(call);
    const int npcId = call.Int("npcId");
    Player& caller = call.Caller();
    const std::optional<Sale> sale = SaleInSlot(call.store, caller.Id(), goods);
    Require(sale && !sale->buyer, Errors::kUnknownId, "The stall has no such sale on offer");
    Require(call.Now() + kClockLeeway >= sale->body["npcBuyTime"].AsInt64(), Errors::kNotAllowed,
            "No character buys a sale this early");
    Require(MarketSales::Buy(call.store, sale->id, kNpcBuyerPrefix + std::to_string(npcId)), Errors::kUnknownId,
            "The sale has been bought");
    JsonValue body = sale->body;
    body.Set("buyer", JsonValue::Object({{"npcId", npcId}}));
    MarketSales::SetBody(call.store, sale->id, body);
    return OneMarket(call.store, caller);
}

JsonValue CollectSale(Call& call) {
    const Goods goods = ReadGoods(call);
    Player& caller = call.Caller();
    const std::optional<Sale> sale = SaleInSlot(call.store, caller.Id(), goods);
    Require(sale.has_value(), Errors::kUnknownId, "The stall has no such sale");
    Require(sale->buyer.has_value(), Errors::kNotAllowed, "Nobody has bought that sale yet");
    MarketSales::Remove(call.store, sale->id, caller.Id());
    return OneMarket(call.store, caller);
}

JsonValue CancelSale(Call& call) {
    const Goods goods = ReadGoods(call);
    Player& caller = call.Caller();
    const std::optional<Sale> sale = SaleInSlot(call.store, caller.Id(), goods);
    Require(sale && !sale->buyer, Errors::kSaleNotFound, "The sale has been bought or taken down");
    MarketSales::Remove(call.store, sale->id, caller.Id());
    return OneMarket(call.store, caller);
}

/// One more of the caller's slots of that kind, refused once the stall has `most` of them.
JsonValue AddSlot(Call& call, int Slots::*kind, int most, const std::string& allTaken) {
    Player& caller = call.Caller();
    Slots slots = SlotsOf(caller);
    Require(slots.*kind < most, Errors::kNotAllowed, allTaken);
    ++(slots.*kind);
    StoreSlots(caller, slots);
    return OneMarket(call.store, caller);
}

/// Up to as many premium slots as the market's game data let a stall buy.
JsonValue AddPremiumSlot(Call& call) {
    return AddSlot(call, &Slots::premiumSlots, Rules().maxPremiumSlots, "The stall has all its premium slots");
}

/// The caller's friends on the social network, up to `most`: none without an identity of his there.
std::int64_t NetworkFriendsOf(Store& store, const std::string& userId, std::int64_t most) {
    const std::optional<PlatformLink> link = PlatformLinks::OfPlayer(store, userId, "facebook");
    return link ? std::ssize(SocialNetwork::FriendsOf(store, link->platformId, most)) : 0;
}

/// As the game asks: the stall has fewer friends' slots than the game data allow, and the player five friends on the
/// social network for each of them and the new one.
JsonValue AddFriendSlot(Call& call) {
    const int friendSlots = SlotsOf(call.Caller()).friendSlots;
    Require(friendSlots < Rules().maxFriendSlots, Errors::kNotAllowed, "The stall has all its friends' slots");
    const std::int64_t needed = kFriendsPerFriendSlot * (friendSlots + std::int64_t{1});
    Require(NetworkFriendsOf(call.store, call.Caller().Id(), needed) >= needed, Errors::kNotAllowed,
            fmt::format("Another friends' slot needs {} friends on the social network", needed));
    return AddSlot(call, &Slots::friendSlots, Rules().maxFriendSlots, "The stall has all its friends' slots");
}

}  // namespace

void RegisterMarketFunctions() {
    AddFunction(kFunction, "GetOrCreatePlayerMarket", Access::Session, GetOrCreatePlayerMarket);
    AddFunction(kFunction, "GetStrangerMarket", Access::Session, GetStrangerMarket);
    AddFunction(kFunction, "GetFriendMarkets", Access::Session, GetFriendMarkets);
    AddFunction(kFunction, "GetPlayerFriendsMarket", Access::Session, GetPlayerFriendsMarket);
    AddFunction(kFunction, "GetCurrentWorldMarkets", Access::Session, GetCurrentWorldMarkets);
    AddFunction(kFunction, "RefreshWorldMarkets", Access::RetryableSession, RefreshWorldMarkets);
    AddFunction(kFunction, "CreateSale", Access::RetryableSession, CreateSale);
    AddFunction(kFunction, "PurchaseSale", Access::RetryableSession, PurchaseSale);
    AddFunction(kFunction, "NPCPurchaseSale", Access::RetryableSession, NPCPurchaseSale);
    AddFunction(kFunction, "CollectSale", Access::RetryableSession, CollectSale);
    AddFunction(kFunction, "CancelSale", Access::RetryableSession, CancelSale);
    AddFunction(kFunction, "AddPremiumSlot", Access::RetryableSession, AddPremiumSlot);
    AddFunction(kFunction, "AddFriendSlot", Access::RetryableSession, AddFriendSlot);
    AddSeed(MarketNeighbours::SeedStalls);
    AddNeighbourHour("KeepTheStall", MarketNeighbours::KeepTheStall);
    AddNeighbourHour("BuyFromAPlayer", MarketNeighbours::BuyFromAPlayer);
    AddNeighbourDeed("BuyASale", MarketNeighbours::BuyASale);
}

}  // namespace Backend
