/*
 * Answers three yes-or-no questions of the game data about club events: a level reached, a prize
 * that can be claimed, a next event that can be started. Each check asks the managers anew and
 * leaves its context unused, so the answer follows the present state. A missing manager, player or
 * running event makes a check fail.
 */
#include "game/guilds/events/GuildEventRequirements.h"

#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/shell/MainController.h"
#include "game/gamedata/descriptions/XmlFields.h"
#include "game/guilds/GuildManager.h"
#include "game/guilds/events/GuildEventItem.h"
#include "game/guilds/events/GuildEventManager.h"
#include "game/guilds/events/GuildEventPendingPrize.h"
#include "game/guilds/events/GuildEventUtils.h"
#include "game/items/LocalPlayer.h"

namespace Requirements {

void GuildEventLevelRequirement::DeclareFields(XmlFields& fields) {
    Requirement::DeclareFields(fields);
    fields.Attribute("level", level);
}

bool GuildEventLevelRequirement::IsSatisfied(const RequirementContext* /*context*/) const {
    const GuildEventManager* events = GuildEventManager::Instance();
    const GuildEventItem* active = events ? events->activeGuildEventItem() : nullptr;
    // Reaching the level is enough: with `level` 3, an event at level 3 passes and one at level 2
    // does not.
    return active && active->Level() >= level;
}

std::string GuildEventLevelRequirement::GetDefaultDescriptionText() const {
    // Set before the lookup that fills it in; a requirement for level 3 speaks of milestone 2.
    Utils::LocalizationUtils::SetTempReplacementText("milestone", static_cast<std::int64_t>(level - 1));
    return Utils::LocalizationUtils::Get("GuildEventLevelRequirementText");
}

void CanClaimGuildEventPrizeRequirement::DeclareFields(XmlFields& fields) {
    Requirement::DeclareFields(fields);
    fields.Attribute("guildEventId", guildEventId);
}

bool CanClaimGuildEventPrizeRequirement::IsSatisfied(const RequirementContext* /*context*/) const {
    const GuildEventPostmanManager* postman = GuildEventPostmanManager::Instance();
    const GuildManager* guilds = GuildManager::Instance();
    const LocalPlayer* player = MainController::GetLocalPlayer();
    // Holding the prize is not enough, as the league's order threshold must be met too. A null
    // guild counts as one order short, so a player without a club fails.
    return postman && player && postman->HasPendingPrizeItem(guildEventId) &&
           GuildEventUtils::IsPlayerEligibleForPrize(guilds ? guilds->PlayerGuild() : nullptr, *player);
}

bool CanStartNextGuildEventRequirement::IsSatisfied(const RequirementContext* /*context*/) const {
    const GuildEventManager* events = GuildEventManager::Instance();
    return events && events->CanStartNextActiveGuildEvent();
}

}  // namespace Requirements
