#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Json.h"

namespace Backend {

class Store;

/// The stand-in social network's own records: its users, the access tokens it gave them, who is friends with whom,
/// their pictures and the app requests they sent. Its ids are its own, not those of the game's accounts.
namespace SocialNetwork {

struct User {
    std::string id;
    /// "name", "first_name", "last_name" and whatever else the network tells of him.
    JsonValue profile;
};

struct Picture {
    std::string contentType;
    std::string bytes;
};

struct AppRequest {
    std::int64_t id = 0;
    std::string sender;
    std::string recipient;
    /// "message", "data" and the like, as the sender gave them.
    JsonValue body;
    /// Milliseconds since the epoch.
    std::int64_t created = 0;
};

std::optional<User> FindUser(Store& store, std::string_view userId);
/// Adds him, or replaces his profile.
void PutUser(Store& store, const User& user);
/// Adds one who signed up, and so is friends with every user who came before him, and with each who signs up after
/// him: known from the order they came in, with no row for each of them.
void PutSignedUpUser(Store& store, const User& user);
/// How many users have come, also those that are not friends of everybody.
std::int64_t UsersSoFar(Store& store);

/// A new secret of the user's, from a cryptographic source, of which only a digest is kept; it replaces the last. With
/// it, and only with it, he logs in. It is handed to the phone that made him, once.
std::string IssueSecret(Store& store, std::string_view userId);
/// False also for a user who has none.
bool IsSecretOf(Store& store, std::string_view userId, std::string_view secret);
bool HasSecret(Store& store, std::string_view userId);

/// The live tokens that a user keeps at most: one for each of his phones.
inline constexpr int kLiveTokens = 5;

/// A new token from a cryptographic source, of which only a digest is kept. Valid until `expiresAt` (milliseconds).
/// Of the user's others, those that have expired by `now` go, and all but the newest kLiveTokens - 1.
std::string IssueToken(Store& store, std::string_view userId, std::int64_t expiresAt, std::int64_t now);
/// Of every user's tokens, the expired ones, and those that a newer kLiveTokens would have pushed out.
void DropSpentTokens(Store& store, std::int64_t now);
/// Whom the token names, while it is valid at `now`.
std::optional<std::string> UserOfToken(Store& store, std::string_view token, std::int64_t now);
void RevokeTokens(Store& store, std::string_view userId);

/// What the user has granted the game, in the order he granted it; none for one who never logged in to it. A user of
/// the game is one who has granted it something.
std::vector<std::string> GrantsOf(Store& store, std::string_view userId);
/// Adds the permissions that he has not granted yet.
void Grant(Store& store, std::string_view userId, const std::vector<std::string>& permissions);

/// Both ways. Adding a friendship that exists changes nothing.
void AddFriendship(Store& store, std::string_view userId, std::string_view otherId);
/// In the order they became friends, the first `most` of them.
std::vector<std::string> FriendsOf(Store& store, std::string_view userId,
                                   std::int64_t most = std::numeric_limits<std::int64_t>::max());
bool AreFriends(Store& store, std::string_view userId, std::string_view otherId);

void PutPicture(Store& store, std::string_view userId, const Picture& picture);
std::optional<Picture> PictureOf(Store& store, std::string_view userId);
/// Without reading it: a list of friends tells it of thousands.
bool HasPicture(Store& store, std::string_view userId);

/// What a recipient keeps of the requests sent to him: the newest of them, and of each sender's. A friend sends him a
/// gift a day at most, and he claims them all at once when the game next shows them.
inline constexpr int kAppRequestsKept = 500;
inline constexpr int kAppRequestsKeptOfASender = 50;

/// What waits of one user's requests to all his friends together: a gift to each of 5000, with room to spare.
inline constexpr std::int64_t kAppRequestBytesOfASender = std::int64_t{4} << 20;

/// Its id. Past what the recipient keeps, his oldest go.
std::int64_t AddAppRequest(Store& store, const AppRequest& request);
/// Removes the oldest of the sender's requests that wait past `bytes` of them together.
void KeepSendersNewest(Store& store, std::string_view sender, std::int64_t bytes = kAppRequestBytesOfASender);
/// Oldest first.
std::vector<AppRequest> AppRequestsTo(Store& store, std::string_view recipient);
/// Only the recipient may delete one. False when he has no such request.
bool DeleteAppRequest(Store& store, std::int64_t id, std::string_view recipient);

}  // namespace SocialNetwork

}  // namespace Backend
