#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "backend/functions/market/SellRequirements.h"

/// What the server reads of the market's game data, once, to hold a stall to what the game lets it do. A bound that
/// the game data do not give allows nothing.
namespace Backend::MarketData {

/// What a stored stall is read with at most: the game data allow fewer of each kind, and a stall keeps what it has.
inline constexpr int kMostPremiumSlots = 10;
inline constexpr int kMostFriendSlots = 10;
inline constexpr int kMostFreeSlots = 10;
/// The largest goods of a sale that a request names, well above anything the game data allow; a new sale holds to
/// the game data's own.
inline constexpr int kMostItems = 10000;

/// The market's settings and the world market's timer.
struct Rules {
    /// A new stall's slots, before any is bought or earned with friends.
    int initialFreeSlots = 0;
    int maxPremiumSlots = 0;
    int maxFriendSlots = 0;
    int minItemCount = 0;
    int maxItemCount = 0;
    int minItemPrice = 0;
    /// Gems for a refresh of the world market before its timer has run out, when the market offers one.
    int refreshWorldSalesCashPrice = 0;
    bool isPaidRefreshOffered = false;
    /// Between two free refreshes of the world market.
    std::int64_t refreshMilliseconds = 0;
};

const Rules& MarketRules();

/// What the game data let one unit of an item be sold for, how many of it one sale may hold, and who may sell it.
struct Tradable {
    int maxTradingPrice = 0;
    /// None of its own when not above 0.
    int maxTradingCount = 0;
    /// None: anybody may.
    std::optional<SellRequirements> sellRequirements;
};

/// Null for an item whose description has no tradable component.
const Tradable* FindTradable(int itemId);

/// One of the town's characters who buy the players' goods: his entry's id, which a sale's buyer names him by, and
/// the weight of his entry.
struct Buyer {
    int id = 0;
    int weight = 0;
};

/// In the order of the game data.
const std::vector<Buyer>& Buyers();
bool IsBuyer(int buyerId);

}  // namespace Backend::MarketData
