/*
 * Keeps a timer as a start time, a duration and a skipped flag, and derives everything else from
 * the time that the caller passes in. Nothing ticks here: completion, time left and skip price are
 * worked out anew on each call. The Unix epoch as start time means not started. The same three
 * values are saved in a binary form and as an AppointmentNode.
 */
#include "game/items/Appointment.h"

#include <algorithm>

#include "game/analytics/AnalyticsEvent.h"
#include "game/foundation/shell/ZarvoConstants.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/items/costs/AppointmentCostDescription.h"
#include "game/server/records/ItemNodes.h"
#include "game/server/records/JsonSaveUtils.h"
#include "game/server/saves/BinarySaveUtils.h"
#include "game/server/saves/SerializerUtils.h"

namespace {
constexpr float kSecondsPerMinute = 60;
}

namespace Item {

AppointmentCostDescription* Appointment::GetAppointmentCostDescription() {
    return DescriptionDatabase::FindDescription<AppointmentCostDescription>(ZarvoConstants::APPOINTMENT_COSTS_ID);
}

void Appointment::Reset() {
    startTime = DateTime::UnixEpoch();
    durationSeconds = 0;
    skipped = false;
}

void Appointment::Start(DateTime now, float seconds, float progress) {
    // Has to be set before Restart, which uses the duration to turn progress into a start time.
    durationSeconds = seconds;
    Restart(now, progress);
}

void Appointment::Restart(DateTime now, float progress) {
    // Progress moves the start into the past: 0.25 of 120 seconds starts the timer 30 seconds
    // before now, leaving 90. Values above 1 count as 1, and zero or less starts at now.
    startTime = progress > 0 ? now.AddSeconds(-std::min(progress, 1.0f) * durationSeconds) : now;
}

bool Appointment::HasStarted() const {
    return startTime > DateTime::UnixEpoch();
}

bool Appointment::IsCompleted(DateTime now) const {
    // The start check matters because a timer at the epoch has decades of elapsed time and would
    // otherwise pass as complete.
    return skipped || (HasStarted() && GetElapsedTime(now) >= durationSeconds);
}

float Appointment::GetTimeLeft(DateTime now) const {
    const double elapsed = GetElapsedTime(now);
    // Never negative. If the start lies after now, the elapsed time is negative and the result
    // exceeds the duration.
    return !skipped && elapsed < durationSeconds ? static_cast<float>(durationSeconds - elapsed) : 0;
}

double Appointment::GetElapsedTime(DateTime now) const {
    return (now - startTime).TotalSeconds();
}

DateTime Appointment::GetCompleteTime() const {
    return startTime.AddSeconds(durationSeconds);
}

CostDescription* Appointment::GetSkipCost(DateTime now) const {
    const AppointmentCostDescription* prices = GetAppointmentCostDescription();
    return prices ? prices->GetCost(GetTimeLeft(now)) : nullptr;
}

bool Appointment::TryBuySkip(LocalPlayer& player, DateTime now, AnalyticsEvent* spendEventSource) {
    const CostDescription* cost = GetSkipCost(now);
    // Nothing changes when there is no price or the player cannot be charged; the timer simply
    // runs on.
    if (!cost || !cost->TryDeductFromPlayer(player, spendEventSource)) {
        return false;
    }
    if (spendEventSource) {
        // Must run before skipped is set, since GetTimeLeft returns 0 for a skipped timer. With 90
        // seconds left the event gets 1.5.
        spendEventSource->AddParam(AnalyticsEventParameter::minsRemaining, GetTimeLeft(now) / kSecondsPerMinute);
    }
    skipped = true;
    return true;
}

Ptr<AppointmentNode> Appointment::WriteNode() const {
    const auto node = Make<AppointmentNode>();
    node->startTime = Utils::JsonSaveUtils::WriteDateTime(startTime);
    node->duration = durationSeconds;
    node->skipped = skipped;
    return node;
}

void Appointment::ReadNode(const AppointmentNode* node) {
    if (node) {
        startTime = Utils::JsonSaveUtils::ReadDateTime(node->startTime);
        durationSeconds = node->duration;
        skipped = node->skipped;
    }
}

void Appointment::WriteSaveData(BinaryWriter& writer) {
    SerializerUtils::WriteDummySerializerHeader(writer);
    // The binary form has no keys, so the order of start, duration and skipped must match
    // ReadSaveData exactly.
    Utils::BinarySaveUtils::WriteDateTime(startTime, writer);
    writer.WriteFloat(durationSeconds);
    writer.WriteBool(skipped);
}

void Appointment::ReadSaveData(BinaryReader& reader) {
    SerializerUtils::ReadDummySerializerHeader(reader);
    startTime = Utils::BinarySaveUtils::ReadDateTime(reader);
    durationSeconds = reader.ReadFloat();
    skipped = reader.ReadBool();
}

Ptr<Utils::JsonNode> Appointment::WriteSaveData() {
    return WriteNode();
}

void Appointment::ReadSaveData(const Utils::JsonNode& record) {
    // RecordAs views the general record as an AppointmentNode; ReadNode then copies it, as it does
    // for a timer inside a holder's record.
    ReadNode(&RecordAs<AppointmentNode>(record));
}

}  // namespace Item
