#pragma once

#include <string_view>

#include "engine/scene/SceneObject.h"
#include "game/ui/menus/MenuElement.h"

class GameActor;
class Label;
class Sprite;

/// The bubble over an actor. Each has at most one, which goes with it.
class ActorSpeech : public MenuElement {
public:
    static constexpr const char* PREFAB_NAME = "UI/Speech/ActorSpeech";
    static constexpr float DEFAULT_X_RATIO = 0.7f;

    /// It stays for `duration` seconds when that is positive; a blocking one takes the next tap, and goes with it.
    /// `xRatio` is how much of the text lies left of the actor. Null outside the main scene.
    static ActorSpeech* Create(GameActor* actor, std::string_view speechKey, float duration, bool blocking,
                               float xRatio = DEFAULT_X_RATIO);
    static void RemoveAll();

    void Remove();

    void DeclareFields(Fields& fields) override;

    /// The bubble is gone by then. Not raised when it goes with its actor.
    Event<> RemoveEvent;

private:
    void Show(std::string_view speechKey, float duration, bool blocking, float xRatio);
    Task RemoveAfter(float seconds);

    Ref<SceneObject> speechBubble;
    Ref<Sprite> speechSprite;
    Ref<Label> speechLabel;
    Ref<SceneObject> continueIndicator;
    Ref<SceneObject> bgCollider;
    float fadeInDuration = 0.4f;
    /// By how much the background is wider and higher than the text.
    float horizontalBorder = 0;
    float verticalBorder = 0;

    Ref<GameActor> gameActor;
};
