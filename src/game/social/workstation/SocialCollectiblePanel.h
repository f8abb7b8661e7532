/*
 * Declares a menu element that holds two sets of scene objects: one entry per user id for the
 * helpers, and a list for the queue. Other code reaches a helper's entry by user id through
 * GetSocialProductHelperEntryComponent, without touching the map behind it. The two Task methods
 * are the steps that can go on running after the call that began them.
 */
#pragma once

// The friend bar's side of social products: the queue of the workstation above the bar, and on each friend's entry
// the product that he offers.

#include <map>
#include <string>
#include <vector>

#include "engine/tasks/Task.h"
#include "engine/templates/Template.h"
#include "game/social/workstation/SocialCollectibleEntries.h"
#include "game/ui/menus/MenuElement.h"

class FriendVisitMenu;
class LayoutGrid;
class SocialProduct;
class SocialWorkstationItem;

/// The workstation's part of the friend bar.
class SocialCollectiblePanel : public MenuElement {
public:
    static constexpr float FLY_ICON_DELAY = 0.1F;
    static constexpr const char* INFO_MENU_PREFAB = "UI/SocialCollectible/SocialCollectibleInfoMenu";

    void DeclareFields(Fields& fields) override;
    void OnCreated() override;
    void OnStarted() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

    void ClearHelperEntries();
    void TryRefreshHelpers();
    void CreateHelperEntry(const std::string& userId, SceneObject* parent);
    void TryDeselectHelperEntry();
    void RefreshQueue();
    SceneObject* FindExpandQueueButton() const;
    SceneObject* FindSkipButton() const;
    void OnInfoButtonClicked();

    // Gives null when the user has no entry or when the entry's reference is empty, so a caller
    // must test the result before using it.
    template <class T>
    T* GetSocialProductHelperEntryComponent(const std::string& userId) const {
        const auto found = helperEntries.find(userId);
        return found != helperEntries.end() && found->second ? found->second->Get<T>() : nullptr;
    }

private:
    SocialWorkstationItem* Workstation() const;
    void Enable();
    void ReplaceHelperEntry(const std::string& userId);
    void OnProductCompleted(SocialProduct* product);
    void OnAvailableHelperEntryClicked(SocialProductBaseHelperEntry* entry);
    void OnSelectedHelperEntryButtonClicked(SocialProductBaseHelperEntry* entry);
    void StartQueueing(const std::string& userId);
    // The id is taken by value in both tasks, because a task can outlive its caller's string and a
    // reference to that string would then dangle.
    Task QueueSocialProduct(std::string userId);
    Task ReplaceAfterFlight(std::string userId, float seconds);
    SceneObject* PlaceQueueEntry(int index, const Template& entryTemplate);

    Ref<SceneObject> lockedContent;
    Ref<SceneObject> unlockedContent;
    Template activeQueueEntryPrefab;
    Template queuedEntryPrefab;
    Template emptyQueueEntryPrefab;
    Template expandQueueEntryPrefab;
    Template availableHelperEntryPrefab;
    Template queuedHelperEntryPrefab;
    Template selectedHelperEntryPrefab;
    Ref<LayoutGrid> slotsGrid;
    Ref<FriendVisitMenu> friendVisitMenu;

    // Keyed by user id, so a user has at most one entry here. A reference in it can be empty,
    // which is why the lookup above tests both the key and the value.
    std::map<std::string, Ref<SceneObject>> helperEntries;
    std::vector<Ref<SceneObject>> queueEntries;
    Ref<SocialProductSelectedHelperEntry> selectedHelperEntry;
    bool started = false;
    bool listening = false;
};
