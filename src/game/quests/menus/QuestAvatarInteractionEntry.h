#pragma once

#include "game/actors/characters/menus/CharacterInteractionEntries.h"

class AvatarInteractionTask;
class CostGroupDescription;
class GameActor;
class InteractiveBuilding;

/// The line of a character's menu that does one step of a quest's task.
class QuestAvatarInteractionEntry : public CharacterInteractionEntry {
public:
    void SetQuestTask(AvatarInteractionTask* task, FriendNode* node);
    /// Offers to buy the ingredients that are missing.
    void OnClick();

    void DeclareFields(Fields& fields) override;

private:
    void TryInteract(bool withCash);
    const CostGroupDescription* Cost() const;
    std::string UserId() const;

    Ref<Label> costLabel;
    Ref<SceneObject> iconCostContainer;
    Ref<SceneObject> disabledContainer;
    Ref<SceneObject> enabledContainer;
    Ptr<AvatarInteractionTask> avatarInteractionTask;
};

/// The same, played at the interaction's building.
class QuestAvatarBuildingInteractionEntry : public QuestAvatarInteractionEntry {
protected:
    void TryCreateInteraction() override;

private:
    bool TryUseTogether(GameActor& avatar, GameActor& guest, InteractiveBuilding& building) const;
};
