/*
 * Tests a player's level against a range, in whole levels or with the share of experience
 * included. IsSatisfied takes the player from TestedPlayer and passes its level to
 * IsPlayerLevelSatisfied, which the custom dimension variant also uses on a stored level. The
 * dispatchers repeat the test on LevelUpdated. The possibility checks and the progress text ignore
 * the context.
 */
#include "game/gamedata/requirements/PlayerLevelRequirement.h"

#include <fmt/core.h>

#include <algorithm>

#include "game/analytics/dimensions/CustomDimensions.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/shell/MainController.h"
#include "game/gamedata/descriptions/XmlFields.h"
#include "game/gamedata/requirements/PlayerEventDispatcher.h"
#include "game/items/levels/LevelDescription.h"

namespace Requirements {

namespace {

/// Each tests its requirement again whenever the local player's level changes.
using PlayerLevelRequirementEventDispatcher = PlayerSatisfyEventDispatcher;
using PlayerLevelRequirementUnsatisfyEventDispatcher = PlayerUnsatisfyEventDispatcher;

// Gives 0 when there is no player, so callers need no null check of their own.
int LocalPlayerLevel() {
    LocalPlayer* player = TestedPlayer();
    return player ? player->LevelNumber() : 0;
}

/// Stays below the next level even when the experience for it has been earned.
float LevelProgress(const LevelDescription& level, int exp) {
    // Guards the division below: a level that asks for no experience counts as its bare number.
    if (level.exp < 1) {
        return static_cast<float>(level.level);
    }
    // For level 5 with 200 experience to earn, 100 gives 5.5, while 250 is capped to 199 and gives
    // 5.995.
    const int earned = std::min(exp, level.exp - 1);
    return static_cast<float>(level.level) + static_cast<float>(earned) / static_cast<float>(level.exp);
}

}  // namespace

void PlayerLevelRequirement::DeclareFields(XmlFields& fields) {
    Requirement::DeclareFields(fields);
    fields.Attribute("level", level).Compared("playerLevelRequirement");
    fields.Attribute("maxLevel", maxLevel).Compared("maxPlayerLevelRequirement");
}

bool PlayerLevelRequirement::IsSatisfied(const RequirementContext* context) const {
    // Without a MainController the range is not tested at all and the requirement holds; with one
    // but no player, it fails.
    if (!MainController::Instance()) {
        return true;
    }
    LocalPlayer* player = TestedPlayer(context);
    return player && IsPlayerLevelSatisfied(player->LevelNumber());
}

bool PlayerLevelRequirement::IsPlayerLevelSatisfied(int playerLevel) const {
    // With level 5 and maxLevel 10, players at 5 and 10 pass while 4 and 11 fail; with maxLevel 0,
    // everyone from 5 up passes.
    return playerLevel >= level && (maxLevel == 0 || playerLevel <= maxLevel);
}

bool PlayerLevelRequirement::PossibleToSatisfy(const RequirementContext*) const {
    // Treats a level as something that only rises: with maxLevel 10 this still holds at level 10,
    // but at 11 the range is out of reach.
    return maxLevel == 0 || maxLevel >= LocalPlayerLevel();
}

bool PlayerLevelRequirement::PossibleToUnsatisfy(const RequirementContext*) const {
    // Rising levels can leave the range only past a maximum; a lower bound alone, once reached,
    // counts as kept.
    return maxLevel != 0;
}

Ptr<RequirementEventDispatcher> PlayerLevelRequirement::CreateEventDispatcher(const RequirementContext* context) {
    return Make<PlayerLevelRequirementEventDispatcher>(this, context, &LocalPlayer::LevelUpdated);
}

Ptr<RequirementEventDispatcher> PlayerLevelRequirement::CreateUnsatisfyEventDispatcher(
    const RequirementContext* context) {
    return Make<PlayerLevelRequirementUnsatisfyEventDispatcher>(this, context, &LocalPlayer::LevelUpdated);
}

OptionalText PlayerLevelRequirement::GetProgressText() const {
    // Shows the lower bound only: a player at level 3 with level 5 required reads "3/5", whatever
    // maxLevel is.
    return fmt::format("{}/{}", LocalPlayerLevel(), level);
}

std::string PlayerLevelRequirement::GetDefaultDescriptionText() const {
    Utils::LocalizationUtils::SetTempReplacementText("level", level);
    return Utils::LocalizationUtils::Get("PlayerLevelRequirement");
}

bool PlayerLevelCustomDimensionRequirement::IsSatisfied(const RequirementContext* context) const {
    if (MainController::GetLocalPlayer()) {
        return PlayerLevelRequirement::IsSatisfied(context);
    }
    const OptionalText stored = CustomDimensionDatabase::Stored<PlayerLevelCustomDimensionDescription>();
    const std::optional<int> storedLevel = ParseInt(stored.value_or(""));
    // A stored text that yields no number fails the test, even for a range that starts at 0.
    return storedLevel && IsPlayerLevelSatisfied(*storedLevel);
}

void PlayerLevelProgressRequirement::DeclareFields(XmlFields& fields) {
    Requirement::DeclareFields(fields);
    fields.Attribute("level", level);
    fields.Attribute("maxLevel", maxLevel);
}

bool PlayerLevelProgressRequirement::IsSatisfied(const RequirementContext* context) const {
    LocalPlayer* player = TestedPlayer(context);
    if (!player || !player->Level()) {
        return false;
    }
    const float progress = LevelProgress(*player->Level(), player->Exp());
    // Fractions count at the upper end too: with maxLevel 5, a player at 5.0 passes but one at
    // 5.25 does not.
    return progress >= level && (maxLevel == 0 || progress <= maxLevel);
}

}  // namespace Requirements
