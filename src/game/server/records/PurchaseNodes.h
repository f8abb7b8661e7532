/*
 * Describes what is saved about purchases and the offers around them. Nested records such as a
 * transaction, an indicator or a pack state are held in lists by an ItemNode subclass, which is
 * what the player's items contain. Times are 64-bit values, except for the rating dialog, whose
 * cooldown is an appointment.
 */
#pragma once

#include "engine/base/Text.h"
#include "game/server/records/ItemNodes.h"

#include <cstdint>

// Declared but not defined here; using the rewards of a video ad takes LootNodes.h.
class LootRewardNode;

class IapItemNode : public ItemNode {};

/// One store purchase that has been credited.
class FulfilledTransactionNode : public Utils::JsonNode {
public:
    void DeclareFields(RecordFields& fields) override;

    int iapId = 0;
    OptionalText transactionId;
    std::int64_t time = 0;
};

class IapTransactionItemNode : public ItemNode {
public:
    void DeclareFields(RecordFields& fields) override;

    /// Oldest first.
    RecordList<Ptr<FulfilledTransactionNode>> fulfilledTransactions;
};

// Pairs a product with the time its indicator was last shown; the owner below keeps a list of
// these, to be searched by iapId.
class IapIndicatorNode : public Utils::JsonNode {
public:
    void DeclareFields(RecordFields& fields) override;

    int iapId = 0;
    std::int64_t lastDisplayTime = 0;
};

class IapIndicatorItemNode : public ItemNode {
public:
    void DeclareFields(RecordFields& fields) override;

    RecordList<Ptr<IapIndicatorNode>> iapIndicators;
};

class IapPackStateNode : public Utils::JsonNode {
public:
    void DeclareFields(RecordFields& fields) override;

    int id = 0;
    /// When the pack was offered.
    std::int64_t startTime = 0;
};

/// Where the sequence of offer packs stands.
class IapPackStateMachineStateNode : public Utils::JsonNode {
public:
    void DeclareFields(RecordFields& fields) override;

    int id = 0;
    std::int64_t iapPackStartTime = 0;
    // Part of the sequence's state, not of a single pack, so it stays when the list of pack states
    // changes.
    int maxPricePoint = 0;
};

class IapPackStatesItemNode : public ItemNode {
public:
    void DeclareFields(RecordFields& fields) override;

    RecordList<Ptr<IapPackStateNode>> states;
    Ptr<IapPackStateMachineStateNode> stateMachineState;
};

class FreeOfferItemNode : public ItemNode {
public:
    void DeclareFields(RecordFields& fields) override;

    int claimCount = 0;
};

class VideoAdItemNode : public ItemNode {
public:
    void DeclareFields(RecordFields& fields) override;

    std::int64_t lastCompleteTime = 0;
    // The rewards still to be given, so the list shrinks as they are handed out and may be empty.
    RecordList<Ptr<LootRewardNode>> rewardsLeft;
};

class RateOurAppItemNode : public ItemNode {
public:
    void DeclareFields(RecordFields& fields) override;

    /// How often the dialog has been shown.
    int count = 0;
    // Separate from displayDialog: the appointment holds the waiting time, the flag whether the
    // dialog is to be shown.
    Ptr<AppointmentNode> cooldown;
    bool displayDialog = false;
};

void RegisterPurchaseNodes();
