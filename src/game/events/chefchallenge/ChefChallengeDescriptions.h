#pragma once

#include <string>
#include <vector>

#include "engine/base/DateTime.h"
#include "game/events/EventLevelDescription.h"
#include "game/foundation/utils/RandomUtils.h"
#include "game/gamedata/descriptions/XmlToTypeMappings.h"
#include "game/gamedata/time/TimeGroupDescription.h"
#include "game/items/ItemComponentDescription.h"
#include "game/items/ItemDescription.h"

class ChefChallengeItem;
class ChefChallengePendingPrizeItem;
class ChefChallengeTask;
class ChefChallengeTaskDescription;
class LocalPlayer;

namespace Requirements {
class RequirementContext;
class RequirementGroup;
}  // namespace Requirements

using ChefChallengeTasks = std::vector<Ptr<ChefChallengeTask>>;

/// The kinds of task that the chef challenge's "tasks" element lists, by element name.
using ChefChallengeTaskXmlToTypeMappings = DescriptionXmlToTypeMappings<ChefChallengeTaskDescription>;

/// One step of a task's difficulty: from which challenge level it applies, how many actions it asks for, and the time
/// each of them is given.
class ChefChallengeTaskLevelDescription : public Description {
public:
    using Levels = std::vector<Ptr<ChefChallengeTaskLevelDescription>>;

    /// The entry of that level, else the highest one; null for no levels.
    static ChefChallengeTaskLevelDescription* FindLevel(const Levels& levels, int level);
    /// The entry for a running task: the last one listed whose level is not above the challenge's, else the first.
    static ChefChallengeTaskLevelDescription* FindRunningLevel(const Levels& levels, int level);

    void DeclareFields(XmlFields& fields) override;

    int level = 0;
    int minCount = 0;
    int maxCount = 0;
    float duration = 0;
};

using ChefChallengeTaskLevels = ChefChallengeTaskLevelDescription::Levels;

class ChefChallengePrizeLootDescription : public EventPrizeLootDescription {};

/// <chefChallenge>, 620001: the chef challenge's windows, unlock, levels, prizes by rank, and the pool of tasks that
/// fill its slots.
class ChefChallengeItemDescription : public ItemDescription, public ITimeGroupInterface {
public:
    void DeclareFields(XmlFields& fields) override;
    Ptr<Item::BaseItem> CreateItem() override;
    Ptr<ChefChallengeItem> CreateChefChallengeItem();
    std::vector<Ptr<TimeGroupDescription>> GetTimeGroupDescriptions() const override;

    /// The level of that number, else the highest one; null only without levels.
    EventLevelDescription* GetLevelDescription(int level) const;
    /// The prize whose rank is the highest not above `rank`; null below the first prize's rank.
    ChefChallengePrizeLootDescription* GetPrizeLootDescription(int rank) const;
    bool AreRequirementsSatisfied(const Requirements::RequirementContext* context = nullptr) const;

    Ptr<Requirements::RequirementGroup> requirements;
    Ptr<TimeGroupDescription> times;
    std::vector<Ptr<EventLevelDescription>> levels;
    /// By rank, lowest first.
    std::vector<Ptr<ChefChallengePrizeLootDescription>> prizeLoots;
    /// In the order of the file.
    std::vector<Ptr<ChefChallengeTaskDescription>> tasks;
    int maxTasks = 0;
    float taskCooldown = 0;
    int leaderboardPointsThreshold = 0;
};

/// One entry of the pool that new tasks are drawn from, by its weight. A weight of 0 never wins.
class ChefChallengeTaskDescription : public Description, public Utils::Weightable {
public:
    void DeclareFields(XmlFields& fields) override;
    int GetWeight() const override { return weight; }

    /// A new task of this kind for the item, not yet started.
    virtual Ptr<ChefChallengeTask> CreateTask(ChefChallengeItem* item) = 0;
    /// Whether a new task of this description may run beside the item's current ones.
    virtual bool IsTaskAvailable(LocalPlayer& player, DateTime now, const ChefChallengeTasks& existingTasks) = 0;
    /// Whether a task drawn now could be given what it is about. An ingredient kind with no valid ingredient left
    /// cannot, and is left out of the draw.
    virtual bool CanCreateTask(ChefChallengeItem& /*item*/) { return true; }

    int weight = 0;
};

/// A task about a kind of action, whose heat, cash and levels are its own.
class ChefChallengeFixedTaskDescription : public ChefChallengeTaskDescription {
public:
    void DeclareFields(XmlFields& fields) override;
    /// No other task of this very description runs.
    bool IsTaskAvailable(LocalPlayer& player, DateTime now, const ChefChallengeTasks& existingTasks) override;
    /// Not without a level that asks for something and gives time for it.
    bool CanCreateTask(ChefChallengeItem& item) override;

    ChefChallengeTaskLevelDescription* GetLevelDescription(int level) const;

    int skipCash = 0;
    int heat = 0;
    std::string iconPrefab;
    std::string tooltipKey;
    ChefChallengeTaskLevels levels;
};

/// A fixed task that the club event's orders or dishes feed: offered only when even its longest timer ends before
/// the club event does.
class ChefChallengeEventFixedTaskDescription : public ChefChallengeFixedTaskDescription {
public:
    bool IsTaskAvailable(LocalPlayer& player, DateTime now, const ChefChallengeTasks& existingTasks) override;
};

/// A task about one ingredient, drawn when it starts. Its heat, cash and levels are the ingredient's.
class ChefChallengeIngredientTaskDescription : public ChefChallengeTaskDescription {
public:
    bool IsTaskAvailable(LocalPlayer& player, DateTime now, const ChefChallengeTasks& existingTasks) override;
    bool CanCreateTask(ChefChallengeItem& item) override;
};

/// An ingredient task of the club event: offered while the club event has more than `minTimeLeftForAvailability`
/// left.
class ChefChallengeEventIngredientTaskDescription : public ChefChallengeIngredientTaskDescription {
public:
    void DeclareFields(XmlFields& fields) override;
    bool IsTaskAvailable(LocalPlayer& player, DateTime now, const ChefChallengeTasks& existingTasks) override;

    float minTimeLeftForAvailability = 0;
};

/// The "chefChallenge" component of an ingredient: it may be asked for by the ingredient tasks and counted by the
/// dish tasks.
class IngredientChefChallengeDescription : public ItemComponentDescription {
public:
    void DeclareFields(XmlFields& fields) override;
    Ptr<Item::ItemComponent> CreateComponent() override;

    int skipCash = 0;
    int heat = 0;
    ChefChallengeTaskLevels levels;
};

/// <chefChallengeBuilding>: marks the challenge's TV set, 204019.
class ChefChallengeBuildingDescription : public ItemComponentDescription {
public:
    void DeclareFields(XmlFields& fields) override;
    Ptr<Item::ItemComponent> CreateComponent() override;

    /// The look while the challenge is locked; empty keeps the normal one.
    std::string inactivePrefab;
};

/// <chefChallengePendingPrize>, 140409: what an ended challenge leaves behind.
class ChefChallengePendingPrizeItemDescription : public ItemDescription {
public:
    Ptr<Item::BaseItem> CreateItem() override;
    /// Not yet anybody's.
    Ptr<ChefChallengePendingPrizeItem> CreateChefChallengePrizeItem();
};
