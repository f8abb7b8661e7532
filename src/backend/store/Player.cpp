#include "backend/store/Player.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <climits>
#include <limits>
#include <set>
#include <utility>

#include "backend/store/Store.h"
#include "engine/base/Clock.h"
#include "engine/base/Digest.h"
#include "engine/base/Random.h"
#include "engine/base/Text.h"

namespace Backend {
namespace {

constexpr int kTokenBytes = 24;
constexpr int kUserIdLength = 12;
constexpr int kCodeLength = 8;
constexpr int kGoodCheckpointsKept = 2;
/// A month: a game that is played makes a call far more often, and one that comes back after longer logs in anew.
constexpr std::int64_t kDefaultIdleMinutes = std::int64_t{30} * 24 * 60;
constexpr std::int64_t kMillisecondsPerMinute = 60'000;
/// A session's last use is written at most this often, so that most calls only read it.
constexpr std::int64_t kUseNotedEvery = kMillisecondsPerMinute;
/// The store's name for the moment of a session's last use, before the digest of its token.
constexpr std::string_view kUseMoment = "use ";
/// Past that many sessions used since their last use was written down, all are written down: the moments are kept in
/// memory.
constexpr std::size_t kMostUsesNoted = 100'000;
constexpr const char* kServerSettings = "server";
/// How many sessions each player has started, by his id.
constexpr const char* kSessionsStarted = "sessions";
constexpr const char* kIdleSetting = "sessionIdleMinutes";

/// Whatever a checkpoint says of these, the account holds.
constexpr std::array kAccountFields = {"userId",         "createdAt",    "friendCode",   "secret",
                                       "gameVersion",    "facebookId",   "googleId",     "googleName",
                                       "gameCenterName", "gameCenterId", "appleSignInId"};

std::string DigestOf(std::string_view secret) {
    return ToHex(Sha256(secret));
}

/// A code for reading aloud. It follows from its seed, so that a replay shows the same one.
std::string CodeFrom(const std::string& seed) {
    constexpr std::string_view kUnmistakableSigns = "23456789ABCDEFGHJKLMNPQRSTUVWXYZ";
    std::string code = Sha256(seed).substr(0, kCodeLength);
    for (char& sign : code) {
        sign = kUnmistakableSigns[static_cast<unsigned char>(sign) % kUnmistakableSigns.size()];
    }
    return code;
}

void SetOrRemove(JsonValue& object, std::string_view key, JsonValue value) {
    if (value.IsNull()) {
        object.Remove(key);
    } else {
        object.Set(key, std::move(value));
    }
}

}  // namespace

Player::Player(Store& store, std::string id) : store(&store), id(std::move(id)) {}

std::optional<Player> Player::WithId(Store& store, const JsonValue& id) {
    return id.IsString() ? std::optional(Player(store, id.AsString())) : std::nullopt;
}

std::optional<Player> Player::Find(Store& store, std::string_view userId) {
    return WithId(store, store.One("SELECT id FROM players WHERE id = ?", {userId}));
}

std::optional<Player> Player::FindByToken(Store& store, std::string_view sessionToken) {
    TokenCheck check = UseToken(store, sessionToken, Clock::UtcNow().EpochMilliseconds());
    return check.state == TokenCheck::State::Live ? std::move(check.player) : std::nullopt;
}

TokenCheck Player::UseToken(Store& store, std::string_view sessionToken, std::int64_t now) {
    const std::string digest = DigestOf(sessionToken);
    const std::vector<Store::Row> rows = store.Run(
        "SELECT tokens.player, tokens.session = players.session, tokens.used FROM tokens, players "
        "WHERE tokens.digest = ? AND players.id = tokens.player",
        {digest});
    if (rows.empty()) {
        return {};
    }
    TokenCheck check{.state = TokenCheck::State::Live, .player = Player(store, rows[0][0].AsString())};
    const std::int64_t written = rows[0][2].AsInt64();
    // The store writes a use down once a minute at most, and notes the others, so that the idle time holds to the
    // second all the same.
    const std::string moment = std::string(kUseMoment) + digest;
    const std::int64_t used = std::max(written, store.NotedMoment(moment).value_or(written));
    if (now - used > SessionIdleMilliseconds(store)) {
        check.state = TokenCheck::State::Idle;
    } else if (rows[0][1].AsInt() == 0) {
        check.state = TokenCheck::State::Ended;
    } else {
        if (store.NotedMoments() >= kMostUsesNoted) {
            WriteDownUses(store);
        }
        store.NoteMoment(moment, now);
        if (now - written >= kUseNotedEvery) {
            store.Run("UPDATE tokens SET used = ? WHERE digest = ?", {now, digest});
        }
    }
    return check;
}

void Player::WriteDownUses(Store& store) {
    for (const auto& [moment, used] : store.TakeMoments()) {
        if (moment.starts_with(kUseMoment)) {
            store.Run("UPDATE tokens SET used = max(used, ?) WHERE digest = ?",
                      {used, std::string_view(moment).substr(std::string_view(kUseMoment).size())});
        }
    }
}

std::int64_t Player::SessionIdleMilliseconds(Store& store) {
    const JsonValue minutes = store.Get(kServerSettings, kIdleSetting);
    return (minutes.IsInteger() ? minutes.AsInt64() : kDefaultIdleMinutes) * kMillisecondsPerMinute;
}

void Player::SetSessionIdleMinutes(Store& store, int minutes) {
    store.Put(kServerSettings, kIdleSetting, minutes);
}

std::optional<Player> Player::FindByInstallation(Store& store, std::string_view installationId) {
    return WithId(store, store.One("SELECT id FROM players WHERE installation = ?", {DigestOf(installationId)}));
}

std::optional<Player> Player::FindBy(Store& store, std::string_view field, std::string_view value) {
    if (field == "userId") {
        return Find(store, value);
    }
    // Each the very expression of an index, so that a friend bar of hundreds does not read every account for each.
    constexpr std::pair<std::string_view, const char*> kIndexedFields[] = {
        {"friendCode", "SELECT id FROM players WHERE json_extract(account, '$.friendCode') = ?"},
        {"facebookId", "SELECT id FROM players WHERE json_extract(account, '$.facebookId') = ?"},
        {"googleId", "SELECT id FROM players WHERE json_extract(account, '$.googleId') = ?"},
        {"gameCenterId", "SELECT id FROM players WHERE json_extract(account, '$.gameCenterId') = ?"},
        {"appleSignInId", "SELECT id FROM players WHERE json_extract(account, '$.appleSignInId') = ?"},
    };
    for (const auto& [indexed, statement] : kIndexedFields) {
        if (field == indexed) {
            return WithId(store, store.One(statement, {value}));
        }
    }
    return WithId(store,
                  store.One("SELECT id FROM players WHERE json_extract(account, '$.' || ?) = ?", {field, value}));
}

std::optional<Player> Player::FindByFriendCode(Store& store, std::string_view friendCode) {
    return FindBy(store, "friendCode", friendCode);
}

std::vector<Player> Player::All(Store& store) {
    std::vector<Player> players;
    for (const Store::Row& row : store.Run("SELECT id FROM players ORDER BY rowid")) {
        players.push_back(Player(store, row[0].AsString()));
    }
    return players;
}

std::vector<Player> Player::Drawn(Store& store, int amount, std::string_view excluded, RandomStream& random) {
    // No player is ever removed, so the places of the players' rows run from 1 without a gap.
    const int count = store.One("SELECT max(rowid) FROM players").AsInt();
    if (amount <= 0) {
        return {};
    }
    if (count <= amount + 1) {
        std::vector<Player> others = All(store);
        std::erase_if(others, [excluded](const Player& other) { return other.Id() == excluded; });
        return others;
    }
    // One more than asked for, each set of places as likely as any other (Floyd's draw), so that the one left out
    // is either the excluded player or one of the others drawn at random.
    std::set<int> places;
    for (int highest = count - amount; highest <= count; ++highest) {
        const int place = random.Range(1, highest + 1);
        places.insert(places.contains(place) ? highest : place);
    }
    std::vector<Player> drawn;
    for (const int place : places) {
        // The first row at or after the place, should a row ever be missing.
        const JsonValue id = store.One("SELECT id FROM players WHERE rowid >= ? ORDER BY rowid LIMIT 1", {place});
        if (!id.IsString() || id.AsString() == excluded) {
            continue;
        }
        if (std::ranges::none_of(drawn, [&id](const Player& other) { return other.Id() == id.AsString(); })) {
            drawn.push_back(Player(store, id.AsString()));
        }
    }
    while (std::ssize(drawn) > amount) {
        drawn.erase(drawn.begin() + random.Range(0, static_cast<int>(drawn.size())));
    }
    return drawn;
}

Player Player::Create(Store& store, std::string_view installationId, const Snapshot& snapshot) {
    // The installation's first player, or the next when his account has gone to another installation.
    std::string userId = DigestOf("user " + std::string(installationId)).substr(0, kUserIdLength);
    for (int next = 2; Find(store, userId); ++next) {
        userId = DigestOf(fmt::format("user {} {}", installationId, next)).substr(0, kUserIdLength);
    }
    return Insert(store, userId, DigestOf(installationId), snapshot);
}

Player Player::Seed(Store& store, std::string_view userId, const Snapshot& snapshot) {
    const std::optional<Player> known = Find(store, userId);
    return known ? *known : Insert(store, userId, nullptr, snapshot);
}

Player Player::Insert(Store& store, std::string_view userId, const JsonValue& installation, const Snapshot& snapshot) {
    Player player(store, std::string(userId));
    const JsonValue account = JsonValue::Object({{"userId", userId},
                                                 {"createdAt", Clock::UtcNow().EpochMilliseconds()},
                                                 {"friendCode", CodeFrom("friend " + player.id)},
                                                 {"secret", CodeFrom("secret " + installation.AsString(userId))}});
    store.Run("INSERT INTO players (id, installation, account) VALUES (?, ?, ?)",
              {userId, installation, account.ToString()});
    player.AddCheckpoint({}, snapshot);
    return player;
}

JsonValue Player::Account() const {
    return Store::Parse(store->One("SELECT account FROM players WHERE id = ?", {id}));
}

void Player::SetAccountField(std::string_view field, JsonValue value) {
    JsonValue account = Account();
    SetOrRemove(account, field, std::move(value));
    store->Run("UPDATE players SET account = ? WHERE id = ?", {account.ToString(), id});
}

std::string Player::IssueToken() {
    std::string token = ToHex(Random::SecureBytes(kTokenBytes));
    store->Run("INSERT INTO tokens (digest, player, session, used) VALUES (?, ?, 0, ?)",
               {DigestOf(token), id, Clock::UtcNow().EpochMilliseconds()});
    StartSession(token);
    return token;
}

void Player::MoveToInstallation(std::string_view installationId) {
    const std::string digest = DigestOf(installationId);
    store->Run("UPDATE players SET installation = NULL WHERE installation = ? AND id != ?", {digest, id});
    store->Run("UPDATE players SET installation = ? WHERE id = ?", {digest, id});
}

void Player::Retire() {
    store->Run("UPDATE players SET installation = NULL WHERE id = ?", {id});
    store->Run("DELETE FROM tokens WHERE player = ?", {id});
}

int Player::SessionId() const {
    return store->One("SELECT session FROM players WHERE id = ?", {id}).AsInt();
}

void Player::StartSession(std::string_view sessionToken) {
    // Drawn, so that nobody can tell the next one from his own; and no two players share one, so that a batch that was
    // stored under another account is known for what it is. The other tokens no longer match it: their sessions end.
    int session = 0;
    while (session == 0 || !store->One("SELECT id FROM players WHERE session = ?", {session}).IsNull()) {
        const std::string bytes = Random::SecureBytes(sizeof(std::uint32_t));
        std::uint32_t bits = 0;
        for (const char byte : bytes) {
            bits = (bits << CHAR_BIT) | static_cast<unsigned char>(byte);
        }
        session = static_cast<int>(bits & std::numeric_limits<std::int32_t>::max());
    }
    store->Run("UPDATE players SET session = ? WHERE id = ?", {session, id});
    store->Run("UPDATE tokens SET session = ?, used = ? WHERE digest = ? AND player = ?",
               {session, Clock::UtcNow().EpochMilliseconds(), DigestOf(sessionToken), id});
    store->Run("DELETE FROM checkpoints WHERE player = ? AND is_good = 0", {id});
    store->Run("DELETE FROM answers WHERE player = ?", {id});
    const JsonValue started = store->Get(kSessionsStarted, id);
    store->Put(kSessionsStarted, id, (started.IsInteger() ? started.AsInt64() : 0) + 1);
}

std::uint64_t Player::SessionSeed() const {
    const JsonValue started = store->Get(kSessionsStarted, id);
    const std::string digest = Sha256(fmt::format("{} {}", id, started.IsInteger() ? started.AsInt64() : 0));
    std::uint64_t bits = 0;
    for (int index = 0; index < static_cast<int>(sizeof(bits)); ++index) {
        bits = (bits << CHAR_BIT) | static_cast<unsigned char>(digest[index]);
    }
    return bits;
}

JsonValue Player::NewestGood(const char* statement) const {
    for (int skipped = 0; skipped < kGoodCheckpointsKept; ++skipped) {
        std::optional<JsonValue> stored = JsonValue::TryParse(store->One(statement, {id, skipped}).AsString());
        if (stored && stored->IsObject()) {
            return std::move(*stored);
        }
    }
    throw StoreError("no checkpoint of the player can be read");
}

JsonValue Player::Record() const {
    JsonValue record = NewestGood(
        "SELECT unpacked(record) FROM checkpoints WHERE player = ? AND is_good = 1 ORDER BY id DESC LIMIT 1 OFFSET ?");
    const JsonValue account = Account();
    for (const char* field : kAccountFields) {
        SetOrRemove(record, field, account[field]);
    }
    record.Remove("sessionId");
    record.Set("messages", Messages());
    if (!record["items"].IsArray()) {
        record.Set("items", JsonValue::Array());
    }
    return record;
}

JsonValue Player::PublicInfo() const {
    JsonValue info = NewestGood(
        "SELECT unpacked(public_info) FROM checkpoints WHERE player = ? AND is_good = 1 ORDER BY id DESC LIMIT 1 "
        "OFFSET ?");
    const JsonValue account = Account();
    info.Set("userId", id);
    SetOrRemove(info, "gameVersion", account["gameVersion"]);
    SetOrRemove(info, "facebookId", account["facebookId"]);
    SetOrRemove(info, "socialIdGoogle", account["googleId"]);
    SetOrRemove(info, "socialIdGameCenter", account["gameCenterId"]);
    return info;
}

namespace {

/// The newest good checkpoint of the player whose column, as the statement's expression "wanted" reads it, is an
/// object.
constexpr const char* kReadableCheckpoint =
    "(SELECT id FROM checkpoints WHERE player = ?1 AND is_good = 1 AND "
    "CASE WHEN json_valid(wanted) THEN json_type(wanted) END = 'object' ORDER BY id DESC LIMIT 1)";

std::string WithColumn(std::string_view statement, std::string_view column) {
    return ReplaceAll(ReplaceAll(statement, "{checkpoint}", ReplaceAll(kReadableCheckpoint, "wanted", column)),
                      "{column}", column);
}

}  // namespace

std::string Player::PublicInfoText() const {
    // A merge patch removes what is null, as the account's missing fields are.
    static const std::string statement = WithColumn(
        "SELECT json_patch({column}, json_object("
        "'userId', ?1, "
        "'gameVersion', json_extract(players.account, '$.gameVersion'), "
        "'facebookId', json_extract(players.account, '$.facebookId'), "
        "'socialIdGoogle', json_extract(players.account, '$.googleId'), "
        "'socialIdGameCenter', json_extract(players.account, '$.gameCenterId'))) "
        "FROM checkpoints, players WHERE checkpoints.id = {checkpoint} AND players.id = ?1",
        "unpacked(checkpoints.public_info)");
    // Laying the account over the info reads all of it as JSON, hundreds of times for one friend bar, so the text is
    // kept for as long as his newest good checkpoint and his account stay the same.
    static const char* const version =
        "SELECT (SELECT id FROM checkpoints WHERE player = ?1 AND is_good = 1 ORDER BY id DESC LIMIT 1) || ' ' || "
        "account FROM players WHERE id = ?1";
    const JsonValue current = store->One(version, {id});
    const std::string name = "publicInfo/" + id;
    if (current.IsString()) {
        if (const std::string* kept = store->FindKept(name, current.AsString())) {
            return *kept;
        }
    }
    const JsonValue info = store->One(statement.c_str(), {id});
    if (!info.IsString()) {
        throw StoreError("no checkpoint of the player can be read");
    }
    if (current.IsString()) {
        store->Keep(name, current.AsString(), info.AsString());
    }
    return info.AsString();
}

std::string Player::VisitorsView() const {
    // Each field of the account as the record has it, which a merge patch removes where it is null; the secret and
    // the ids and names of his platforms stay out, and the messages are those that name a helper.
    constexpr std::array kHidden = {"secret",       "facebookId",     "googleId",     "googleName",
                                    "gameCenterId", "gameCenterName", "appleSignInId"};
    std::string account;
    for (const char* field : kAccountFields) {
        account += std::ranges::count(kHidden, std::string_view(field)) > 0
                       ? fmt::format("'{}', NULL, ", field)
                       : fmt::format("'{0}', json_extract(players.account, '$.{0}'), ", field);
    }
    static const std::string statement =
        WithColumn("SELECT json_set(json_patch(json_patch(json_remove({column}, '$.sessionId'), json_object(" +
                       account.substr(0, account.size() - 2) +
                       ")), CASE WHEN json_type({column}, '$.items') = 'array' THEN '{}' ELSE '{\"items\": []}' END), "
                       "'$.messages', json((SELECT json_group_array(json(body)) FROM (SELECT body FROM messages "
                       "WHERE player = ?1 AND json_type(body, '$.helperId') IS NOT NULL ORDER BY id)))) "
                       "FROM checkpoints, players WHERE checkpoints.id = {checkpoint} AND players.id = ?1",
                   "unpacked(checkpoints.record)");
    const JsonValue record = store->One(statement.c_str(), {id});
    if (!record.IsString()) {
        throw StoreError("no checkpoint of the player can be read");
    }
    return record.AsString();
}

void Player::AddCheckpoint(const std::vector<std::string>& batches, const Snapshot& snapshot) {
    AddCheckpoint(batches, PackedSnapshot::Of(snapshot));
}

void Player::AddCheckpoint(const std::vector<std::string>& batches, const PackedSnapshot& snapshot) {
    const JsonValue digests = JsonValue::Array({batches.begin(), batches.end()});
    // One whose batches have all come is good at once: marking it later would write the whole town again.
    const bool isGood = std::ranges::all_of(batches, [this](const std::string& digest) { return HasAccepted(digest); });
    // The town, tens of kilobytes of JSON, is most of what a player's calls write: packed, it takes a tenth of that.
    store->Run("INSERT INTO checkpoints (player, is_good, batches, public_info, record) VALUES (?, ?, ?, ?, ?)",
               {id, isGood ? 1 : 0, digests.ToString(), Store::Value::Blob(snapshot.publicInfo),
                Store::Value::Blob(snapshot.record)});
    SettleCheckpoints();
}

bool Player::HasAccepted(const JsonValue& digest) const {
    return !store->One("SELECT id FROM batches WHERE player = ? AND digest = ?", {id, digest}).IsNull();
}

void Player::SettleCheckpoints() {
    for (const Store::Row& waiting :
         store->Run("SELECT id, batches FROM checkpoints WHERE player = ? AND is_good = 0 ORDER BY id", {id})) {
        const JsonValue digests = Store::Parse(waiting[1]);
        if (std::ranges::all_of(digests.Items(), [this](const JsonValue& digest) { return HasAccepted(digest); })) {
            store->Run("UPDATE checkpoints SET is_good = 1 WHERE id = ?", {waiting[0]});
        }
    }
    store->Run(
        "DELETE FROM checkpoints WHERE player = ?1 AND id < "
        "(SELECT id FROM checkpoints WHERE player = ?1 AND is_good = 1 ORDER BY id DESC LIMIT 1 OFFSET ?2)",
        {id, kGoodCheckpointsKept - 1});
}

bool Player::AddBatch(const JsonValue& parameters) {
    const std::string digest = BatchDigest(parameters);
    const int sessionId = parameters["sessionId"].AsInt();
    const int requestId = parameters["requestId"].AsInt();
    // A batch that was stored at a pause may name a lower request id than it was sent with, but never a higher one.
    // So an equal batch with a higher id is a second one that happens to look the same.
    const JsonValue earlier =
        store->One("SELECT id FROM batches WHERE player = ? AND digest = ? AND session = ? AND request >= ?",
                   {id, digest, sessionId, requestId});
    if (!earlier.IsNull()) {
        return false;
    }
    store->Run("INSERT INTO batches (player, session, request, digest, body) VALUES (?, ?, ?, ?, ?)",
               {id, sessionId, requestId, digest, parameters.ToString()});
    SettleCheckpoints();
    return true;
}

JsonValue Player::FirstAnswer(const JsonValue& parameters, const std::string& attempt) const {
    const JsonValue& request = parameters["requestId"];
    if (parameters["batch"].IsArray()) {
        const JsonValue kept = store->One(
            "SELECT answer FROM batches "
            "WHERE player = ? AND digest = ? AND session = ? AND request = ? AND attempt = ?",
            {id, BatchDigest(parameters), parameters["sessionId"], request, attempt});
        if (!kept.IsNull()) {
            return Store::Parse(kept);
        }
    }
    // Also the answer to a batch that a database of before kept apart.
    return Store::Parse(
        store->One("SELECT body FROM answers WHERE player = ? AND request = ? AND digest = ?", {id, request, attempt}));
}

void Player::KeepAnswer(const JsonValue& parameters, const std::string& attempt, const JsonValue& answer) {
    const JsonValue& request = parameters["requestId"];
    const std::string text = answer.ToString();
    // With the batch that the request has just added. One that was in the journal already keeps the answer of the
    // request that brought it, and this one's is kept apart.
    if (parameters["batch"].IsArray()) {
        const JsonValue kept = store->One(
            "UPDATE batches SET answer = ?, attempt = ? "
            "WHERE player = ? AND digest = ? AND session = ? AND request = ? AND answer IS NULL RETURNING id",
            {text, attempt, id, BatchDigest(parameters), parameters["sessionId"], request});
        if (!kept.IsNull()) {
            return;
        }
    }
    store->Run("INSERT INTO answers VALUES (?, ?, ?, ?)", {id, request, attempt, text});
}

std::vector<JsonValue> Player::Journal() const {
    std::vector<JsonValue> batches;
    for (const Store::Row& row : store->Run("SELECT body FROM batches WHERE player = ? ORDER BY id", {id})) {
        batches.push_back(Store::Parse(row[0]));
    }
    return batches;
}

JsonValue Player::Messages() const {
    JsonValue messages = JsonValue::Array();
    for (const Store::Row& row : store->Run("SELECT body FROM messages WHERE player = ? ORDER BY id", {id})) {
        messages.Add(Store::Parse(row[0]));
    }
    return messages;
}

void Player::AddMessage(const JsonValue& message) {
    store->Run("INSERT INTO messages (player, body) VALUES (?, ?)", {id, message.ToString()});
    MarkMessagesChanged();
}

int Player::RemoveMessages(const std::function<bool(const JsonValue&)>& test) {
    int removed = 0;
    for (const Store::Row& row : store->Run("SELECT id, body FROM messages WHERE player = ? ORDER BY id", {id})) {
        if (test(Store::Parse(row[1]))) {
            store->Run("DELETE FROM messages WHERE id = ?", {row[0]});
            ++removed;
        }
    }
    if (removed > 0) {
        MarkMessagesChanged();
    }
    return removed;
}

void Player::MarkMessagesChanged() {
    // A row that already says so is not written again.
    store->Run("UPDATE players SET has_news = 1 WHERE id = ? AND has_news IS NOT 1", {id});
}

bool Player::TakeMessagesChanged() {
    return !store->One("UPDATE players SET has_news = 0 WHERE id = ? AND has_news RETURNING id", {id}).IsNull();
}

}  // namespace Backend
