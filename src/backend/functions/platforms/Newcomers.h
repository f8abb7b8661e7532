#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Backend {

class Store;

/// How many users of the social network and players of the game services the stand-ins make for the callers of one
/// address, so that nobody fills the store with them: a game makes one of each when its player first signs in. The
/// callers of one IPv6 /64 count as those of one address, since whoever has one may call from any address of it.
namespace Newcomers {

/// What the callers of that address are counted under: an IPv4 address is its own, an IPv6 address counts as its
/// /64, and anything else (a caller that came by no network) as it stands.
std::string CountedAs(const std::string& address);

/// The time over which AnHour counts them (milliseconds).
inline constexpr std::int64_t kHourMilliseconds = std::int64_t{60} * 60 * 1000;

/// A setting of the server's, which the database keeps: 30 unless it is set.
int AnHour(Store& store);
void SetAnHour(Store& store, int newcomers);

/// What is counted: the users and players that the stand-ins make, together, or the analytics ids of nobody's account
/// that the A/B service keeps, each as many an hour.
enum class Kind { Users, AnalyticsIds };

/// Why no more are made for callers of that address at `now` (milliseconds), or none when one may be.
std::optional<std::string> WhyNoMore(Store& store, const std::string& address, std::int64_t now,
                                     Kind kind = Kind::Users);
/// One more has been made for that address.
void Count(Store& store, const std::string& address, std::int64_t now, Kind kind = Kind::Users);

}  // namespace Newcomers

}  // namespace Backend
