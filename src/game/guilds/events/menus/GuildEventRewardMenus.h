#pragma once

#include <string>
#include <vector>

#include "engine/tasks/Task.h"
#include "engine/templates/Template.h"
#include "game/guilds/events/GuildEventPendingPrize.h"
#include "game/guilds/screens/GuildEventRewardsMenu.h"
#include "game/ui/flying/MysteryBoxMenu.h"
#include "game/ui/menus/MenuElement.h"

class ChildLayout;
class ClipPlayer;
class GuildEventDescription;
class GuildEventItem;
class GuildEventLevelDescription;
class GuildEventPendingPrizeItem;
class GuildGroupSnapshotResponseNode;
class GuildInfo;
class Label;
class LayoutGrid;
class Widget;

/// Announces the club event that waits, with its start rewards; closing it starts that event, or, when it has gone
/// meanwhile, says that it ended.
class GuildEventStartMenu : public GuildEventRewardsMenu {
public:
    void DeclareFields(Fields& fields) override;
    void OnEnabled() override;

protected:
    void OnDisableMenu() override;

private:
    Ref<Label> titleLabel;
    Ref<SceneObject> iconContainer;
    Ptr<GuildEventItem> nextActiveGuildEventItem;
};

/// The end of the running event, with its end rewards; closing it stops the event.
class GuildEventEndMenu : public GuildEventRewardsMenu {
public:
    void DeclareFields(Fields& fields) override;
    void OnEnabled() override;

protected:
    void OnDisableMenu() override;

private:
    Ref<Label> titleLabel;
    Ref<SceneObject> logoContainer;
};

/// An event that ended before it was started.
class GuildEventEndNoRewardMenu : public MenuElement {
public:
    static constexpr const char* MENU_PREFAB = "UI/Menu/GuildEventEndNoRewardMenu";

    static GuildEventEndNoRewardMenu* Create(GuildEventDescription* guildEventDescription);

    void DeclareFields(Fields& fields) override;

private:
    Ref<Label> titleLabel;
};

/// Opens the box of the next sub-level, or of the level itself.
///  - The level-up is tried, and counts as one, whenever no sub-level could be claimed.
class GuildEventMysteryBoxMenu : public MysteryBoxBaseMenu {
public:
    void DeclareFields(Fields& fields) override;
    void OnEnabled() override;
    void OnDisabled() override;

protected:
    LootRewards CreateRewards() override;

private:
    Ref<SceneObject> iconContainer;
    bool isLevelUp = false;
};

/// One thing that a new level brings.
class GuildEventLevelUpUnlockEntry : public Component {
public:
    void DeclareFields(Fields& fields) override;

    void Set(const std::string& name, const std::string& toolTip, const Template& icon);

private:
    Ref<Label> nameLabel;
    Ref<SceneObject> iconContainer;
};

/// What the club event's new level opens: more places in its kitchens' queues, a thought slot, a better recipe.
class GuildEventLevelUpMenu : public MenuElement {
public:
    static constexpr const char* MENU_PREFAB = "UI/Guild/GuildEventLevelUpMenu";
    static constexpr const char* EXTRA_SLOT_ICON = "UI/icons/GuildEventExtraSlotIcon";
    static constexpr const char* EXTRA_THOUGHT_SLOT_ICON = "UI/icons/GuildEventExtraThoughtSlotIcon";
    static constexpr const char* RECIPE_UPGRADE_ICON = "UI/icons/GuildEventRecipeUpgradeIcon";

    /// False when the event has expired, or the level opens nothing.
    static bool TryCreate(GuildEventLevelDescription* newLevelDescription);

    void DeclareFields(Fields& fields) override;

private:
    /// Whether it added an entry.
    bool Show(const GuildEventLevelDescription& level);
    /// The kitchens of the event that take one more dish at the level, told as one entry.
    void AddExtraSlotEntry(GuildEventItem& active, int level);
    void AddExtraThoughtSlotEntry(GuildEventItem& active, int level);
    /// The first of the event's dishes whose recipe the level upgrades.
    void AddRecipeUpgradeEntry(const GuildEventItem& active, int level);
    void AddEntry(const std::string& name, const std::string& toolTip, const char* icon);

    Template unlockEntryPrefab;
    Ref<LayoutGrid> unlockGrid;
    Ref<Label> titleLabel;
    int entries = 0;
};

/// The box of a finished event's prize: its intro, its loop, and its opening at a tap.
class GuildEventPrizeGiftBoxPanel : public MenuElement {
public:
    static constexpr const char* ANIMATION_INTRO = "GuildboxIntro";
    static constexpr const char* ANIMATION_IDLE = "GuildboxClosed";
    static constexpr const char* ANIMATION_OPEN = "GuildboxOpening";

    void OnBoxClick();

    void DeclareFields(Fields& fields) override;
    void OnEnabled() override;

private:
    Task Open();

    Ref<ClipPlayer> giftBoxAnimation;
    bool opening = false;
};

/// Pays a finished club event's prize: the club's rank with its trophy, and the rewards.
///  - Opened without a prize, it shows an empty list and pays nothing.
class GuildEventPrizeMenu : public GuildEventRewardsMenu {
public:
    static constexpr const char* MENU_PREFAB_NAME = "UI/Menu/GuildEventPrizeMenu";

    static GuildEventPrizeMenu* Create(GuildEventPendingPrizeItem* pendingPrizeItem,
                                       GuildGroupSnapshotResponseNode* snapshot);
    void ShowRewardsPanel();
    void OnOKButtonClick();

    void DeclareFields(Fields& fields) override;

private:
    /// The width of one reward's cell, and the room round a part's cells.
    static constexpr float kPrizeEntryWidth = 140;
    static constexpr float kPrizePartPadding = 40;

    void ShowTitle();
    /// One part of the prize, the event's or the league's, with its reason over it; hidden when it pays nothing.
    static void ShowPrizePart(Widget* panel, Label* reasonLabel, std::size_t entries, const std::string& reason);

    Ref<Label> titleLabel;
    Ref<Label> rankLabel;
    Ref<Widget> eventPrizePanel;
    Ref<Label> eventPrizeLabel;
    Ref<Widget> leaguePrizePanel;
    Ref<Label> leaguePrizeLabel;
    Ref<LayoutGrid> leagueRewardsGrid;
    Ref<ChildLayout> prizeParts;
    Ref<SceneObject> giftBoxPanel;
    Ref<SceneObject> rewardsPanel;
    Ref<GuildInfo> guildInfo;
    std::vector<Ref<SceneObject>> trophies;
    Ptr<GuildEventPendingPrizeItem> pendingPrizeItem;
    Ptr<GuildGroupSnapshotResponseNode> snapshot;
    GuildEventPrizeRewards rewards;
    bool paid = false;
};
