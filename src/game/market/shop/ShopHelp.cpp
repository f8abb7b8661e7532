/*
 * Connects two help buttons of the shop: one opens the pages about decorating, the other asks for
 * confirmation, then starts a video and reports it to analytics.
 */
#include "game/market/shop/ShopHelp.h"

#include "engine/templates/Fields.h"
#include "game/analytics/AnalyticsEventParameter.h"
#include "game/analytics/AnalyticsUI.h"
#include "game/analytics/ZarvoAnalyticsEvent.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/shell/MainController.h"
#include "game/monetization/video/VideoMenus.h"
#include "game/monetization/video/YoutubePlayerManager.h"

void ShopHelpButton::DeclareFields(Fields& fields) {
    fields.Operation("OnClick", &ShopHelpButton::OnClick);
}

void DecorShopInfoWatchButton::DeclareFields(Fields& fields) {
    fields.Add("youtubeIdToken", youtubeIdToken);
    fields.Operation("OnClick", &DecorShopInfoWatchButton::OnClick);
}

void DecorShopInfoWatchButton::OnClick() {
    // The callback gets its own copy of the token and doesn't capture this button, which may be
    // gone by the time the player answers.
    const std::string token = youtubeIdToken;
    VideoBillboardWarningConfirmMenu::Create([token](bool confirmed) {
        YoutubePlayerManager* player = YoutubePlayerManager::instance();
        // A refusal and an absent player end the same way: no video starts and no event is sent.
        if (!confirmed || !player) {
            return;
        }
        player->Create(Utils::LocalizationUtils::Get(token));
        ZarvoAnalyticsEvent event(AnalyticsEventName::uiInteraction, MainController::GetLocalPlayer());
        event.AddParam(AnalyticsEventParameter::UIName, DisplayText(AnalyticsUIType::VideoGuide));
        event.AddParam(AnalyticsEventParameter::UIType, DisplayText(AnalyticsUIType::VideoGuide));
        event.AddParam(AnalyticsEventParameter::UIAction, DisplayText(AnalyticsUIAction::WatchVideo));
        // Reports the text id, not the localized video id, so the name stays the same whatever the
        // language.
        event.AddParam(AnalyticsEventParameter::videoName, token);
        event.Send();
    });
}
