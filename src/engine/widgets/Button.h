#pragma once

#include "engine/audio/Sound.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "engine/templates/OperationCall.h"

#include <string>

/// Makes the widget on its object a button: it takes taps over its rectangle, squashes, clicks and runs `onTap`.
/// The squash is only drawn, so the object's scale is free for other uses. The other components of the object get
/// "OnClick" as from any collider.
class Button : public Component {
public:
    using SoundPlayer = void (*)(Sound* sound);

    /// Lets the game play the clicks on its own channel, where they can be muted. Called once, with the registrations.
    static void RegisterSoundPlayer(SoundPlayer player);

    void DeclareFields(Fields& fields) override;

    /// A button that is not interactable is grey and its collider is off.
    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool value);
    /// Sets the first label in it.
    void SetText(std::string text);
    /// How large it is drawn at this moment.
    float DrawnScale() const;
    /// Whether a tap on it reaches anything: its `onTap`, a listener, or another component of its object that hears
    /// "OnClick", "OnPress" or "OnDragStart".
    bool IsBound() const;

    Event<> TappedEvent;

protected:
    void OnCreated() override;
    void OnDisabled() override;

private:
    void OnClick();
    void OnPress(bool down);
    void OnDragStart();
    void OnHover(bool over);
    void Aim(float scale);
    float RestingScale() const;

    OperationCall onTap;
    Ptr<Sound> sound;
    bool squashes = true;
    bool interactable = true;

    bool hovered = false;
    float fromScale = 1;
    float toScale = 1;
    double aimedAt = 0;
};

/// A switch that a tap turns on and off, showing one of two objects.
class Checkbox : public Component {
public:
    void DeclareFields(Fields& fields) override;

    bool IsOn() const { return on; }
    void SetOn(bool value);

    Event<bool> ChangedEvent;

protected:
    void OnCreated() override;

private:
    void OnClick();
    void Show();

    bool on = false;
    Ref<SceneObject> onLook;
    Ref<SceneObject> offLook;
    OperationCall onChange;
};
