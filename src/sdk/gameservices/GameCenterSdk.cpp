/*
 * Supplies a Game Center that turns down each request at once: the callback runs before the call
 * returns, with false or with nothing loaded.
 */
#include "sdk/gameservices/GameCenterSdk.h"

#include "engine/base/PerRun.h"

namespace {

// An empty callback is skipped, since calling an empty std::function throws.
void Fail(const std::function<void(bool)>& done) {
    if (done) {
        done(false);
    }
}

}  // namespace

GameCenterSdk& GameCenterSdk::Current() {
    return PerRun<AbsentGameCenter>();
}

void AbsentGameCenter::Authenticate(std::function<void(bool)> done) {
    Fail(done);
}

void AbsentGameCenter::ReportScore(std::int64_t, const std::string&, std::function<void(bool)> done) {
    Fail(done);
}

void AbsentGameCenter::ReportProgress(const std::string&, double, std::function<void(bool)> done) {
    Fail(done);
}

void AbsentGameCenter::LoadScores(const std::string&, int,
                                  std::function<void(const std::optional<std::vector<GameCenterScore>>&)> done) {
    // nullopt rather than an empty list, so that a failed load differs from a leaderboard without
    // scores.
    if (done) {
        done(std::nullopt);
    }
}

void AbsentGameCenter::LoadUsers(const std::vector<std::string>&,
                                 std::function<void(const std::optional<std::vector<GameCenterProfile>>&)> done) {
    if (done) {
        done(std::nullopt);
    }
}
