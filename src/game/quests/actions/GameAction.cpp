/*
 * Turns descriptions into running components and ends them: CreateGameAction ties the two
 * together, and OnGameActionCompleted tells the listeners before it destroys the component.
 */
#include "game/quests/actions/GameAction.h"

#include <utility>

#include "game/gamedata/descriptions/XmlFields.h"
#include "game/gamedata/descriptions/XmlToTypeMappings.h"

GameAction* GameActionDescription::CreateGameAction(SceneObject* parent) {
    GameAction* action = CreateGameActionImpl(parent);
    action->gameActionDescription = this;
    return action;
}

void GameAction::OnGameActionCompleted() {
    // The flag is set before the event fires, so a listener that leads back here cannot fire or
    // destroy a second time.
    if (!std::exchange(isCompleted, true)) {
        gameActionCompleteEvent.Fire();
        Destroy(this);
    }
}

void GameActionGroupDescription::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    fields.Kinds<GameActionXmlToTypeMappings>(gameActions);
}
