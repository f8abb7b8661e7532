/*
 * Answers whether leaderboards can be offered by asking the default platform manager; having no
 * such manager counts as not satisfied.
 */
#include "game/accounts/platforms/SupportLeaderboardRequirement.h"

#include "game/accounts/platforms/SocialPlatformManager.h"

namespace Requirements {

bool SupportLeaderboardRequirement::IsSatisfied(const RequirementContext* /*context*/) const {
    const SocialPlatformManager* manager = SocialPlatformManager::Default();
    return manager && manager->SupportLeaderboardUI();
}

}  // namespace Requirements
