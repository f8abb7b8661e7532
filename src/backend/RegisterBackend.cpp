#include "backend/RegisterBackend.h"

#include "backend/functions/FoodTruckHelp.h"
#include "backend/functions/FunctionalBuildingHelp.h"
#include "backend/functions/ProcessPaymentRequest.h"
#include "backend/functions/ProcessUserRequest.h"
#include "backend/functions/ProcessValidationBatch.h"
#include "backend/functions/guilds/ProcessGuildRequest.h"
#include "backend/seeds/Townspeople.h"
#include "backend/services/Analytics.h"
#include "backend/services/Downloads.h"
#include "backend/services/Experiments.h"
#include "backend/services/Reports.h"

void RegisterBackend() {
    Backend::RegisterProcessUserRequest();
    Backend::RegisterProcessValidationBatch();
    Backend::RegisterFoodTruckHelp();
    Backend::RegisterFunctionalBuildingHelp();
    Backend::RegisterProcessPaymentRequest();
    Backend::RegisterProcessGuildRequest();

    Backend::RegisterAnalytics();
    Backend::RegisterDownloads();
    Backend::RegisterExperiments();
    Backend::RegisterReports();

    Backend::RegisterTownspeople();
}
