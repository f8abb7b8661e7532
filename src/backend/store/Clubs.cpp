/*
 * Keeps clubs, their members, and the applications and invitations between clubs and players, each
 * in a table of its own. The queries return plain rows, which the helpers at the top turn into
 * structs by column position. Applications and invitations share one set of helpers and differ
 * only in the RequestTable handed to them. Create makes the club and its first member together,
 * and AddMember ends whatever requests the new member still had open. Ranks and rights are not
 * checked here, so a caller must do that first.
 */
#include "backend/store/Clubs.h"

#include <fmt/core.h>

#include "backend/store/Store.h"

namespace Backend::Clubs {
namespace {

// Expects id, name, body and created in that order; a query with other columns would fill the
// wrong fields.
std::vector<Club> ClubsOf(const std::vector<Store::Row>& rows) {
    std::vector<Club> clubs;
    for (const Store::Row& row : rows) {
        clubs.push_back({.id = row[0].AsString(),
                         .name = row[1].AsString(),
                         .body = Store::Parse(row[2]),
                         .created = row[3].AsInt64()});
    }
    return clubs;
}

std::optional<Club> First(const std::vector<Store::Row>& rows) {
    std::vector<Club> clubs = ClubsOf(rows);
    return clubs.empty() ? std::nullopt : std::optional(std::move(clubs.front()));
}

// The player comes before the club here, the other way round from the request tables.
std::vector<ClubMember> MembersOf(const std::vector<Store::Row>& rows) {
    std::vector<ClubMember> members;
    for (const Store::Row& row : rows) {
        members.push_back({.userId = row[0].AsString(),
                           .clubId = row[1].AsString(),
                           .rank = row[2].AsInt(),
                           .joined = row[3].AsInt64()});
    }
    return members;
}

std::vector<ClubRequest> RequestsOf(const std::vector<Store::Row>& rows) {
    std::vector<ClubRequest> requests;
    for (const Store::Row& row : rows) {
        requests.push_back({.clubId = row[0].AsString(),
                            .userId = row[1].AsString(),
                            .body = Store::Parse(row[2]),
                            .created = row[3].AsInt64()});
    }
    return requests;
}

/// Applications and invitations are kept alike, each in a table of its own.
struct RequestTable {
    // Takes club, player, body and created, in the order in which Add binds them.
    const char* add;
    // Returns the player of a deleted row, by which Remove knows that there was one.
    const char* remove;
    const char* byClub;
    const char* byPlayer;
};

constexpr RequestTable kApplications = {
    "REPLACE INTO club_applications VALUES (?, ?, ?, ?)",
    "DELETE FROM club_applications WHERE club = ? AND player = ? RETURNING player",
    "SELECT club, player, body, created FROM club_applications WHERE club = ? ORDER BY created, rowid",
    "SELECT club, player, body, created FROM club_applications WHERE player = ? ORDER BY created, rowid",
};

constexpr RequestTable kInvitations = {
    "REPLACE INTO club_invitations VALUES (?, ?, ?, ?)",
    "DELETE FROM club_invitations WHERE club = ? AND player = ? RETURNING player",
    "SELECT club, player, body, created FROM club_invitations WHERE club = ? ORDER BY created, rowid",
    "SELECT club, player, body, created FROM club_invitations WHERE player = ? ORDER BY created, rowid",
};

// The statement is a REPLACE, so where the table holds club and player unique, a repeated request
// takes the place of the earlier one.
void Add(Store& store, const RequestTable& table, const ClubRequest& request) {
    store.Run(table.add, {request.clubId, request.userId, request.body.ToString(), request.created});
}

bool Remove(Store& store, const RequestTable& table, std::string_view clubId, std::string_view userId) {
    return !store.One(table.remove, {clubId, userId}).IsNull();
}

/// Ids are never used twice, so that nothing kept under a club's id (its chat, its scores) passes to another.
std::string NextClubId(Store& store) {
    // The counter only goes up and is not set back when a club is deleted. With nothing stored yet
    // it reads as 0, and the first club becomes "club1".
    const std::int64_t number = store.Get("server", "lastClubNumber").AsInt64() + 1;
    store.Put("server", "lastClubNumber", number);
    return fmt::format("club{}", number);
}

// Puts a backslash before the signs that LIKE treats specially, so that they match only
// themselves: "50%_a" becomes "50\%\_a". The backslash must be escaped too, as it is the ESCAPE
// sign in Search.
std::string Escaped(std::string_view text) {
    std::string pattern;
    for (const char sign : text) {
        if (sign == '%' || sign == '_' || sign == '\\') {
            pattern += '\\';
        }
        pattern += sign;
    }
    return pattern;
}

}  // namespace

std::optional<Club> Find(Store& store, std::string_view clubId) {
    return First(store.Run("SELECT id, name, body, created FROM clubs WHERE id = ?", {clubId}));
}

std::optional<Club> FindByName(Store& store, std::string_view name) {
    return First(store.Run("SELECT id, name, body, created FROM clubs WHERE name = ?", {name}));
}

// Finds the text anywhere in a name. An empty text leaves only the wildcards and so matches every
// name, up to the limit, in rowid order.
std::vector<Club> Search(Store& store, std::string_view text, int limit) {
    return ClubsOf(store.Run(
        "SELECT id, name, body, created FROM clubs WHERE name LIKE '%' || ? || '%' ESCAPE '\\' ORDER BY rowid LIMIT ?",
        {Escaped(text), limit}));
}

std::optional<std::string> Create(Store& store, std::string_view name, const JsonValue& body, std::string_view founder,
                                  std::int64_t now) {
    // Checked before a number is drawn, so a name already taken uses up no club id and changes
    // nothing.
    if (FindByName(store, name)) {
        return std::nullopt;
    }
    std::string clubId = NextClubId(store);
    store.Run("INSERT INTO clubs VALUES (?, ?, ?, ?)", {clubId, name, body.ToString(), now});
    // Goes through AddMember, so the founder's open applications and invitations end as well. A
    // founder who is still in another club must have left it first, as nothing here removes that
    // membership.
    AddMember(store, clubId, founder, ClubRanks::kLeader, now);
    return clubId;
}

void SetBody(Store& store, std::string_view clubId, const JsonValue& body) {
    store.Run("UPDATE clubs SET body = ? WHERE id = ?", {body.ToString(), clubId});
}

bool Rename(Store& store, std::string_view clubId, std::string_view name) {
    const std::optional<Club> holder = FindByName(store, name);
    // A club may be given the name that it already has; only another club holding it is a refusal.
    if (holder && holder->id != clubId) {
        return false;
    }
    store.Run("UPDATE clubs SET name = ? WHERE id = ?", {name, clubId});
    return true;
}

// Members and requests go before the club itself, so no row is left naming a club that is gone.
// Only these four tables are cleared: what is kept elsewhere under the club's id, such as its
// chat, is the caller's to remove.
void Delete(Store& store, std::string_view clubId) {
    for (const char* statement :
         {"DELETE FROM club_members WHERE club = ?", "DELETE FROM club_applications WHERE club = ?",
          "DELETE FROM club_invitations WHERE club = ?", "DELETE FROM clubs WHERE id = ?"}) {
        store.Run(statement, {clubId});
    }
}

// Highest rank first, and within a rank those who joined earliest; rowid settles equal times, so
// the order stays steady.
std::vector<ClubMember> Members(Store& store, std::string_view clubId) {
    return MembersOf(store.Run(
        "SELECT player, club, rank, joined FROM club_members WHERE club = ? ORDER BY rank DESC, joined, rowid",
        {clubId}));
}

// Takes the first row found, as a player is meant to be in one club at a time.
std::optional<ClubMember> MembershipOf(Store& store, std::string_view userId) {
    std::vector<ClubMember> found =
        MembersOf(store.Run("SELECT player, club, rank, joined FROM club_members WHERE player = ?", {userId}));
    return found.empty() ? std::nullopt : std::optional(std::move(found.front()));
}

void AddMember(Store& store, std::string_view clubId, std::string_view userId, int rank, std::int64_t now) {
    // Both deletes go by player alone, so requests to and from every club end, not just those of
    // the club joined.
    store.Run("DELETE FROM club_applications WHERE player = ?", {userId});
    store.Run("DELETE FROM club_invitations WHERE player = ?", {userId});
    store.Run("INSERT INTO club_members VALUES (?, ?, ?, ?)", {userId, clubId, rank, now});
}

// The player alone picks the row, so the caller must make sure that the membership is in the club
// it means. Without a membership nothing changes.
void SetRank(Store& store, std::string_view userId, int rank) {
    store.Run("UPDATE club_members SET rank = ? WHERE player = ?", {rank, userId});
}

// Leaves the club in place even when its last member goes; deleting it or naming a new leader is
// up to the caller.
bool RemoveMember(Store& store, std::string_view userId) {
    return !store.One("DELETE FROM club_members WHERE player = ? RETURNING player", {userId}).IsNull();
}

void AddApplication(Store& store, const ClubRequest& application) {
    Add(store, kApplications, application);
}

// True only if there was such an application, so a caller can tell an answered one from one
// already withdrawn.
bool RemoveApplication(Store& store, std::string_view clubId, std::string_view userId) {
    return Remove(store, kApplications, clubId, userId);
}

std::vector<ClubRequest> ApplicationsTo(Store& store, std::string_view clubId) {
    return RequestsOf(store.Run(kApplications.byClub, {clubId}));
}

// Oldest first, as in the other three request lists.
std::vector<ClubRequest> ApplicationsOf(Store& store, std::string_view userId) {
    return RequestsOf(store.Run(kApplications.byPlayer, {userId}));
}

void AddInvitation(Store& store, const ClubRequest& invitation) {
    Add(store, kInvitations, invitation);
}

bool RemoveInvitation(Store& store, std::string_view clubId, std::string_view userId) {
    return Remove(store, kInvitations, clubId, userId);
}

std::vector<ClubRequest> InvitationsFrom(Store& store, std::string_view clubId) {
    return RequestsOf(store.Run(kInvitations.byClub, {clubId}));
}

std::vector<ClubRequest> InvitationsOf(Store& store, std::string_view userId) {
    return RequestsOf(store.Run(kInvitations.byPlayer, {userId}));
}

}  // namespace Backend::Clubs
