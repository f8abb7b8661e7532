#pragma once

#include "engine/scene/Component.h"

class Label;

/// Shows a new tip every few seconds. Keep it inactive until the game data are parsed.
class LoadingScreenHintRotator : public Component {
public:
    void DeclareFields(Fields& fields) override;
    void OnFrame() override;

private:
    Ref<Label> hintLabel;
    float rotateHintTime = 5;
    /// Seconds until the next tip.
    float currentHintTime = 0;
};
