/*
 * Keeps the market's sales in one table, where a sale without a buyer is on offer. Reads share one
 * column list and one row converter. The rules on who may buy or remove a sale stand in the
 * conditions of the statements themselves, and whether a row comes back tells the caller if they
 * were met.
 */
#include "backend/store/MarketSales.h"

#include "backend/store/Store.h"

namespace Backend::MarketSales {
namespace {

// FromRows reads these by position, so a change of order here must be made there too. The space at
// the end parts the table's name from the condition.
constexpr const char* kColumns = "SELECT id, seller, slot, body, buyer, created FROM sales ";

std::vector<Sale> FromRows(const std::vector<Store::Row>& rows) {
    std::vector<Sale> sales;
    for (const Store::Row& row : rows) {
        sales.push_back({.id = row[0].AsInt64(),
                         .seller = row[1].AsString(),
                         .slot = row[2].AsInt(),
                         .body = Store::Parse(row[3]),
                         .buyer = row[4].AsOptionalString(),
                         .created = row[5].AsInt64()});
    }
    return sales;
}

std::string Statement(const char* condition) {
    return std::string(kColumns) + condition;
}

}  // namespace

std::optional<Sale> Find(Store& store, std::int64_t saleId) {
    const std::vector<Sale> sales = FromRows(store.Run(Statement("WHERE id = ?").c_str(), {saleId}));
    return sales.empty() ? std::nullopt : std::optional(sales.front());
}

std::vector<Sale> OfSeller(Store& store, std::string_view seller) {
    return FromRows(store.Run(Statement("WHERE seller = ? ORDER BY slot, id").c_str(), {seller}));
}

// Stops at the first row and reads no body, so it costs less than OfSeller.
bool HasSales(Store& store, std::string_view seller) {
    return !store.One("SELECT 1 FROM sales WHERE seller = ? LIMIT 1", {seller}).IsNull();
}

std::vector<Sale> OnOffer(Store& store, std::string_view exceptSeller, int limit) {
    return FromRows(store.Run(Statement("WHERE buyer IS NULL AND seller != ? ORDER BY id DESC LIMIT ?").c_str(),
                              {exceptSeller, limit}));
}

// No buyer is written, which is what puts the new sale on offer.
std::int64_t Add(Store& store, std::string_view seller, int slot, const JsonValue& body, std::int64_t now) {
    return store
        .One("INSERT INTO sales (seller, slot, body, created) VALUES (?, ?, ?, ?) RETURNING id",
             {seller, slot, body.ToString(), now})
        .AsInt64();
}

void SetBody(Store& store, std::int64_t saleId, const JsonValue& body) {
    store.Run("UPDATE sales SET body = ? WHERE id = ?", {body.ToString(), saleId});
}

// The check and the change are one statement, so a sale can't be sold twice: the first buyer of
// sale 5 gets its id back, and for a second one "buyer IS NULL" fails, no row returns and the
// result is false.
bool Buy(Store& store, std::int64_t saleId, std::string_view buyer) {
    return !store
                .One("UPDATE sales SET buyer = ?1 WHERE id = ?2 AND buyer IS NULL AND seller != ?1 RETURNING id",
                     {buyer, saleId})
                .IsNull();
}

// The buyer isn't looked at, so a sold sale can be removed as well.
bool Remove(Store& store, std::int64_t saleId, std::string_view seller) {
    return !store.One("DELETE FROM sales WHERE id = ? AND seller = ? RETURNING id", {saleId, seller}).IsNull();
}

}  // namespace Backend::MarketSales
