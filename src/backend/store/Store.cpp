#include "backend/store/Store.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <chrono>

#include "engine/base/Clock.h"

namespace Backend {
namespace {

constexpr int kLockPatienceMilliseconds = 3000;
/// How often the log is moved into the file.
constexpr auto kLogMovedEvery = std::chrono::milliseconds(200);
/// The log starts again from its beginning only when a writer begins while all of it is moved, which one who never
/// rests does not. Past this much of it the mover asks the writer for a moment's rest, in which it moves the little
/// that came while it moved the rest. So the log stays within the room that it has on the disk, where a sync need not
/// wait for the disk to make it more, which on a disk that others keep busy takes a great while. In bytes, not pages:
/// a file of small pages would rest all the more often for the same writes.
constexpr std::int64_t kLogBytesBeforeARest = std::int64_t{16} << 20;
/// What the log holds of each page besides the page itself.
constexpr std::int64_t kLogFrameHeaderBytes = 24;
/// How long the mover waits for a writer to rest: one that is idle has let it move all already.
constexpr auto kRestPatience = std::chrono::seconds(1);
/// The database file grows by this much at a time, for the same reason.
constexpr int kFileChunkBytes = 4 << 20;

constexpr const char* kTables = R"(
    CREATE TABLE IF NOT EXISTS documents (collection, key, body, PRIMARY KEY (collection, key));
    CREATE TABLE IF NOT EXISTS downloads (path PRIMARY KEY, bytes);
    -- The bytes of a report's body, which its kind is bounded by, are read from the index without the bodies.
    CREATE TABLE IF NOT EXISTS reports (id INTEGER PRIMARY KEY, kind, body, bytes);
    CREATE TABLE IF NOT EXISTS players (
        id PRIMARY KEY, installation UNIQUE, session DEFAULT 0, account, messages DEFAULT '[]', has_news DEFAULT 0);
    -- A token is good for one session of its player, the one in its row while that is his current one, and only while
    -- it has been used lately (milliseconds).
    CREATE TABLE IF NOT EXISTS tokens (digest PRIMARY KEY, player, session DEFAULT 0, used DEFAULT 0);
    -- The first answer to each request that may be sent again, until the player's next session. A request that brings a
    -- batch of the journal keeps its answer in the batch's row instead (answer, and the digest of its attempt), so that
    -- it adds one entry of its player's to the indexes that all players share, not two.
    CREATE TABLE IF NOT EXISTS answers (player, request, digest, body, PRIMARY KEY (player, request, digest));
    CREATE TABLE IF NOT EXISTS batches (id INTEGER PRIMARY KEY, player, session, request, digest, body, answer, attempt);
    CREATE INDEX IF NOT EXISTS batches_by_digest ON batches (player, digest);
    CREATE TABLE IF NOT EXISTS checkpoints (id INTEGER PRIMARY KEY, player, is_good, batches, public_info, record);
    -- is_good is 0 or 1, and is asked for by its value: a player's checkpoints then come from this index in order,
    -- with no sort of its own for every log-in, visit and friend.
    CREATE INDEX IF NOT EXISTS checkpoints_by_player ON checkpoints (player, is_good);
    CREATE INDEX IF NOT EXISTS players_by_friend_code ON players (json_extract(account, '$.friendCode'));
    CREATE INDEX IF NOT EXISTS players_by_facebook ON players (json_extract(account, '$.facebookId'));
    CREATE INDEX IF NOT EXISTS players_by_google ON players (json_extract(account, '$.googleId'));
    CREATE INDEX IF NOT EXISTS players_by_game_center ON players (json_extract(account, '$.gameCenterId'));
    CREATE INDEX IF NOT EXISTS players_by_apple ON players (json_extract(account, '$.appleSignInId'));

    CREATE TABLE IF NOT EXISTS messages (id INTEGER PRIMARY KEY, player, body);
    CREATE INDEX IF NOT EXISTS messages_by_player ON messages (player);
    CREATE TABLE IF NOT EXISTS platform_links (platform, platform_id, player, auth, PRIMARY KEY (platform, platform_id));
    CREATE UNIQUE INDEX IF NOT EXISTS platform_links_by_player ON platform_links (player, platform);

    -- A user who signed up (everyone = 1) is friends with every user whose row came before his, and with each such
    -- user whose row comes after; the rows of social_friends are the other friendships, since the user whose row was
    -- the last then.
    CREATE TABLE IF NOT EXISTS social_users (id PRIMARY KEY, profile, everyone DEFAULT 0);
    CREATE TABLE IF NOT EXISTS social_tokens (digest PRIMARY KEY, user, expires);
    CREATE INDEX IF NOT EXISTS social_tokens_by_user ON social_tokens (user);
    CREATE TABLE IF NOT EXISTS social_friends (user, friend, since DEFAULT 0, PRIMARY KEY (user, friend));
    CREATE TABLE IF NOT EXISTS social_pictures (user PRIMARY KEY, content_type, bytes);
    CREATE TABLE IF NOT EXISTS social_app_requests (id INTEGER PRIMARY KEY, sender, recipient, body, created);
    CREATE INDEX IF NOT EXISTS social_app_requests_by_recipient ON social_app_requests (recipient);
    CREATE INDEX IF NOT EXISTS social_app_requests_by_sender ON social_app_requests (recipient, sender);
    CREATE INDEX IF NOT EXISTS social_app_requests_of_sender ON social_app_requests (sender);

    CREATE TABLE IF NOT EXISTS sales (id INTEGER PRIMARY KEY AUTOINCREMENT, seller, slot, body, buyer, created);
    CREATE INDEX IF NOT EXISTS sales_by_seller ON sales (seller, slot);

    CREATE TABLE IF NOT EXISTS clubs (id PRIMARY KEY, name UNIQUE COLLATE NOCASE, body, created);
    CREATE TABLE IF NOT EXISTS club_members (player PRIMARY KEY, club, rank, joined);
    CREATE INDEX IF NOT EXISTS club_members_by_club ON club_members (club, rank);
    CREATE TABLE IF NOT EXISTS club_applications (club, player, body, created, PRIMARY KEY (club, player));
    CREATE INDEX IF NOT EXISTS club_applications_by_player ON club_applications (player);
    CREATE TABLE IF NOT EXISTS club_invitations (club, player, body, created, PRIMARY KEY (club, player));
    CREATE INDEX IF NOT EXISTS club_invitations_by_player ON club_invitations (player);

    CREATE TABLE IF NOT EXISTS chat_messages (id INTEGER PRIMARY KEY AUTOINCREMENT, channel, sender, body, time);
    CREATE INDEX IF NOT EXISTS chat_messages_by_channel ON chat_messages (channel, id);

    CREATE TABLE IF NOT EXISTS event_groups (event, grp, body, PRIMARY KEY (event, grp));
    CREATE TABLE IF NOT EXISTS event_scores (event, entrant, grp, points, body, updated, PRIMARY KEY (event, entrant));
    CREATE INDEX IF NOT EXISTS event_scores_by_group ON event_scores (event, grp, points);
    CREATE TABLE IF NOT EXISTS stand_in_marks (run PRIMARY KEY, sequence, updated);
)";

/// A database from before the messages had a table of their own keeps them in a list on the player's row.
constexpr const char* kMessagesOutOfPlayers = R"(
    INSERT INTO messages (player, body)
        SELECT players.id, list.value FROM players, json_each(players.messages) AS list
        WHERE players.messages IS NOT NULL AND players.messages != '[]' ORDER BY players.rowid, list.key;
    UPDATE players SET messages = '[]' WHERE messages IS NOT NULL AND messages != '[]';
)";

/// A database from before a session was bound to its token: every token goes on with its player's current session.
constexpr const char* kSessionsOfTokens = R"(
    ALTER TABLE tokens ADD COLUMN session DEFAULT 0;
    ALTER TABLE tokens ADD COLUMN used DEFAULT 0;
    UPDATE tokens SET session = (SELECT session FROM players WHERE players.id = tokens.player);
)";

/// A database from before a batch kept its answer. The answers that it kept apart are still found there.
constexpr const char* kAnswersOfBatches = R"(
    ALTER TABLE batches ADD COLUMN answer;
    ALTER TABLE batches ADD COLUMN attempt;
)";

/// A database from before the users who signed up were known to be friends with everybody kept a row for each pair of
/// them. Every user who has had a token or a secret signed up, and the rows of friendships that follow from that go;
/// each that is left began once the later of its two users had come.
constexpr const char* kFriendsOfEverybody = R"(
    ALTER TABLE social_users ADD COLUMN everyone DEFAULT 0;
    ALTER TABLE social_friends ADD COLUMN since DEFAULT 0;
    UPDATE social_users SET everyone = 1 WHERE id IN (SELECT user FROM social_tokens)
        OR id IN (SELECT key FROM documents WHERE collection = 'socialNetworkSecrets');
    DELETE FROM social_friends WHERE rowid IN (
        SELECT pair.rowid FROM social_friends AS pair, social_users AS one, social_users AS other
        WHERE one.id = pair.user AND other.id = pair.friend AND
            ((one.everyone = 1 AND other.rowid < one.rowid) OR (other.everyone = 1 AND one.rowid < other.rowid)));
    UPDATE social_friends SET since = coalesce((
        SELECT max(one.rowid, other.rowid) FROM social_users AS one, social_users AS other
        WHERE one.id = social_friends.user AND other.id = social_friends.friend), 0);
)";

/// A database from before the reports were bounded by their bytes.
constexpr const char* kBytesOfReports = R"(
    ALTER TABLE reports ADD COLUMN bytes;
    UPDATE reports SET bytes = length(CAST(body AS BLOB));
)";

/// SQLite would make it readable by everybody. Its companion files take the same rights.
void CreatePrivateFile(const std::filesystem::path& file) {
    if (const int handle = open(file.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, S_IRUSR | S_IWUSR);
        handle >= 0) {
        close(handle);
    }
}

int BindValue(sqlite3_stmt* statement, int position, const JsonValue& value, const std::optional<std::string>& blob) {
    if (blob) {
        return sqlite3_bind_blob64(statement, position, blob->data(), blob->size(), SQLITE_TRANSIENT);
    }
    if (value.IsString()) {
        const std::string text = value.AsString();
        return sqlite3_bind_text64(statement, position, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    }
    return value.IsNumber() ? sqlite3_bind_int64(statement, position, value.AsInt64())
                            : sqlite3_bind_null(statement, position);
}

JsonValue ReadColumn(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
        case SQLITE_NULL:
            return nullptr;
        case SQLITE_INTEGER:
            return sqlite3_column_int64(statement, column);
        default: {
            const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
            return bytes ? std::string(bytes, sqlite3_column_bytes(statement, column)) : "";
        }
    }
}

/// Deflated as well as zlib does by default, which a town takes a seventh of its room as, a fifth less than the fastest
/// way gives: it is done by the threads that take the requests, not by the writer.
std::optional<std::string> PackedOrNone(std::string_view text) {
    uLongf packedSize = compressBound(text.size());
    std::string packed(packedSize, '\0');
    if (compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize, reinterpret_cast<const Bytef*>(text.data()),
                  text.size(), Z_DEFAULT_COMPRESSION) != Z_OK) {
        return std::nullopt;
    }
    packed.resize(packedSize);
    return packed;
}

/// "packed(text)": the text deflated, as a blob, which a large document such as a town takes a tenth of the room as.
void Pack(sqlite3_context* context, int, sqlite3_value** values) {
    if (sqlite3_value_type(values[0]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    const auto* text = static_cast<const char*>(sqlite3_value_blob(values[0]));
    const std::optional<std::string> packed =
        PackedOrNone(std::string_view(text ? text : "", sqlite3_value_bytes(values[0])));
    if (!packed) {
        sqlite3_result_error(context, "a document could not be packed", -1);
        return;
    }
    sqlite3_result_blob64(context, packed->data(), packed->size(), SQLITE_TRANSIENT);
}

/// "unpacked(column)": the text of what "packed" made, or the text itself, as rows written before packing hold it. Null
/// for a blob that cannot be inflated, as for a damaged row.
void Unpack(sqlite3_context* context, int, sqlite3_value** values) {
    if (sqlite3_value_type(values[0]) != SQLITE_BLOB) {
        sqlite3_result_value(context, values[0]);
        return;
    }
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK) {
        sqlite3_result_error_nomem(context);
        return;
    }
    stream.next_in = static_cast<Bytef*>(const_cast<void*>(sqlite3_value_blob(values[0])));
    stream.avail_in = static_cast<uInt>(sqlite3_value_bytes(values[0]));
    std::string text;
    int result = Z_OK;
    while (result == Z_OK) {
        constexpr std::size_t kPiece = 64 << 10;
        text.resize(stream.total_out + kPiece);
        stream.next_out = reinterpret_cast<Bytef*>(text.data() + stream.total_out);
        stream.avail_out = kPiece;
        result = inflate(&stream, Z_NO_FLUSH);
    }
    const bool isWhole = result == Z_STREAM_END && stream.avail_in == 0;
    text.resize(stream.total_out);
    inflateEnd(&stream);
    if (!isWhole) {
        sqlite3_result_null(context);
        return;
    }
    sqlite3_result_text64(context, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

}  // namespace

Store::Store(const std::filesystem::path& file) : database(nullptr, sqlite3_close) {
    CreatePrivateFile(file);
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(file.c_str(), &opened, SQLITE_OPEN_READWRITE, nullptr);
    database.reset(opened);
    Check(result);
    sqlite3_busy_timeout(opened, kLockPatienceMilliseconds);
    constexpr int kPure = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
    Check(sqlite3_create_function_v2(opened, "packed", 1, kPure, nullptr, Pack, nullptr, nullptr, nullptr));
    Check(sqlite3_create_function_v2(opened, "unpacked", 1, kPure, nullptr, Unpack, nullptr, nullptr, nullptr));
    // Each request writes a few entries of its own player's rows into indexes that thousands of players share, so
    // every one of them writes whole pages of its own to the log. Smaller pages write a quarter of that. A file that is
    // there already keeps its own.
    Run("PRAGMA page_size = 1024");
    Run("PRAGMA journal_mode = WAL");
    Run("PRAGMA synchronous = FULL");
    // The indexes that every call reads, of thousands of players, stay in memory: a disk that others keep busy takes
    // long to read from too.
    Run("PRAGMA cache_size = -65536");
    Transact([this] { CreateTables(); });
}

LogMover::LogMover(const std::filesystem::path& file) : database(nullptr, sqlite3_close) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(file.c_str(), &opened, SQLITE_OPEN_READWRITE, nullptr);
    database.reset(opened);
    if (result != SQLITE_OK) {
        throw StoreError(sqlite3_errmsg(opened));
    }
    sqlite3_busy_timeout(opened, kLockPatienceMilliseconds);
    sqlite3_exec(opened, "PRAGMA synchronous = FULL", nullptr, nullptr, nullptr);
    // Only this connection writes the file itself.
    int chunk = kFileChunkBytes;
    sqlite3_file_control(opened, "main", SQLITE_FCNTL_CHUNK_SIZE, &chunk);
    // A file keeps the size of its pages for as long as it is in the log's mode.
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(opened, "PRAGMA page_size", -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW) {
        logFrameBytes = sqlite3_column_int64(statement, 0) + kLogFrameHeaderBytes;
    }
    sqlite3_finalize(statement);
    thread = std::thread([this] { Move(); });
}

LogMover::~LogMover() {
    {
        const std::lock_guard lock(mutex);
        isStopping = true;
    }
    stopping.notify_all();
    thread.join();
}

void LogMover::Rest() {
    if (!wantsARest) {
        return;
    }
    std::unique_lock lock(mutex);
    isResting = true;
    stopping.notify_all();
    stopping.wait(lock, [this] { return !wantsARest; });
    isResting = false;
}

void LogMover::Move() {
    const auto moveWhatItCan = [this] {
        int logPages = 0;
        int movedPages = 0;
        sqlite3_wal_checkpoint_v2(database.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, &logPages, &movedPages);
        return logPages * logFrameBytes > kLogBytesBeforeARest;
    };
    std::unique_lock lock(mutex);
    while (!stopping.wait_for(lock, kLogMovedEvery, [this] { return isStopping; })) {
        lock.unlock();
        // Writers go on meanwhile. What it cannot move yet, because a reader still needs it, waits for the next time.
        const bool wantsTheRest = moveWhatItCan();
        lock.lock();
        if (!wantsTheRest) {
            continue;
        }
        wantsARest = true;
        if (stopping.wait_for(lock, kRestPatience, [this] { return isResting || isStopping; }) && isResting) {
            lock.unlock();
            moveWhatItCan();
            lock.lock();
        }
        wantsARest = false;
        stopping.notify_all();
    }
}

void Store::LeaveTheLogToAMover() {
    sqlite3_wal_autocheckpoint(database.get(), 0);
}

void Store::CreateTables() {
    Check(sqlite3_exec(database.get(), kTables, nullptr, nullptr, nullptr));
    Check(sqlite3_exec(database.get(), kMessagesOutOfPlayers, nullptr, nullptr, nullptr));
    if (One("SELECT count(*) FROM pragma_table_info('tokens') WHERE name = 'used'").AsInt() == 0) {
        Check(sqlite3_exec(database.get(), kSessionsOfTokens, nullptr, nullptr, nullptr));
        Run("UPDATE tokens SET used = ?", {Clock::UtcNow().EpochMilliseconds()});
    }
    if (One("SELECT count(*) FROM pragma_table_info('batches') WHERE name = 'answer'").AsInt() == 0) {
        Check(sqlite3_exec(database.get(), kAnswersOfBatches, nullptr, nullptr, nullptr));
    }
    if (One("SELECT count(*) FROM pragma_table_info('social_users') WHERE name = 'everyone'").AsInt() == 0) {
        Check(sqlite3_exec(database.get(), kFriendsOfEverybody, nullptr, nullptr, nullptr));
    }
    if (One("SELECT count(*) FROM pragma_table_info('reports') WHERE name = 'bytes'").AsInt() == 0) {
        Check(sqlite3_exec(database.get(), kBytesOfReports, nullptr, nullptr, nullptr));
    }
    Run("CREATE INDEX IF NOT EXISTS reports_by_kind ON reports (kind, id, bytes)");
}

void Store::Transact(const std::function<void()>& work) {
    const bool isNested = depth > 0;
    // Some failures have rolled back already, also the transaction around this one, so the result of the roll-back
    // says nothing.
    const auto rollBack = [&] {
        kept.clear();
        if (IsInTransaction()) {
            sqlite3_exec(database.get(), isNested ? "ROLLBACK TO nested; RELEASE nested" : "ROLLBACK", nullptr, nullptr,
                         nullptr);
        }
    };
    Run(isNested ? "SAVEPOINT nested" : "BEGIN IMMEDIATE");
    ++depth;
    try {
        work();
    } catch (...) {
        --depth;
        rollBack();
        throw;
    }
    --depth;
    try {
        Run(isNested ? "RELEASE nested" : "COMMIT");
    } catch (...) {
        rollBack();
        throw;
    }
}

bool Store::IsInTransaction() const {
    return sqlite3_get_autocommit(database.get()) == 0;
}

JsonValue Store::Get(std::string_view collection, std::string_view key) {
    return Parse(One("SELECT body FROM documents WHERE collection = ? AND key = ?", {collection, key}));
}

void Store::Put(std::string_view collection, std::string_view key, const JsonValue& document) {
    Run("REPLACE INTO documents VALUES (?, ?, ?)", {collection, key, document.ToString()});
}

void Store::Remove(std::string_view collection, std::string_view key) {
    Run("DELETE FROM documents WHERE collection = ? AND key = ?", {collection, key});
}

std::vector<JsonMember> Store::List(std::string_view collection) {
    std::vector<JsonMember> documents;
    for (const Row& row : Run("SELECT key, body FROM documents WHERE collection = ? ORDER BY key", {collection})) {
        documents.push_back({row[0].AsString(), Parse(row[1])});
    }
    return documents;
}

Store::~Store() = default;

const std::string* Store::FindKept(const std::string& name, const std::string& version) const {
    const auto found = kept.find(name);
    return found != kept.end() && found->second.first == version ? &found->second.second : nullptr;
}

void Store::Keep(const std::string& name, std::string version, std::string text) {
    kept[name] = {std::move(version), std::move(text)};
}

std::optional<std::int64_t> Store::NotedMoment(const std::string& name) const {
    const auto found = moments.find(name);
    return found == moments.end() ? std::nullopt : std::optional(found->second);
}

void Store::NoteMoment(const std::string& name, std::int64_t moment) {
    std::int64_t& noted = moments[name];
    noted = std::max(noted, moment);
}

sqlite3_stmt* Store::Prepare(const char* statement) {
    // Preparing costs more than running most of them, and a function runs the same few many times.
    if (const auto found = statements.find(statement); found != statements.end()) {
        return found->second.get();
    }
    sqlite3_stmt* prepared = nullptr;
    const int result = sqlite3_prepare_v2(database.get(), statement, -1, &prepared, nullptr);
    Statement owner(prepared, sqlite3_finalize);
    Check(result);
    return statements.emplace(statement, std::move(owner)).first->second.get();
}

Store::Value Store::Value::Blob(std::string bytes) {
    Value value;
    value.blob = std::move(bytes);
    return value;
}

std::string Store::Packed(std::string_view text) {
    std::optional<std::string> packed = PackedOrNone(text);
    if (!packed) {
        throw StoreError("a document could not be packed");
    }
    return std::move(*packed);
}

std::vector<Store::Row> Store::Run(const char* statement, std::initializer_list<Value> values) {
    sqlite3_stmt* prepared = Prepare(statement);
    // Left as new, so that it holds no lock and no value of this call.
    const std::unique_ptr<sqlite3_stmt, void (*)(sqlite3_stmt*)> resetter(prepared, [](sqlite3_stmt* used) {
        sqlite3_reset(used);
        sqlite3_clear_bindings(used);
    });
    int position = 0;
    for (const Value& value : values) {
        Check(BindValue(prepared, ++position, value.json, value.blob));
    }

    std::vector<Row> rows;
    for (int result = sqlite3_step(prepared); result != SQLITE_DONE; result = sqlite3_step(prepared)) {
        if (result != SQLITE_ROW) {
            Check(result);
        }
        Row& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(prepared); ++column) {
            row.push_back(ReadColumn(prepared, column));
        }
    }
    return rows;
}

JsonValue Store::One(const char* statement, std::initializer_list<Value> values) {
    std::vector<Row> rows = Run(statement, values);
    return rows.empty() ? JsonValue() : std::move(rows.front().front());
}

JsonValue Store::Parse(const JsonValue& column) {
    if (column.IsNull()) {
        return nullptr;
    }
    std::optional<JsonValue> parsed = JsonValue::TryParse(column.AsString());
    if (!parsed) {
        throw StoreError("a stored record is damaged");
    }
    return std::move(*parsed);
}

void Store::Check(int result) const {
    if (result != SQLITE_OK) {
        throw StoreError(sqlite3_errmsg(database.get()));
    }
}

}  // namespace Backend
