#pragma once

#include "engine/tasks/Task.h"
#include "game/ui/menus/MenuElement.h"

class BaseLoadingBar;
class ClipPlayer;
class ItemCountLabel;
class Label;
class ThoughtDescription;
class ThoughtSlot;
class ThoughtsMenu;

/// One thought in the menu's row.
class ThoughtEntry : public Component {
public:
    void SetThought(ThoughtDescription* thought);
    ThoughtDescription* Thought() const { return description; }
    SceneObject* IconContainer() const { return iconContainer; }

    void DeclareFields(Fields& fields) override;

protected:
    virtual void RefreshEntry() = 0;

    Ptr<ThoughtDescription> description;

private:
    Ref<SceneObject> iconContainer;
};

/// A thought that a tap plants.
class ThoughtUnlockedEntry : public ThoughtEntry {
public:
    /// Shows the free mark in place of the count.
    void SetFree(bool isFree);
    void OnClick();

    void DeclareFields(Fields& fields) override;

protected:
    void RefreshEntry() override;

private:
    Ref<Label> descriptionLabel;
    Ref<Label> timeLabel;
    Ref<ItemCountLabel> itemCountLabel;
    Ref<SceneObject> amountEntryGroup;
    Ref<SceneObject> freeEntryGroup;
};

/// The next thought to come, with its level.
class ThoughtLockedEntry : public ThoughtEntry {
public:
    void DeclareFields(Fields& fields) override;

protected:
    void RefreshEntry() override;

private:
    Ref<Label> levelLockedLabel;
};

/// One of the avatar's slots.
class ThoughtSlotEntry : public MenuElement {
public:
    void SetSlot(ThoughtSlot* slot, ThoughtsMenu* menu);
    ThoughtSlot* Slot() const { return thoughtSlot; }
    virtual void RefreshEntry() {}

protected:
    Ptr<ThoughtSlot> thoughtSlot;
    Ref<ThoughtsMenu> thoughtsMenu;
};

/// An open slot: empty, growing or ready. A tap offers the skip, or harvests.
class ThoughtSlotActiveEntry : public ThoughtSlotEntry {
public:
    /// The seconds between two wiggles of a ready thought.
    static constexpr float MIN_WAIT_DURATION = 2;
    static constexpr float MAX_WAIT_DURATION = 8;

    void RefreshEntry() override;
    void OnClick();

    void DeclareFields(Fields& fields) override;

private:
    void ShowOnly(SceneObject* container, SceneObject* iconContainer);
    Task Grow();
    Task WiggleWhileReady();
    void Harvest();

    Ref<SceneObject> thoughtEmptyContainer;
    Ref<SceneObject> thoughtActiveContainer;
    Ref<SceneObject> thoughtCompletedContainer;
    Ref<SceneObject> iconContainerThoughtActive;
    Ref<SceneObject> iconContainerThoughtComplete;
    Ref<BaseLoadingBar> progressLoading;
    Ref<ClipPlayer> thoughtProgressComplete;
    Ref<ClipPlayer> thoughtCompleted;
};

/// A slot that is not open.
class ThoughtSlotLockedEntry : public ThoughtSlotEntry {};

/// The slot that is for sale.
class ThoughtSlotPurchaseableEntry : public ThoughtSlotLockedEntry {
public:
    void OnClick();

    void DeclareFields(Fields& fields) override;
};

/// A slot that cannot be bought yet.
class ThoughtSlotLevelRequirementEntry : public ThoughtSlotLockedEntry {
public:
    void RefreshEntry() override;
    /// Without its level it shows a plain lock.
    void SetLevelShown(bool isShown);

    void DeclareFields(Fields& fields) override;

private:
    Ref<Label> levelLabel;
    Ref<SceneObject> levelLockedEntry;
    Ref<SceneObject> lockedEntry;
};
