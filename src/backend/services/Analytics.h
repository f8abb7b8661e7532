#pragma once

#include <string_view>

namespace Backend {

class Store;

/// The kind of report (see Reports.h) as which collected events are kept.
inline constexpr const char* kAnalyticsReports = "analytics";

/// Publishes the one announcement that the game shows at every start. There is none at first.
void PublishInAppMessage(Store& store, std::string_view title, std::string_view body);

/// The event collector and the feed of in-app messages.
void RegisterAnalytics();

}  // namespace Backend
