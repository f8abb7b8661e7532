/*
 * Holds the saved state of quests, quest tasks and achievements as records that are read from and
 * written to JSON. A quest item holds quests, a quest holds tasks, and many task classes differ by
 * type alone and add no fields. Each DeclareFields serves both directions through
 * RecordFields::Add: a key that is missing or null on reading leaves the member's initial value in
 * place, and a null member is left out on writing.
 */
#pragma once

#include "engine/base/Text.h"
#include "game/server/records/ItemNodes.h"

#include <cstdint>

/// One task of a quest. The class of the record tells the kind of task.
class QuestTaskNode : public Utils::JsonNode {
public:
    void DeclareFields(RecordFields& fields) override;

    int id = 0;
    /// The task's nudge has been shown.
    bool nudge = false;
};

class QuestNode : public Utils::JsonNode {
public:
    void DeclareFields(RecordFields& fields) override;

    int id = 0;
    // Read as 64 bits, so values outside the int range are accepted here, while the same value in
    // id would make the read throw.
    std::int64_t startTime = 0;
    // The elements point to the base class, so one list can mix kinds of task.
    RecordList<Ptr<QuestTaskNode>> tasks;
};

// Inherits the fields of QuestNode unchanged; the class itself is the only difference.
class StoryQuestNode : public QuestNode {};

class OpportunityQuestNode : public QuestNode {
public:
    void DeclareFields(RecordFields& fields) override;

    // Left out of the JSON while null.
    Ptr<AppointmentNode> discard;
};

class QuestItemNode : public ItemNode {
public:
    void DeclareFields(RecordFields& fields) override;

    RecordList<Ptr<QuestNode>> quests;
    // Ids alone are kept here and in viewedQuestIds, whereas quests holds whole records.
    RecordList<int> completeQuestIds;
    RecordList<int> viewedQuestIds;
};

/// A task with a counter.
class QuestProgressTaskNode : public QuestTaskNode {
public:
    void DeclareFields(RecordFields& fields) override;

    // Written even at 0, because plain numbers and booleans never count as null.
    int progress = 0;
    bool skipped = false;
};

// Derives straight from QuestTaskNode, so it has a flag but neither a counter nor a skipped state.
class ConsumeIngredientTaskNode : public QuestTaskNode {
public:
    void DeclareFields(RecordFields& fields) override;

    bool complete = false;
};

class OwnItemTaskNode : public QuestTaskNode {};
// Also the base of the NPC and player interaction tasks, so a cast to this type matches those as
// well.
class InteractionActionNode : public QuestProgressTaskNode {};
class CompleteOrderQuestTaskNode : public QuestProgressTaskNode {};
class LevelUpProductTaskNode : public QuestProgressTaskNode {};
class UpgradeFoodTruckTaskNode : public QuestProgressTaskNode {};
class UpgradeFunctionalItemTaskNode : public QuestProgressTaskNode {};
class BingoMilestoneTaskNode : public QuestProgressTaskNode {};
class IncreaseCapacityTaskNode : public QuestProgressTaskNode {};
class StartProductTaskNode : public QuestProgressTaskNode {};
class StartThoughtTaskNode : public QuestProgressTaskNode {};
class MarketSaleTaskNode : public QuestProgressTaskNode {};
class ViewBillboardVideoTaskNode : public QuestProgressTaskNode {};
class CollectProductTaskNode : public QuestProgressTaskNode {};
class CollectSocialProductTaskNode : public QuestProgressTaskNode {};
class CollectThoughtTaskNode : public QuestProgressTaskNode {};
class PurchaseShopItemTaskNode : public QuestProgressTaskNode {};
class QuestCollectibleTaskNode : public QuestProgressTaskNode {};
class NpcInteractionTaskNode : public InteractionActionNode {};

class LevelUpRelationshipTaskNode : public QuestProgressTaskNode {
public:
    void DeclareFields(RecordFields& fields) override;

    /// Those already counted.
    RecordList<std::string> friendIds;
};

// Has the same list as LevelUpRelationshipTaskNode but no common base that declares it, so a
// change to one does not reach the other.
class BookmarkFriendTaskNode : public QuestProgressTaskNode {
public:
    void DeclareFields(RecordFields& fields) override;

    /// Those already counted.
    RecordList<std::string> friendIds;
};

class PlayerInteractionTaskNode : public InteractionActionNode {
public:
    void DeclareFields(RecordFields& fields) override;

    /// Those already counted.
    RecordList<std::string> friendIds;
};

class ScriptGroupItemNode : public ItemNode {
public:
    void DeclareFields(RecordFields& fields) override;

    bool rewardsCollected = false;
};

class AchievementNode : public Utils::JsonNode {
public:
    void DeclareFields(RecordFields& fields) override;

    int id = 0;
    int progressValue = 0;
    bool rewardCollected = false;
};

class AchievementsItemNode : public ItemNode {
public:
    void DeclareFields(RecordFields& fields) override;

    // An empty optional is left out on writing, while an empty text is written.
    OptionalText userId;
    RecordList<Ptr<AchievementNode>> achievements;
};

void RegisterQuestNodes();
