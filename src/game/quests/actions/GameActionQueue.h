#pragma once

#include <functional>
#include <vector>

#include "game/foundation/utils/SingletonBehaviour.h"
#include "game/quests/actions/GameAction.h"

class MenuBase;

/// Lets pop-ups, camera moves and the like take turns. At most one starts in a frame, and only while no other runs, no
/// menu is open and the queue is not paused. Nothing in it is saved.
class GameActionQueue : public Utils::SingletonBehaviour<GameActionQueue> {
public:
    static constexpr int MOVE_CAMERA_GAME_ACTION_PRIORITY = 10;

    /// Behind all that wait with the same priority or a lower number.
    void QueueAction(Ptr<GameActionDescription> description);
    void QueueActionGroup(const GameActionGroupDescription& group);
    void QueueMenu(MenuBase* menu);
    void QueueWait(float seconds);
    void QueueMoveCamera(float x, float y, float distance, float duration,
                         int priority = MOVE_CAMERA_GAME_ACTION_PRIORITY);

    // These see only what waits, never the running action. A class matches its subclasses; an empty test, all.
    bool IsEmpty() const { return queue.empty(); }
    const std::vector<Ptr<GameActionDescription>>& Queue() const { return queue; }
    template <class T>
    T* FindGameActionInQueue(const std::function<bool(T&)>& test = {}) const {
        for (GameActionDescription* description : queue) {
            if (Matches(description, test)) {
                return As<T>(description);
            }
        }
        return nullptr;
    }
    template <class T>
    bool HasActionTypeInQueue(const std::function<bool(T&)>& test = {}) const {
        return FindGameActionInQueue<T>(test) != nullptr;
    }
    template <class T>
    void RemoveActions(const std::function<bool(T&)>& test = {}) {
        std::erase_if(queue, [&](GameActionDescription* description) { return Matches(description, test); });
    }

    GameAction* CurrentGameAction() const { return currentGameAction; }
    bool IsPaused() const { return paused; }
    void SetPaused(bool value) { paused = value; }

    void OnLateFrame() override;

private:
    template <class T>
    static bool Matches(GameActionDescription* description, const std::function<bool(T&)>& test) {
        T* typed = As<T>(description);
        return typed && (!test || test(*typed));
    }

    void StartNext();
    void OnGameActionComplete();

    std::vector<Ptr<GameActionDescription>> queue;
    Ref<GameAction> currentGameAction;
    bool paused = false;
};
