/*
 * Declares the thoughts screen, which ties an actor and a thought slots item to entries laid out
 * in the scene. Show comes first and hands over the data; the enable, start and disable callbacks
 * then drive the screen, with protected hooks that subclasses can fill. Entries report back
 * through the public calls, while the tutorial asks for entries and buttons to point at. Work that
 * spans several frames is written as tasks.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/tasks/Task.h"
#include "engine/templates/Template.h"
#include "game/ui/menus/MenuElement.h"

class GameActor;
class GridScroller;
class ItemDescription;
class LayoutGrid;
class LootReward;
class ScrollView;
class StateAnimator;
class ThoughtDescription;
class ThoughtEntry;
class ThoughtSlot;
class ThoughtSlotActiveEntry;
class ThoughtSlotEntry;
class ThoughtSlotsItem;
class ThoughtUnlockedEntry;

/// Shows an avatar, its thought slots, and the row of thoughts that can be planted. It is built each time it opens.
class ThoughtsMenu : public MenuElement {
public:
    static constexpr const char* HUD_GAME_OBJECT_GROUP_NAME = "ThoughtsMenu";

    /// Only stores these for when the menu opens.
    void Show(GameActor* actor, ThoughtSlotsItem* slotsItem, ThoughtDescription* thoughtToPointAt);

    // What the entries call.

    void OnThoughtSelected(ThoughtUnlockedEntry* entry);
    void OnPurchaseThoughtSlot(ThoughtSlotEntry* entry);
    // The rewards come by reference, so an override that still needs them after it returns, for
    // example in a task, must copy the list.
    virtual void OnThoughtCollected(ThoughtSlotEntry* entry, const std::vector<Ptr<LootReward>>& rewards);
    void PlayDefaultAnimation();

    // What the tutorial points at. Each gives null, or -1, when there is none.

    ThoughtEntry* FindThoughtEntry(int thoughtId) const;
    // A miss is -1 because 0 is a valid index. Compare with -1 explicitly, since -1 counts as true
    // in a condition.
    int FindThoughtEntryIndex(int thoughtId) const;
    /// Of the unlocked thoughts, the one whose price the player has least of.
    ThoughtEntry* FindLeastThoughtEntry() const;
    // The menu is built anew each time it opens, so a pointer found during one opening must not be
    // kept for the next.
    ThoughtSlotEntry* FindThoughtSlotEntry(int thoughtId) const;
    ThoughtSlotEntry* FindCompletableThoughtSlotEntry() const;
    /// Gives its holder.
    SceneObject* FindFirstLockedThoughtSlotEntry() const;
    SceneObject* ExitButton() const { return exitButton; }
    SceneObject* ThoughtStorageIncreaseButton() const { return thoughtStorageIncreaseButton; }

    void DeclareFields(Fields& fields) override;
    void OnEnabled() override;
    void OnStarted() override;
    void OnDisabled() override;

protected:
    // Both hooks are empty here, so a subclass overrides just the one it needs and loses no base
    // work by not calling up.
    virtual void OnThoughtsMenuEnable() {}
    virtual void OnThoughtsMenuDisable() {}
    virtual std::string GetBuyThoughtSlotText() const;

    Ref<GameActor> gameActor;
    Ptr<ThoughtSlotsItem> thoughtSlotsItem;

private:
    void Build();
    void CreateAvatar();
    void RefreshAllThoughtEntries();
    void RefreshAllThoughtSlotEntries();
    SceneObject* GetThoughtHolder(int index);
    std::vector<ThoughtEntry*> ThoughtEntries() const;
    std::vector<ThoughtSlotEntry*> SlotEntries() const;
    ThoughtSlotActiveEntry* FindActiveEntry(const ThoughtSlot* slot) const;

    void OfferBuyAndPlant(ThoughtUnlockedEntry* entry);
    bool TryBuyOne(ItemDescription* ingredient);
    // The handles are taken by value because a task can be suspended: its parameters are copied
    // into it, while a reference could dangle by the time it resumes. Test the entry's Ref again
    // after a wait.
    Task AnimateThoughtEntryToThoughtSlot(Ref<ThoughtUnlockedEntry> entry, Ptr<ThoughtSlot> slot);
    void PlayAvatarAnimation(std::string_view name, std::string_view parameter, int variants);
    Task PlayDefaultAnimationAfterHarvest();

    void CreateArrowOnTargetThought();
    Task RemoveArrowLater();
    void RemoveArrow();

    Ref<LayoutGrid> thoughtsGrid;
    Ref<ScrollView> thoughtsScrollView;
    Ref<GridScroller> gridScroller;
    Ref<SceneObject> thoughtSlotsPanel;
    std::vector<Ref<SceneObject>> thoughtSlotTransforms;
    Ref<SceneObject> avatarContainer;
    Template avatarTemplate;
    /// Replaces the figure's own, if given.
    std::string avatarController;
    Template thoughtUnlockedEntryTemplate;
    Template thoughtLockedEntryTemplate;
    Template thoughtSlotActiveEntryTemplate;
    Template thoughtSlotPurchaseableEntryTemplate;
    Template thoughtSlotLevelRequirementEntryTemplate;
    Ref<SceneObject> thoughtStorageIncreaseButton;
    Ref<SceneObject> exitButton;
    float arrowDuration = 3;
    float flyIconDuration = 0.25f;
    float flyIconScale = 0.65f;

    Ref<SceneObject> avatar;
    Ref<StateAnimator> avatarAnimator;
    Ref<SceneObject> arrow;
    Ptr<ThoughtDescription> arrowThoughtDescriptionTarget;
    Ref<ThoughtSlotEntry> arrowThoughtSlotEntryTarget;
    TaskHandle harvestWait;
    bool isStarted = false;
};
