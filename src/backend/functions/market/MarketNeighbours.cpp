#include "backend/functions/market/MarketNeighbours.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <string>
#include <vector>

#include "backend/functions/market/MarketData.h"
#include "backend/neighbours/NeighbourDeeds.h"
#include "backend/neighbours/NeighbourTowns.h"
#include "backend/store/MarketSales.h"
#include "backend/store/Player.h"
#include "engine/base/Clock.h"
#include "engine/base/Random.h"

namespace Backend::MarketNeighbours {
namespace {

/// A neighbour's stall has the free slots of a new one.
constexpr int kStallSlots = 3;
/// The trading stall is built from this level.
constexpr int kStallLevel = 5;
/// How long a sale waits before a neighbour may buy it.
constexpr std::int64_t kWaitBeforeBuying = 5LL * 60 * 1000;
/// The game's clock may run a little ahead of the server's: a neighbour leaves a sale alone well before the
/// characters may buy it, so that the game never asks for a sale that is gone.
constexpr std::int64_t kClockLeeway = 60LL * 1000;
/// How long a neighbour's own sale waits for the characters of the town, as a player's does.
constexpr std::int64_t kNpcBuyDelay = 20LL * 60 * 1000;
/// In a neighbour's hour, the chance in a hundred that a character buys one of his sales that has waited long enough,
/// and that he puts new goods up in a slot that is free.
constexpr int kCharacterBuysPercent = 35;
constexpr int kPutsUpPercent = 60;
constexpr const char* kNpcBuyerPrefix = "npc:";
/// In a neighbour's hour, the chance in a hundred that he buys one of the players' sales that wait, and how many of
/// the newest sales on offer he looks through for one.
constexpr int kBuysFromAPlayerPercent = 25;
constexpr int kSalesLookedAt = 40;

struct Goods {
    int itemId;
    /// The level from which the ingredient is grown.
    int level;
};

/// What the neighbours grow and sell, as the market's game data allow: 1 to 20 coins an item.
constexpr std::array kGoods{Goods{41101, 1}, Goods{41102, 1}, Goods{41103, 2},
                            Goods{41104, 4}, Goods{41105, 5}, Goods{41106, 5}};

/// One of the town's characters who buy from a stall, by their weights; none when the game data have none.
int PickBuyer(RandomStream& random) {
    std::vector<MarketData::Buyer> buyers;
    std::ranges::copy_if(MarketData::Buyers(), std::back_inserter(buyers),
                         [](const MarketData::Buyer& buyer) { return buyer.id >= 1 && buyer.weight > 0; });
    int total = 0;
    for (const MarketData::Buyer& buyer : buyers) {
        total += buyer.weight;
    }
    int drawn = total > 0 ? random.Range(0, total) : 0;
    for (const MarketData::Buyer& buyer : buyers) {
        if (drawn < buyer.weight) {
            return buyer.id;
        }
        drawn -= buyer.weight;
    }
    return 0;
}

/// What he grows at his level.
std::vector<Goods> GrownAt(int level) {
    std::vector<Goods> grown;
    std::ranges::copy_if(kGoods, std::back_inserter(grown),
                         [level](const Goods& goods) { return goods.level <= level; });
    return grown;
}

/// The first slot of the neighbour's stall that holds nothing, or none.
std::optional<int> FreeSlot(Store& store, const std::string& seller) {
    const std::vector<Sale> sales = MarketSales::OfSeller(store, seller);
    for (int slot = 0; slot < kStallSlots; ++slot) {
        if (std::ranges::none_of(sales, [slot](const Sale& sale) { return sale.slot == slot; })) {
            return slot;
        }
    }
    return std::nullopt;
}

void PutUp(Store& store, const std::string& seller, int slot, const Goods& goods, int count, int unitPrice,
           std::int64_t now) {
    const JsonValue body = JsonValue::Object({{"id", goods.itemId},
                                              {"count", count},
                                              {"price", count * unitPrice},
                                              {"startTime", now},
                                              {"npcBuyTime", now + kNpcBuyDelay},
                                              {"slotId", slot}});
    MarketSales::Add(store, seller, slot, body, now);
}

}  // namespace

void SeedStalls(Store& store) {
    const std::int64_t now = Clock::UtcNow().EpochMilliseconds();
    int turn = 0;
    for (const Neighbour& neighbour : ListNeighbours()) {
        if (neighbour.level < kStallLevel || MarketSales::HasSales(store, neighbour.userId)) {
            continue;
        }
        const std::vector<Goods> grown = GrownAt(neighbour.level);
        const Goods& goods = grown[turn % grown.size()];
        PutUp(store, neighbour.userId, 0, goods, 3 + turn % 4, 6 + turn % 5, now);
        ++turn;
    }
}

void KeepTheStall(NeighbourHour& hour) {
    if (hour.level < kStallLevel) {
        return;
    }
    const std::int64_t now = hour.now.EpochMilliseconds();
    // The characters come for what has waited, as they do for a player's; what they or a player bought he collects,
    // and he puts new goods up now and then, as a player who comes back would.
    for (const Sale& sale : MarketSales::OfSeller(hour.store, hour.neighbour)) {
        if (sale.buyer) {
            MarketSales::Remove(hour.store, sale.id, hour.neighbour);
            continue;
        }
        const int buyer = now >= sale.body["npcBuyTime"].AsInt64() && hour.random.Range(0, 100) < kCharacterBuysPercent
                              ? PickBuyer(hour.random)
                              : 0;
        if (buyer > 0 && MarketSales::Buy(hour.store, sale.id, kNpcBuyerPrefix + std::to_string(buyer))) {
            JsonValue body = sale.body;
            body.Set("buyer", JsonValue::Object({{"npcId", buyer}}));
            MarketSales::SetBody(hour.store, sale.id, body);
        }
    }
    const std::optional<int> slot = FreeSlot(hour.store, hour.neighbour);
    if (!slot || hour.random.Range(0, 100) >= kPutsUpPercent) {
        return;
    }
    const std::vector<Goods> grown = GrownAt(hour.level);
    const Goods& goods = grown[hour.random.Range(0, static_cast<int>(grown.size()))];
    const int count = hour.random.Range(2, 7);
    const int unitPrice = hour.random.Range(4, 13);
    PutUp(hour.store, hour.neighbour, *slot, goods, count, unitPrice, now);
}

/// He buys it in the store, as the market's rules let anyone but its seller buy a sale once.
bool Buy(Store& store, const Sale& sale, const std::string& buyer) {
    if (!MarketSales::Buy(store, sale.id, buyer)) {
        return false;
    }
    JsonValue body = sale.body;
    body.Set("buyer", JsonValue::Object({{"userId", buyer}}));
    MarketSales::SetBody(store, sale.id, body);
    return true;
}

/// Whether a neighbour may buy it now: it has waited a while, and not so long that a character may come for it.
bool IsWaitingForANeighbour(const Sale& sale, std::int64_t now) {
    return !sale.buyer && now >= sale.body["startTime"].AsInt64() + kWaitBeforeBuying &&
           now + kClockLeeway < sale.body["npcBuyTime"].AsInt64();
}

void BuyFromAPlayer(NeighbourHour& hour) {
    if (hour.random.Range(0, 100) >= kBuysFromAPlayerPercent) {
        return;
    }
    const std::int64_t now = hour.now.EpochMilliseconds();
    for (const Sale& sale : MarketSales::OnOffer(hour.store, hour.neighbour, kSalesLookedAt)) {
        const bool isANeighbours = std::ranges::find(hour.neighbours, sale.seller) != hour.neighbours.end();
        if (!isANeighbours && IsWaitingForANeighbour(sale, now) && Buy(hour.store, sale, hour.neighbour)) {
            return;
        }
    }
}

bool BuyASale(NeighbourTurn& turn) {
    if (turn.neighbours.empty()) {
        return false;
    }
    const std::int64_t now = turn.now.EpochMilliseconds();
    std::vector<Sale> waiting;
    for (const Sale& sale : MarketSales::OfSeller(turn.store, turn.player.Id())) {
        if (IsWaitingForANeighbour(sale, now)) {
            waiting.push_back(sale);
        }
    }
    if (waiting.empty()) {
        return false;
    }
    const Sale& chosen = waiting[turn.random.Range(0, static_cast<int>(waiting.size()))];
    const std::string& buyer = turn.neighbours[turn.random.Range(0, static_cast<int>(turn.neighbours.size()))];
    return Buy(turn.store, chosen, buyer);
}

}  // namespace Backend::MarketNeighbours
