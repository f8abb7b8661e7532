/*
 * Keeps the counts of one calendar day and empties them when a later date comes. Both Register
 * methods run Update first and then move the one date they share, so a send also counts as the
 * last activity for the claims. HasSentToday only reads, so a caller that wants yesterday's sends
 * gone must run Update beforehand.
 */
#include "game/social/gifts/GiftHistory.h"

#include <algorithm>

#include "game/server/saves/BinarySaveUtils.h"
#include "game/server/saves/BinaryStream.h"
#include "game/server/saves/SerializerUtils.h"

namespace {

constexpr std::int64_t kTicksPerDay = TimeSpan::kTicksPerDay;

}  // namespace

int GiftHistory::GetDaysSinceLastClaim(DateTime now) const {
    // The times of day are dropped before subtracting, so a claim at 23:59 is one day old at
    // 00:01, although only two minutes have passed.
    return static_cast<int>((now.Date().Ticks() - lastClaimTime.Date().Ticks()) / kTicksPerDay);
}

void GiftHistory::Update(DateTime now) {
    if (GetDaysSinceLastClaim(now) > 0) {
        giftsClaimedToday = 0;
        sentToToday.clear();
    }
}

void GiftHistory::RegisterClaim(DateTime now) {
    // This has to come before lastClaimTime moves: afterwards the difference would be 0 and
    // yesterday's counts would stay.
    Update(now);
    lastClaimTime = now;
    ++giftsClaimedToday;
}

void GiftHistory::RegisterSend(DateTime now, int giftId, const std::string& userId) {
    Update(now);
    lastClaimTime = now;
    std::vector<std::string>& sent = sentToToday[giftId];
    if (std::ranges::find(sent, userId) == sent.end()) {
        sent.push_back(userId);
    }
}

bool GiftHistory::HasSentToday(int giftId, const std::string& userId) const {
    const auto sent = sentToToday.find(giftId);
    return sent != sentToToday.end() && std::ranges::find(sent->second, userId) != sent->second.end();
}

void GiftHistory::WriteSaveData(BinaryWriter& writer) {
    SerializerUtils::WriteDummySerializerHeader(writer);
    Utils::BinarySaveUtils::WriteDateTime(lastClaimTime, writer);
    writer.WriteInt32(giftsClaimedToday);
    writer.WriteInt32(static_cast<std::int32_t>(sentToToday.size()));
    for (const auto& [giftId, userIds] : sentToToday) {
        writer.WriteInt32(giftId);
        Utils::BinarySaveUtils::WriteStringList(userIds, writer);
    }
}

void GiftHistory::ReadSaveData(BinaryReader& reader) {
    SerializerUtils::ReadDummySerializerHeader(reader);
    lastClaimTime = Utils::BinarySaveUtils::ReadDateTime(reader);
    giftsClaimedToday = reader.ReadInt32();
    // The fields are read in exactly the order WriteSaveData writes them; the count tells how many
    // pairs of id and list follow.
    const std::int32_t count = reader.ReadInt32();
    std::map<int, std::vector<std::string>> read;
    for (std::int32_t i = 0; i < count; ++i) {
        const int giftId = reader.ReadInt32();
        read[giftId] = Utils::BinarySaveUtils::ReadStringList(reader);
    }
    sentToToday = std::move(read);
}
