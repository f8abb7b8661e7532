/*
 * Keeps the scores and groups of timed events in two tables, event_scores and event_groups, which
 * these functions link only by the names of the run and the group. The queries that read scores
 * pass their rows through one converter, and writes replace or update what is stored under the
 * same key. Nothing is held in memory between calls.
 */
#include "backend/store/EventScores.h"

#include "backend/store/Store.h"

namespace Backend::EventScores {
namespace {

// Reads columns by position, so each SELECT passed in must name event, entrant, grp, points, body,
// updated in that order.
std::vector<EventScore> ScoresOf(const std::vector<Store::Row>& rows) {
    std::vector<EventScore> scores;
    for (const Store::Row& row : rows) {
        scores.push_back({.event = row[0].AsString(),
                          .entrant = row[1].AsString(),
                          .group = row[2].AsString(),
                          .points = row[3].AsInt64(),
                          .body = Store::Parse(row[4]),
                          .updated = row[5].AsInt64()});
    }
    return scores;
}

}  // namespace

JsonValue Group(Store& store, std::string_view event, std::string_view group) {
    return Store::Parse(store.One("SELECT body FROM event_groups WHERE event = ? AND grp = ?", {event, group}));
}

// An update in place keeps the row's rowid, by which Groups sorts; a REPLACE would give it a new
// one and move the group to the end.
void PutGroup(Store& store, std::string_view event, std::string_view group, const JsonValue& body) {
    store.Run(
        "INSERT INTO event_groups VALUES (?1, ?2, ?3) ON CONFLICT (event, grp) DO UPDATE SET body = excluded.body",
        {event, group, body.ToString()});
}

std::vector<std::string> Groups(Store& store, std::string_view event) {
    std::vector<std::string> groups;
    for (const Store::Row& row : store.Run("SELECT grp FROM event_groups WHERE event = ? ORDER BY rowid", {event})) {
        groups.push_back(row[0].AsString());
    }
    return groups;
}

// Counts score rows, not event_groups: a group just put there has size 0 until a score names it.
int GroupSize(Store& store, std::string_view event, std::string_view group) {
    return store.One("SELECT count(*) FROM event_scores WHERE event = ? AND grp = ?", {event, group}).AsInt();
}

std::optional<EventScore> Find(Store& store, std::string_view event, std::string_view entrant) {
    std::vector<EventScore> found = ScoresOf(
        store.Run("SELECT event, entrant, grp, points, body, updated FROM event_scores WHERE event = ? AND entrant = ?",
                  {event, entrant}));
    return found.empty() ? std::nullopt : std::optional(std::move(found.front()));
}

// The values follow the table's own column order, as no columns are named. The whole row is
// replaced, so a caller changing one field must pass the others as they were, "updated" included,
// since it settles ties.
void Put(Store& store, const EventScore& score) {
    store.Run("REPLACE INTO event_scores VALUES (?, ?, ?, ?, ?, ?)",
              {score.event, score.entrant, score.group, score.points, score.body.ToString(), score.updated});
}

// With 50 points each, an entrant updated at 10 comes before one updated at 20; if the times match
// too, the entrant's id decides, so the order is the same on each call.
std::vector<EventScore> InGroup(Store& store, std::string_view event, std::string_view group) {
    return ScoresOf(
        store.Run("SELECT event, entrant, grp, points, body, updated FROM event_scores WHERE event = ? AND grp = ? "
                  "ORDER BY points DESC, updated, entrant",
                  {event, group}));
}

std::vector<EventScore> Top(Store& store, std::string_view event, int limit) {
    return ScoresOf(
        store.Run("SELECT event, entrant, grp, points, body, updated FROM event_scores WHERE event = ? "
                  "ORDER BY points DESC, updated, entrant LIMIT ?",
                  {event, limit}));
}

void Forget(Store& store, std::string_view event) {
    store.Run("DELETE FROM event_scores WHERE event = ?", {event});
    store.Run("DELETE FROM event_groups WHERE event = ?", {event});
}

}  // namespace Backend::EventScores
