#pragma once

#include "game/ui/menus/MenuElement.h"

class LayoutMenu;
class LayoutSlot;
class LayoutSlotDescription;
class Picture;
class TextInput;

/// A card of the layout menu. As it stands, that of a slot that cannot be unlocked yet.
class LayoutSlotBaseEntry : public MenuElement {
public:
    /// `unlocked` is null for a locked slot.
    virtual void SetSlotDescription(LayoutSlotDescription* description, LayoutSlot* unlocked);
    LayoutSlotDescription* SlotDescription() const { return slotDescription; }
    LayoutSlot* Slot() const { return slot; }

protected:
    LayoutMenu* GetLayoutMenu() const;

private:
    Ptr<LayoutSlotDescription> slotDescription;
    Ptr<LayoutSlot> slot;
};

/// An unlocked slot, with its picture and its name, which can be typed over.
class LayoutSlotEntry : public LayoutSlotBaseEntry {
public:
    /// What a layout is called until the player names it.
    static std::string DefaultName(int layoutId);

    void SetSlotDescription(LayoutSlotDescription* description, LayoutSlot* unlocked) override;
    int LayoutId() const;
    bool IsSelected() const;
    bool IsActiveLayout() const;
    /// Whether the selected layout may be copied onto this one.
    bool IsCloneTarget() const { return !IsSelected() && !IsActiveLayout(); }

    void Refresh();
    void RefreshSelected();
    void RefreshActiveIcon();
    void RefreshInvalidIcon();
    void RefreshCloneTarget();
    void RefreshScreenshot();

    void DeclareFields(Fields& fields) override;
    void OnCreated() override;
    void OnDisabled() override;

private:
    void OnClick();
    void OnNameSubmitted();
    void SetTakesTaps(bool value);

    Ref<TextInput> nameInput;
    Ref<Picture> imageTexture;
    Ref<SceneObject> activeIcon;
    Ref<SceneObject> invalidIcon;
    Ref<SceneObject> selectedBg;
    Ref<SceneObject> unselectedBg;
    Ref<SceneObject> cloneTargetEffect;
};

/// The next slot to unlock.
class LayoutSlotUnlockEntry : public LayoutSlotBaseEntry {
public:
    void DeclareFields(Fields& fields) override;

private:
    void OnClick();
    void OnUnlockConfirmed();
};
