#pragma once

#include "game/ui/menus/MenuElement.h"

class AvatarInteractionTask;
class BasicCharacterInteractionEntry;
class CharacterInteractionDescription;
class CharacterInteractionEntry;
class FriendNode;
class Label;
class LayoutGrid;
class QuestAvatarInteractionEntry;
class SocialCharacterInterface;
class UserBadge;

/// The card of a player who has been tapped in the world.
class VisitorMenu : public MenuElement {
public:
    virtual void Show(FriendNode* node, bool canVisit);
    void OnVisitClick();

    void DeclareFields(Fields& fields) override;

protected:
    Ptr<FriendNode> friendNode;

private:
    Ref<Label> nameLabel;
    Ref<Label> levelLabel;
    Ref<UserBadge> playerPortrait;
    Ref<SceneObject> helpRequestGroup;
    Ref<SceneObject> shipHelpRequestGroup;
    Ref<SceneObject> visitEnabledContainer;
    Ref<SceneObject> visitDisabledContainer;
    /// Says why there is no visit: the player is in that town already, or it takes no visitors.
    Ref<Label> visitDisabledLabel;
};

/// The card, with what the player's avatar can do with that character. It closes when the character leaves the world.
class InteractionVisitorMenu : public VisitorMenu {
public:
    static constexpr int ASK_TO_JOIN_INTERACTION_ID = 5075;
    static constexpr int CALL_OVER_INTERACTION_ID = 5076;

    static InteractionVisitorMenu* Create(FriendNode* node, bool canVisit);

    void Show(FriendNode* node, bool canVisit) override;
    /// Ahead of all the others. An unknown id adds nothing.
    void InsertInteraction(int interactionId);
    /// May be null.
    BasicCharacterInteractionEntry* FindFirstInteractionEntry() const;

    void DeclareFields(Fields& fields) override;
    void OnStarted() override;
    void OnDisabled() override;

private:
    void TryRefreshAvatarInteractionEntries();
    /// Gives the number of the next entry.
    int AddQuestEntries();
    /// Null, with a warning, when the task's interaction has no entry that can take a quest task.
    QuestAvatarInteractionEntry* CreateQuestEntry(const AvatarInteractionTask& task, int index);
    bool TryAddAskToJoinEntry(int index);
    CharacterInteractionEntry* CreateEntry(const CharacterInteractionDescription* interaction, int index);
    void AddEntry(CharacterInteractionDescription* interaction, int index);
    void LayOut();
    void OnCharacterDestroyed();

    Ref<LayoutGrid> grid;
    /// Shown in place of an empty list.
    Ref<SceneObject> emptyNotice;
    Ref<SocialCharacterInterface> friendSocialCharacterInterface;
};
