#pragma once

#include <string>

#include "engine/base/Event.h"
#include "engine/base/Text.h"

class ServerErrorNode;
class ServerRequest;

/// Reports receipts to the game server, behind everything that the player did before.
class PaymentManager {
public:
    static PaymentManager& Instance();

    void PurchaseGemsGoogle(const OptionalText& token, const OptionalText& signature);
    void PurchaseGemsIos(const OptionalText& token, const std::string& transactionId);

    /// Null when the server has accepted the receipt.
    Event<ServerErrorNode*> purchaseGemsEvent;

private:
    Ptr<ServerRequest> CreateRequest(std::string_view method, const OptionalText& token);
};
