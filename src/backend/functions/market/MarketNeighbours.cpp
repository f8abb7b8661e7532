#include "backend/functions/market/MarketNeighbours.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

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
/// How long a neighbour's own sale waits for the characters, which never come for him.
constexpr std::int64_t kNpcBuyDelay = 20LL * 60 * 1000;

struct Goods {
    int itemId;
    /// The level from which the ingredient is grown.
    int level;
};

/// What the neighbours grow and sell, as the market's game data allow: 1 to 20 coins an item.
constexpr std::array kGoods{Goods{41101, 1}, Goods{41102, 1}, Goods{41103, 2},
                            Goods{41104, 4}, Goods{41105, 5}, Goods{41106, 5}};

int LevelOf(const std::string& userId) {
    for (const Neighbour& neighbour : ListNeighbours()) {
        if (neighbour.userId == userId) {
            return neighbour.level;
        }
    }
    return 0;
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
        std::vector<Goods> grown;
        std::ranges::copy_if(kGoods, std::back_inserter(grown),
                             [&](const Goods& goods) { return goods.level <= neighbour.level; });
        const Goods& goods = grown[turn % grown.size()];
        PutUp(store, neighbour.userId, 0, goods, 3 + turn % 4, 6 + turn % 5, now);
        ++turn;
    }
}

bool PutUpASale(NeighbourTurn& turn) {
    if (turn.neighbours.empty()) {
        return false;
    }
    const std::string& seller = turn.neighbours[turn.random.Range(0, static_cast<int>(turn.neighbours.size()))];
    const int level = LevelOf(seller);
    if (level < kStallLevel) {
        return false;
    }
    // What has been bought is taken down first, as a player collects his coins. A stall that still has all its goods
    // waits: restocking it would take a turn that could have helped the player.
    std::vector<Sale> sold;
    int onOffer = 0;
    for (const Sale& sale : MarketSales::OfSeller(turn.store, seller)) {
        if (sale.buyer) {
            sold.push_back(sale);
        } else {
            ++onOffer;
        }
    }
    if (sold.empty() && onOffer > 0) {
        return false;
    }
    std::vector<Goods> grown;
    std::ranges::copy_if(kGoods, std::back_inserter(grown),
                         [level](const Goods& goods) { return goods.level <= level; });
    const Goods& goods = grown[turn.random.Range(0, static_cast<int>(grown.size()))];
    const int count = turn.random.Range(2, 7);
    const int unitPrice = turn.random.Range(4, 13);
    for (const Sale& sale : sold) {
        MarketSales::Remove(turn.store, sale.id, seller);
    }
    const std::optional<int> slot = FreeSlot(turn.store, seller);
    if (!slot) {
        return !sold.empty();
    }
    PutUp(turn.store, seller, *slot, goods, count, unitPrice, turn.now.EpochMilliseconds());
    return true;
}

bool BuyASale(NeighbourTurn& turn) {
    if (turn.neighbours.empty()) {
        return false;
    }
    const std::int64_t now = turn.now.EpochMilliseconds();
    std::vector<Sale> waiting;
    for (const Sale& sale : MarketSales::OfSeller(turn.store, turn.player.Id())) {
        const std::int64_t started = sale.body["startTime"].AsInt64();
        const std::int64_t charactersFrom = sale.body["npcBuyTime"].AsInt64();
        if (!sale.buyer && now >= started + kWaitBeforeBuying && now + kClockLeeway < charactersFrom) {
            waiting.push_back(sale);
        }
    }
    if (waiting.empty()) {
        return false;
    }
    const Sale& chosen = waiting[turn.random.Range(0, static_cast<int>(waiting.size()))];
    const std::string& buyer = turn.neighbours[turn.random.Range(0, static_cast<int>(turn.neighbours.size()))];
    if (!MarketSales::Buy(turn.store, chosen.id, buyer)) {
        return false;
    }
    JsonValue body = chosen.body;
    body.Set("buyer", JsonValue::Object({{"userId", buyer}}));
    MarketSales::SetBody(turn.store, chosen.id, body);
    return true;
}

}  // namespace Backend::MarketNeighbours
