/*
 * Counts relationship level-ups towards an achievement, but only those whose status matches the
 * level that the description reads from its "level" attribute.
 */
#include "game/social/relationships/SocialAchievements.h"

#include "game/gamedata/descriptions/XmlFields.h"
#include "game/social/relationships/RelationshipItem.h"
#include "game/social/relationships/RelationshipItemDescription.h"

void BefriendAchievementDescription::DeclareFields(XmlFields& fields) {
    AchievementKindDescription::DeclareFields(fields);
    fields.Attribute("level", level);
}

namespace Achievements {

void BefriendAchievement::RegisterListeners() {
    Listen<BefriendAchievement>(&GameEventManager::RelationshipLevelUpEvent,
                                &BefriendAchievement::OnRelationshipLevelUp);
}

void BefriendAchievement::RemoveListeners() {
    StopListening(&GameEventManager::RelationshipLevelUpEvent);
}

void BefriendAchievement::OnRelationshipLevelUp(Relationship* relationship) {
    const auto* wanted = As<BefriendAchievementDescription>(description.Get());
    // The match is exact: with level 3 wanted, a bond whose status is at level 4 when the event
    // arrives adds nothing. A description of another kind leaves wanted null and counts nothing
    // either.
    if (wanted && relationship && relationship->description && relationship->description->level == wanted->level) {
        Count();
    }
}

}  // namespace Achievements
