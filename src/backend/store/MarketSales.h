#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Json.h"

namespace Backend {

class Store;

/// One player's goods in one slot of his market stall.
struct Sale {
    std::int64_t id = 0;
    std::string seller;
    int slot = 0;
    /// A SaleNode: "id", "count", "price", "startTime" and the rest, as the game described it.
    JsonValue body;
    /// Whoever bought it; none while it is on offer.
    std::optional<std::string> buyer;
    /// Milliseconds since the epoch.
    std::int64_t created = 0;
};

/// The market's sales. A sale is bought at most once, by somebody other than its seller.
namespace MarketSales {

std::optional<Sale> Find(Store& store, std::int64_t saleId);
/// In the order of their slots.
std::vector<Sale> OfSeller(Store& store, std::string_view seller);
/// Whether he has put anything up, sold or not, without reading what.
bool HasSales(Store& store, std::string_view seller);
/// Sales of others that are still on offer, newest first.
std::vector<Sale> OnOffer(Store& store, std::string_view exceptSeller, int limit);

/// Its id. The slot must be free: a seller's slot holds one sale at a time.
std::int64_t Add(Store& store, std::string_view seller, int slot, const JsonValue& body, std::int64_t now);
void SetBody(Store& store, std::int64_t saleId, const JsonValue& body);
/// False, and no change, when it was bought already, or when the buyer is its seller.
bool Buy(Store& store, std::int64_t saleId, std::string_view buyer);
/// Only its seller may take it down. False when he has no such sale.
bool Remove(Store& store, std::int64_t saleId, std::string_view seller);

}  // namespace MarketSales

}  // namespace Backend
