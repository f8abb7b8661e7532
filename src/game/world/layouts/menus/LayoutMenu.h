#pragma once

#include <vector>

#include "engine/templates/Template.h"
#include "game/ui/menus/MenuElement.h"

class LayoutGrid;
class LayoutSlotBaseEntry;
class LayoutSlotDescription;
class LayoutSlotEntry;
class LayoutSlotUnlockEntry;
class ScrollView;

/// A button of the layout menu. An inactive one shows another background and takes no taps.
class LayoutMenuButton : public MenuElement {
public:
    void SetButtonActive(bool active);
    void DeclareFields(Fields& fields) override;

private:
    Ref<SceneObject> activeBg;
    Ref<SceneObject> inactiveBg;
};

/// Lists the layout slots, to be unlocked, named, copied, edited and made active.
class LayoutMenu : public MenuElement {
public:
    static LayoutMenu* Create();
    /// In this menu's place.
    void ShowLayoutEditMenu(int layoutId);

    /// While it waits for the player to tap the layout to copy onto.
    bool IsCloning() const;
    LayoutSlotEntry* SelectedEntry() const { return selectedEntry; }
    void OnLayoutSlotEntryClick(LayoutSlotEntry* entry);
    void UnlockSlotEntry(LayoutSlotUnlockEntry* entry);

    void DeclareFields(Fields& fields) override;
    void OnStarted() override;

private:
    void Refresh();
    LayoutSlotBaseEntry* CreateEntry(LayoutSlotDescription* description);
    LayoutSlotBaseEntry* FindEntry(const LayoutSlotDescription* description) const;
    void RefreshEntry(LayoutSlotDescription* description);
    std::vector<LayoutSlotEntry*> SlotEntries() const;
    void RefreshNormalButtons();
    void RefreshActiveLayoutIcons();
    void SetSelectedEntry(LayoutSlotEntry* entry);
    void SetCloning(bool cloning);

    void OnSetActiveButtonClick();
    void OnEditButtonClick();
    void OnCloneButtonClick();
    void OnCloneCancelClick() { SetCloning(false); }
    void OnLayoutCopyConfirm(LayoutSlotEntry* from, LayoutSlotEntry* to);
    void OnCloseButtonClick();

    Template slotEntry;
    Template unlockEntry;
    Template disabledEntry;
    Ref<LayoutGrid> grid;
    Ref<ScrollView> draggablePanel;
    Ref<SceneObject> normalButtons;
    Ref<SceneObject> cloningButtons;
    Ref<LayoutMenuButton> setActiveButton;
    Ref<LayoutMenuButton> editButton;
    Ref<LayoutMenuButton> copyButton;
    Ref<LayoutSlotEntry> selectedEntry;
};
