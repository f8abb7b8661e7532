#pragma once

#include <vector>

#include "engine/base/Event.h"
#include "engine/scene/SceneObject.h"
#include "game/gamedata/descriptions/Description.h"

class GameAction;

/// Lower numbers run first.
namespace GameActionPriority {
inline constexpr int TOP = -1000;
inline constexpr int OPEN_TOOLTIP_LINK = -500;
inline constexpr int SHOW_PROMO_GIFT = -60;
inline constexpr int SHOW_CUSTOMER_SERVICE_GIFT = -50;
inline constexpr int SHOW_RATE_OUR_APP = -25;
inline constexpr int MASTERY_UNLOCKED_MENU = -1;
inline constexpr int DEFAULT = 0;
inline constexpr int START_BINGO_TUTORIAL = 1;
inline constexpr int SHOW_NEWS = 50;
inline constexpr int START_GUILD_EVENT = 100;
inline constexpr int START_QUEST = 110;
inline constexpr int START_COMMUNITY_EVENT = 150;
}  // namespace GameActionPriority

/// Something that wants the screen to itself for a while, as it waits in the GameActionQueue.
class GameActionDescription : public Description {
public:
    explicit GameActionDescription(int priority = GameActionPriority::DEFAULT) : priority(priority) {}

    GameAction* CreateGameAction(SceneObject* parent);

    int priority;

protected:
    /// Adds the matching component; GameActionKindDescription does it for most.
    virtual GameAction* CreateGameActionImpl(SceneObject* parent) = 0;
};

/// A description at work. Nothing else starts until it has called OnGameActionCompleted, or is destroyed.
class GameAction : public Component {
public:
    virtual void StartGameAction() = 0;

    /// Null when it is of another class, and before the action is started.
    template <class T = GameActionDescription>
    T* GetDescription() const {
        return As<T>(gameActionDescription);
    }

    Event<> gameActionCompleteEvent;

protected:
    /// Also destroys this component. A second call does nothing.
    void OnGameActionCompleted();

private:
    friend class GameActionDescription;

    Ptr<GameActionDescription> gameActionDescription;
    bool isCompleted = false;
};

/// The description of an `Action`, which it adds to the queue's object when its turn comes. `Base` is the kind of
/// description it extends.
template <class Action, class Base = GameActionDescription>
class GameActionKindDescription : public Base {
public:
    using Base::Base;

protected:
    GameAction* CreateGameActionImpl(SceneObject* parent) override { return parent->Add<Action>(); }
};

/// Actions that the game data lists to be queued together.
class GameActionGroupDescription : public Description {
public:
    void DeclareFields(XmlFields& fields) override;

    std::vector<Ptr<GameActionDescription>> gameActions;
};

template <class T, class Tag>
class DescriptionXmlToTypeMappings;
using GameActionXmlToTypeMappings = DescriptionXmlToTypeMappings<GameActionDescription, GameActionDescription>;
