#pragma once

#include <string>
#include <vector>

#include "game/gamedata/time/TimeGroupDescription.h"
#include "game/monetization/products/IAPDescription.h"

namespace Requirements {
class RequirementGroup;
}

/// <icon prefab="...">: one reward icon of an offer.
class IapPackIconDescription : public Description {
public:
    void DeclareFields(XmlFields& fields) override;

    std::string prefab;
};

/// What an offer pack and a timed offer show of themselves: their menu, HUD button, entry and pictures.
class IapPackBaseDescription : public IAPDescription {
public:
    void DeclareFields(XmlFields& fields) override;
    bool IsBundle() const override { return true; }

    std::string hudIconPrefab;
    std::string percentageOff;
    std::string badgeText;
    std::string menuPrefab;
    std::string bgPrefab;
    std::string title;
    std::string shopEntryPrefab;
    std::string shopEntryBgPrefab;
    /// A script group that introduces the offer in place of its menu; 0 for none.
    int tutorialScriptId = 0;
    std::string characterPrefab1;
    std::string characterPrefab2;
    std::string portraitPrefab1;
    std::string portraitPrefab2;
    int actorId1 = 0;
    int actorId2 = 0;
    std::string actorAnimation1;
    std::string actorAnimation2;
    int maxPurchaseAmountAllowed = 1;
    /// By the place of the reward in the offer's list; read from `icons`.
    std::vector<std::string> iconPrefabs;
    std::vector<Ptr<IapPackIconDescription>> icons;
};

/// <iapPack>: an offer that the state machine picks, for a while.
class IapPackDescription : public IapPackBaseDescription {
public:
    void DeclareFields(XmlFields& fields) override;

    int groupId = 0;
    /// How long a started pack stays on offer; 0 or less is for ever.
    float duration = 0;
    /// It may be offered again once it has expired.
    bool repeatable = false;
    int minPricePointSegment = 0;
    int maxPricePointSegment = 0;
    Ptr<Requirements::RequirementGroup> appearRequirements;
};

/// <timedIap>: an offer that is on sale inside the windows of its times.
class TimedIapDescription : public IapPackBaseDescription, public ITimeGroupInterface {
public:
    void DeclareFields(XmlFields& fields) override;
    std::vector<Ptr<TimeGroupDescription>> GetTimeGroupDescriptions() const override;

    /// Its store requirements hold, the player may still buy it, and a window is open.
    bool IsAvailable(LocalPlayer* player, DateTime now) const;
    /// The standard form of a timed offer, for the data tools.
    void SetDefaults();

    Ptr<TimeGroupDescription> times;
    std::string hudBadgeText;
    bool isApplePromoted = false;
    /// Announced once when it becomes available.
    bool autoShow = false;
};

class IapPackStateMachineDescription;

/// <transition>: where the machine goes next, once its requirements hold.
class IapPackStateMachineTransitionDescription : public Description {
public:
    void DeclareFields(XmlFields& fields) override;

    int stateId = 0;
    /// After entering the new state, before a pack may be created.
    int duration = 0;
    Ptr<Requirements::RequirementGroup> requirements;
};

/// <state>: which packs may appear while the machine is in it, and where it goes next.
class IapPackStateMachineStateDescription : public Description {
public:
    void DeclareFields(XmlFields& fields) override;

    /// The first, in the order of the data, whose requirements hold and whose state the machine has; null when none
    /// does.
    IapPackStateMachineTransitionDescription* GetValidTransition(const IapPackStateMachineDescription& machine) const;

    /// Tested with the pack's context; none lets every pack in.
    Ptr<Requirements::RequirementGroup> iapPackRequirements;
    std::vector<Ptr<IapPackStateMachineTransitionDescription>> transitions;
};

class IapPackStateMachineDescription : public Description {
public:
    void DeclareFields(XmlFields& fields) override;

    /// Null for an id that names no state.
    IapPackStateMachineStateDescription* FindState(int stateId) const;

    std::vector<Ptr<IapPackStateMachineStateDescription>> states;
};

/// <iapPackStates>: the item that keeps the player's offer packs, and the machine that chooses them.
class IapPackStatesItemDescription : public ItemDescription {
public:
    static constexpr int FIRST_STATE_ID = 1;

    void DeclareFields(XmlFields& fields) override;
    Ptr<Item::BaseItem> CreateItem() override;

    Ptr<IapPackStateMachineDescription> stateMachine;
};

void RegisterIapPackDescriptions();
