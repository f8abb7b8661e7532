#pragma once

#include <optional>
#include <string>

#include "engine/scene/SceneObject.h"

class Label;
class Sprite;

/// A bubble that removes itself a while after its last text. Several of them never draw through each other.
class SpeechBubble : public Component {
public:
    void SetText(const std::string& text);

    void DeclareFields(Fields& fields) override;
    void OnStarted() override;
    void OnDestroyed() override;

private:
    Task CountDown();

    int minDepth = 0;
    float timeToLive = 3;
    Ref<Label> textLabel;
    Ref<Sprite> backgroundSprite;

    std::optional<int> depth;
};

/// Springs a bubble or a panel up from half its size.
void PopUpSpeech(SceneObject* speech, float seconds);
