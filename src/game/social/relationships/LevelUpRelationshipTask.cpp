/*
 * Pays one quest step when a relationship levels up, once per friend. The level-up reports the
 * friend's id and the new status; the ids already counted are kept in a set, which goes into the
 * save and comes back from it.
 */
#include "game/social/relationships/LevelUpRelationshipTask.h"

#include "game/gamedata/descriptions/XmlFields.h"
#include "game/server/records/QuestNodes.h"
#include "game/social/relationships/RelationshipItemDescription.h"

void LevelUpRelationshipTaskDescription::DeclareFields(XmlFields& fields) {
    QuestProgressTaskDescription::DeclareFields(fields);
    fields.Attribute("statusLevel", statusLevel);
}

bool LevelUpRelationshipTask::TryNotifyTaskAction(LootRewards& rewards, const QuestTaskArguments& args) {
    const auto* userId = args.ValueAt<std::string>(0);
    if (!userId || friendIds.contains(*userId)) {
        return false;
    }
    // With a statusLevel of 3, a status of level 3 passes and one of level 4 does not; 0 or less
    // skips the test.
    if (const int wanted = DescriptionAs<LevelUpRelationshipTaskDescription>().statusLevel; wanted > 0) {
        const auto* status = args.ObjectAt<RelationshipStatusDescription>(1);
        if (!status || status->level != wanted) {
            return false;
        }
    }
    // Stored after the level test, so a friend turned down for the wrong level can still count
    // later.
    friendIds.insert(*userId);
    return PaySteps(rewards, 1);
}

void LevelUpRelationshipTask::ReadSaveData(const Utils::JsonNode& record) {
    QuestProgressTask::ReadSaveData(record);
    if (const auto* node = As<const LevelUpRelationshipTaskNode>(&record)) {
        friendIds = std::set(node->friendIds.begin(), node->friendIds.end());
    }
}

Ptr<QuestTaskNode> LevelUpRelationshipTask::CreateQuestTaskNode() const {
    const auto node = Make<LevelUpRelationshipTaskNode>();
    node->friendIds = std::vector(friendIds.begin(), friendIds.end());
    return node;
}
