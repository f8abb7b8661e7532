/*
 * Tests facts about an account: when it was made, which logins are linked, when the login reminder
 * was last shown and whose world is on view. Only the creation date follows the context's player;
 * the others ask the local player, the stored preferences or the viewed player. Tests that need a
 * player fail while there is none.
 */
#include "game/gamedata/requirements/kinds/AccountRequirements.h"

#include "game/foundation/settings/Prefs.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/gamedata/descriptions/XmlFields.h"
#include "game/items/LocalPlayer.h"

namespace Requirements {

void AccountCreatedAtRequirement::DeclareFields(XmlFields& fields) {
    Requirement::DeclareFields(fields);
    fields.Attribute("before", before);
    fields.Attribute("after", after);
}

bool AccountCreatedAtRequirement::IsSatisfied(const RequirementContext* context) const {
    const LocalPlayer* player = TestedPlayer(context);
    if (!player) {
        return false;
    }
    const DateTime created = DateTime::FromEpochMilliseconds(player->createdAt);
    // A bound that is not given does not limit, and an account made exactly at a bound fails.
    return (!before || created < *before) && (!after || created > *after);
}

void LastGameLoginPopupTimeRequirement::DeclareFields(XmlFields& fields) {
    Requirement::DeclareFields(fields);
    fields.Seconds("displayCooldown", displayCooldown);
}

bool LastGameLoginPopupTimeRequirement::IsSatisfied(const RequirementContext*) const {
    // A reminder that was never shown counts as shown at the earliest date, so any ordinary
    // cooldown has passed.
    const DateTime lastShown = Prefs::GetDateTime(PrefName::GameLoginLastReminderTime, DateTime::Min());
    // The manager is checked first, so the current time is not asked for before it exists.
    return DateTimeManager::Instance() && (NowUtc() - lastShown).TotalSeconds() >= displayCooldown;
}

bool BackedUpWithFacebookRequirement::IsSatisfied(const RequirementContext*) const {
    const LocalPlayer* player = TestedPlayer();
    return player && player->facebookId;
}

bool BackedUpWithGameCenterRequirement::IsSatisfied(const RequirementContext*) const {
    const LocalPlayer* player = TestedPlayer();
    return player && player->gameCenterId;
}

bool BackedUpWithGooglePlayRequirement::IsSatisfied(const RequirementContext*) const {
    const LocalPlayer* player = TestedPlayer();
    return player && player->googleId;
}

bool HasNoBackupRequirement::IsSatisfied(const RequirementContext*) const {
    const LocalPlayer* player = TestedPlayer();
    return player && !player->facebookId && !player->gameCenterId && !player->googleId && !player->appleSignInId;
}

bool IsVisitingRequirement::IsSatisfied(const RequirementContext*) const {
    // With no viewed player the answer is false, the same as at home.
    const LocalPlayer* viewed = MainController::GetCurrentlyViewedPlayer();
    return viewed && !viewed->IsLocal();
}

}  // namespace Requirements
