/*
 * Plans the reminder for a delayed gift from the claim time of the item the local player holds.
 */
#include "game/promotions/gifts/DelayGiftNotification.h"

#include "game/foundation/shell/MainController.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/gamedata/descriptions/XmlFields.h"
#include "game/items/LocalPlayer.h"
#include "game/promotions/gifts/DelayGiftItem.h"

void CollectDelayGiftNotificationDescription::DeclareFields(XmlFields& fields) {
    NotificationDescription::DeclareFields(fields);
    fields.Attribute("delayGiftId", delayGiftId);
}

// Returns an empty list without a player, a matching gift or a claim time, and also once the claim
// time is reached. A gift claimable at 18:00 and asked about at 17:30 gives one notification in
// 1800 seconds.
PendingNotifications CollectDelayGiftNotificationDescription::CreatePendingNotifications() const {
    const LocalPlayer* player = MainController::GetLocalPlayer();
    const auto* gift = player ? As<DelayGiftItem>(player->FindItem(delayGiftId)) : nullptr;
    const std::optional<DateTime> claimTime = gift ? gift->GetClaimTime() : std::nullopt;
    const DateTime now = NowUtc();
    if (!claimTime || now >= *claimTime) {
        return {};
    }
    return {NotifyIn((*claimTime - now).TotalSeconds())};
}
