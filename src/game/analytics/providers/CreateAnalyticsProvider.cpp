/*
 * Hands a newly made provider, with its keys and the custom dimensions, to AnalyticsManager, which
 * starts its session, and then removes the component.
 */
#include "game/analytics/providers/CreateAnalyticsProvider.h"

#include "game/analytics/dimensions/CustomDimensionDescription.h"
#include "game/analytics/providers/AnalyticsManager.h"
#include "game/analytics/providers/SocialNetworkAnalyticsProvider.h"
#include "game/foundation/shell/GameConstants.h"

void CreateAnalyticsProvider::OnCreated() {
    // C++ leaves the order of these arguments open, so CreateProvider and CreateKeys must not rely
    // on each other having run.
    AnalyticsManager::RegisterProvider(CreateProvider(), CreateKeys(),
                                       CustomDimensionDatabase::Instance().LoadCustomDimensions());
    // The provider lives on through the Ptr in the manager's list.
    Destroy(this);
}

AnalyticsKeys CreateAppAnalyticsProvider::CreateKeys() const {
    return {{AnalyticsKeyType::AppAnalyticsApiKey, GameConstants::SECOND_ANALYTICS_API_KEY.Get()}};
}

Ptr<AnalyticsProvider> CreateSocialNetworkAnalyticsProvider::CreateProvider() const {
    return Make<SocialNetworkAnalyticsProvider>();
}
