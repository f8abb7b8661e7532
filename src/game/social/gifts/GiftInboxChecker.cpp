/*
 * Runs an endless task that asks the gift manager every five seconds to check the inbox, fetching
 * controller and manager anew each round so that a round without either is skipped.
 */
#include "game/social/gifts/GiftInboxChecker.h"

#include "game/accounts/socialnetwork/FacebookSocialPlatformManager.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/social/gifts/GiftManager.h"

void GiftInboxChecker::OnStarted() {
    StartTask(Check());
}

Task GiftInboxChecker::Check() {
    while (true) {
        const MainController* controller = MainController::Instance();
        GiftManager* gifts = GiftManager::Instance();
        if (controller && gifts) {
            gifts->CheckForGifts(controller->GetFacebookSocialPlatformManager(), NowUtc());
        }
        co_await Seconds(CHECK_INTERVAL_SECONDS);
    }
}
