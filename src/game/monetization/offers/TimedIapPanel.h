/*
 * Puts running offers on the HUD as buttons. The panel holds one template for pack entries and
 * another for timed offers, and looks a button up by the offer it stands for. Both button classes
 * keep their offer in a Ptr, take part in the frame update and have a handler for validated
 * receipts, so an entry can follow its own offer without the panel. Waits for a window to open or
 * end are tasks, whose handles the panel and the timed button store as members.
 */
#pragma once

#include <optional>
#include <vector>

#include "engine/tasks/Task.h"
#include "engine/templates/Template.h"
#include "game/foundation/utils/SingletonBehaviour.h"
#include "game/gamedata/time/TimeFrame.h"
#include "game/ui/menus/MenuElement.h"

// Only pointers and the Ref and Ptr templates name these types here, so declarations are enough.
// Code that uses their members has to include their own headers.
class GridScroller;
class IAPDescription;
class IapPackState;
class Label;
class LayoutGrid;
class ScrollView;
class TimedIapDescription;

namespace Item {
class GameActorItem;
}

/// The HUD button of the running offer pack: it counts down, and goes when the pack ends or is bought.
class IapPackButton : public Component {
public:
    IapPackState* GetIapPackState() const { return activeIapPackState; }
    void SetDragScrollView(ScrollView* view);
    void OnClick();

    void DeclareFields(Fields& fields) override;
    void OnStarted() override;
    void OnDestroyed() override;
    void OnFrame() override;

private:
    void OnReceiptValidated(bool success, IAPDescription* product);
    void RemoveSelf();

    Ref<Label> timeLabel;
    Ref<SceneObject> iconContainer;
    Ref<ScrollView> dragScrollView;
    Ptr<IapPackState> activeIapPackState;
    int currentTime = -1;
};

/// The HUD button of a timed offer: it counts down its window, and goes when that ends or the last purchase is made.
class TimedIapButton : public Component {
public:
    void SetTimedIap(TimedIapDescription* timedIap);
    TimedIapDescription* GetTimedIapDescription() const { return timedIapDescription; }
    // The reference points into the button, so copy the window if it has to outlive the button,
    // and check that it holds a value before reading it.
    const std::optional<TimeFrame>& ActiveTimeFrame() const { return activeTimeFrame; }
    void SetDragScrollView(ScrollView* view);
    void OnClick();
    void OnLocalize();

    void DeclareFields(Fields& fields) override;
    void OnCreated() override;
    void OnDestroyed() override;
    void OnFrame() override;

private:
    void RefreshTime(bool force);
    void RefreshSaleLabel();
    void OnReceiptValidated(bool success, IAPDescription* product);
    Task WaitForEnd();

    Ref<Label> timeLabel;
    Ref<Label> saleLabel;
    Ref<SceneObject> iconContainer;
    Ref<ScrollView> dragScrollView;
    Ptr<TimedIapDescription> timedIapDescription;
    // Empty as long as no window is set, which tells "no window" apart from a window with some
    // default time.
    std::optional<TimeFrame> activeTimeFrame;
    int currentTime = -1;
    // A single handle, while the panel keeps a vector: a button follows one window, but the panel
    // may wait for several offers at once.
    TaskHandle endWait;
};

/// The HUD's column of running offers: the pack first, then the timed offers, latest window first.
class TimedIapPanel : public Utils::SingletonBehaviour<TimedIapPanel> {
public:
    static constexpr int MINIMUM_IAP_COUNT_TO_BORDERS_VISIBLE = 3;

    void CreateNewEntries();
    // Takes the plain base class because the two button types have no closer one in common.
    void RemoveEntry(Component* button);
    IapPackButton* GetIapPackButton(const IapPackState* packState) const;
    TimedIapButton* GetTimedIapButton(const TimedIapDescription* timedIap) const;
    void FocusOnTimedIapGame(const TimedIapDescription* timedIap);
    int EntryCount() const;

    void DeclareFields(Fields& fields) override;
    void OnStarted() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void StartListening();
    void StopListening();
    void Clear();
    void AddTimedIapButton(TimedIapDescription* timedIap);
    void Reposition();
    void OnGenderChanged();
    void OnAvatarCreated(Item::GameActorItem* avatar);
    // The arguments come by value, so the waiting task has its own copies and does not depend on
    // variables of the caller.
    Task WaitForWindow(Ptr<TimedIapDescription> timedIap, DateTime start);

    Template entryPrefab;
    Template iapPackEntryPrefab;
    Ref<LayoutGrid> grid;
    Ref<ScrollView> scrollView;
    Ref<GridScroller> gridScroller;
    Ref<SceneObject> borders;
    bool isStarted = false;
    bool isListening = false;
    std::vector<TaskHandle> waits;
    Ptr<Item::GameActorItem> listenedAvatar;
};

void RegisterTimedIapPanel();
