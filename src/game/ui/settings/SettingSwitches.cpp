/*
 * Gives the settings their two-state controls, which keep a choice in Prefs, pass it to the
 * SettingManager or set it on the LocalPlayer. The switches turn their current state round on a
 * tap, while the buttons of a pair carry a fixed value and set just that. What is shown is read
 * back from where the choice is kept, so a tap stores first and redraws afterwards. The Facebook
 * part keeps no choice, and follows login and logout for as long as it is enabled.
 */
#include "game/ui/settings/SettingSwitches.h"

#include "engine/physics/BoxCollider.h"
#include "engine/scene/SceneObject.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Sprite.h"
#include "game/accounts/socialnetwork/FacebookAccess.h"
#include "game/foundation/settings/Prefs.h"
#include "game/foundation/settings/SettingManager.h"
#include "game/foundation/shell/MainController.h"
#include "game/items/LocalPlayer.h"
#include "game/ui/menus/MenuUtils.h"

void PrefToggleSwitch::DeclareFields(Fields& fields) {
    fields.Add("pref", pref);
    fields.Add("defaultOn", defaultOn);
    fields.Add("bgOn", bgOn);
    fields.Add("bgOff", bgOff);
    fields.Operation("OnClick", &PrefToggleSwitch::OnClick);
}

void PrefToggleSwitch::SetPref(std::string_view key, bool isOnByDefault) {
    pref = key;
    defaultOn = isOnByDefault;
    Refresh();
}

// The key is tested first, so a switch that has not been given one reads as off even when
// defaultOn is true.
bool PrefToggleSwitch::IsOn() const {
    return IsPrefValid() && Prefs::GetBool(pref, defaultOn);
}

void PrefToggleSwitch::OnClick() {
    if (!IsPrefValid()) {
        return;
    }
    // IsOn takes in the default, so the first tap on a switch with no stored value and defaultOn
    // true stores false.
    const bool isOn = !IsOn();
    Prefs::SetValue(pref, isOn);
    Refresh();
    // The hook runs last, when the new value is already stored and drawn. Subclasses add their
    // effect here, and inherit OnClick and the fields unchanged.
    OnPrefToggled(isOn);
}

void PrefToggleSwitch::Refresh() {
    MenuUtils::SetActive(bgOn, IsOn());
    MenuUtils::SetActive(bgOff, !IsOn());
}

void SoundPrefToggleSwitch::OnPrefToggled(bool isOn) {
    SettingManager::Instance()->SetSound(isOn);
}

void MusicPrefToggleSwitch::OnPrefToggled(bool isOn) {
    SettingManager::Instance()->SetMusic(isOn);
}

void PrefToggleButton::DeclareFields(Fields& fields) {
    ToggleButton::DeclareFields(fields);
    fields.Add("pref", pref);
    fields.Add("on", on);
    fields.Operation("OnClick", &PrefToggleButton::OnClick);
}

// The button is on when the stored value equals its own: with false stored, the one whose `on` is
// false reads as on and its partner as off.
bool PrefToggleButton::IsOn() const {
    return Prefs::GetBool(pref) == on;
}

void PrefToggleButton::OnClick() {
    Prefs::SetValue(pref, on);
    // IsOn reads the stored value, so this has to follow the store.
    RefreshAll();
}

void SoundToggleButton::DeclareFields(Fields& fields) {
    fields.Add("on", on);
    fields.Operation("OnClick", &SoundToggleButton::OnClick);
}

void SoundToggleButton::OnClick() {
    SettingManager::Instance()->SetSound(on);
}

void MusicToggleButton::DeclareFields(Fields& fields) {
    fields.Add("on", on);
    fields.Operation("OnClick", &MusicToggleButton::OnClick);
}

void MusicToggleButton::OnClick() {
    SettingManager::Instance()->SetMusic(on);
}

void SettingGroupButton::DeclareFields(Fields& fields) {
    fields.Add("pairedButton", pairedButton);
    fields.Add("bgSprite", bgSprite);
    fields.Add("bgSpriteNameOn", bgSpriteNameOn);
    fields.Add("bgSpriteNameOff", bgSpriteNameOff);
    fields.Operation("OnClick", &SettingGroupButton::OnClick);
}

void SettingGroupButton::OnClick() {
    SetOn(true);
    if (pairedButton) {
        // The partner gets SetOn and not OnClick, which would light it and turn this one off
        // again.
        pairedButton->SetOn(false);
    }
}

void SettingGroupButton::SetOn(bool on) {
    bgSprite->SetSpriteName(on ? bgSpriteNameOn : bgSpriteNameOff);
    // The lit button loses its collider's taps and the other regains them. A button without a
    // collider just changes its sprite, but bgSprite must be set.
    if (auto* collider = Object()->Get<BoxCollider>()) {
        collider->SetEnabled(!on);
    }
}

void PlayerPortraitToggleSwitch::DeclareFields(Fields& fields) {
    fields.Add("selectedBg", selectedBg);
    fields.Add("unselectedBg", unselectedBg);
    fields.Operation("OnClick", &PlayerPortraitToggleSwitch::OnClick);
}

void PlayerPortraitToggleSwitch::OnClick() {
    LocalPlayer* player = MainController::GetLocalPlayer();
    player->SetUseAvatarPortrait(!player->UseAvatarPortrait());
    Refresh();
}

void PlayerPortraitToggleSwitch::Refresh() {
    LocalPlayer* player = MainController::GetLocalPlayer();
    // With no player this is false, so selectedBg is the one that shows.
    const bool usesAvatar = player && player->UseAvatarPortrait();
    MenuUtils::SetActive(selectedBg, !usesAvatar);
    MenuUtils::SetActive(unselectedBg, usesAvatar);
}

void ShowFacebookPlayerPortraitButton::DeclareFields(Fields& fields) {
    fields.Add("content", content);
}

void ShowFacebookPlayerPortraitButton::OnEnabled() {
    FacebookAccess::loginEvent().Subscribe(this, &ShowFacebookPlayerPortraitButton::Refresh);
    FacebookAccess::logoutEvent().Subscribe(this, &ShowFacebookPlayerPortraitButton::Refresh);
    // A login or logout may have passed while this was disabled and not subscribed, so the state
    // is read afresh.
    Refresh();
}

// Mirrors OnEnabled, so that enabling it again does not leave it subscribed twice.
void ShowFacebookPlayerPortraitButton::OnDisabled() {
    FacebookAccess::loginEvent().UnsubscribeAll(this);
    FacebookAccess::logoutEvent().UnsubscribeAll(this);
}

void ShowFacebookPlayerPortraitButton::Refresh() {
    const LocalPlayer* player = MainController::GetLocalPlayer();
    MenuUtils::SetActive(content, player && player->facebookId);
}
