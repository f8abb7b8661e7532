#pragma once

#include "app/LocalBackend.h"
#include "app/Services.h"
#include "backend/store/Player.h"
#include "engine/base/Text.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/shell/MainController.h"
#include "game/items/LocalPlayer.h"
#include "game/server/journal/ValidationManager.h"
#include "game/server/requests/ServerAccess.h"
#include "tests/support/Journey.h"

/// The smallest action there is, and the ways to see what became of it.
namespace Sales {

inline LocalPlayer& Seller() {
    return *MainController::GetLocalPlayer();
}

/// Each earns one coin. It is journalled before the coin is there, as many real commands are.
inline void Make(int count = 1) {
    for (int sale = 0; sale < count; ++sale) {
        ValidationManager::Instance()->SellItem(Seller().Coins());
        Seller().AddCoins(1);
    }
}

inline int CountIn(const JsonValue& batch) {
    const auto isSale = [](const JsonValue& entry) { return entry["method"] == "SellItem"; };
    return static_cast<int>(std::ranges::count_if(batch["batch"].Items(), isSale));
}

inline int CountAccepted(const Driver& game) {
    int count = 0;
    game.GetServices().GetLocalBackend()->server.WithStore([&count](Backend::Store& store) {
        for (const JsonValue& batch : Backend::Player::Find(store, ServerAccess::UserId())->Journal()) {
            count += CountIn(batch);
        }
    });
    return count;
}

}  // namespace Sales

class ServerJourney : public Journey {
protected:
    using Journey::Journey;

    static constexpr const char* kBatch = "ProcessValidationBatch";
    static constexpr const char* kLogIn = "GetOrCreateItems";
    static constexpr const char* kDialog = "ServerErrorDialog";
    static constexpr const char* kConfirm = "ServerErrorDialog/Confirm";
    static constexpr const char* kEmail = "ServerErrorDialog/Email";

    /// Leaves the wire empty.
    void Open() {
        EnterWorld();
        FlushJournal();
        firstCoins = Sales::Seller().Coins();
        game.ClearWire();
    }

    void SendBatch() {
        ValidationManager::Instance()->EndBatch();
        game.Step(4);
    }

    void ExpectDialog(const char* textId) {
        game.WaitFor(kDialog);
        EXPECT_EQ(game.TextOf("ServerErrorDialog/Message"), Utils::LocalizationUtils::Get(textId));
    }

    /// So many sales are both in the player and, once each, in the server's journal.
    void ExpectSales(int count) {
        EXPECT_EQ(Sales::Seller().Coins() - firstCoins, count);
        EXPECT_EQ(Sales::CountAccepted(game), count);
    }

    void ExpectSalesAfterACrash(int count) {
        game.KillAndRestart();
        WaitForWorld();
        ExpectSales(count);
    }

    Backend::Switches& Switches() { return GetBackend().switches; }

    int firstCoins = 0;
};
