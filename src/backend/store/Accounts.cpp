/*
 * Keeps platform identities in the platform_links table and mirrors each link into fields of the
 * player's account. Link and Unlink change the table first and then the account through
 * ShowInAccount, while StoreAuth touches only the stored log-in and the shown name. Link clears
 * both sides through Unlink before it inserts, which keeps one player to an identity and one
 * identity to a player on each platform. The lookups read the table alone, not the account fields.
 */
#include "backend/store/Accounts.h"

#include <array>
#include <utility>

#include "backend/store/Player.h"
#include "backend/store/Store.h"

namespace Backend::PlatformLinks {
namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 4> kAccountFields = {{
    {"facebook", "facebookId"},
    {"google", "googleId"},
    {"gameCenter", "gameCenterId"},
    {"appleSignIn", "appleSignInId"},
}};
/// The platforms whose name of the player the game shows beside their id.
constexpr std::array<std::pair<std::string_view, std::string_view>, 2> kNameFields = {{
    {"google", "googleName"},
    {"gameCenter", "gameCenterName"},
}};

std::optional<std::string_view> NameField(std::string_view platform) {
    for (const auto& [name, field] : kNameFields) {
        if (name == platform) {
            return field;
        }
    }
    return std::nullopt;
}

// A log-in whose name is missing or not a text sets the field to null, so that an earlier name
// does not linger. Platforms outside kNameFields, such as "facebook", are left alone.
void ShowName(Player& player, std::string_view platform, const JsonValue& auth) {
    if (const std::optional<std::string_view> field = NameField(platform)) {
        player.SetAccountField(*field, auth["name"].IsString() ? auth["name"] : JsonValue());
    }
}

// Reads the columns by position, so a query whose rows come here must select platform,
// platform_id, player and auth in that order.
PlatformLink FromRow(const Store::Row& row) {
    return {.platform = row[0].AsString(),
            .platformId = row[1].AsString(),
            .userId = row[2].AsString(),
            .auth = Store::Parse(row[3])};
}

std::optional<PlatformLink> First(const std::vector<Store::Row>& rows) {
    return rows.empty() ? std::nullopt : std::optional(FromRow(rows.front()));
}

/// Null for both once the identity is gone.
void ShowInAccount(Store& store, std::string_view userId, std::string_view platform, JsonValue platformId,
                   const JsonValue& auth) {
    // A link may name a player whom the store does not find; the table has then changed, and there
    // is no account to show it.
    std::optional<Player> player = Player::Find(store, userId);
    if (!player) {
        return;
    }
    if (const std::optional<std::string_view> field = AccountField(platform)) {
        player->SetAccountField(*field, std::move(platformId));
    }
    ShowName(*player, platform, auth);
}

}  // namespace

std::optional<std::string_view> AccountField(std::string_view platform) {
    for (const auto& [name, field] : kAccountFields) {
        if (name == platform) {
            return field;
        }
    }
    return std::nullopt;
}

std::optional<PlatformLink> Find(Store& store, std::string_view platform, std::string_view platformId) {
    return First(store.Run(
        "SELECT platform, platform_id, player, auth FROM platform_links WHERE platform = ? AND platform_id = ?",
        {platform, platformId}));
}

std::optional<PlatformLink> OfPlayer(Store& store, std::string_view userId, std::string_view platform) {
    return First(
        store.Run("SELECT platform, platform_id, player, auth FROM platform_links WHERE player = ? AND platform = ?",
                  {userId, platform}));
}

std::vector<PlatformLink> AllOfPlayer(Store& store, std::string_view userId) {
    std::vector<PlatformLink> links;
    for (const Store::Row& row :
         store.Run("SELECT platform, platform_id, player, auth FROM platform_links WHERE player = ? ORDER BY platform",
                   {userId})) {
        links.push_back(FromRow(row));
    }
    return links;
}

void Link(Store& store, const PlatformLink& link) {
    // Goes through Unlink rather than replacing the row, so that the former holder's account
    // fields are cleared too. When the holder is this same player, the second Unlink finds no row
    // left and does nothing.
    if (const std::optional<PlatformLink> earlier = Find(store, link.platform, link.platformId)) {
        Unlink(store, earlier->userId, link.platform);
    }
    Unlink(store, link.userId, link.platform);
    store.Run("INSERT INTO platform_links VALUES (?, ?, ?, ?)",
              {link.platform, link.platformId, link.userId, link.auth.ToString()});
    ShowInAccount(store, link.userId, link.platform, link.platformId, link.auth);
}

bool StoreAuth(Store& store, std::string_view platform, std::string_view platformId, const JsonValue& auth) {
    // RETURNING tells in one statement whether the link exists and whose it is: without a matching
    // row there is no text to read.
    const JsonValue userId =
        store.One("UPDATE platform_links SET auth = ? WHERE platform = ? AND platform_id = ? RETURNING player",
                  {auth.ToString(), platform, platformId});
    if (!userId.IsString()) {
        return false;
    }
    if (std::optional<Player> player = Player::Find(store, userId.AsString())) {
        ShowName(*player, platform, auth);
    }
    return true;
}

bool Unlink(Store& store, std::string_view userId, std::string_view platform) {
    const bool wasLinked =
        !store.One("DELETE FROM platform_links WHERE player = ? AND platform = ? RETURNING player", {userId, platform})
             .IsNull();
    // Without a deleted row the account is not touched.
    if (wasLinked) {
        ShowInAccount(store, userId, platform, nullptr, nullptr);
    }
    return wasLinked;
}

}  // namespace Backend::PlatformLinks
