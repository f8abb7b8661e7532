#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Json.h"

namespace Backend {

class Store;

/// An identity of a social platform that a game account is linked to. Each identity belongs to one account, and an
/// account has at most one identity on each platform.
struct PlatformLink {
    /// "facebook", "google", "gameCenter" or "appleSignIn".
    std::string platform;
    std::string platformId;
    std::string userId;
    /// What the game last stored of the platform's log-in (a token, a name). Never shown to another player.
    JsonValue auth;
};

/// The links between game accounts and platform identities. The player's account also shows each link under the
/// field that the game reads ("facebookId", "googleId", "gameCenterId", "appleSignInId"), and the name of the stored
/// log-in beside it where the game reads one ("googleName", "gameCenterName").
namespace PlatformLinks {

/// The account field that shows a link of the platform, or none for a platform that the game does not know.
std::optional<std::string_view> AccountField(std::string_view platform);

std::optional<PlatformLink> Find(Store& store, std::string_view platform, std::string_view platformId);
std::optional<PlatformLink> OfPlayer(Store& store, std::string_view userId, std::string_view platform);
std::vector<PlatformLink> AllOfPlayer(Store& store, std::string_view userId);

/// Moves the identity to this player, and drops the player's earlier identity on that platform. The platform must
/// be one that AccountField knows.
void Link(Store& store, const PlatformLink& link);
/// Changes only the stored log-in of a link that exists, and the name that the account shows of it. False when there
/// is none.
bool StoreAuth(Store& store, std::string_view platform, std::string_view platformId, const JsonValue& auth);
/// The player's identity on that platform, if any. False when there was none.
bool Unlink(Store& store, std::string_view userId, std::string_view platform);

}  // namespace PlatformLinks

}  // namespace Backend
