#pragma once

#include <any>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/base/EnumNames.h"
#include "engine/base/Event.h"
#include "game/social/chat/counters/MessageCounter.h"

class CashCostDescription;
class ChefChallengeFixedTaskDescription;
class ChefChallengeIngredientTaskDescription;
class ChefChallengeItem;
class ChefChallengeTaskDescription;
class ChefChallengeTaskLevelDescription;
class ChefChallengeTaskNode;
class ChefChallengeIngredientTaskNode;
class IngredientChefChallengeDescription;
class IngredientItemDescription;
class LocalPlayer;
class LootReward;
class Loots;
class SceneObject;
class ToolTipLink;

namespace Item {
class Appointment;
}

using LootRewards = std::vector<Ptr<LootReward>>;

/// What the game tells the chef challenge's tasks. Only the first argument of the dish and crop actions is read: the
/// ingredient's description.
NAMED_ENUM(ChefChallengeTaskAction, CollectDish, CompleteOrder, CompleteEventOrder, CompleteBuyer,
           CompleteFoodTruckOrder, HarvestCrop, HarvestFruitTree);

using ChefChallengeTaskArguments = std::vector<IngredientItemDescription*>;

/// One slot's job: reach a target count of some action before the timer runs out, then complete it for heat. After a
/// completion or a discard the slot rests for the challenge's cooldown, and the item fills it again.
///  - Every Try... operation changes nothing and returns false when its condition fails or the player cannot pay.
///  - The count never passes the target, so late actions change nothing and raise nothing.
class ChefChallengeTask : public Managed {
public:
    static constexpr const char* ANALYTICS_COMPLETE_FIRST_SENT_PREFS_KEY = "challengeTaskCompleteFirst";

    ChefChallengeTask(ChefChallengeTaskDescription* description, ChefChallengeItem* item);
    ~ChefChallengeTask() override;

    Ptr<ChefChallengeTaskNode> WriteSaveData() const;
    /// False when the node names what the game data no longer have.
    bool ReadSaveData(const ChefChallengeTaskNode& node);

    /// Draws the target and starts the timer. False when an ingredient task finds no ingredient.
    virtual bool Start(DateTime now);
    /// Where the task's actions are done; null when it leads nowhere.
    virtual Ptr<ToolTipLink> CreateToolTipLink() const { return nullptr; }
    virtual SceneObject* CreateIcon(SceneObject* container) = 0;
    virtual int GetSkipCash() const = 0;
    virtual int GetHeatPoints() const = 0;
    virtual int GetMinCount() const = 0;
    virtual int GetMaxCount() const = 0;
    /// In seconds.
    virtual float GetDuration() const = 0;
    /// What the player could make next, for the menus' hints.
    virtual std::vector<IngredientItemDescription*> GetTargetIngredients(LocalPlayer& player) const = 0;
    virtual void NotifyTaskAction(ChefChallengeTaskAction action, const ChefChallengeTaskArguments& args) = 0;
    /// Null for a task about no ingredient.
    virtual IngredientItemDescription* Ingredient() const { return nullptr; }

    int Count() const { return count; }
    void SetCount(int value);
    int TargetCount() const { return targetCount; }
    int SlotId() const { return slotId; }
    void SetSlotId(int value) { slotId = value; }
    int countLeft() const { return targetCount - count; }
    float cooldownDuration() const;
    ChefChallengeTaskDescription* TaskDescription() const { return taskDescription; }
    ChefChallengeItem* chefChallengeItem() const;
    Item::Appointment& ActiveAppointment() const { return *activeAppointment; }
    Item::Appointment& CooldownAppointment() const { return *cooldownAppointment; }

    bool IsActive(DateTime now) const;
    bool CanComplete() const;
    bool CanRemove(DateTime now) const;
    DateTime GetExpireTime() const;
    bool IsExpired(DateTime now) const;
    float GetTimeLeft(DateTime now) const;
    std::string GetDescriptionText() const;
    Ptr<CashCostDescription> CreateSkipCashCost() const;
    Ptr<Loots> CreateLoots() const;

    bool TryComplete(DateTime now, LootRewards& rewards);
    bool TrySkip(DateTime now, LootRewards& rewards);
    bool TryDiscard(DateTime now);
    bool TrySkipCooldown(DateTime now);
    void Complete(DateTime now, bool withCash, LootRewards& rewards);

    Event<ChefChallengeTask*> CompleteEvent;
    Event<ChefChallengeTask*, int, int> CountUpdatedEvent;
    Event<ChefChallengeTask*> DiscardEvent;
    Event<ChefChallengeTask*> ReadyToCompleteEvent;

protected:
    /// A new, empty node of the kind's own class.
    virtual Ptr<ChefChallengeTaskNode> WriteTaskSaveData() const = 0;
    virtual bool ReadTaskSaveData(const ChefChallengeTaskNode& /*node*/) { return true; }
    ChefChallengeTaskLevelDescription* RunningLevel(
        const std::vector<Ptr<ChefChallengeTaskLevelDescription>>& levels) const;
    LocalPlayer* Owner() const;

    int count = 0;

private:
    Ptr<ChefChallengeTaskDescription> taskDescription;
    Ref<ChefChallengeItem> item;
    const Ptr<Item::Appointment> activeAppointment;
    const Ptr<Item::Appointment> cooldownAppointment;
    int targetCount = 0;
    int slotId = 0;
};

/// A task whose counts and time come from the entry of its levels that the challenge's level has reached: its
/// duration is per counted action. Without such an entry all are 0.
class ChefChallengeLeveledTask : public ChefChallengeTask {
public:
    using ChefChallengeTask::ChefChallengeTask;

    int GetMinCount() const override;
    int GetMaxCount() const override;
    float GetDuration() const override;

protected:
    virtual ChefChallengeTaskLevelDescription* Level() const = 0;
};

/// A task about a kind of action, whose heat, cash and levels its description holds.
class ChefChallengeFixedTask : public ChefChallengeLeveledTask {
public:
    using ChefChallengeLeveledTask::ChefChallengeLeveledTask;

    ChefChallengeFixedTaskDescription* fixedTaskDescription() const;

    SceneObject* CreateIcon(SceneObject* container) override;
    int GetSkipCash() const override;
    int GetHeatPoints() const override;

protected:
    ChefChallengeTaskLevelDescription* Level() const override;
};

/// A task about one ingredient, drawn at its start among those that no task of its description has.
class ChefChallengeIngredientTask : public ChefChallengeLeveledTask {
public:
    ChefChallengeIngredientTask(ChefChallengeTaskDescription* description, ChefChallengeItem* item,
                                ChefChallengeTaskAction taskAction);

    bool Start(DateTime now) override;
    Ptr<ToolTipLink> CreateToolTipLink() const override;
    SceneObject* CreateIcon(SceneObject* container) override;
    int GetSkipCash() const override;
    int GetHeatPoints() const override;
    std::vector<IngredientItemDescription*> GetTargetIngredients(LocalPlayer& player) const override;
    void NotifyTaskAction(ChefChallengeTaskAction action, const ChefChallengeTaskArguments& args) override;
    IngredientItemDescription* Ingredient() const override { return ingredientItemDescription; }

    /// The base rule: a chef challenge component with a level, and the ingredient's requirements met. The kinds
    /// narrow it.
    virtual bool IsValidIngredient(IngredientItemDescription& ingredient) const;
    /// Those that no other task of this description is about, in the order of the game data.
    std::vector<IngredientItemDescription*> GetValidIngredients() const;

    IngredientChefChallengeDescription* ingredientChefChallengeDescription() const;
    ChefChallengeTaskAction TaskAction() const { return taskAction; }

protected:
    ChefChallengeTaskLevelDescription* Level() const override;
    Ptr<ChefChallengeTaskNode> WriteTaskSaveData() const override;
    bool ReadTaskSaveData(const ChefChallengeTaskNode& node) override;
    /// A new, empty node of the kind's own class.
    virtual Ptr<ChefChallengeIngredientTaskNode> WriteIngredientTaskSaveData() const = 0;
    /// The kinds keep nothing more.
    virtual void ReadIngredientTaskSaveData(const ChefChallengeIngredientTaskNode& /*node*/) {}

private:
    Ptr<IngredientItemDescription> ingredientItemDescription;
    ChefChallengeTaskAction taskAction;
};

/// The badge of the HUD's chef button: how many tasks wait to be completed.
class ChefChallengeTaskCompletedCounter : public MessageCounter {
public:
    void OnEnableAfterStart() override;
    void OnDisabled() override;

private:
    void Refresh();
    void OnTaskCreated(ChefChallengeTask* task);
    void OnTaskReplaced(ChefChallengeTask* oldTask, ChefChallengeTask* newTask);
    void OnTaskChanged(ChefChallengeTask* task);
    void Unsubscribe(ChefChallengeTask& task);
};

class AnalyticsEvent;

namespace AnalyticsEventUtils {
/// `challengeTaskType`: the name of the task's description.
void AddChefChallengeTaskNameParameters(AnalyticsEvent& event, const ChefChallengeTask& task);
/// For an ingredient task, `collectibleName` and `collectibleAmount`, the count left.
void AddChefChallengeTaskIngredientParameters(AnalyticsEvent& event, const ChefChallengeTask& task);
/// The task's heat as `value`, with its ingredient and its name.
void AddChefChallengeTaskParameters(AnalyticsEvent& event, const ChefChallengeTask& task);
/// `TimeSinceStart`: the hours since the task's timer started.
void AddChefChallengeTaskTimeSinceStartParameters(AnalyticsEvent& event, const ChefChallengeTask& task, DateTime now);
}  // namespace AnalyticsEventUtils
