#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "backend/store/Checkpoint.h"

class RandomStream;

namespace Backend {

class Store;
struct TokenCheck;

/// One player in the store. It holds nothing itself: every operation reads or writes there.
class Player {
public:
    static std::optional<Player> Find(Store& store, std::string_view userId);
    /// Whom a session token names, while his session goes on.
    static std::optional<Player> FindByToken(Store& store, std::string_view sessionToken);
    /// The same for a call of his game, which it marks as a use of the session at `now` (milliseconds). A use is
    /// written to the store once a minute at most, and noted in memory meanwhile, so that the idle time holds to the
    /// millisecond for as long as the store is open.
    static TokenCheck UseToken(Store& store, std::string_view sessionToken, std::int64_t now);
    /// Writes down the noted uses that were not, as before the store is closed.
    static void WriteDownUses(Store& store);
    /// How long a session may go without a call of its game before it ends: a setting of the server's, which it keeps.
    static std::int64_t SessionIdleMilliseconds(Store& store);
    static void SetSessionIdleMinutes(Store& store, int minutes);
    static std::optional<Player> FindByInstallation(Store& store, std::string_view installationId);
    /// By a field of the account, such as "friendCode" or "facebookId".
    static std::optional<Player> FindBy(Store& store, std::string_view field, std::string_view value);
    /// As the game shows it: upper case.
    static std::optional<Player> FindByFriendCode(Store& store, std::string_view friendCode);
    /// Oldest first.
    static std::vector<Player> All(Store& store);
    /// `amount` players drawn from all but `excluded`, each as likely as any other, oldest first; all of them when
    /// there are no more. It looks up a few players by their place, however many there are.
    static std::vector<Player> Drawn(Store& store, int amount, std::string_view excluded, RandomStream& random);

    /// The installation must not have a player yet.
    static Player Create(Store& store, std::string_view installationId, const Snapshot& snapshot);
    /// A neighbour whom nobody plays. One that is already there stays as he is.
    static Player Seed(Store& store, std::string_view userId, const Snapshot& snapshot);

    const std::string& Id() const { return id; }

    // The account: "userId", "createdAt", "friendCode", "secret", "gameVersion" and the social ids.

    JsonValue Account() const;
    /// Null removes the field.
    void SetAccountField(std::string_view field, JsonValue value);

    /// A new session, under a token of its own from a cryptographic source, of which only the digest is stored. It ends
    /// his other sessions.
    std::string IssueToken();
    /// The game on that installation plays this player from now on; whoever it played before is left without one.
    void MoveToInstallation(std::string_view installationId);
    /// No installation plays him any more, and his session tokens are void. His record stays.
    void Retire();
    /// The number of his current session: unguessable, and good only with the token it was given to.
    int SessionId() const;
    /// A new session under one of his tokens, whose number only that token is good for. It ends his other sessions,
    /// and forgets the checkpoints that were still waiting for the batches of the last.
    void StartSession(std::string_view sessionToken);
    /// The seed of what the server draws for him alone, such as the strangers that it offers him: the same all through
    /// a session and another at the next, and, unlike the session's number, the same again for the same sessions of a
    /// copy of the database, so that one town played twice meets the same people.
    std::uint64_t SessionSeed() const;

    // The state.

    /// The newest checkpoint whose batches were all accepted, with the account and the messages laid over it.
    JsonValue Record() const;
    JsonValue PublicInfo() const;
    /// The same as JSON text, which the store writes without reading the whole of it here.
    std::string PublicInfoText() const;
    /// His record as a visitor sees it, as JSON text, written in the same way: without his secret or the ids of his
    /// platforms, and of the messages only those of his helpers.
    std::string VisitorsView() const;
    void AddCheckpoint(const std::vector<std::string>& batches, const Snapshot& snapshot);
    void AddCheckpoint(const std::vector<std::string>& batches, const PackedSnapshot& snapshot);

    /// False, and no change, for a batch that is already in the journal.
    bool AddBatch(const JsonValue& parameters);
    /// The parameters of the accepted batches, as they came, oldest first.
    std::vector<JsonValue> Journal() const;

    // The first answer to a request that may be sent again, kept for as long as his session lasts. `attempt` tells
    // the attempts of one request from another that came under the same id once the first had been refused.

    /// Null when the request has not been answered in this session.
    JsonValue FirstAnswer(const JsonValue& parameters, const std::string& attempt) const;
    /// A request that brings a batch of the journal keeps it with that batch, which then finds it without an entry of
    /// its own in what all players share.
    void KeepAnswer(const JsonValue& parameters, const std::string& attempt, const JsonValue& answer);

    // Messages: help, gifts, customer service and the club's inbox. They are kept apart from the checkpoints, which
    // never carry them. The game's list is replaced by the whole of this one in a batch's answer and at log-in, so
    // a message stays until a function or a reaction to an accepted command removes it, and never comes back after.

    /// Oldest first.
    JsonValue Messages() const;
    /// It names its class under "_t".
    void AddMessage(const JsonValue& message);
    /// How many it removed.
    int RemoveMessages(const std::function<bool(const JsonValue&)>& test);
    /// Whether the messages have changed since this was last asked. Only what sends the list asks.
    bool TakeMessagesChanged();

private:
    Player(Store& store, std::string id);

    static std::optional<Player> WithId(Store& store, const JsonValue& id);
    static Player Insert(Store& store, std::string_view userId, const JsonValue& installation,
                         const Snapshot& snapshot);

    JsonValue NewestGood(const char* statement) const;
    bool HasAccepted(const JsonValue& digest) const;
    void SettleCheckpoints();
    void MarkMessagesChanged();

    Store* store;
    std::string id;
};

/// What a session token is worth. A session ends when its player logs in again, on this installation or another, and
/// when it has been idle for longer than the server allows. A token whose session ended by another log-in may log in
/// again, and end that one; an idle one is good for nothing.
struct TokenCheck {
    enum class State { Unknown, Live, Ended, Idle };

    State state = State::Unknown;
    /// Whom it was given to, unless it is unknown.
    std::optional<Player> player;
};

}  // namespace Backend
