/*
 * Packs a store receipt into a request to the game server and passes the answer on through
 * purchaseGemsEvent, the only way a caller learns the outcome.
 */
#include "game/monetization/purchases/PaymentManager.h"

#include "engine/base/PerRun.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/server/requests/RequestKinds.h"
#include "game/server/requests/ServerManager.h"

PaymentManager& PaymentManager::Instance() {
    return PerRun<PaymentManager>();
}

Ptr<ServerRequest> PaymentManager::CreateRequest(std::string_view method, const OptionalText& token) {
    // The event carries just the error and not the receipt it belongs to. Listeners cannot tell
    // two answers apart, so a caller should have one receipt under way at a time, as
    // IapEventManager does.
    const auto request = Make<PaymentRequest>(method, NowUtc(), [this](ServerRequest&, ServerErrorNode* error) {
        purchaseGemsEvent.Fire(error);
        return true;
    });
    request->SetParameter("token", token);
    return request;
}

void PaymentManager::PurchaseGemsGoogle(const OptionalText& token, const OptionalText& signature) {
    const Ptr<ServerRequest> request = CreateRequest("PurchaseGemsGoogle", token);
    request->SetParameter("signature", signature);
    ServerManager::Instance()->SafelyAddRequest(request);
}

void PaymentManager::PurchaseGemsIos(const OptionalText& token, const std::string& transactionId) {
    const Ptr<ServerRequest> request = CreateRequest("PurchaseGemsIos", token);
    request->SetParameter("transactionId", transactionId);
    ServerManager::Instance()->SafelyAddRequest(request);
}
