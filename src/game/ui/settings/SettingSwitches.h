#pragma once

#include <string>
#include <string_view>

#include "game/ui/buttons/Buttons.h"

class Sprite;

/// A switch for one preference. Without a key it is off and ignores taps.
class PrefToggleSwitch : public Component {
public:
    /// `isOnByDefault` holds while the key is absent.
    void SetPref(std::string_view key, bool isOnByDefault);
    bool IsPrefValid() const { return !pref.empty(); }
    bool IsOn() const;
    void OnClick();

    void DeclareFields(Fields& fields) override;
    void OnCreated() override { Refresh(); }
    void OnEnabled() override { Refresh(); }

protected:
    virtual void OnPrefToggled(bool /*isOn*/) {}

private:
    void Refresh();

    std::string pref;
    bool defaultOn = false;
    Ref<SceneObject> bgOn;
    Ref<SceneObject> bgOff;
};

/// Also mutes every sound but the music.
class SoundPrefToggleSwitch : public PrefToggleSwitch {
protected:
    void OnPrefToggled(bool isOn) override;
};

/// Also mutes the music.
class MusicPrefToggleSwitch : public PrefToggleSwitch {
protected:
    void OnPrefToggled(bool isOn) override;
};

/// One of a pair of buttons that stand for the two values of a preference.
class PrefToggleButton : public ToggleButton {
public:
    bool IsOn() const override;
    void OnClick();
    void DeclareFields(Fields& fields) override;

private:
    std::string pref;
    bool on = false;
};

/// Switches the sounds on or off, and leaves the preference as it is.
class SoundToggleButton : public Component {
public:
    void OnClick();
    void DeclareFields(Fields& fields) override;

private:
    bool on = false;
};

/// Switches the music on or off, and leaves the preference as it is.
class MusicToggleButton : public Component {
public:
    void OnClick();
    void DeclareFields(Fields& fields) override;

private:
    bool on = false;
};

/// One of two buttons that exclude each other. Only the one that is off takes taps.
class SettingGroupButton : public Component {
public:
    void OnClick();
    void DeclareFields(Fields& fields) override;

private:
    void SetOn(bool on);

    Ref<SettingGroupButton> pairedButton;
    Ref<Sprite> bgSprite;
    std::string bgSpriteNameOn;
    std::string bgSpriteNameOff;
};

/// On while others see the player's picture from the social network, and off while they see his avatar.
class PlayerPortraitToggleSwitch : public Component {
public:
    void OnClick();
    void DeclareFields(Fields& fields) override;
    void OnEnabled() override { Refresh(); }

private:
    void Refresh();

    Ref<SceneObject> selectedBg;
    Ref<SceneObject> unselectedBg;
};

/// Shows the portrait switch only to a player who has such a picture.
class ShowFacebookPlayerPortraitButton : public Component {
public:
    void DeclareFields(Fields& fields) override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void Refresh();

    Ref<SceneObject> content;
};
