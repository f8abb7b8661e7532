#pragma once

#include <vector>

#include "engine/base/DateTime.h"
#include "engine/tasks/Task.h"
#include "engine/templates/Template.h"
#include "game/ui/menus/MenuElement.h"

class FriendNode;
class GuildGiftCooldownButton;
class GuildGiftPlayerDonateIngredientEntry;
class IngredientItemDescription;
class Label;
class LayoutGrid;
class ScrollView;
class ServerErrorNode;

/// The club gifts' tab of the chat menu: it waits for the player's club, then shows the active panel.
class GuildGiftPanel : public MenuElement {
public:
    static constexpr float PANEL_OFFSET_DEFAULT = 600;

    void DeclareFields(Fields& fields) override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void Refresh();
    void OnGuildInfo(ServerErrorNode* error);
    void StopListening();

    Ref<SceneObject> activePanel;
    Ref<SceneObject> loadingPanel;
    float panelOffset = PANEL_OFFSET_DEFAULT;
};

/// The club mates' open requests, one row each, above the player's own request and the way to make one.
///  - A row is listed only while its request is open, not full, and of something the player could have.
///  - With no row, a word says why: nobody asks, or nobody else is in the club to ask.
///  - Rows of the club event's ingredients go when the event ends.
class GuildGiftActivePanel : public MenuElement {
public:
    /// The request button, or the cooldown while it runs.
    void Refresh();
    /// Destroys the row at once.
    void RemoveEntry(GuildGiftPlayerDonateIngredientEntry* entry);
    void OnCreateRequestMenuClick();

    /// Whether a club mate's request gets a row.
    static bool IsVisibleGuildGiftItemDonateEntry(const FriendNode& friendNode,
                                                  const IngredientItemDescription* ingredient);

    void DeclareFields(Fields& fields) override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void OnMembersUpdated();
    void OnGuildInfo(ServerErrorNode* error);
    void SetFriendEntries(const std::vector<FriendNode*>& members);
    void RemoveAllEntries();
    void RepositionGrid();
    /// What the panel without rows says: that nobody asks, or that the player has no club mates yet.
    void SayWhyNobodyAsks(bool hasClubMates);
    void StopListening();
    Task RemoveEventEntriesAt(DateTime end);

    Ref<SceneObject> loadingPanel;
    Ref<SceneObject> activePanel;
    Template guildDonationEntryPrefab;
    Ref<GuildGiftCooldownButton> guildGiftCooldownButton;
    Ref<SceneObject> guildGiftRequestButton;
    Ref<Label> guildGiftRequestButtonLabel;
    Ref<LayoutGrid> grid;
    Ref<ScrollView> scrollView;
    Ref<SceneObject> noRequestsPanel;
    Ref<Label> noRequestsLabel;
    TaskHandle eventEntriesRemoval;
};

/// Stands in for the request button while the cooldown runs, counting it down.
class GuildGiftCooldownButton : public MenuElement {
public:
    void DeclareFields(Fields& fields) override;
    void OnEnabled() override { prevTimeLeft = -1; }
    void OnFrame() override;

private:
    Ref<Label> timeLabel;
    int prevTimeLeft = -1;
};
