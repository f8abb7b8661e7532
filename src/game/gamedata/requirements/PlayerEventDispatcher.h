#pragma once

#include <functional>

#include "game/gamedata/requirements/RequirementEventDispatcher.h"
#include "game/items/LocalPlayer.h"

namespace Requirements {

/// Tests its requirement whenever one event of the local player is raised, whichever player the context holds. `Sense`
/// is RequirementSatisfyEventDispatcher or RequirementUnsatisfyEventDispatcher.
template <class Sense>
class PlayerEventDispatcher : public Sense {
public:
    using ItemEvent = Event<Item::BaseItem*, int>;

    PlayerEventDispatcher(Requirement* requirement, const RequirementContext* context, Event<> LocalPlayer::*event)
        : Sense(requirement, context) {
        if (player) {
            Watch(*player.*event).Subscribe(this, &Sense::NotifyProgress);
        }
    }

    /// Only for the items that `concerns` matches.
    PlayerEventDispatcher(Requirement* requirement, const RequirementContext* context, ItemEvent LocalPlayer::*event,
                          ItemTest concerns)
        : Sense(requirement, context), concerns(std::move(concerns)) {
        if (player) {
            Watch(*player.*event).Subscribe(this, &PlayerEventDispatcher::OnItemChanged);
        }
    }

    void Destroy() override {
        Sense::Destroy();
        if (player) {
            watched->UnsubscribeAll(this);
        }
    }

private:
    template <class AnyEvent>
    AnyEvent& Watch(AnyEvent& event) {
        watched = &event;
        return event;
    }

    void OnItemChanged(Item::BaseItem* item, int /*count*/) {
        if (concerns(*item)) {
            this->NotifyProgress();
        }
    }

    Ref<LocalPlayer> player = TestedPlayer();
    /// A member of `player`.
    EventBase* watched = nullptr;
    ItemTest concerns;
};

using PlayerSatisfyEventDispatcher = PlayerEventDispatcher<RequirementSatisfyEventDispatcher>;
using PlayerUnsatisfyEventDispatcher = PlayerEventDispatcher<RequirementUnsatisfyEventDispatcher>;

}  // namespace Requirements
