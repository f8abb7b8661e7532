/*
 * Wires up the application's services on creation, in an order that matters: the experiment
 * manager has to be in place before the analytics collector is given it from mainController.
 * Whatever needs the player's analytics id waits in OnServerAccessInitialize, which runs at once
 * if server access is ready and otherwise on its event. OnDestroyed undoes the subscriptions and
 * destroys the experiment manager.
 */
#include "game/foundation/shell/ZarvoMainController.h"

#include "game/debug/DebugSwitch.h"
#include "game/debug/tools/ExperimentDebugMenu.h"

#include "engine/templates/Fields.h"
#include "game/analytics/AnalyticsEventUtils.h"
#include "game/analytics/experiments/ExperimentManager.h"
#include "game/analytics/experiments/QuillmarchAbTestPlatform.h"
#include "game/analytics/push/PushNotificationService.h"
#include "game/analytics/suite/AnalyticsSuite.h"
#include "game/analytics/suite/GooglePubSubAnalyticsPlatform.h"
#include "game/foundation/diagnostics/CrashManager.h"
#include "game/foundation/shell/GameConstants.h"
#include "game/foundation/shell/MainController.h"
#include "game/gamedata/balance/DynamicDescriptionManager.h"
#include "game/server/requests/ServerAccess.h"
#include "game/server/requests/ServerAccessService.h"

void ZarvoMainController::DeclareFields(Fields& fields) {
    fields.Add("mainController", mainController);
}

void ZarvoMainController::OnCreated() {
    mainController->SetCrashManager(Object()->Add<CrashManager>());
    mainController->SetServerAccessService(Make<ServerAccessService>());
    const auto push = Make<PushNotificationService>(GameConstants::PUSH_APP_ID.Get());
    mainController->SetPushNotificationService(push);
    // The handler uses nothing of this object; passing this gives the subscription an owner, by
    // which OnDestroyed can remove it.
    push->NotificationOpenedEvent.Subscribe(this, [](const PushSdk::OpenedNotification& opened) {
        AnalyticsEventUtils::SendOpenNotificationAnalyticsEvent(AnalyticsEventName::notificationPushOpened,
                                                                opened.additionalData);
    });

    // The developer's tools choose the variants themselves, in the experiments' debug menu.
    const Ptr<AbTestPlatform> abTestPlatform =
        DebugSwitch::IsOn() ? Ptr<AbTestPlatform>(Make<DebugAbTestPlatform>())
                            : Ptr<AbTestPlatform>(Make<QuillmarchAbTestPlatform>(
                                  GameConstants::ABTOOL_API_KEY.Get(), GameConstants::SERVICE_BASE_URL.Get()));
    mainController->SetExperimentManager(
        Make<ExperimentManager>(abTestPlatform, DynamicDescriptionManager::Instance()));

    const std::vector endPoints = {GameConstants::GOOGLE_PUBSUB_ANALYTICS_END_POINT_URL.Get(),
                                   GameConstants::GOOGLE_PUBSUB_ANALYTICS_END_POINT_URL_2.Get()};
    const Ptr<IAnalyticsPlatform> collector = Make<GooglePubSubAnalyticsPlatform>(
        endPoints, GameConstants::GOOGLE_PUBSUB_ANALYTICS_API_KEY.Get(), mainController->GetExperimentManager());
    mainController->SetAnalyticsSuite(Make<AnalyticsSuite>(std::vector{collector}));

    // Stays last, since the direct call uses the experiment manager and the analytics suite set
    // above. Subscribing alone could miss an initialisation that is already over.
    if (ServerAccess::IsInitialized()) {
        OnServerAccessInitialize();
    } else {
        ServerAccess::InitializeEvent().Subscribe(this, &ZarvoMainController::OnServerAccessInitialize);
    }
}

void ZarvoMainController::OnServerAccessInitialize() {
    // The handler drops itself first because its work is for one run: a second one would subscribe
    // to logins again and start the suite twice.
    ServerAccess::InitializeEvent().Unsubscribe(this, &ZarvoMainController::OnServerAccessInitialize);
    mainController->GetExperimentManager()->GetAbTestPlatform()->SetUserId(ServerAccess::AnalyticsId());
    mainController->GetAnalyticsSuite()->Start(ServerAccess::AnalyticsId());
    // The id is read when the login happens, not now, so the suite switches to the id that is
    // current at that moment.
    ServerAccess::LoginEvent().Subscribe(
        this, [this] { mainController->GetAnalyticsSuite()->SwitchAccount(ServerAccess::AnalyticsId()); });
}

void ZarvoMainController::OnDestroyed() {
    ServerAccess::InitializeEvent().UnsubscribeAll(this);
    ServerAccess::LoginEvent().UnsubscribeAll(this);
    // On teardown the controller may be gone already. If it is there, its services are used
    // without a check, which relies on OnCreated having run.
    if (mainController) {
        mainController->GetExperimentManager()->Destroy();
        mainController->GetPushNotificationService()->NotificationOpenedEvent.UnsubscribeAll(this);
    }
}
