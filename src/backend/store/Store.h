#pragma once

#include <atomic>
#include <concepts>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/base/Json.h"

struct sqlite3;
struct sqlite3_stmt;

namespace Backend {

/// The database is locked, damaged or out of room.
class StoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The backend's one file, which several games may share. Every failure throws a StoreError, and leaves the file as it
/// was. For one thread at a time.
class Store {
public:
    using Row = std::vector<JsonValue>;

    /// What a statement takes for a "?": a null, a whole number or a text, as JSON holds them, or bytes as a blob.
    class Value {
    public:
        template <typename T>
            requires std::constructible_from<JsonValue, T>
        Value(T&& value) : json(std::forward<T>(value)) {}
        /// Such as a text that Packed deflated, which "unpacked(column)" reads as "packed(?)" would have kept it.
        static Value Blob(std::string bytes);

    private:
        friend class Store;
        Value() = default;

        JsonValue json;
        std::optional<std::string> blob;
    };

    /// Creates the file, readable by its owner only, when there is none. An empty path gives a store that is not kept.
    explicit Store(const std::filesystem::path& file);
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;
    ~Store();

    /// Keeps all that `work` writes, or nothing when it throws. What is kept is on disk when this returns, unless it
    /// was called inside another, which then keeps it or not with the rest of its own.
    void Transact(const std::function<void()>& work);
    /// False also when a failure has rolled back the transaction that was open.
    bool IsInTransaction() const;
    /// Leaves the log to a LogMover, instead of moving it at the end of a transaction now and then.
    void LeaveTheLogToAMover();

    // Documents: JSON under a key, for a feature that needs no table of its own.

    /// Null when there is none.
    JsonValue Get(std::string_view collection, std::string_view key);
    void Put(std::string_view collection, std::string_view key, const JsonValue& document);
    void Remove(std::string_view collection, std::string_view key);
    /// In the order of their keys.
    std::vector<JsonMember> List(std::string_view collection);

    /// Runs one statement, with a null, a whole number, a text or a blob for each "?". The rows hold the same kinds, a
    /// blob as a text of its bytes. A statement may store a large text deflated with "packed(?)", or as the blob that
    /// Packed made of it, and read it back with "unpacked(column)", which also reads a text that was stored as it is.
    std::vector<Row> Run(const char* statement, std::initializer_list<Value> values = {});
    /// The first column of the first row, or null.
    JsonValue One(const char* statement, std::initializer_list<Value> values = {});
    /// Reads a column that holds JSON.
    static JsonValue Parse(const JsonValue& column);
    /// The text deflated as "packed(?)" deflates it, for a caller that would rather not have the writer do that.
    /// Throws a StoreError.
    static std::string Packed(std::string_view text);

    // Texts that a reader makes from what the store holds, kept under a name for as long as the reader finds the same
    // `version` of what it is made from. A roll-back forgets them all, since a row that it takes back may come again
    // under the same id with other content.

    /// Null when none is kept, or it was kept for another version.
    const std::string* FindKept(const std::string& name, const std::string& version) const;
    void Keep(const std::string& name, std::string version, std::string text);

    // Moments that a reader notes more often than it writes them down, such as a session's last use, kept by name for
    // as long as the store is open. A roll-back keeps them: what was noted did happen.

    /// Null when none is noted.
    std::optional<std::int64_t> NotedMoment(const std::string& name) const;
    void NoteMoment(const std::string& name, std::int64_t moment);
    std::size_t NotedMoments() const { return moments.size(); }
    /// All of them, which are forgotten.
    std::unordered_map<std::string, std::int64_t> TakeMoments() { return std::exchange(moments, {}); }

private:
    void Check(int result) const;
    void CreateTables();
    sqlite3_stmt* Prepare(const char* statement);

    using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database;
    /// How many transactions are open, one inside another.
    int depth = 0;
    /// By their text. After the database, so that they are finalised before it is closed, also when the constructor
    /// fails.
    std::unordered_map<std::string, Statement> statements;
    /// By name: the version, and the text.
    std::unordered_map<std::string, std::pair<std::string, std::string>> kept;
    std::unordered_map<std::string, std::int64_t> moments;
};

/// Moves what the write-ahead log of a store's file holds into the file itself, on a thread and a connection of its
/// own, for as long as it lives, so that no request waits for that. A store that leaves the log to it never moves it.
class LogMover {
public:
    explicit LogMover(const std::filesystem::path& file);
    LogMover(const LogMover&) = delete;
    LogMover& operator=(const LogMover&) = delete;
    ~LogMover();

    /// For the store's writer, between two of its transactions: when the log has grown long, waits while this moves the
    /// last of it, so that the writer's next transaction writes the log from its start again. At once otherwise.
    void Rest();

private:
    void Move();

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database;
    /// What the log holds for each page of the file: its page, of SQLite's own size until the file says, and a header.
    std::int64_t logFrameBytes = 4096 + 24;
    std::mutex mutex;
    /// Also when a rest is asked for, begins, or ends.
    std::condition_variable stopping;
    bool isStopping = false;
    std::atomic<bool> wantsARest = false;
    bool isResting = false;
    std::thread thread;
};

}  // namespace Backend
