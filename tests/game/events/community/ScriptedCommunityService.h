#pragma once

#include "game/events/community/CommunityEventManager.h"
#include "game/server/records/TimedEventNodes.h"

/// Answers every request for the town's scores at once with what the test has set, and counts the requests.
class ScriptedCommunityService : public CommunityEventService {
public:
    void GetCommunityEventScores(int /*eventId*/, std::int64_t /*startTime*/, ScoresCallback onScores) override {
        ++asked;
        onScores(answer);
    }

    Ptr<CommunityEventScoresResponseNode> answer = Make<CommunityEventScoresResponseNode>();
    int asked = 0;
};
