#pragma once

#include <vector>

#include "engine/templates/Template.h"
#include "game/orders/jobs/JobPinEntry.h"
#include "game/ui/menus/MenuElement.h"
#include "game/world/ground/GridPosition.h"

class JobMapPanelBase;
class Label;
struct ServedRewards;

/// The restaurant's orders as pins on a map of the neighbourhood. It is made anew for every showing.
class JobsMapMenu : public MenuElement {
public:
    static constexpr const char* MENU_PREFAB = "UI/Jobs/JobsMapMenu";
    static constexpr const char* PORTRAIT_PREFAB = "Portraits/neighbour";
    /// Both stand in when an order's neighbour or text names none.
    static constexpr int NEIGHBOUR_ACTOR_ID = 1503;
    static constexpr const char* CS_AVATAR_ANIMATION = "CSGirl";

    /// What a script can change about one showing, before the map has started.
    struct Options {
        /// Its pin is the one that is selected at first.
        int initialPredefinedOrderId = 0;
        bool hideDialogBox = false;
        bool hideAvatar = false;
        bool skipCompleteAnimation = false;
        /// Lasts for one selection.
        bool forceNoPinSelected = false;
        bool hideNoJobPins = false;
        /// Where the neighbour stands for the hand-over, from the avatar.
        GridPosition completeAnimationOffset;
    };

    static JobsMapMenu* Create();
    /// Null while it is closed.
    static JobsMapMenu* Instance();

    std::vector<JobPinEntry*> GetPins() const { return {pins.begin(), pins.end()}; }
    JobPinEntry* SelectedPin() const { return selectedPin; }
    /// Takes null.
    void SelectPin(JobPinEntry* pin);
    JobPinEntry* FindFirstCompletableJob() const;
    void Refresh();
    void CreateMissingPins();
    /// Once the pin has disappeared, whatever stands for its order by then appears.
    void ReplacePin(JobPinEntry* pin);

    void CompleteSelectedJob();
    void DiscardSelectedJob();
    void TrySkipSelectedJob();
    /// Null unless a discarded order is selected.
    CostDescription* GetSkipDiscardCost() const;

    /// Null when the panel that is shown has none.
    SceneObject* CompleteButton() const;
    SceneObject* CloseButton() const { return closeButton; }

    void DeclareFields(Fields& fields) override;
    void OnCreated() override;
    void OnStarted() override;
    void OnDisabled() override;

    Options options;

private:
    void CreatePins();
    /// Both are null when the pin is hidden or has no place.
    JobPinEntry* CreatePin(RestaurantOrderItem& order);
    JobPinEntry* PlacePin(const Template& pinTemplate, int pinId);
    const Template& PinTemplateFor(RestaurantOrderItem& order) const;
    Task DestroyPinAndReplaceAfterAnimStop(Ref<JobPinEntry> pin);

    void FocusPin();
    int TakeSlotToFocus() const;
    JobPinEntry* FindMostRewardingPin() const;
    Task SelectOnceAppeared(Ref<JobPinEntry> pin);

    RestaurantOrderItem* SelectedJob() const;
    JobMapPanelBase* PanelFor(JobType type) const;
    void RefreshSidePanel();
    /// The order is null when nobody is to be shown.
    void SetNpcAvatar(const RestaurantOrderItem* order);
    void SetJobText(const RestaurantOrderItem* order);

    bool TryComplete(RestaurantOrderItem& job);
    void StartExchangeAnimation(RestaurantOrderItem& job, const ServedRewards& served);
    void OnListButtonClick();

    Template regularReadyJobPinPrefab;
    Template regularNotReadyJobPinPrefab;
    Template regularDiscardedJobPinPrefab;
    Template bonusReadyJobPinPrefab;
    Template bonusNotReadyJobPinPrefab;
    Template bonusReloadingJobPinPrefab;
    Template lockedJobPinPrefab;
    /// Its children are the places, in the order of the pin ids.
    Ref<SceneObject> pinContainers;
    Ref<JobMapPanelBase> regularJobPanel;
    Ref<JobMapPanelBase> discardedRegularJobPanel;
    Ref<JobMapPanelBase> bonusJobPanel;
    Ref<JobMapPanelBase> reloadingBonusJobPanel;
    Ref<JobMapPanelBase> lockedJobPanel;
    Ref<SceneObject> unselectedJobPanel;
    Ref<SceneObject> npcAvatarContainer;
    Ref<SceneObject> dialogueBox;
    Ref<Label> dialogueBoxLabel;
    /// Stands in the dialogue box's place while nobody speaks, so that the counter never shows an empty band.
    Ref<SceneObject> quietCounterNote;
    /// Where the neighbour stands and speaks: a showing that hides both leaves its room to a script's own speech.
    Ref<SceneObject> counter;
    Ref<SceneObject> closeButton;

    std::vector<Ref<JobPinEntry>> pins;
    Ref<JobPinEntry> selectedPin;
    Ref<JobMapPanelBase> currentJobMapPanel;
};
