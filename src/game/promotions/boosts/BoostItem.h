#pragma once

#include <functional>

#include "engine/base/DateTime.h"
#include "game/items/BaseItem.h"

class BoostDescription;
class BoostTarget;
class IDateTimeProvider;

/// The cooldown of one boost, as the agent that carries it counts it.
class Boost : public Managed {
public:
    /// Without a time provider the boost reads the game clock. One that is given must outlive the boost.
    void Initialize(BoostDescription* description, IDateTimeProvider* timeProvider, DateTime readyAt);

    bool IsCooldownOver() const;
    /// Neither locked nor cooling down.
    bool isReady() const { return !isLocked && IsCooldownOver(); }
    /// Negative once it is ready.
    TimeSpan timeRemaining() const;
    DateTime TimeReady() const { return timeReady; }
    bool IsLocked() const { return isLocked; }
    BoostDescription* Description() const { return description; }

    /// The boost mode holds it while the player chooses.
    void Lock() { isLocked = true; }
    void Unlock() { isLocked = false; }
    void Recharge();
    /// Only a locked boost whose cooldown is over can be used. A target that refuses leaves the cooldown as it was;
    /// either way the boost is unlocked.
    bool Use(BoostTarget& target);

private:
    DateTime Now() const;

    DateTime timeReady;
    bool isLocked = false;
    Ptr<BoostDescription> description;
    IDateTimeProvider* timeProvider = nullptr;
};

/// The player's record of one boost: when it is ready again. An agent in the world lends it the remaining time of the
/// boost it carries, so that a save holds the cooldown as it stands.
class BoostItem : public Item::BaseItem {
public:
    using CooldownSource = std::function<TimeSpan()>;

    explicit BoostItem(BoostDescription* description);

    /// The agent's boost, or none. With none the item keeps the time it holds.
    void SetCooldownDelegate(CooldownSource source) { GetCooldownDelegate = std::move(source); }
    /// Also taken when the boost is used, so that an agent made later starts from the same time.
    void SetReadyAt(DateTime time) { readyAt = time; }

    CooldownSource GetCooldownDelegate;
    DateTime readyAt;

protected:
    void WriteSaveDataImpl(BinaryWriter& writer) override;
    void ReadSaveDataImpl(BinaryReader& reader) override;
    Ptr<ItemNode> WriteSaveDataImpl() override;
    void ReadSaveDataImpl(const ItemNode& record) override;

private:
    void TakeReadyAtFromDelegate();
};
