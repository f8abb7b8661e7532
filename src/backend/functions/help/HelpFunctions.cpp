/*
 * Gathers the registrations of the four help groups into one call, so that a caller needs none of
 * their headers.
 */
#include "backend/functions/help/HelpFunctions.h"

#include "backend/functions/help/FoodTruckHelp.h"
#include "backend/functions/help/FunctionalBuildingHelp.h"
#include "backend/functions/help/HelpBatch.h"
#include "backend/functions/help/SocialProductHelp.h"

void Backend::RegisterHelpFunctions() {
    RegisterFoodTruckHelp();
    RegisterFunctionalBuildingHelp();
    RegisterHelpBatch();
    RegisterSocialProductHelp();
}
