#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Json.h"

namespace Backend::EventStandings {

/// The server's neighbours, who play the timed events too, in the order of their list.
const std::vector<std::string>& Neighbours();
/// A neighbour's points from his pace alone: they grow with the hours since the run's start, each at his own pace.
std::int64_t NeighbourPoints(std::size_t index, std::int64_t startTime, std::int64_t until);
/// One entry of a group's answer.
JsonValue Score(const std::string& userId, std::int64_t points);
/// The first item of that record class in a player's record.
std::optional<JsonValue> ItemOf(const JsonValue& record, std::string_view nodeClass);

}  // namespace Backend::EventStandings
