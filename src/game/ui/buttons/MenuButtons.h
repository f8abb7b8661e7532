#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/templates/OperationCall.h"

class Sound;

/// A button that repeats while it is held. While one runs its operations, all others keep quiet.
class MenuButtonPressable : public Component {
public:
    void DeclareFields(Fields& fields) override;
    void OnEnabled() override { isPressed = false; }

private:
    void OnClick();
    void OnPress(bool down);
    Task RepeatWhileHeld();
    void Notify(const std::vector<OperationCall>& calls);

    float notifyPressFrequency = 0.5f;
    bool notifyClickIfPressing = false;
    std::vector<OperationCall> onClick;
    std::vector<OperationCall> onPress;
    std::vector<OperationCall> onRelease;
    bool isPressed = false;
    TaskHandle repeating;
};

/// Darkens and shrinks a control under the pointer, and clicks. The kit's buttons have an effect of their own.
class MenuButtonEffect : public Component {
public:
    void DeclareFields(Fields& fields) override;
    void OnCreated() override;
    void OnDisabled() override { SetEffect(false); }

private:
    void OnClick();
    void SetEffect(bool applied);

    Ptr<Sound> clickSound;
    float pressedMultiplier = 0.5f;
    float pressedScale = 0.95f;
    Vec3 defaultScale{1};
    bool isEffectApplied = false;
};
