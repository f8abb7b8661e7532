/*
 * Plans one local notification for the end of the gift cooldown, and maps its description type to
 * the name "guildGiftCooldownExpiredNotification".
 */
#include "game/guilds/gifts/GuildGiftNotifications.h"

#include "game/analytics/notifications/NotificationDescription.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/guilds/gifts/GuildGiftItem.h"
#include "game/items/LocalPlayer.h"

namespace {

/// When the cooldown after a request runs out, for a player who has asked for something.
class GuildGiftCooldownExpiredNotificationDescription : public NotificationDescription {
public:
    PendingNotifications CreatePendingNotifications() const override {
        const LocalPlayer* player = MainController::GetLocalPlayer();
        const GuildGiftItem* gift = player ? player->FindItemWithType<GuildGiftItem>() : nullptr;
        // One reading of the clock serves both the cooldown check and the time left, so the
        // cooldown can't end between the two and leave a delay of zero or less.
        const DateTime now = NowUtc();
        if (!gift || !gift->ingredientItemDescription() || !gift->CooldownIsActive(now)) {
            return {};
        }
        return {NotifyIn(gift->GetCooldownTimeLeft(now))};
    }
};

}  // namespace

void RegisterGuildGiftNotifications() {
    NotificationXmlToTypeMappings::AddMapping<GuildGiftCooldownExpiredNotificationDescription>(
        "guildGiftCooldownExpiredNotification");
}
