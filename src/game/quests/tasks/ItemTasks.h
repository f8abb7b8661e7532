#pragma once

#include <vector>

#include "game/quests/tasks/QuestTask.h"

class AvatarItemDescription;
class ItemDescription;

/// <consumeIngredient>
class ConsumeIngredientTaskDescription : public QuestTaskDescription {
public:
    void DeclareFields(XmlFields& fields) override;
    /// Without one of its own, the ingredient's.
    SceneObject* CreateIcon(SceneObject* parent) const override;
    Ptr<QuestTask> CreateQuestTask(Quest& quest) override;
    ItemDescription* GetIngredient() const;

    int ingredientId = 0;
    /// For each missing unit. 0 stands for the ingredient's own cash price.
    int skipCash = 0;
};

/// The player hands in ingredients from the quest's menu. Until then, its progress is his stock.
class ConsumeIngredientTask : public QuestTask {
public:
    ConsumeIngredientTask(Quest& quest, ConsumeIngredientTaskDescription* description)
        : QuestTask(quest, description) {}

    int IngredientId() const;
    bool CanComplete() const;
    bool TryComplete();

    bool IsComplete() const override { return complete; }
    int GetProgress() const override;
    int GetSkipCash() const override;
    Ptr<ToolTipLink> CreateToolTipLink() const override;
    void ReadSaveData(const Utils::JsonNode& record) override;

    /// Also after a skip.
    Event<QuestTask*> CompleteEvent;

protected:
    void SetReplacementText() const override;
    /// Takes the units that the player has, since he has paid only for the rest.
    void Skip() override;
    Ptr<QuestTaskNode> CreateQuestTaskNode() const override;

private:
    void TakeIngredients();

    bool complete = false;
};

/// <ownItem>
class OwnItemTaskDescription : public QuestTaskDescription {
public:
    void DeclareFields(XmlFields& fields) override;
    Ptr<QuestTask> CreateQuestTask(Quest& quest) override;

    std::vector<int> itemIds;
};

/// Complete for as long as the player owns or wears enough of some items. It has no state, and cannot be skipped.
class OwnItemTask : public QuestTask {
public:
    OwnItemTask(Quest& quest, OwnItemTaskDescription* description) : QuestTask(quest, description) {}

    bool ListsItem(int itemId) const;
    bool HasAvatarItemEquipped(const AvatarItemDescription* avatarItem) const;

    bool IsComplete() const override { return GetProgress() >= description->count; }
    int GetProgress() const override;
    int GetSkipCash() const override { return 0; }
    Ptr<ToolTipLink> CreateToolTipLink() const override;

protected:
    void SetReplacementText() const override;
    void Skip() override {}
    Ptr<QuestTaskNode> CreateQuestTaskNode() const override;

private:
    const std::vector<int>& ItemIds() const { return DescriptionAs<OwnItemTaskDescription>().itemIds; }
    int FirstItemId() const { return ItemIds().empty() ? 0 : ItemIds().front(); }
};
