#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/base/Handles.h"
#include "game/server/saves/Savable.h"

/// The local player's gifts of the current day: how many he has claimed, and whom he has sent each gift. The day moves
/// on with his first claim or send on a later calendar date. It lasts one run: the server keeps none of it.
class GiftHistory : public Managed, public Savable {
public:
    /// A new day forgets the counts of the last one.
    void Update(DateTime now);
    void RegisterClaim(DateTime now);
    void RegisterSend(DateTime now, int giftId, const std::string& userId);
    bool HasSentToday(int giftId, const std::string& userId) const;
    /// Whole calendar days from the last claim or send to now.
    int GetDaysSinceLastClaim(DateTime now) const;

    void WriteSaveData(BinaryWriter& writer) override;
    void ReadSaveData(BinaryReader& reader) override;

    DateTime lastClaimTime = DateTime::Min();
    int giftsClaimedToday = 0;
    std::map<int, std::vector<std::string>> sentToToday;
};
