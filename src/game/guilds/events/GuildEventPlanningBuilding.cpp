/*
 * Shows the state of the displayed club event's thoughts on its planning building and handles
 * clicks on it. The description creates the item component, which adds the behaviour to the scene
 * object on the player's own world. The behaviour refreshes when the thought slots report a change
 * and when the awaited thought finishes; each refresh updates the badge, picks the prefab and sets
 * the next wait.
 */
#include "game/guilds/events/GuildEventPlanningBuilding.h"

#include <algorithm>
#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/templates/Fields.h"
#include "engine/templates/Template.h"
#include "engine/widgets/Label.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/gamedata/descriptions/XmlFields.h"
#include "game/guilds/buildings/FoodClubBuilding.h"
#include "game/guilds/events/GuildEventItem.h"
#include "game/guilds/events/GuildEventManager.h"
#include "game/guilds/events/menus/GuildEventThoughtsMenu.h"
#include "game/items/LocalPlayer.h"
#include "game/production/thoughts/ThoughtSlotsItem.h"
#include "game/ui/notifications/IngameBadgeIcon.h"
#include "game/ui/widgets/UIFollow.h"
#include "game/world/buildings/Building.h"

namespace {

// Null without an event manager, a displayed event or its slots. Callers treat that as having no
// thoughts, not as an error.
ThoughtSlotsItem* DisplayedThoughtSlots() {
    const GuildEventManager* events = GuildEventManager::Instance();
    GuildEventItem* displayed = events ? events->GetDisplayedGuildEventItem() : nullptr;
    return displayed ? displayed->GetThoughtSlotsItem() : nullptr;
}

}  // namespace

void GuildEventPlanningBuildingDescription::DeclareFields(XmlFields& fields) {
    ItemComponentDescription::DeclareFields(fields);
    fields.Attribute("activePrefab", activePrefab);
}

Ptr<Item::ItemComponent> GuildEventPlanningBuildingDescription::CreateComponent() {
    return Make<Item::GuildEventPlanningBuildingComponent>(this);
}

namespace Item {

// The cast is unchecked. It relies on the component being made by CreateComponent, which passes in
// a description of this type.
GuildEventPlanningBuildingDescription* GuildEventPlanningBuildingComponent::guildEventPlanningBuildingDescription()
    const {
    return static_cast<GuildEventPlanningBuildingDescription*>(description.Get());
}

Component* GuildEventPlanningBuildingComponent::CreateGameObjectComponent(SceneObject* object) {
    if (!IsOnOwnWorld()) {
        return nullptr;
    }
    auto* behaviour = object->Add<GuildEventPlanningBuilding>();
    // Has to be set before the behaviour starts, because its Refresh reads the active prefab
    // through this pointer without a null check.
    behaviour->guildEventPlanningBuildingComponent = this;
    return behaviour;
}

}  // namespace Item

void GuildEventPlanningBuildingIndicator::DeclareFields(Fields& fields) {
    Component::DeclareFields(fields);
    fields.Add("content", content);
    fields.Add("countLabel", countLabel);
}

// Looks the slots up anew on every call and measures them all against one moment. With two of
// three thoughts ready the badge shows "2"; with none ready it is hidden and the label keeps its
// old text.
void GuildEventPlanningBuildingIndicator::Refresh() {
    ThoughtSlotsItem* slots = DisplayedThoughtSlots();
    const DateTime now = NowUtc();
    const auto ready =
        slots ? std::ranges::count_if(slots->ThoughtSlots(),
                                      [now](const ThoughtSlot* slot) { return slot->IsReadyToBeCollected(now); })
              : 0;
    if (content) {
        content->SetActive(ready > 0);
    }
    if (countLabel && ready > 0) {
        countLabel->SetText(std::to_string(ready));
    }
}

void GuildEventPlanningBuilding::OnStarted() {
    BuildingComponentBehaviour::OnStarted();
    if (!LoadOnStart()) {
        return;
    }
    // Kept as a member so that OnDestroyed unsubscribes from this same item, even if another event
    // is displayed by then.
    thoughtSlotsItem = DisplayedThoughtSlots();
    if (thoughtSlotsItem) {
        thoughtSlotsItem->UpdatedEvent.Subscribe(this, &GuildEventPlanningBuilding::Refresh);
    }
    const LocalPlayer* owner = GetBuilding()->Owner();
    // A building without an owner counts as the player's own, as it does in ProcessClick. Another
    // player's building gets no badge. The badge is made before the Refresh below so that it is
    // filled from the start.
    if (!owner || owner->IsLocal()) {
        SceneObject* badge = IngameBadgeIconManager::CreateIngameBadgeIcon(Template(INDICATOR_PREFAB), Object());
        guildEventPlanningBuildingIndicator = badge ? badge->Get<GuildEventPlanningBuildingIndicator>() : nullptr;
    }
    Refresh();
}

void GuildEventPlanningBuilding::OnDestroyed() {
    if (thoughtSlotsItem) {
        thoughtSlotsItem->UpdatedEvent.Unsubscribe(this, &GuildEventPlanningBuilding::Refresh);
    }
    BuildingComponentBehaviour::OnDestroyed();
}

// The old wait is stopped first, so repeated updates do not pile up timers. A finish time switches
// to the active prefab and starts a new wait; without one the building goes back to choosing its
// own prefab.
void GuildEventPlanningBuilding::Refresh() {
    thoughtWait.Stop();
    if (guildEventPlanningBuildingIndicator) {
        guildEventPlanningBuildingIndicator->Refresh();
    }
    const std::string& activePrefab =
        guildEventPlanningBuildingComponent->guildEventPlanningBuildingDescription()->activePrefab;
    const std::optional<DateTime> finish =
        thoughtSlotsItem ? thoughtSlotsItem->GetClosestThoughtFinishTime(NowUtc()) : std::nullopt;
    if (finish) {
        if (!activePrefab.empty()) {
            GetBuilding()->SetBuildingPrefab(activePrefab);
        }
        // Started even when there is no active prefab, since the badge count also has to change
        // when the thought finishes.
        thoughtWait = StartTask(WaitForThought(*finish));
    } else {
        GetBuilding()->RefreshBuildingPrefab();
    }
    // Done after the prefab step, which may have replaced the building's content; a target taken
    // earlier could be the old object.
    if (guildEventPlanningBuildingIndicator) {
        if (auto* follow = guildEventPlanningBuildingIndicator->Object()->Get<UIFollow>()) {
            follow->SetTarget(GetBuilding()->Content());
        }
    }
}

// Refresh starts the next wait, so thoughts finishing at 10:00 and 10:20 are handled one after the
// other. If no event is displayed any more when the wait ends, the chain stops here.
Task GuildEventPlanningBuilding::WaitForThought(DateTime finish) {
    co_await DateTimeManager::WaitUntilDateTimeUtc(finish);
    const GuildEventManager* events = GuildEventManager::Instance();
    if (events && events->GetDisplayedGuildEventItem()) {
        Refresh();
    }
}

// Another player's building, or a missing event manager, leaves the click unhandled. The checks
// run in order: starting the next event comes before the thoughts menu, and is offered only on a
// building without an owner.
bool GuildEventPlanningBuilding::ProcessClick() {
    const LocalPlayer* owner = GetBuilding()->Owner();
    const GuildEventManager* events = GuildEventManager::Instance();
    if ((owner && !owner->IsLocal()) || !events) {
        return false;
    }
    if (!owner && events->CanStartNextActiveGuildEvent()) {
        if (FoodClubBuildingLocal* hut = FoodClubBuildingLocal::instance()) {
            hut->StartGuildEventStartTutorial();
        }
        // The click counts as handled here even if there is no club building to run the tutorial.
        return true;
    }
    // While the active event can be stopped, the thoughts menu stays closed and the click is
    // reported as not handled.
    if (events->CanStopActiveGuildEvent()) {
        return false;
    }
    GuildEventThoughtsMenu::Create();
    return true;
}
