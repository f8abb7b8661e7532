#include "backend/functions/market/ProcessMarketRequest.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "backend/Handlers.h"
#include "backend/functions/market/MarketData.h"
#include "backend/functions/market/MarketNeighbours.h"
#include "backend/functions/market/RecordedPlayer.h"
#include "backend/functions/market/SellRequirements.h"
#include "backend/neighbours/NeighbourDeeds.h"
#include "backend/store/Accounts.h"
#include "backend/store/MarketSales.h"
#include "backend/store/SocialNetwork.h"

namespace Backend {
namespace {

constexpr const char* kFunction = "ProcessMarketRequest";
/// The player's slot counts, in his account.
constexpr const char* kSlots = "market";
/// The strangers whose stalls the player's world market shows, in his account.
constexpr const char* kWorld = "marketWorld";
/// Each friends' slot asks for five more friends on the social network than the one before: 5, 10, 15.
constexpr int kFriendsPerFriendSlot = 5;
/// The highest price of a sale that a request names, well above anything the game data allow.
constexpr int kHighestPrice = 10000000;
constexpr std::size_t kMostFriends = 1000;
constexpr int kWorldStalls = 10;
/// How long a sale waits before the characters of the town may buy it.
constexpr std::int64_t kNpcBuyDelay = 20LL * 60 * 1000;
/// The game's clock may run a little ahead of the server's.
constexpr std::int64_t kClockLeeway = 60LL * 1000;
/// A game holds its player to the world market's timer by its own clock and restarts it as it asks, so the server's
/// moment of a refresh may come later than the game's by the wait of a batch before it or of its retries.
constexpr std::int64_t kRefreshLeeway = 5LL * 60 * 1000;
constexpr const char* kNpcBuyerPrefix = "npc:";
/// When the world market was last drawn for the player, free or paid, in his account.
constexpr const char* kWorldRefreshed = "marketWorldRefreshedAt";

enum RefreshType { kFreeRefresh = 0, kPaidRefresh = 1 };

struct Slots {
    int freeSlots = MarketData::MarketRules().initialFreeSlots;
    int friendSlots = 0;
    int premiumSlots = 0;

    int Total() const { return freeSlots + friendSlots + premiumSlots; }
};

Slots SlotsOf(const Player& player) {
    const JsonValue stored = player.Account()[kSlots];
    if (!stored.IsObject()) {
        return {};
    }
    const int initialFreeSlots = MarketData::MarketRules().initialFreeSlots;
    return {.freeSlots = std::clamp(stored["freeSlots"].AsInt(initialFreeSlots), 0, initialFreeSlots),
            .friendSlots = std::clamp(stored["friendSlots"].AsInt(0), 0, MarketData::kMostFriendSlots),
            .premiumSlots = std::clamp(stored["premiumSlots"].AsInt(0), 0, MarketData::kMostPremiumSlots)};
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
    Require(goods.count > 0 && goods.count <= MarketData::kMostItems, Errors::kBadParameter,
            "A sale holds 1 to 10000 items");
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

/// As the game asks for a new draw of the world market: the free one once the timer since the last draw, free or
/// paid, has run out, and the paid one only where the market offers it and from a player who has its gems. The game
/// takes the gems itself, once the server has answered, and its next checkpoint shows them gone.
void RequireRefreshAllowed(Call& call, int refreshType) {
    const MarketData::Rules& rules = MarketData::MarketRules();
    if (refreshType == kFreeRefresh) {
        const std::int64_t last = call.Caller().Account()[kWorldRefreshed].AsInt64();
        const std::int64_t due = last + rules.refreshMilliseconds;
        Require(last <= 0 || call.Now() + kRefreshLeeway >= due, Errors::kNotAllowed,
                fmt::format("The world market is drawn again for free {} minutes after its last draw, in {} minutes",
                            rules.refreshMilliseconds / 60'000, (due - call.Now() + 59'999) / 60'000));
        return;
    }
    Require(rules.isPaidRefreshOffered, Errors::kNotAllowed, "The world market is not drawn again for gems");
    const int cash = RecordedPlayer::Of(call.Caller()).cash;
    Require(cash >= rules.refreshWorldSalesCashPrice, Errors::kNotAllowed,
            fmt::format("A new draw of the world market costs {} gems, and the player has {}",
                        rules.refreshWorldSalesCashPrice, cash));
}

JsonValue RefreshWorldMarkets(Call& call) {
    const std::vector<std::string> friends = FriendIds(call);
    const std::vector<std::string> persistent = call.Texts("persistentUserIds");
    Require(persistent.size() <= kMostFriends, Errors::kTooLarge, "Too many players kept at once");
    const int refreshType = call.Int("refreshType");
    Require(refreshType == kFreeRefresh || refreshType == kPaidRefresh, Errors::kBadParameter,
            "A refresh is free or paid");
    RequireRefreshAllowed(call, refreshType);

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
    // Either draw starts the timer again, as it does in the game.
    caller.SetAccountField(kWorldRefreshed, call.Now());
    return JsonValue::Object();
}

/// As the game asks of a new sale: goods that the market trades, no more of them than one sale holds, and a price
/// between the lowest for each unit and the item's highest.
const MarketData::Tradable& RequireSellable(const Goods& goods) {
    const MarketData::Rules& rules = MarketData::MarketRules();
    const MarketData::Tradable* tradable = MarketData::FindTradable(goods.id);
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
    return *tradable;
}

/// The game locks goods whose sell requirements the player does not meet. What his record cannot tell, such as what
/// only his game counts, is taken as the game judged it.
void RequireSeller(const Player& caller, const MarketData::Tradable& tradable) {
    if (!tradable.sellRequirements) {
        return;
    }
    const SellRequirements& requirements = *tradable.sellRequirements;
    if (requirements.Judge(RecordedPlayer::Of(caller)) != SellRequirements::Verdict::Unmet) {
        return;
    }
    const int level = requirements.ShownLevel();
    throw Refusal(Errors::kNotAllowed, level > 0 ? fmt::format("These goods are sold from level {}", level)
                                                 : std::string("The player may not sell these goods"));
}

JsonValue CreateSale(Call& call) {
    const Goods goods = ReadGoods(call);
    const MarketData::Tradable& tradable = RequireSellable(goods);
    Player& caller = call.Caller();
    RequireSeller(caller, tradable);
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
    // The game names the entry of the town's buyers that it picked, and shows that buyer on the sold sale.
    Require(MarketData::IsBuyer(npcId), Errors::kUnknownId, fmt::format("No buyer of the town is numbered {}", npcId));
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
    return AddSlot(call, &Slots::premiumSlots, MarketData::MarketRules().maxPremiumSlots,
                   "The stall has all its premium slots");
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
    Require(friendSlots < MarketData::MarketRules().maxFriendSlots, Errors::kNotAllowed,
            "The stall has all its friends' slots");
    const std::int64_t needed = kFriendsPerFriendSlot * (friendSlots + std::int64_t{1});
    Require(NetworkFriendsOf(call.store, call.Caller().Id(), needed) >= needed, Errors::kNotAllowed,
            fmt::format("Another friends' slot needs {} friends on the social network", needed));
    return AddSlot(call, &Slots::friendSlots, MarketData::MarketRules().maxFriendSlots,
                   "The stall has all its friends' slots");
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
