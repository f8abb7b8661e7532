#pragma once

// The shapes that the kinds of achievement share. Each feature declares its own kinds with them, beside the events
// that they count, and adds them to AchievementXmlToTypeMappings:
//
//     namespace Achievements {
//     class CompleteOrderAchievement : public CountingAchievement<&GameEventManager::OrderCompletedEvent> {
//         using CountingAchievement::CountingAchievement;
//     };
//     }
//     class CompleteOrderAchievementDescription
//         : public AchievementKindDescription<Achievements::CompleteOrderAchievement> {};

#include "game/items/ItemCategory.h"
#include "game/quests/GameEventManager.h"
#include "game/quests/achievements/Achievement.h"
#include "game/quests/achievements/AchievementDescription.h"

/// The description of a kind: it makes achievements of that kind. `Base` adds the kind's own attributes.
template <class Kind, class Base = BrindlecupAchievementDescription>
class AchievementKindDescription : public Base {
public:
    using Base::Base;

    Ptr<Achievement> CreateAchievement(AchievementItem& item) override { return Make<Kind>(item, *this); }
};

/// A kind that counts only things of its "category"; Any, on either side, matches all.
class CategoryAchievementDescription : public BrindlecupAchievementDescription {
public:
    explicit CategoryAchievementDescription(ItemCategory defaultCategory = ItemCategory::Any)
        : category(defaultCategory), defaultCategory(defaultCategory) {}

    void DeclareFields(XmlFields& fields) override;
    bool Counts(ItemCategory itemCategory) const;

    ItemCategory category;

private:
    ItemCategory defaultCategory;
};

namespace Achievements {

/// An achievement that listens to events of the bus while it counts. It listens to none while the bus is gone.
class BusAchievement : public BrindlecupAchievement {
public:
    using BrindlecupAchievement::BrindlecupAchievement;

protected:
    template <class Self, class... Arguments, class Method>
    void Listen(Event<Arguments...> GameEventManager::*event, Method handler) {
        if (GameEventManager* bus = Events()) {
            (bus->*event).Subscribe(static_cast<Self*>(this), handler);
        }
    }
    template <class... Arguments>
    void StopListening(Event<Arguments...> GameEventManager::*event) {
        if (GameEventManager* bus = Events()) {
            (bus->*event).UnsubscribeAll(this);
        }
    }
};

/// Counts one for each time its event is raised, whatever it carries.
template <auto event>
class CountingAchievement : public BusAchievement {
public:
    using BusAchievement::BusAchievement;

    void RegisterListeners() override { Listen<CountingAchievement>(event, &CountingAchievement::OnCounted); }
    void RemoveListeners() override { StopListening(event); }

private:
    void OnCounted() { Count(); }
};

}  // namespace Achievements
