/*
 * Holds the saved state of the game's promotions, with one ItemNode subclass for each. Some keep
 * times or appointments that control when something is offered, others keep lists of what has been
 * claimed, viewed or used. The classes carry no rules of their own; code that uses them must keep
 * the fields consistent.
 */
#pragma once

#include "game/server/records/ItemNodes.h"

#include <cstdint>

// Held through Ptr alone in this header, so the full class is not needed here.
class MysteryBoxItemNode;

class DailyRewardItemNode : public ItemNode {
public:
    void DeclareFields(RecordFields& fields) override;

    int spinCount = 0;
    std::int64_t freeSpinTime = 0;
    int multiplier = 0;
    bool hasSpin = false;
};

class DelayGiftItemNode : public ItemNode {
public:
    void DeclareFields(RecordFields& fields) override;

    Ptr<AppointmentNode> appointment;
};

class AdventCalendarItemNode : public ItemNode {
public:
    void DeclareFields(RecordFields& fields) override;

    std::int64_t startTime = 0;
    // A separate value from startTime, and nothing here makes sure that it is the later of the
    // two.
    std::int64_t endTime = 0;
    RecordList<int> claimedGiftIds;
};

class PrizeTentItemNode : public ItemNode {
public:
    void DeclareFields(RecordFields& fields) override;

    RecordList<Ptr<MysteryBoxItemNode>> mysteryBoxItems;
    RecordList<int> viewedMysteryBoxIds;
};

class BoostItemNode : public ItemNode {
public:
    void DeclareFields(RecordFields& fields) override;

    /// When the boost can be used again. Saving must never move it.
    std::int64_t readyAt = 0;
};

class VipItemNode : public ItemNode {
public:
    void DeclareFields(RecordFields& fields) override;

    bool confirmed = false;
    Ptr<AppointmentNode> invitationPopupAppointment;
    bool showInvitationPopup = false;
};

class SingleUseCodesItemNode : public ItemNode {
public:
    void DeclareFields(RecordFields& fields) override;

    // Text rather than numeric ids, unlike the claimed gifts below.
    RecordList<std::string> codes;
};

class PromoGiftHistoryItemNode : public ItemNode {
public:
    void DeclareFields(RecordFields& fields) override;

    RecordList<int> claimedIds;
};

void RegisterPromotionNodes();
