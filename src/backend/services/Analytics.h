#pragma once

#include <string>
#include <string_view>

namespace Backend {

class Store;

/// The kind of report (see Reports.h) as which collected events are kept.
inline constexpr const char* kAnalyticsReports = "analytics";

/// The id by which analytics and A/B tests may know a player. Older games took their installation id, which signs
/// the device in; such an id becomes the user id of its player, the one that those games take once they are updated,
/// so that nothing that signs a player in rests where analytics are read.
std::string AnalyticsIdToKeep(Store& store, const std::string& analyticsId);

/// Publishes the one announcement that the game shows at every start. There is none at first.
void PublishInAppMessage(Store& store, std::string_view title, std::string_view body);

/// The event collector and the feed of in-app messages.
void RegisterAnalytics();

}  // namespace Backend
