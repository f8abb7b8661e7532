#include "backend/store/SocialNetwork.h"

#include "backend/store/Store.h"
#include "engine/base/Digest.h"
#include "engine/base/Random.h"

#include <unordered_set>

namespace Backend::SocialNetwork {
namespace {

constexpr int kTokenBytes = 24;
/// The digest of each user's secret, by his id.
constexpr const char* kSecrets = "socialNetworkSecrets";
/// The permissions that each user has granted the game, by his id.
constexpr const char* kGrants = "socialNetworkGrants";

/// Whether one user of the network, "one", is friends with another, "other", by the order in which they came: one who
/// signed up is friends with all who came before him.
constexpr std::string_view kSignedUpFriends =
    "((one.everyone = 1 AND other.rowid < one.rowid) OR (other.everyone = 1 AND one.rowid < other.rowid))";

const std::string& FriendsStatement() {
    // In the order they became friends: those who came before him, if he signed up, at once; then each who signed up
    // after him, and each friend of another kind, as they came.
    static const std::string statement =
        "SELECT id FROM ("
        "SELECT other.id AS id, max(one.rowid, other.rowid) AS since, 0 AS kind, other.rowid AS nth "
        "FROM social_users AS one, social_users AS other WHERE one.id = ?1 AND other.id != ?1 AND " +
        std::string(kSignedUpFriends) +
        " UNION ALL SELECT friend, since, 1, rowid FROM social_friends WHERE user = ?1) ORDER BY since, kind, nth "
        "LIMIT ?2";
    return statement;
}

const std::string& AreFriendsStatement() {
    static const std::string statement =
        "SELECT 1 FROM social_users AS one, social_users AS other WHERE one.id = ?1 AND other.id = ?2 AND "
        "one.id != other.id AND " +
        std::string(kSignedUpFriends) + " UNION ALL SELECT 1 FROM social_friends WHERE user = ?1 AND friend = ?2";
    return statement;
}

std::string DigestOf(std::string_view token) {
    return ToHex(Sha256(token));
}

}  // namespace

std::optional<User> FindUser(Store& store, std::string_view userId) {
    const JsonValue profile = store.One("SELECT profile FROM social_users WHERE id = ?", {userId});
    return profile.IsNull() ? std::nullopt : std::optional(User{std::string(userId), Store::Parse(profile)});
}

void PutUser(Store& store, const User& user) {
    // In place, so that he keeps the place in the order of users that his friendships follow from.
    store.Run(
        "INSERT INTO social_users (id, profile) VALUES (?, ?) ON CONFLICT (id) DO UPDATE SET profile = "
        "excluded.profile",
        {user.id, user.profile.ToString()});
}

void PutSignedUpUser(Store& store, const User& user) {
    store.Run(
        "INSERT INTO social_users (id, profile, everyone) VALUES (?, ?, 1) "
        "ON CONFLICT (id) DO UPDATE SET profile = excluded.profile",
        {user.id, user.profile.ToString()});
}

std::int64_t UsersSoFar(Store& store) {
    // No user is ever removed, and each keeps his row: so the last row's number counts them, and no row is read.
    return store.One("SELECT coalesce(max(rowid), 0) FROM social_users").AsInt64();
}

std::vector<std::string> GrantsOf(Store& store, std::string_view userId) {
    std::vector<std::string> granted;
    const JsonValue stored = store.Get(kGrants, userId);
    for (const JsonValue& permission : stored.Items()) {
        if (permission.IsString()) {
            granted.push_back(permission.AsString());
        }
    }
    return granted;
}

void Grant(Store& store, std::string_view userId, const std::vector<std::string>& permissions) {
    std::vector<std::string> granted = GrantsOf(store, userId);
    std::unordered_set<std::string> known(granted.begin(), granted.end());
    const std::size_t before = granted.size();
    for (const std::string& permission : permissions) {
        if (known.insert(permission).second) {
            granted.push_back(permission);
        }
    }
    // Most log-ins ask for what he granted before.
    if (granted.size() == before && store.Get(kGrants, userId).IsArray()) {
        return;
    }
    JsonValue stored = JsonValue::Array();
    for (const std::string& permission : granted) {
        stored.Add(permission);
    }
    store.Put(kGrants, userId, stored);
}

std::string IssueSecret(Store& store, std::string_view userId) {
    std::string secret = ToHex(Random::SecureBytes(kTokenBytes));
    store.Put(kSecrets, userId, DigestOf(secret));
    return secret;
}

bool IsSecretOf(Store& store, std::string_view userId, std::string_view secret) {
    const JsonValue digest = store.Get(kSecrets, userId);
    return digest.IsString() && SecretsEqual(DigestOf(secret), digest.AsString());
}

bool HasSecret(Store& store, std::string_view userId) {
    return store.Get(kSecrets, userId).IsString();
}

std::string IssueToken(Store& store, std::string_view userId, std::int64_t expiresAt, std::int64_t now) {
    std::string token = ToHex(Random::SecureBytes(kTokenBytes));
    store.Run("INSERT INTO social_tokens VALUES (?, ?, ?)", {DigestOf(token), userId, expiresAt});
    // Each log-in gives one: those of his phones that have logged in last are all that he needs.
    store.Run(
        "DELETE FROM social_tokens WHERE user = ?1 AND (expires <= ?2 OR rowid NOT IN (SELECT rowid FROM "
        "social_tokens WHERE user = ?1 AND expires > ?2 ORDER BY rowid DESC LIMIT ?3))",
        {userId, now, kLiveTokens});
    return token;
}

void DropSpentTokens(Store& store, std::int64_t now) {
    store.Run(
        "DELETE FROM social_tokens WHERE expires <= ?1 OR rowid IN (SELECT rowid FROM (SELECT rowid, row_number() "
        "OVER (PARTITION BY user ORDER BY rowid DESC) AS newer FROM social_tokens) WHERE newer > ?2)",
        {now, kLiveTokens});
}

std::optional<std::string> UserOfToken(Store& store, std::string_view token, std::int64_t now) {
    return store.One("SELECT user FROM social_tokens WHERE digest = ? AND expires > ?", {DigestOf(token), now})
        .AsOptionalString();
}

void RevokeTokens(Store& store, std::string_view userId) {
    store.Run("DELETE FROM social_tokens WHERE user = ?", {userId});
}

void AddFriendship(Store& store, std::string_view userId, std::string_view otherId) {
    if (userId == otherId || AreFriends(store, userId, otherId)) {
        return;
    }
    // Since the newest user came: among those of the order of users, it comes after his.
    const JsonValue since = store.One("SELECT coalesce(max(rowid), 0) FROM social_users");
    store.Run("INSERT OR IGNORE INTO social_friends (user, friend, since) VALUES (?, ?, ?)", {userId, otherId, since});
    store.Run("INSERT OR IGNORE INTO social_friends (user, friend, since) VALUES (?, ?, ?)", {otherId, userId, since});
}

std::vector<std::string> FriendsOf(Store& store, std::string_view userId, std::int64_t most) {
    std::vector<std::string> friends;
    std::unordered_set<std::string> listed;
    for (const Store::Row& row : store.Run(FriendsStatement().c_str(), {userId, most})) {
        if (listed.insert(row[0].AsString()).second) {
            friends.push_back(row[0].AsString());
        }
    }
    return friends;
}

bool AreFriends(Store& store, std::string_view userId, std::string_view otherId) {
    return !store.One(AreFriendsStatement().c_str(), {userId, otherId}).IsNull();
}

void PutPicture(Store& store, std::string_view userId, const Picture& picture) {
    store.Run("REPLACE INTO social_pictures VALUES (?, ?, ?)", {userId, picture.contentType, picture.bytes});
}

std::optional<Picture> PictureOf(Store& store, std::string_view userId) {
    const std::vector<Store::Row> rows =
        store.Run("SELECT content_type, bytes FROM social_pictures WHERE user = ?", {userId});
    return rows.empty() ? std::nullopt : std::optional(Picture{rows[0][0].AsString(), rows[0][1].AsString()});
}

bool HasPicture(Store& store, std::string_view userId) {
    return !store.One("SELECT 1 FROM social_pictures WHERE user = ?", {userId}).IsNull();
}

std::int64_t AddAppRequest(Store& store, const AppRequest& request) {
    const std::int64_t id =
        store
            .One("INSERT INTO social_app_requests (sender, recipient, body, created) VALUES (?, ?, ?, ?) RETURNING id",
                 {request.sender, request.recipient, request.body.ToString(), request.created})
            .AsInt64();
    // Whatever a sender keeps sending pushes out only his own, and the others' only past the recipient's bound.
    store.Run(
        "DELETE FROM social_app_requests WHERE recipient = ?1 AND sender = ?2 AND id <= (SELECT id FROM "
        "social_app_requests WHERE recipient = ?1 AND sender = ?2 ORDER BY id DESC LIMIT 1 OFFSET ?3)",
        {request.recipient, request.sender, kAppRequestsKeptOfASender});
    store.Run(
        "DELETE FROM social_app_requests WHERE recipient = ?1 AND id <= (SELECT id FROM social_app_requests WHERE "
        "recipient = ?1 ORDER BY id DESC LIMIT 1 OFFSET ?2)",
        {request.recipient, kAppRequestsKept});
    return id;
}

void KeepSendersNewest(Store& store, std::string_view sender, std::int64_t bytes) {
    store.Run(
        "DELETE FROM social_app_requests WHERE sender = ?1 AND id <= (SELECT coalesce(max(id), 0) FROM (SELECT id, "
        "sum(length(CAST(body AS BLOB))) OVER (ORDER BY id DESC) AS together FROM social_app_requests WHERE "
        "sender = ?1) WHERE together > ?2)",
        {sender, bytes});
}

std::vector<AppRequest> AppRequestsTo(Store& store, std::string_view recipient) {
    std::vector<AppRequest> requests;
    for (const Store::Row& row : store.Run(
             "SELECT id, sender, recipient, body, created FROM social_app_requests WHERE recipient = ? ORDER BY id",
             {recipient})) {
        requests.push_back({.id = row[0].AsInt64(),
                            .sender = row[1].AsString(),
                            .recipient = row[2].AsString(),
                            .body = Store::Parse(row[3]),
                            .created = row[4].AsInt64()});
    }
    return requests;
}

bool DeleteAppRequest(Store& store, std::int64_t id, std::string_view recipient) {
    return !store.One("DELETE FROM social_app_requests WHERE id = ? AND recipient = ? RETURNING id", {id, recipient})
                .IsNull();
}

}  // namespace Backend::SocialNetwork
