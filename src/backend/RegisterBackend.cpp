/*
 * Registers the functions, services and neighbours of the backend, one call after another, so that
 * a program needs only this one call. Serve makes it before it constructs the server. The calls
 * take nothing and return nothing, so only an exception could report a failure, and it would pass
 * straight through to the caller.
 */
#include "backend/RegisterBackend.h"

#include "backend/functions/accounts/ProcessAccountRequest.h"
#include "backend/functions/chat/ProcessChatRequest.h"
#include "backend/functions/events/ProcessBingoEventRequest.h"
#include "backend/functions/events/ProcessChefChallengeRequest.h"
#include "backend/functions/events/ProcessCommunityEventRequest.h"
#include "backend/functions/gifts/CustomerService.h"
#include "backend/functions/guilds/ProcessGuildRequest.h"
#include "backend/functions/help/HelpFunctions.h"
#include "backend/functions/journal/ProcessValidationBatch.h"
#include "backend/functions/market/ProcessMarketRequest.h"
#include "backend/functions/platforms/GameServices.h"
#include "backend/functions/platforms/SocialNetworkGraph.h"
#include "backend/functions/purchases/ProcessPaymentRequest.h"
#include "backend/functions/users/ProcessUserRequest.h"
#include "backend/neighbours/Neighbours.h"
#include "backend/services/Analytics.h"
#include "backend/services/Downloads.h"
#include "backend/services/Experiments.h"
#include "backend/services/Reports.h"

// One line for each folder of functions/ and services/, and one for the neighbours.
void RegisterBackend() {
    // The events folder has more than one call: bingo and community events stand in this group,
    // while the chef challenge comes last of all.
    Backend::RegisterUserFunctions();
    Backend::RegisterAccountFunctions();
    Backend::RegisterJournalFunctions();
    Backend::RegisterHelpFunctions();
    Backend::RegisterPurchaseFunctions();
    Backend::RegisterProcessGuildRequest();
    Backend::RegisterChatFunctions();
    Backend::RegisterProcessBingoEventRequest();
    Backend::RegisterProcessCommunityEventRequest();
    Backend::RegisterMarketFunctions();
    Backend::RegisterCustomerServiceFunctions();

    Backend::RegisterAnalytics();
    Backend::RegisterDownloads();
    Backend::RegisterExperiments();
    Backend::RegisterReports();
    // This and the next call belong to functions/platforms, though they stand among the services.
    Backend::RegisterGameServices();
    Backend::RegisterSocialNetworkGraph();

    // Must stay ahead of the chef challenge, whose place after it is deliberate.
    Backend::RegisterNeighbours();
    // After the neighbours' own deeds, which keep their turns.
    Backend::RegisterProcessChefChallengeRequest();
}
