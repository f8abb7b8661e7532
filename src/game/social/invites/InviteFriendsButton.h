#pragma once

#include "game/foundation/utils/SingletonBehaviour.h"
#include "game/quests/actions/GameAction.h"

class InviteFriendsItemDescription;
class Label;

/// The HUD's button of an open invite-friends campaign: it counts the time left down and opens the campaign's menu.
/// Hidden, it stays so until the campaign manager shows it.
class InviteFriendsButton : public Utils::SingletonBehaviour<InviteFriendsButton> {
public:
    static InviteFriendsButton* instance() { return Instance(); }

    void DeclareFields(Fields& fields) override;
    void OnFrame() override;

    void Show();
    void Hide();
    void OnClick();
    void SetTimeLabel(double secondsLeft);

private:
    Ref<SceneObject> content;
    Ref<Label> timeLabel;
    int currentTime = -1;
    Ptr<InviteFriendsItemDescription> inviteFriendsItemDescription;
};

class InviteFriendsGameAction;

/// Opens the campaign's menu and shows its HUD button, when its turn in the game's queue comes.
class InviteFriendsGameActionDescription : public GameActionKindDescription<InviteFriendsGameAction> {};

class InviteFriendsGameAction : public GameAction {
public:
    void StartGameAction() override;
};
