/*
 * Turns the result text of a request into a group answer, filled in place. The text is parsed
 * first, then the queue's error is put in where needed, and the scores are filtered last, so the
 * filter runs whether or not the parsing worked. A DataError ends here as a log line and does not
 * reach the caller.
 */
#include "game/events/EventGroupAnswer.h"

#include <string>

#include "engine/base/DataError.h"
#include "engine/base/Log.h"
#include "game/server/records/TimedEventNodes.h"
#include "game/server/requests/ServerRequest.h"

namespace {

constexpr int kMaximumPoints = 1'000'000'000;

/// Scores that no client could have made are left out, so that nobody ranks above them by mistake.
void DropImpossibleScores(EventGroupResponseNode& answer, const std::string& method) {
    const auto before = answer.scores.size();
    std::erase_if(answer.scores, [](const LeaderboardScoreNode* score) {
        // Both bounds are allowed scores: 0 and 1,000,000,000 stay, -1 and 1,000,000,001 go.
        return !score || !score->userId || score->points < 0 || score->points > kMaximumPoints;
    });
    if (answer.scores.size() != before) {
        Log::Warning("The answer to {} had {} impossible scores, which are left out", method,
                     before - answer.scores.size());
    }
}

}  // namespace

void ReadEventGroupAnswer(EventGroupResponseNode& answer, const ServerRequest& request, ServerErrorNode* error) {
    const std::string text = request.Result().value_or("");
    try {
        answer.InitializeFromText(text);
    } catch (const DataError& failure) {
        Log::Warning("The answer to {} cannot be read: {}", request.Method(), failure.what());
        // Parsing may stop halfway, so scores and error are cleared lest part of a broken answer
        // be used.
        answer.scores.SetNull();
        answer.error = nullptr;
    }
    if (text.empty()) {
        Log::Warning("The answer to {} is empty", request.Method());
    }
    // An error named by the answer itself wins over the queue's.
    if (!answer.error && error) {
        answer.error = error;
    }
    DropImpossibleScores(answer, request.Method());
}
