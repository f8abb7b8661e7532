#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/Handles.h"
#include "game/server/saves/Savable.h"

class AnalyticsEvent;
class AppointmentCostDescription;
class AppointmentNode;
class CostDescription;
class LocalPlayer;

namespace Item {

/// A timer that the player can pay to skip. Its holder saves it, journals a skip and decides what completion means.
///  - One that has not started has no time left, yet is not complete.
///  - Starting leaves a skipped timer skipped: Reset it first.
class Appointment : public Managed, public Savable, public JsonSavable {
public:
    static AppointmentCostDescription* GetAppointmentCostDescription();

    void Reset();
    /// `progress`, from 0 to 1, is the share that has already passed.
    void Start(DateTime now, float seconds, float progress = 0);
    void Restart(DateTime now, float progress = 0);

    DateTime StartTime() const { return startTime; }
    void SetStartTime(DateTime time) { startTime = time; }
    float DurationSeconds() const { return durationSeconds; }
    void SetDurationSeconds(float seconds) { durationSeconds = seconds; }
    bool HasStarted() const;
    bool IsCompleted(DateTime now) const;
    /// Both in seconds.
    float GetTimeLeft(DateTime now) const;
    double GetElapsedTime(DateTime now) const;
    /// Whether skipped or not.
    DateTime GetCompleteTime() const;

    bool IsSkipped() const { return skipped; }
    void SetSkipped(bool value) { skipped = value; }
    void ForceSkip() { skipped = true; }
    /// Null when no time is left.
    CostDescription* GetSkipCost(DateTime now) const;
    bool TryBuySkip(LocalPlayer& player, DateTime now, AnalyticsEvent* spendEventSource);

    /// The record in the form that a holder's record keeps it. A missing one leaves the timer as it is.
    Ptr<AppointmentNode> WriteNode() const;
    void ReadNode(const AppointmentNode* node);

    void WriteSaveData(BinaryWriter& writer) override;
    void ReadSaveData(BinaryReader& reader) override;
    Ptr<Utils::JsonNode> WriteSaveData() override;
    void ReadSaveData(const Utils::JsonNode& record) override;

private:
    DateTime startTime = DateTime::UnixEpoch();
    float durationSeconds = 0;
    bool skipped = false;
};

}  // namespace Item
