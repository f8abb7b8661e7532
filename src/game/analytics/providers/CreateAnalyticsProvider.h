/*
 * Fixes the steps of registering a provider in the base class, and leaves to each subclass which
 * provider to make and which keys to give it.
 */
#pragma once

#include "engine/scene/Component.h"
#include "game/analytics/providers/AnalyticsProvider.h"

/// Registers one provider, and goes.
class CreateAnalyticsProvider : public Component {
public:
    void OnCreated() override;

protected:
    virtual AnalyticsKeys CreateKeys() const = 0;
    virtual Ptr<AnalyticsProvider> CreateProvider() const = 0;
};

class CreateAppAnalyticsProvider : public CreateAnalyticsProvider {
protected:
    AnalyticsKeys CreateKeys() const override;
    Ptr<AnalyticsProvider> CreateProvider() const override { return Make<AppAnalyticsProviderAndroid>(); }
};

class CreateSocialNetworkAnalyticsProvider : public CreateAnalyticsProvider {
protected:
    // Empty, as this provider's StartSession ignores its keys.
    AnalyticsKeys CreateKeys() const override { return {}; }
    Ptr<AnalyticsProvider> CreateProvider() const override;
};
