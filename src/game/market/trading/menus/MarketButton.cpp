/*
 * Opens the market from the HUD and shows how many completed sales are waiting. On creation it
 * looks for the stall in the player's own town and hides itself until the stall is unpacked; the
 * stall can also register its building component later. Once subscribed, market answers and sale
 * events lead to UpdateBadge, which reads the count afresh from TradingManager. Subscribe and
 * Unsubscribe have to cover the same events.
 */
#include "game/market/trading/menus/MarketButton.h"

#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/utils/SceneObjectUtils.h"
#include "game/items/LocalPlayer.h"
#include "game/market/trading/TradingManager.h"
#include "game/market/trading/TradingStallBuildingDescription.h"
#include "game/market/trading/menus/MarketMenu.h"
#include "game/quests/GameEventManager.h"
#include "game/ui/menus/MenuUtils.h"
#include "game/world/buildings/buildable/BuildableBuildingComponent.h"

void MarketButton::DeclareFields(Fields& fields) {
    SingletonBehaviour::DeclareFields(fields);
    fields.Add("notificationGroup", notificationGroup);
    fields.Add("notificationLabel", notificationLabel);
    fields.Operation("OnClick", &MarketButton::OnClick);
}

// Tells three cases apart. No player, a visit to a friend or no stall gives null with hasStall
// false; a stall without a building component gives null with hasStall true, which counts as
// unpacked; otherwise the component comes back.
Item::BuildableBuildingComponent* MarketButton::FindStallWorks(bool& hasStall) {
    hasStall = false;
    const LocalPlayer* player = MainController::GetLocalPlayer();
    if (!player || MainController::IsVisitingFriend()) {
        return nullptr;
    }
    for (Item::BaseItem* item : player->GetOwnedItems()) {
        if (item->FindComponent<Item::TradingStallBuildingComponent>()) {
            hasStall = true;
            return item->FindComponent<Item::BuildableBuildingComponent>();
        }
    }
    return nullptr;
}

void MarketButton::OnCreated() {
    RegisterInstance();
    tradingStallBuildableBuildingComponent = FindStallWorks(hasStall);
    // Hidden when there is no stall, or when there is one still to be unpacked.
    if (!hasStall ||
        (tradingStallBuildableBuildingComponent && !tradingStallBuildableBuildingComponent->IsBuildingUnpacked())) {
        SetActive(false);
    }
    // The subscription is made even though the button has just been hidden, because this event is
    // what brings it back.
    if (tradingStallBuildableBuildingComponent && !tradingStallBuildableBuildingComponent->IsBuildingUnpacked()) {
        tradingStallBuildableBuildingComponent->BuildingUnpackedEvent.Subscribe(this, &MarketButton::OnUnpacked);
    }
}

void MarketButton::OnStarted() {
    Subscribe();
    UpdateBadge();
}

// Hides the button again if something else switches it on while the stall is still packed.
void MarketButton::OnEnabled() {
    if (tradingStallBuildableBuildingComponent && !tradingStallBuildableBuildingComponent->IsBuildingUnpacked()) {
        SetActive(false);
    }
}

// Takes over the stall's component, for instance when the stall did not exist yet at OnCreated.
// The old component is let go first, so that it can no longer show the button.
void MarketButton::SetTradingStallBuildableBuildingComponent(Item::BuildableBuildingComponent* component) {
    if (tradingStallBuildableBuildingComponent) {
        tradingStallBuildableBuildingComponent->BuildingUnpackedEvent.UnsubscribeAll(this);
    }
    hasStall = true;
    tradingStallBuildableBuildingComponent = component;
    if (!component || component->IsBuildingUnpacked()) {
        return;
    }
    SetActive(false);
    component->BuildingUnpackedEvent.Subscribe(this, &MarketButton::OnUnpacked);
}

void MarketButton::OnUnpacked(Item::BuildableBuildingComponent* component) {
    // Dropped and made again, so that handlers already registered by OnStarted are not called
    // twice for one event.
    Unsubscribe();
    Subscribe();
    component->BuildingUnpackedEvent.UnsubscribeAll(this);
    SetActive(true);
    Utils::SceneObjectUtils::Bounce(Object());
}

void MarketButton::Subscribe() {
    if (TradingManager* market = TradingManager::instance()) {
        market->getPlayerSalesEvent.Subscribe(this, &MarketButton::OnMarketAnswer);
        market->cancelSaleEvent.Subscribe(this, &MarketButton::OnMarketAnswer);
        market->getPlayerFriendsMarketEvent.Subscribe(this, &MarketButton::OnMarketAnswer);
        market->npcPurchaseSaleEvent.Subscribe(this, &MarketButton::OnMarketAnswer);
    }
    if (GameEventManager* events = GameEventManager::Instance()) {
        events->MarketCreateSaleEvent.Subscribe(this, &MarketButton::UpdateBadge);
        events->MarketSaleCollectedEvent.Subscribe(this, &MarketButton::OnSaleCollected);
    }
}

void MarketButton::Unsubscribe() {
    if (TradingManager* market = TradingManager::instance()) {
        market->getPlayerSalesEvent.UnsubscribeAll(this);
        market->cancelSaleEvent.UnsubscribeAll(this);
        market->getPlayerFriendsMarketEvent.UnsubscribeAll(this);
        market->npcPurchaseSaleEvent.UnsubscribeAll(this);
    }
    if (GameEventManager* events = GameEventManager::Instance()) {
        events->MarketCreateSaleEvent.UnsubscribeAll(this);
        events->MarketSaleCollectedEvent.UnsubscribeAll(this);
    }
}

// A failed answer leaves the badge at its last count.
void MarketButton::OnMarketAnswer(ServerErrorNode* error) {
    if (!error) {
        UpdateBadge();
    }
}

// Counts afresh instead of adding up events, so a repeated event does no harm. At zero the whole
// group is hidden and the old text stays unseen.
void MarketButton::UpdateBadge() {
    const TradingManager* market = TradingManager::instance();
    const int completed = market ? market->GetPlayerCompleteSalesCount() : 0;
    if (completed >= 1) {
        MenuUtils::SetText(notificationLabel, std::to_string(completed));
    }
    MenuUtils::SetActive(notificationGroup, completed >= 1);
}

// With the market switched off, the player gets a dialog instead of a click that does nothing.
void MarketButton::OnClick() {
    if (TradingManager::isMarketEnabled()) {
        Menus::marketMenu->OpenMenu();
    } else {
        TradingManager::ShowMarketDisabledDialog();
    }
}

// Undoes both kinds of subscription, to the market's events and to the stall's, before the
// instance is given up.
void MarketButton::OnDestroyed() {
    Unsubscribe();
    if (tradingStallBuildableBuildingComponent) {
        tradingStallBuildableBuildingComponent->BuildingUnpackedEvent.UnsubscribeAll(this);
    }
    RemoveInstance();
}
