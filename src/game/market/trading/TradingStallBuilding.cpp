/*
 * Chooses and runs the stall's behaviour in a town: one for the player's own town, one for a
 * visited one. The shared start in OnStarted first lets the subclass subscribe to market events,
 * then sets the look, and asks for the sales last, so the listeners are in place before an answer
 * can arrive. Later market events lead back to RefreshBuildingPrefab, which reads the current
 * state through HasGoodsOnOffer. The own stall takes that state from TradingManager, the visited
 * one from the market it stored out of the last accepted answer. What OnStart subscribes,
 * OnDestroyed has to unsubscribe.
 */
#include "game/market/trading/TradingStallBuilding.h"

#include "engine/scene/SceneObject.h"
#include "game/foundation/shell/MainController.h"
#include "game/items/LocalPlayer.h"
#include "game/market/trading/MarketView.h"
#include "game/market/trading/TradingManager.h"
#include "game/market/trading/TradingStallBuildingDescription.h"
#include "game/market/trading/menus/MarketButton.h"
#include "game/market/trading/menus/MarketMenu.h"
#include "game/quests/scripts/ScriptManager.h"
#include "game/server/records/MarketNodes.h"
#include "game/world/buildings/Building.h"
#include "game/world/buildings/buildable/BuildableBuilding.h"
#include "game/world/buildings/buildable/BuildableBuildingComponent.h"
#include "game/world/buildings/menus/BuildableLockedMenu.h"

Component* Item::TradingStallBuildingComponent::CreateGameObjectComponent(SceneObject* object) {
    TradingStallBuilding* behaviour = nullptr;
    if (IsOnOwnWorld()) {
        behaviour = object->Add<TradingStallBuildingLocal>();
    } else {
        behaviour = object->Add<TradingStallBuildingVisit>();
    }
    // The link is set only after Add returns, so anything that runs inside Add still finds it
    // null. IsCompleted allows for that, while tradingStallBuildingDescription needs the link to
    // be set.
    behaviour->tradingStandBuildingComponent = this;
    return behaviour;
}

TradingStallBuildingDescription* TradingStallBuilding::tradingStallBuildingDescription() const {
    return tradingStandBuildingComponent->tradingStallBuildingDescription;
}

bool TradingStallBuilding::IsCompleted() const {
    return tradingStandBuildingComponent && tradingStandBuildingComponent->IsCompleted();
}

bool TradingStallBuilding::BelongsToViewedPlayer() const {
    return GetBuilding()->IsOwnedByCurrentlyViewedPlayer();
}

void TradingStallBuilding::RefreshBuildingPrefab() {
    // This test also guards the description lookup below, since a completed stall is sure to have
    // its component link.
    if (!IsCompleted()) {
        return;
    }
    const std::string& withGoods = tradingStallBuildingDescription()->activePrefab;
    // A stall with goods but no activePrefab in its description falls back to the building's
    // ordinary look.
    if (HasGoodsOnOffer() && !withGoods.empty()) {
        GetBuilding()->SetBuildingPrefab(withGoods);
    } else {
        GetBuilding()->RefreshBuildingPrefab();
    }
}

void TradingStallBuilding::OnStarted() {
    // When this fails nothing has been subscribed or asked for, and buildableBuilding stays unset.
    if (!LoadOnStart()) {
        return;
    }
    buildableBuilding = Object()->Get<BuildableBuilding>();
    OnStart();
    RefreshBuildingPrefab();
    if (TradingManager::isMarketEnabled()) {
        TryGetInitialSales();
    }
}

// The own town's stall.

void TradingStallBuildingLocal::OnStart() {
    construction = GetBuilding()->baseItem->FindComponent<Item::BuildableBuildingComponent>();
    if (MarketButton* button = MarketButton::Instance()) {
        button->SetTradingStallBuildableBuildingComponent(construction.Get());
    }
    // A stall that needs no works has no such component, hence the null tests here and in
    // OnDestroyed.
    if (construction) {
        construction->BuildingUnpackedEvent.Subscribe(this, &TradingStallBuildingLocal::OnUnpacked);
    }
    // The tutorial is tried at once if the requirements are met already; otherwise each level
    // change tests them again.
    if (AreConstructionRequirementsSatisfied()) {
        TryStartTutorial();
    } else if (LocalPlayer* player = MainController::GetLocalPlayer()) {
        player->LevelUpdated.Subscribe(this, &TradingStallBuildingLocal::OnLevelUpdated);
        listensToLevel = true;
    }
    if (TradingManager* market = TradingManager::instance()) {
        // Six kinds of answer share one handler, because each can change whether goods are on
        // offer.
        market->getPlayerSalesEvent.Subscribe(this, &TradingStallBuildingLocal::OnMarketChanged);
        market->createSaleEvent.Subscribe(this, &TradingStallBuildingLocal::OnMarketChanged);
        market->cancelSaleEvent.Subscribe(this, &TradingStallBuildingLocal::OnMarketChanged);
        market->collectSaleEvent.Subscribe(this, &TradingStallBuildingLocal::OnMarketChanged);
        market->npcPurchaseSaleEvent.Subscribe(this, &TradingStallBuildingLocal::OnMarketChanged);
        market->getPlayerFriendsMarketEvent.Subscribe(this, &TradingStallBuildingLocal::OnMarketChanged);
    }
}

bool TradingStallBuildingLocal::AreConstructionRequirementsSatisfied() const {
    const BuildableBuildingDescription* works = GetBuildableDescription();
    return !works || works->AreRequirementsSatisfied();
}

bool TradingStallBuildingLocal::TryStartTutorial() {
    if (IsCompleted()) {
        return false;
    }
    ScriptManager* scripts = ScriptManager::Instance();
    return scripts && scripts->CanStartPersistedScriptGroup(TUTORIAL_SCRIPT_ID) &&
           scripts->TryStartPersistedScriptGroup(TUTORIAL_SCRIPT_ID);
}

// Stops listening at the first level that meets the requirements, so the tutorial is tried once
// from here. If level 7 is needed, a rise from 5 to 6 returns early, and reaching 7 unsubscribes
// and goes on.
void TradingStallBuildingLocal::OnLevelUpdated() {
    if (!AreConstructionRequirementsSatisfied()) {
        return;
    }
    if (LocalPlayer* player = MainController::GetLocalPlayer()) {
        player->LevelUpdated.UnsubscribeAll(this);
    }
    listensToLevel = false;
    TryStartTutorial();
}

// OnStarted skips the loading of sales for a stall that is not completed, so it is made up for
// here once the stall is unpacked.
void TradingStallBuildingLocal::OnUnpacked(Item::BuildableBuildingComponent* /*unpacked*/) {
    if (TradingManager::isMarketEnabled()) {
        TryGetInitialSales();
    }
}

void TradingStallBuildingLocal::TryGetInitialSales() {
    if (BelongsToViewedPlayer() && IsCompleted()) {
        if (TradingManager* market = TradingManager::instance()) {
            market->GetPlayerSales(/*ignoreError=*/true);
        }
    }
}

bool TradingStallBuildingLocal::HasGoodsOnOffer() const {
    TradingManager* market = TradingManager::instance();
    return market && market->HasPlayerSales();
}

// The error is not looked at: the look is worked out anew from what TradingManager holds now,
// whether the request succeeded or not.
void TradingStallBuildingLocal::OnMarketChanged(ServerErrorNode* /*error*/) {
    RefreshBuildingPrefab();
}

// Returns false, with nothing opened, for a stall that is unfinished or not the viewed player's; a
// disabled market still counts as a handled click, since a dialog is shown.
bool TradingStallBuildingLocal::ProcessClick() {
    if (!BelongsToViewedPlayer() || !IsCompleted()) {
        return false;
    }
    if (TradingManager::isMarketEnabled()) {
        Menus::marketMenu->OpenMenu();
    } else {
        TradingManager::ShowMarketDisabledDialog();
    }
    return true;
}

void TradingStallBuildingLocal::OnDestroyed() {
    if (construction) {
        construction->BuildingUnpackedEvent.UnsubscribeAll(this);
    }
    // The flag is already false if the requirements were met at the start or OnLevelUpdated has
    // unsubscribed.
    if (listensToLevel) {
        if (LocalPlayer* player = MainController::GetLocalPlayer()) {
            player->LevelUpdated.UnsubscribeAll(this);
        }
    }
    if (TradingManager* market = TradingManager::instance()) {
        market->getPlayerSalesEvent.UnsubscribeAll(this);
        market->createSaleEvent.UnsubscribeAll(this);
        market->cancelSaleEvent.UnsubscribeAll(this);
        market->collectSaleEvent.UnsubscribeAll(this);
        market->npcPurchaseSaleEvent.UnsubscribeAll(this);
        market->getPlayerFriendsMarketEvent.UnsubscribeAll(this);
    }
}

// A visited town's stall.

void TradingStallBuildingVisit::OnStart() {
    if (TradingManager* market = TradingManager::instance()) {
        market->getStrangerSalesEvent.Subscribe(this, &TradingStallBuildingVisit::OnGetStrangerSales);
    }
}

// An NPC's stall, or one without an owner, sends no request from here.
void TradingStallBuildingVisit::TryGetInitialSales() {
    LocalPlayer* owner = GetBuilding()->Owner();
    if (!BelongsToViewedPlayer() || !IsCompleted() || !owner || owner->IsNpc()) {
        return;
    }
    if (TradingManager* market = TradingManager::instance()) {
        market->GetStrangerSales(owner->userId);
    }
}

void TradingStallBuildingVisit::OnGetStrangerSales(SingleMarketResponseNode& answer) {
    // On an error the stall takes the look of an unbuilt one, if it has works, and the stored
    // market is left as it was.
    if (answer.error) {
        if (const BuildableBuildingDescription* works = GetBuildableDescription()) {
            GetBuilding()->SetBuildingPrefab(works->unbuiltPrefab);
        }
        GetBuilding()->RefreshVisibility();
        return;
    }
    // Only the visited player's own answer counts; an answer without his market changes nothing.
    const LocalPlayer* owner = GetBuilding()->Owner();
    // A market without a userId is accepted, as is any market while the owner is unknown. With
    // owner "a", an answer for "b" is dropped, and one for "a" is kept.
    if (!answer.market || (owner && answer.market->userId && *answer.market->userId != owner->userId)) {
        return;
    }
    currentlyViewedPlayerMarket = answer.market;
    RefreshBuildingPrefab();
}

bool TradingStallBuildingVisit::HasGoodsOnOffer() const {
    return currentlyViewedPlayerMarket && !currentlyViewedPlayerMarket->active.empty();
}

bool TradingStallBuildingVisit::ProcessClick() {
    // Until an answer has been accepted there is no market to show, so the click returns false.
    if (!BelongsToViewedPlayer() || !IsCompleted() || !currentlyViewedPlayerMarket) {
        return false;
    }
    const BuildableBuildingDescription* works = GetBuildableDescription();
    // Unmet requirements come before the market's own switch: the locked menu appears even while
    // the market is disabled.
    if (works && !works->AreRequirementsSatisfied()) {
        if (buildableBuilding) {
            BuildableLockedMenu::Create(buildableBuilding);
        }
    } else if (TradingManager::isMarketEnabled()) {
        Menus::marketMenu->OpenMenu();
    } else {
        TradingManager::ShowMarketDisabledDialog();
    }
    return true;
}

void TradingStallBuildingVisit::OnDestroyed() {
    if (TradingManager* market = TradingManager::instance()) {
        market->getStrangerSalesEvent.UnsubscribeAll(this);
    }
}
