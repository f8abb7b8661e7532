#include "backend/functions/platforms/Newcomers.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <netinet/in.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "backend/store/Store.h"

namespace Backend::Newcomers {
namespace {

constexpr int kDefaultAnHour = 30;
constexpr const char* kServerSettings = "server";
constexpr const char* kSetting = "newcomersAnHour";
/// When each of the last hour's newcomers was made, by the address of the callers they were made for.
const char* MadeOf(Kind kind) {
    return kind == Kind::Users ? "newcomers" : "newAnalyticsIds";
}

/// The bytes of an IPv6 address that one network's prefix holds: a household, or a machine, gets a /64 and takes any
/// address of it that it likes, so its callers share one allowance.
constexpr std::size_t kPrefixBytes = 8;
/// Where an IPv4 address seen through an IPv6 socket ("::ffff:192.0.2.1") keeps its own four bytes.
constexpr std::size_t kMappedIpv4At = 12;

/// Those of the last hour, oldest first.
JsonValue MadeWithinTheHour(Store& store, Kind kind, const std::string& counted, std::int64_t now) {
    JsonValue recent = JsonValue::Array();
    const JsonValue stored = store.Get(MadeOf(kind), counted);
    for (const JsonValue& made : stored.Items()) {
        if (made.IsInteger() && now - made.AsInt64() < kHourMilliseconds) {
            recent.Add(made);
        }
    }
    return recent;
}

}  // namespace

std::string CountedAs(const std::string& address) {
    in6_addr bytes = {};
    if (inet_pton(AF_INET6, address.c_str(), &bytes) != 1) {
        return address;
    }
    std::array<char, INET6_ADDRSTRLEN> text = {};
    if (IN6_IS_ADDR_V4MAPPED(&bytes)) {
        in_addr ipv4 = {};
        std::memcpy(&ipv4, bytes.s6_addr + kMappedIpv4At, sizeof(ipv4));
        return inet_ntop(AF_INET, &ipv4, text.data(), text.size()) ? std::string(text.data()) : address;
    }
    std::fill(std::begin(bytes.s6_addr) + kPrefixBytes, std::end(bytes.s6_addr), 0);
    return inet_ntop(AF_INET6, &bytes, text.data(), text.size()) ? std::string(text.data()) + "/64" : address;
}

int AnHour(Store& store) {
    const JsonValue setting = store.Get(kServerSettings, kSetting);
    return setting.IsInteger() ? setting.AsInt() : kDefaultAnHour;
}

void SetAnHour(Store& store, int newcomers) {
    store.Put(kServerSettings, kSetting, newcomers);
}

std::optional<std::string> WhyNoMore(Store& store, const std::string& address, std::int64_t now, Kind kind) {
    const int most = AnHour(store);
    const JsonValue recent = MadeWithinTheHour(store, kind, CountedAs(address), now);
    if (static_cast<int>(recent.Items().size()) < most) {
        return std::nullopt;
    }
    const std::int64_t oldest = recent.Items().empty() ? now : recent.Items().front().AsInt64();
    const std::int64_t minutes = std::max<std::int64_t>(1, (oldest + kHourMilliseconds - now + 59'999) / 60'000);
    return fmt::format("No more than {} new {} an hour are made from one address or IPv6 /64: try again in {} {}", most,
                       kind == Kind::Users ? "users" : "analytics ids", minutes, minutes == 1 ? "minute" : "minutes");
}

void Count(Store& store, const std::string& address, std::int64_t now, Kind kind) {
    const std::string counted = CountedAs(address);
    const JsonValue recent = MadeWithinTheHour(store, kind, counted, now);
    const std::vector<JsonValue>& times = recent.Items();
    // No more than the bound are ever needed to tell when the next may come.
    const std::size_t kept = static_cast<std::size_t>(std::max(AnHour(store), 1));
    JsonValue trimmed = JsonValue::Array();
    for (std::size_t index = times.size() + 1 > kept ? times.size() + 1 - kept : 0; index < times.size(); ++index) {
        trimmed.Add(times[index]);
    }
    trimmed.Add(now);
    store.Put(MadeOf(kind), counted, trimmed);
}

}  // namespace Backend::Newcomers
