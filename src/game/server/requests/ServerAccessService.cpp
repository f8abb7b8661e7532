/*
 * Relays the state and the three events of ServerAccess through an object, so that the platform's
 * services depend on the interface alone; each query reads the present value and nothing is cached
 * here.
 */
#include "game/server/requests/ServerAccessService.h"

#include "game/server/requests/ServerAccess.h"

ServerAccessService::ServerAccessService() {
    ServerAccess::InitializeEvent().Subscribe(this, [this] { InitializeEvent.Fire(); });
    ServerAccess::LoginEvent().Subscribe(this, [this] { LoginEvent.Fire(); });
    ServerAccess::LogoutEvent().Subscribe(this, [this] { LogoutEvent.Fire(); });
}

bool ServerAccessService::IsInitialized() const {
    return ServerAccess::IsInitialized();
}

bool ServerAccessService::IsLoggedIn() const {
    return ServerAccess::IsLoggedIn();
}

// Returns a copy, which a later log-in cannot change.
std::string ServerAccessService::AnalyticsId() const {
    return ServerAccess::AnalyticsId();
}

std::string ServerAccessService::UserId() const {
    return ServerAccess::UserId();
}
