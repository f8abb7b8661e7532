/*
 * Checks a purchase token from either of two store calls and records its order id against the
 * player who sent it. The Google call compares a digest first, then both go through Accept, which
 * looks the order up before it writes. A failed check leaves by throwing Refusal, so nothing is
 * stored for it.
 */
#include "backend/functions/purchases/ProcessPaymentRequest.h"

#include "backend/Handlers.h"
#include "engine/base/Digest.h"

namespace Backend {
namespace {

constexpr const char* kFunction = "ProcessPaymentRequest";
constexpr const char* kReceipts = "receipts";

/// A player may report a purchase again, since he cannot know that the first report arrived. Nobody else may.
JsonValue Accept(Call& call, const std::string& token) {
    // A token that does not parse becomes a null value instead of an error, and is left to the
    // field checks below.
    const JsonValue purchase = JsonValue::TryParse(token).value_or(JsonValue());
    const std::string orderId = purchase["orderId"].AsString();
    if (purchase["store"].AsString() != "pretend" || orderId.empty() || !purchase["productId"].IsString()) {
        throw Refusal(Errors::kBadRequest, "this is no receipt of the pretend store");
    }
    // The first player to report an order id owns it: his repeat passes and writes the same value
    // again, while another player's report is refused before the write.
    const JsonValue buyer = call.store.Get(kReceipts, orderId);
    if (!buyer.IsNull() && buyer.AsString() != call.Caller().Id()) {
        throw Refusal(Errors::kBadRequest, "the receipt is another player's");
    }
    call.store.Put(kReceipts, orderId, call.Caller().Id());
    return JsonValue::Object();
}

JsonValue PurchaseGemsGoogle(Call& call) {
    const std::string token = call.Text("token");
    if (call.Text("signature") != ToHex(Sha256(token))) {
        throw Refusal(Errors::kBadRequest, "the receipt's signature is wrong");
    }
    return Accept(call, token);
}

JsonValue PurchaseGemsIos(Call& call) {
    return Accept(call, call.Text("token"));
}

}  // namespace

void RegisterPurchaseFunctions() {
    AddFunction(kFunction, "PurchaseGemsGoogle", Access::RetryableSession, PurchaseGemsGoogle);
    AddFunction(kFunction, "PurchaseGemsIos", Access::RetryableSession, PurchaseGemsIos);
}

}  // namespace Backend
