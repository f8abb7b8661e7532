#include "game/guilds/events/GuildEventScripts.h"

#include <algorithm>

#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/shell/ZarvoConstants.h"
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

/// A speech whose text may name the club event that waits or runs as %event%.
class SpeechGuildEventScriptDescription : public SpeechScriptDescription {
protected:
    OptionalText GetLocalizedText() override {
        const GuildEventManager* events = GuildEventManager::Instance();
        const GuildEventItem* item = nullptr;
        if (events) {
            item = events->nextActiveGuildEventItem() ? events->nextActiveGuildEventItem()
                                                      : events->activeGuildEventItem();
        }
        if (const GuildEventDescription* event = item ? item->guildEventDescription() : nullptr) {
            Utils::LocalizationUtils::SetTempReplacementText("event", Utils::LocalizationUtils::Get(event->Name()));
        }
        return SpeechScriptDescription::GetLocalizedText();
    }
};

/// Shows the prize menu with no prize: its box opens on an empty list, and pays nothing.
class ShowGuildEventPrizeScriptDescription : public InstantScriptDescription {
protected:
    void Run() override { GuildEventPrizeMenu::Create(nullptr, nullptr); }
};

}  // namespace

GameAction* StartGuildEventGameActionDescription::CreateGameActionImpl(SceneObject* parent) {
    return parent->Add<StartGuildEventGameAction>();
}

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

void ShowGuildEventPrizeGameAction::StartGameAction() {
    const auto* description = GetDescription<ShowGuildEventPrizeGameActionDescription>();
    // A prize that was paid or dropped meanwhile is not shown again.
    if (description->pendingPrizeItem && !description->pendingPrizeItem->Owner()) {
        OnGameActionCompleted();
        return;
    }
    GuildEventPrizeMenu* menu = GuildEventPrizeMenu::Create(description->pendingPrizeItem, description->snapshot);
    if (!menu) {
        OnGameActionCompleted();
        return;
    }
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
    return NeighbourhoodEventSuggestionDescription::IsAvailable() && player &&
           std::ranges::any_of(player->FindAllItemsWithType<GuildEventOrderItem>(), &OrderItem::IsAffordable);
}

void RegisterGuildEventScripts() {
    ScriptXmlToTypeMappings::AddMapping<SpeechGuildEventScriptDescription>("speechGuildEvent");
    ScriptXmlToTypeMappings::AddMapping<ShowGuildEventPrizeScriptDescription>("showGuildEventPrize");
    GameActionXmlToTypeMappings::AddMapping<StartGuildEventGameActionDescription>("startGuildEvent");
    GameActionXmlToTypeMappings::AddMapping<ShowGuildEventEndGameActionDescription>("showGuildEventEnd");
    SuggestionXmlToTypeMappings::AddMapping<NeighbourhoodEventSuggestionDescription>("neighbourhoodEventSuggestion");
    SuggestionXmlToTypeMappings::AddMapping<NeighbourhoodOrderCompletableSuggestionDescription>(
        "neighbourhoodOrderCompletableSuggestion");
}
