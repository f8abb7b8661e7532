/*
 * Ties club events into scripts, game actions and player suggestions. Speech steps pick a text for
 * an event, actions open the start, end and prize scenes, and suggestions lead to the event board.
 * The descriptions are what the game data names or other code builds, and each creates the
 * behaviour or action that does the work. Conditions are tested when an action starts, not when it
 * is created, and each action must report its completion, at once or when its menu closes.
 */
#include "game/guilds/events/GuildEventScripts.h"

#include <algorithm>

#include "engine/text/TextTable.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/shell/ZarvoConstants.h"
#include "game/gamedata/descriptions/XmlFields.h"
#include "game/gamedata/descriptions/XmlToTypeMappings.h"
#include "game/guilds/buildings/FoodClubBuilding.h"
#include "game/guilds/events/GuildEventDescriptions.h"
#include "game/guilds/events/GuildEventItem.h"
#include "game/guilds/events/GuildEventManager.h"
#include "game/guilds/events/GuildEventOrderItem.h"
#include "game/guilds/events/GuildEventPendingPrize.h"
#include "game/guilds/events/menus/GuildEventRewardMenus.h"
#include "game/guilds/events/menus/ToolTipOpenEventOrderMenu.h"
#include "game/items/LocalPlayer.h"
#include "game/quests/scripts/ScriptDescription.h"
#include "game/quests/scripts/ScriptManager.h"
#include "game/quests/scripts/steps/SpeechSteps.h"
#include "game/server/records/GuildEventNodes.h"
#include "game/ui/menus/MenuBase.h"

namespace {

/// A speech about the club event: its text may name the event as %event%, or, without a text, the event's own text
/// is the one whose id is the prefix followed by the event's name. Without an event, or without that text, the step
/// says nothing.
class SpeechGuildEventScriptDescription : public SpeechScriptDescription {
public:
    void DeclareFields(XmlFields& fields) override {
        SpeechScriptDescription::DeclareFields(fields);
        fields.Attribute("prefixText", prefixText);
        fields.Attribute("activeGuildEvent", activeGuildEvent);
    }

protected:
    OptionalText GetLocalizedText() override {
        const GuildEventItem* item = GuildEventItemSpokenOf();
        const GuildEventDescription* event = item ? item->guildEventDescription() : nullptr;
        if (!event) {
            return std::nullopt;
        }
        // A missing text and an empty one are treated alike: both fall through to the lookup by
        // prefix.
        if (!text.value_or("").empty()) {
            // The event's name is itself a text id, so it is localised first. The replacement has
            // to be in place before the base class looks up the text that uses it.
            Utils::LocalizationUtils::SetTempReplacementText("event", Utils::LocalizationUtils::Get(event->Name()));
            return SpeechScriptDescription::GetLocalizedText();
        }
        // With the prefix "Hello" and an event named "Fair", the id is "HelloFair". Each event
        // that should be spoken of this way needs a text of its own under such an id.
        const std::string eventTextId = prefixText + event->Name();
        if (!TextTable::Has(eventTextId)) {
            return std::nullopt;
        }
        return Utils::LocalizationUtils::Get(eventTextId);
    }

private:
    /// The running event when the step asks for it, else the one that the club's hut shows.
    const GuildEventItem* GuildEventItemSpokenOf() const {
        const GuildEventManager* events = GuildEventManager::Instance();
        if (!events) {
            return nullptr;
        }
        // The two can differ: an event that waits to be started may be displayed while none is
        // running, and then a step with `activeGuildEvent` set stays silent.
        return activeGuildEvent ? events->activeGuildEventItem() : events->GetDisplayedGuildEventItem();
    }

    std::string prefixText;
    bool activeGuildEvent = false;
};

/// Shows the prize menu with no prize, and lasts until it closes: its box opens on an empty list, and pays nothing.
class ShowGuildEventPrizeScriptDescription : public ScriptDescription {
protected:
    ScriptBehaviour* StartImpl(SceneObject* parent) override {
        GuildEventPrizeMenu* menu = GuildEventPrizeMenu::Create(nullptr, nullptr);
        return AddBehaviour<WaitForMenuScript>(parent)->WaitFor(menu ? menu->GetMenuBase() : nullptr);
    }
};

}  // namespace

GameAction* StartGuildEventGameActionDescription::CreateGameActionImpl(SceneObject* parent) {
    return parent->Add<StartGuildEventGameAction>();
}

// Completes in the same call, whether or not the hut started its tutorial. The action therefore
// does not last as long as the tutorial, and what follows it must not count on the tutorial being
// over.
void StartGuildEventGameAction::StartGameAction() {
    const GuildEventManager* events = GuildEventManager::Instance();
    FoodClubBuildingLocal* hut = FoodClubBuildingLocal::instance();
    if (events && hut && events->CanStartNextActiveGuildEvent()) {
        hut->StartGuildEventStartTutorial();
    }
    OnGameActionCompleted();
}

GameAction* ShowGuildEventEndGameActionDescription::CreateGameActionImpl(SceneObject* parent) {
    return parent->Add<ShowGuildEventEndGameAction>();
}

// Like the start action, it completes as soon as it has asked for the script group. The result of
// that request is not used, so a group that does not start still ends the action normally.
void ShowGuildEventEndGameAction::StartGameAction() {
    const GuildEventManager* events = GuildEventManager::Instance();
    ScriptManager* scripts = ScriptManager::Instance();
    if (events && scripts && events->CanStopActiveGuildEvent()) {
        scripts->TryStartScriptGroup(ZarvoConstants::SCRIPT_GUILD_EVENT_END_ID);
    }
    OnGameActionCompleted();
}

ShowGuildEventPrizeGameActionDescription::ShowGuildEventPrizeGameActionDescription(
    GuildEventPendingPrizeItem* pendingPrizeItem, GuildGroupSnapshotResponseNode* snapshot)
    : pendingPrizeItem(pendingPrizeItem), snapshot(snapshot) {}

GameAction* ShowGuildEventPrizeGameActionDescription::CreateGameActionImpl(SceneObject* parent) {
    return parent->Add<ShowGuildEventPrizeGameAction>();
}

// Unlike the start and end actions, this one lasts as long as its menu. Only a prize item that has
// lost its owner ends it early; a null item still goes on to the menu.
void ShowGuildEventPrizeGameAction::StartGameAction() {
    const auto* description = GetDescription<ShowGuildEventPrizeGameActionDescription>();
    // A prize that was paid or dropped meanwhile is not shown again.
    if (description->pendingPrizeItem && !description->pendingPrizeItem->Owner()) {
        OnGameActionCompleted();
        return;
    }
    GuildEventPrizeMenu* menu = GuildEventPrizeMenu::Create(description->pendingPrizeItem, description->snapshot);
    // Without a menu no close event will ever come, so the action has to complete here or it would
    // never end.
    if (!menu) {
        OnGameActionCompleted();
        return;
    }
    // From here on, closing the menu is the only way to completion, so this subscription must stay
    // after the early exits, which have already completed the action.
    menu->GetMenuBase()->disableEvent.Subscribe(this, &ShowGuildEventPrizeGameAction::OnMenuClosed);
}

void ShowGuildEventPrizeGameAction::OnMenuClosed() {
    OnGameActionCompleted();
}

bool NeighbourhoodEventSuggestionDescription::IsAvailable() const {
    const GuildEventManager* events = GuildEventManager::Instance();
    return events && events->IsGuildEventActive();
}

Ptr<ToolTipLink> NeighbourhoodEventSuggestionDescription::CreateToolTipLink() const {
    return Make<ToolTipOpenEventOrderMenu>();
}

bool NeighbourhoodOrderCompletableSuggestionDescription::IsAvailable() const {
    const LocalPlayer* player = MainController::GetLocalPlayer();
    // The base check comes first, so the player's orders are not searched while no event runs. One
    // affordable order is enough, and an empty list gives false. The tap's link is inherited and
    // opens the same board.
    return NeighbourhoodEventSuggestionDescription::IsAvailable() && player &&
           std::ranges::any_of(player->FindAllItemsWithType<GuildEventOrderItem>(), &OrderItem::IsAffordable);
}

// Each name is the key under which the data asks for the type, so changing one means changing the
// data too. Steps, actions and suggestions have separate tables. "showGuildEventPrize" stands for
// the speechless script step, not for the game action of similar name, whose constructor needs a
// prize and a snapshot.
void RegisterGuildEventScripts() {
    ScriptXmlToTypeMappings::AddMapping<SpeechGuildEventScriptDescription>("speechGuildEvent");
    ScriptXmlToTypeMappings::AddMapping<ShowGuildEventPrizeScriptDescription>("showGuildEventPrize");
    GameActionXmlToTypeMappings::AddMapping<StartGuildEventGameActionDescription>("startGuildEvent");
    GameActionXmlToTypeMappings::AddMapping<ShowGuildEventEndGameActionDescription>("showGuildEventEnd");
    SuggestionXmlToTypeMappings::AddMapping<NeighbourhoodEventSuggestionDescription>("neighbourhoodEventSuggestion");
    SuggestionXmlToTypeMappings::AddMapping<NeighbourhoodOrderCompletableSuggestionDescription>(
        "neighbourhoodOrderCompletableSuggestion");
}
