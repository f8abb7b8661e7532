#pragma once

// The club events' standings on the server. A member's points and orders come from his newest checkpoint, whose
// club event item names the run (its event and start) and whose guild event data holds his score in it; the server
// keeps each member's last score of each run, so that what he scored stays once his item is gone. A neighbour in a
// club serves its orders in his own hours while the event's window is open, and scores what they are worth. A club's
// points in a run are its members' sum.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Json.h"

namespace Backend {

class Store;
struct Club;
struct NeighbourHour;

namespace ClubEvents {

/// One run of a club event: its id and the start of its window, in milliseconds.
struct Run {
    int eventId = 0;
    std::int64_t startTime = 0;

    std::string Key() const;
};

/// The run that a player's record plays, and his points and orders in it; none without a club event item.
struct MemberScore {
    Run run;
    std::int64_t points = 0;
    int orders = 0;
};
std::optional<MemberScore> ScoreOfRecord(const JsonValue& record);

/// Keeps what the record holds of the player's score, for his club of now, in a run that he may still score in
/// (MayScore); the score of any other run changes nothing.
void FoldIn(Store& store, const std::string& userId, const JsonValue& record, std::int64_t now);
/// Folds in every member's newest checkpoint.
void FoldInClub(Store& store, const std::string& clubId, std::int64_t now);
/// Adds to a player's score in a run, for his club of now; a neighbour scores this way.
void AddScore(Store& store, const std::string& userId, const Run& run, int points, int orders, std::int64_t now);

/// The work of a neighbour's hour: in an hour of the club event's window, one of the orders that his town served was
/// his club's, and scores what it is worth.
void ServeClubOrders(NeighbourHour& hour);

/// Gives a player's info his score in his club's newest run, as the members' boards read it, unless his own game
/// reported a newer one.
void AddScoreToInfo(Store& store, const std::string& userId, JsonValue& info);
/// The same on the info's text, which is read only for a player in a club.
void AddScoreToInfoText(Store& store, const std::string& userId, std::string& infoText);

/// The newest run in which any member of the club scored.
std::optional<Run> NewestRun(Store& store, const std::string& clubId);
/// The run of the club event whose window is open now, as the game data time it, unless a member of the club has
/// closed it already.
std::optional<Run> RunGoingOn(Store& store, const std::string& clubId, std::int64_t now);
/// The sum of the members' points in the run.
std::int64_t ClubPoints(Store& store, const std::string& clubId, const Run& run);
/// In the club's newest run; 0 without one.
std::int64_t ClubPoints(Store& store, const std::string& clubId);
/// The members' scores in the run, as "id", "points" and "orders".
JsonValue MemberScores(Store& store, const std::string& clubId, const Run& run);

/// The points that a club needs to join the groups of that event, from the game data.
int EntryThreshold(int eventId);
/// The clubs of the club's league that have the points to enter, best first; empty when the club itself has not.
std::vector<Club> Group(Store& store, const Club& own, const Run& run);

/// Whether the run's window, as the game data time it, has closed at `now`, give or take the minute that a game's clock
/// may run ahead; a run of an event that the game data do not time is taken to have.
bool HasClosed(const Run& run, std::int64_t now);
/// Whether a member's checkpoint may still score in the run for the club at `now`. The run must start at an opening of
/// its event's window, as the game data time it, and be the one open now (also in the minute before it opens, by which
/// a game's clock may run ahead), or the last one to have closed, while the club's standings in it are not final.
bool MayScore(Store& store, const std::string& clubId, const Run& run, std::int64_t now);
/// The latest run of the event whose window has closed by `now`; none for an event that the game data do not time.
std::optional<Run> LastClosedRun(int eventId, std::int64_t now);
/// The run has ended for the club: one of its members has closed it.
void MarkEnded(Store& store, const std::string& clubId, const Run& run, std::int64_t now);
/// When that was; none before.
std::optional<std::int64_t> EndedAt(Store& store, const std::string& clubId, const Run& run);
/// The club's standings in the run are final: a while has passed since one of its members closed it, and they freeze
/// the first time they are asked for.
bool StandingsAreFinal(Store& store, const std::string& clubId, const Run& run, std::int64_t now);

/// The frozen standings of the club's group, made the first time they are asked for, when the clubs' leagues,
/// league experience and medals move once. Null when the club was in no group.
JsonValue FrozenStandings(Store& store, const Club& own, const Run& run);
/// The clubs that won their group in a run whose standings are frozen, the latest first and at most that many, each
/// with the run's event and its points.
JsonValue HallOfFame(Store& store, int most);

}  // namespace ClubEvents
}  // namespace Backend
