#pragma once

#include <optional>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/base/Event.h"
#include "game/gamedata/requirements/RequirementContext.h"
#include "game/items/BaseItem.h"

class IapPackDescription;
class IapPackStateMachineDescription;
class IapPackStateMachineStateDescription;
class IapPackStatesItemDescription;

/// One pack that has been offered to the player. DateTime::Min() as its start means it waits to be shown.
class IapPackState : public Managed {
public:
    IapPackState(IapPackDescription* description, DateTime startTime);

    bool IsStarted() const { return startTime > DateTime::Min(); }
    /// Journals the start, then tells the listeners.
    void Start(DateTime start);
    void ResetStartTime() { startTime = DateTime::Min(); }
    bool CanExpire() const;
    bool IsExpired(DateTime now) const;
    std::optional<DateTime> GetExpireDateTime() const;
    /// None for a pack that has not started or never expires; never below 0.
    std::optional<double> GetTimeToExpire(DateTime now) const;
    /// Started, not expired, and the owner may still buy it in this appearance.
    bool IsActive(DateTime now, const LocalPlayer* owner) const;

    const Ptr<IapPackDescription> description;
    DateTime startTime;
    Event<> startedEvent;
};

/// Where the machine stands: no pack is created in it before `createIapPackStartTime`.
class IapPackStateMachineState : public Managed {
public:
    IapPackStateMachineState(IapPackStateMachineStateDescription* description, DateTime createIapPackStartTime,
                             int maxPricePoint);

    const Ptr<IapPackStateMachineStateDescription> description;
    const DateTime createIapPackStartTime;
    /// The player's price point when the state was entered.
    const int maxPricePoint;
};

/// Every offer pack that the player has been offered, and the state of the machine that chooses the next one.
class IapPackStatesItem : public Item::BaseItem {
public:
    using BaseItem::BaseItem;

    /// Null without the item.
    static IapPackStatesItem* Of(const LocalPlayer* player);

    IapPackStatesItemDescription* GetIapPackStatesItemDescription() const;
    IapPackStateMachineDescription* StateMachineDescription() const;
    /// Made in the first state on first use, which is not journalled. Null only when the data has no such state.
    IapPackStateMachineState* StateMachineState();

    // In the order the states were saved, then made.
    const std::vector<Ptr<IapPackState>>& States() const { return states; }
    IapPackState* GetState(int iapPackId) const;
    IapPackState* GetState(const IapPackDescription* description) const;
    IapPackState* GetActiveIapPackState(DateTime now) const;
    IapPackState* GetUnstartedIapPackState() const;
    /// The latest start; an unstarted one only when none has started. Null only without states.
    IapPackState* GetLastShownIapPackState() const;
    /// The last shown pack, when it started in the current machine state.
    IapPackState* GetLastShownIapPackStateInState();

    /// At most one transition; journalled.
    bool TryUpdateMachineState(DateTime now);
    /// A new pack waiting to be shown, journalled; null when none may come.
    IapPackState* TryCreateIapPackState(DateTime now);

protected:
    Ptr<ItemNode> WriteSaveDataImpl() override;
    void ReadSaveDataImpl(const ItemNode& record) override;

private:
    std::vector<IapPackDescription*> AllPacks();
    bool IsCandidate(IapPackDescription& pack, const IapPackStateMachineState& machine, DateTime now) const;

    std::vector<Ptr<IapPackState>> states;
    std::vector<Ptr<IapPackDescription>> packs;
    bool hasPacks = false;
    Ptr<IapPackStateMachineState> stateMachineState;
};

namespace Requirements {

/// A pack that is being chosen, for the requirements that look at its group and price-point segment.
class IapPackRequirementContext : public RequirementContext {
public:
    IapPackRequirementContext(const IapPackDescription& pack, LocalPlayer* player);

    int groupId = 0;
    int minPricePointSegment = 0;
    int maxPricePointSegment = 0;
};

}  // namespace Requirements

void RegisterIapPackRequirements();
