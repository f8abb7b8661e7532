#pragma once

#include <vector>

#include "engine/base/Event.h"
#include "game/foundation/utils/SingletonBehaviour.h"
#include "game/quests/actions/GameAction.h"
#include "game/ui/menus/MenuElement.h"

class GameLoginPopupDescription;

/// Reminds a player whose account is not backed up, once the account manager has concluded: the first reminder of
/// the game data whose requirements hold shows, at once or through the game-action queue. At most one is chosen per
/// load of "main", and only in the player's own world.
class GameLoginPopupManager : public Utils::SingletonBehaviour<GameLoginPopupManager> {
public:
    static GameLoginPopupManager* instance() { return Instance(); }

    void OnStarted() override;
    void OnDestroyed() override;

    /// Whether a reminder was chosen.
    bool TryShowPopup();

    Event<> popupDiscardedEvent;

private:
    void OnAccountFlowFinished();
    const std::vector<Ptr<GameLoginPopupDescription>>& GameLoginPopupDescriptions();

    std::vector<Ptr<GameLoginPopupDescription>> gameLoginPopupDescriptions;
    bool hasLoadedDescriptions = false;
};

class GameLoginPopupGameAction;

class GameLoginPopupGameActionDescription : public GameActionKindDescription<GameLoginPopupGameAction> {
public:
    explicit GameLoginPopupGameActionDescription(GameLoginPopupDescription* popup) : gameLoginPopupDescription(popup) {}

    const Ptr<GameLoginPopupDescription> gameLoginPopupDescription;
};

/// Opens its reminder and is done: the queue waits while a menu is open.
class GameLoginPopupGameAction : public GameAction {
public:
    void StartGameAction() override;
};

/// The base of every reminder's menu. Opening one stores the time, which the reminders' cooldowns measure against.
class GameLoginPopupMenuBase : public MenuElement {
public:
    static void Create(const GameLoginPopupDescription& popup);

    void OnDisabled() override;

protected:
    void Close();
};

/// "Back your town up?": yes opens the log-in menu.
class BackupReminderMenu : public GameLoginPopupMenuBase {
public:
    static constexpr const char* MENU_TEMPLATE = "UI/menu/BackupReminderMenu";

    /// Without storing the time: the HUD's button opens it so.
    static void Create();

    void DeclareFields(Fields& fields) override;

private:
    void OnYes();
    void OnNo();
};
