#pragma once

#include <cstdint>
#include <functional>

#include "engine/base/Handles.h"

class BingoGroupResponseNode;

/// The bingo leaderboard's two server calls. Every answer reaches the caller, error answers included; an answer that
/// cannot be read arrives as an empty record, and none reloads the game.
class BingoEventServiceInterface : public Managed {
public:
    using GroupCallback = std::function<void(BingoGroupResponseNode*)>;

    virtual void GetBingoGroup(GroupCallback onGetGroup) = 0;
    /// `startTime` in milliseconds since the Unix epoch.
    virtual void GetBingoGroupSnapshot(int eventId, std::int64_t startTime, GroupCallback onGetGroupSnapshot) = 0;
};

class BingoEventService : public BingoEventServiceInterface {
public:
    void GetBingoGroup(GroupCallback onGetGroup) override;
    void GetBingoGroupSnapshot(int eventId, std::int64_t startTime, GroupCallback onGetGroupSnapshot) override;
};
