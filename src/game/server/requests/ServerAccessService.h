#pragma once

#include <string>

#include "engine/base/Event.h"

/// What the platform's services may know of the player's identity.
class IServerAccessService : public Managed {
public:
    virtual bool IsInitialized() const = 0;
    virtual bool IsLoggedIn() const = 0;
    virtual std::string AnalyticsId() const = 0;
    virtual std::string UserId() const = 0;

    Event<> InitializeEvent;
    Event<> LoginEvent;
    Event<> LogoutEvent;
};

/// Passes on the state and the events of ServerAccess.
class ServerAccessService : public IServerAccessService {
public:
    ServerAccessService();

    bool IsInitialized() const override;
    bool IsLoggedIn() const override;
    std::string AnalyticsId() const override;
    std::string UserId() const override;
};
