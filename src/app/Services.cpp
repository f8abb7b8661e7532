#include "app/Services.h"

#include "app/LaunchOptions.h"
#include "app/LocalBackend.h"
#include "app/RemoteBackend.h"
#include "engine/base/Files.h"
#include "engine/base/Settings.h"
#include "game/foundation/shell/GameConstants.h"
#include "game/foundation/shell/MainController.h"
#include "game/monetization/products/IapItems.h"
#include "sdk/store/PretendStore.h"

namespace {

/// A grant is never journalled, so the store keeps the purchase until the checkpoint that a log-in would return holds
/// it. A reload from the server may have taken the grant back; the store then offers the purchase again at the next
/// start.
bool IsGrantKept(CheckpointKeeper& checkpoints, const std::string& transactionId) {
    const IapTransactionItem* granted = IapTransactionItem::Of(MainController::GetLocalPlayer());
    return granted && granted->IsTransactionFulfilled(transactionId) && checkpoints.Save();
}

}  // namespace

Services::Services(const LaunchOptions& options) {
    if (!options.serverUrl.empty()) {
        Settings::Set(GameConstants::SERVER_URL.Name(), options.serverUrl);
    }
    if (LocalBackend::Serves(GameConstants::SERVER_URL.Get())) {
        localBackend = std::make_unique<LocalBackend>(
            options.backendDatabase.empty() ? Files::DataFolder() / "backend.sqlite" : options.backendDatabase);
        PretendStore::Instance().mayForget = [this](const std::string& transactionId) {
            return IsGrantKept(localBackend->checkpoints, transactionId);
        };
    } else if (options.serverUrl.starts_with("http://")) {
        // A stand-in server speaks plain HTTP, on this machine or a home network. One that speaks HTTPS is a real one,
        // whose key and addresses come from the settings.
        remoteBackend = std::make_unique<RemoteBackend>(options.serverUrl);
        PretendStore::Instance().mayForget = [this](const std::string& transactionId) {
            return IsGrantKept(remoteBackend->checkpoints, transactionId);
        };
    }
}

Services::~Services() = default;
