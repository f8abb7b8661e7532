/*
 * Opens a delayed gift's menu in two ways: as a game action that is given the item itself, and as
 * a script that looks the item up by id among the local player's items. The action completes as
 * soon as it has tried to open the menu, while the script ties its own end to the menu.
 */
#include "game/promotions/gifts/DelayGiftActions.h"

#include "engine/scene/SceneObject.h"
#include "game/foundation/shell/MainController.h"
#include "game/gamedata/descriptions/XmlFields.h"
#include "game/items/LocalPlayer.h"
#include "game/promotions/gifts/DelayGiftItem.h"
#include "game/promotions/gifts/DelayGiftMenu.h"

ShowDelayGiftGameActionDescription::ShowDelayGiftGameActionDescription(DelayGiftItem* delayGiftItem)
    : delayGiftItem(delayGiftItem) {}

void ShowDelayGiftGameAction::StartGameAction() {
    DelayGiftItem* gift = GetDescription<ShowDelayGiftGameActionDescription>()->delayGiftItem;
    // A gift collected while the action waited is gone from the player.
    if (gift && gift->Owner()) {
        DelayGiftMenu::Create(gift);
    }
    // Reported even when no menu was opened, so a gift that has gone does not hold up the action.
    OnGameActionCompleted();
}

void ShowDelayGiftScriptDescription::DeclareFields(XmlFields& fields) {
    ScriptDescription::DeclareFields(fields);
    fields.Attribute("delayGiftId", delayGiftId);
}

ScriptBehaviour* ShowDelayGiftScriptDescription::StartImpl(SceneObject* parent) {
    return AddBehaviour<ShowDelayGiftScript>(parent);
}

void ShowDelayGiftScript::OnStarted() {
    const int giftId = GetDescription<ShowDelayGiftScriptDescription>()->delayGiftId;
    const LocalPlayer* player = MainController::GetLocalPlayer();
    if (auto* gift = player ? As<DelayGiftItem>(player->FindItem(giftId)) : nullptr) {
        if (DelayGiftMenu* menu = DelayGiftMenu::Create(gift)) {
            // The menu is registered before the base OnStarted runs. With no player, no such gift
            // or no menu, nothing is registered and the base is still called.
            WaitFor(menu->GetMenuBase());
        }
    }
    WaitForMenuScript::OnStarted();
}
