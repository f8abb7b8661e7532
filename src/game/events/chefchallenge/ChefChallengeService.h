#pragma once

#include <cstdint>
#include <functional>

#include "engine/base/Handles.h"

class ChallengeGroupResponseNode;

/// The chef challenge leaderboard's two server calls. Every answer reaches the caller, error answers included; an
/// answer that cannot be read arrives as an empty record, and none reloads the game.
class ChefChallengeServiceInterface : public Managed {
public:
    using GroupCallback = std::function<void(ChallengeGroupResponseNode*)>;

    virtual void GetChallengeGroup(GroupCallback onGetChallengeGroup) = 0;
    /// `startTime` in milliseconds since the Unix epoch: the start of the challenge that ended.
    virtual void GetChallengeGroupSnapshot(std::int64_t startTime, GroupCallback onGetChallengeGroupSnapshot) = 0;
};

class ChefChallengeService : public ChefChallengeServiceInterface {
public:
    void GetChallengeGroup(GroupCallback onGetChallengeGroup) override;
    void GetChallengeGroupSnapshot(std::int64_t startTime, GroupCallback onGetChallengeGroupSnapshot) override;
};
