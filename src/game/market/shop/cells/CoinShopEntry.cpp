/*
 * Shows one coin pack and sells it in two steps. A click opens the confirm menu only if the player
 * can afford the pack, and the confirmation then takes the cost, consumes the pack and notifies
 * the event manager, in that order. The pack has to be set first, since both steps work on the
 * stored pointer.
 */
#include "game/market/shop/cells/CoinShopEntry.h"

#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "game/foundation/shell/MainController.h"
#include "game/items/LocalPlayer.h"
#include "game/monetization/products/ResourcePacks.h"
#include "game/quests/GameEventManager.h"
#include "game/ui/dialogs/PurchaseConfirmMenu.h"
#include "game/ui/menus/MenuUtils.h"

void CoinShopEntry::DeclareFields(Fields& fields) {
    fields.Add("iconContainer", iconContainer);
    fields.Add("costIconContainer", costIconContainer);
    fields.Add("nameLabel", nameLabel);
    fields.Add("descriptionLabel", descriptionLabel);
    fields.Add("costLabel", costLabel);
    fields.Operation("OnClick", &CoinShopEntry::OnClick);
}

void CoinShopEntry::SetCoinPackDescription(CoinPackDescription* pack) {
    coinPackDescription = pack;
    nameLabel->SetText(std::to_string(pack->GetAmount()));
    descriptionLabel->SetTextId(pack->descriptionText);
    MenuUtils::SetPrice(pack, costIconContainer, costLabel);
    // Emptied first, so that the icon of an earlier pack does not stay beside the new one.
    MenuUtils::Clear(iconContainer);
    MenuUtils::SetUILayer(pack->CreateIcon(iconContainer));
}

void CoinShopEntry::OnClick() {
    if (MainController::GetLocalPlayer()->CanAffordItem(coinPackDescription)) {
        Menus::purchaseConfirmMenu->Show(coinPackDescription, GetMenuBase(), Bind(this, &CoinShopEntry::OnConfirmed));
    }
}

void CoinShopEntry::OnConfirmed() {
    LocalPlayer& player = *MainController::GetLocalPlayer();
    // The check made on the click is not relied on here: if the deduction fails, no coins are
    // given and no event is raised.
    if (player.TryDeductItemCost(coinPackDescription, 1, nullptr)) {
        coinPackDescription->TryConsume(player, nullptr);
        GameEventManager::Instance()->NotifyCoinPurchased(coinPackDescription);
    }
}
