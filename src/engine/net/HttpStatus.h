#pragma once

/// The statuses of HTTP answers that the game's stand-ins and its server give by name.
namespace HttpStatus {

inline constexpr int kOk = 200;
inline constexpr int kBadRequest = 400;
inline constexpr int kUnauthorized = 401;
inline constexpr int kNotFound = 404;
inline constexpr int kLengthRequired = 411;
inline constexpr int kTooLarge = 413;
inline constexpr int kTooMany = 429;
inline constexpr int kHeadTooLarge = 431;
inline constexpr int kUnavailable = 503;

}  // namespace HttpStatus
