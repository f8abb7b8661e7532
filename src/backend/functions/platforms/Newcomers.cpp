#include "backend/functions/platforms/Newcomers.h"

#include <fmt/core.h>

#include <algorithm>
#include <vector>

#include "backend/store/Store.h"

namespace Backend::Newcomers {
namespace {

constexpr int kDefaultAnHour = 30;
constexpr std::int64_t kHourMilliseconds = std::int64_t{60} * 60 * 1000;
constexpr const char* kServerSettings = "server";
constexpr const char* kSetting = "newcomersAnHour";
/// When each of the last hour's newcomers was made, by the address of the callers they were made for.
constexpr const char* kMade = "newcomers";

/// Those of the last hour, oldest first.
JsonValue MadeWithinTheHour(Store& store, const std::string& address, std::int64_t now) {
    JsonValue recent = JsonValue::Array();
    const JsonValue stored = store.Get(kMade, address);
    for (const JsonValue& made : stored.Items()) {
        if (made.IsInteger() && now - made.AsInt64() < kHourMilliseconds) {
            recent.Add(made);
        }
    }
    return recent;
}

}  // namespace

int AnHour(Store& store) {
    const JsonValue setting = store.Get(kServerSettings, kSetting);
    return setting.IsInteger() ? setting.AsInt() : kDefaultAnHour;
}

void SetAnHour(Store& store, int newcomers) {
    store.Put(kServerSettings, kSetting, newcomers);
}

std::optional<std::string> WhyNoMore(Store& store, const std::string& address, std::int64_t now) {
    const int most = AnHour(store);
    const JsonValue recent = MadeWithinTheHour(store, address, now);
    if (static_cast<int>(recent.Items().size()) < most) {
        return std::nullopt;
    }
    const std::int64_t oldest = recent.Items().empty() ? now : recent.Items().front().AsInt64();
    const std::int64_t minutes = std::max<std::int64_t>(1, (oldest + kHourMilliseconds - now + 59'999) / 60'000);
    return fmt::format("No more than {} new users an hour are made from one address: try again in {} minutes", most,
                       minutes);
}

void Count(Store& store, const std::string& address, std::int64_t now) {
    const JsonValue recent = MadeWithinTheHour(store, address, now);
    const std::vector<JsonValue>& times = recent.Items();
    // No more than the bound are ever needed to tell when the next may come.
    const std::size_t kept = static_cast<std::size_t>(std::max(AnHour(store), 1));
    JsonValue trimmed = JsonValue::Array();
    for (std::size_t index = times.size() + 1 > kept ? times.size() + 1 - kept : 0; index < times.size(); ++index) {
        trimmed.Add(times[index]);
    }
    trimmed.Add(now);
    store.Put(kMade, address, trimmed);
}

}  // namespace Backend::Newcomers
