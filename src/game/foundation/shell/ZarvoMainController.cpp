#include "game/foundation/shell/ZarvoMainController.h"

#include "engine/templates/Fields.h"
#include "game/analytics/experiments/ExperimentManager.h"
#include "game/analytics/experiments/QuillmarchAbTestPlatform.h"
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
    // TODO(analytics): make the PushNotificationService with PUSH_APP_ID, and report its opened notifications as
    // notificationPushOpened until this component is destroyed.
    const Ptr<AbTestPlatform> abTestPlatform =
        Make<QuillmarchAbTestPlatform>(GameConstants::ABTOOL_API_KEY.Get(), GameConstants::SERVICE_BASE_URL.Get());
    mainController->SetExperimentManager(
        Make<ExperimentManager>(abTestPlatform, DynamicDescriptionManager::Instance()));
    // TODO(analytics): make the AnalyticsSuite over one GooglePubSubAnalyticsPlatform.

    if (ServerAccess::IsInitialized()) {
        OnServerAccessInitialize();
    } else {
        ServerAccess::InitializeEvent().Subscribe(this, &ZarvoMainController::OnServerAccessInitialize);
    }
}

void ZarvoMainController::OnServerAccessInitialize() {
    ServerAccess::InitializeEvent().Unsubscribe(this, &ZarvoMainController::OnServerAccessInitialize);
    mainController->GetExperimentManager()->GetAbTestPlatform()->SetUserId(ServerAccess::AnalyticsId());
    // TODO(analytics): start the suite with the analytics id, and switch its account at each ServerAccess::LoginEvent.
}

void ZarvoMainController::OnDestroyed() {
    ServerAccess::InitializeEvent().UnsubscribeAll(this);
    ServerAccess::LoginEvent().UnsubscribeAll(this);
    if (mainController) {
        mainController->GetExperimentManager()->Destroy();
    }
}
