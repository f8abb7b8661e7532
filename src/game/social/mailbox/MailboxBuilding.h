#pragma once

#include <string>

#include "engine/base/DateTime.h"
#include "engine/tasks/Task.h"
#include "game/quests/actions/GameAction.h"
#include "game/world/buildings/BuildingComponentBehaviour.h"
#include "game/world/buildings/BuildingItemComponent.h"

class LayoutGrid;
class SocialProduct;
class SocialWorkstationItem;
class UIFollow;

/// <mailboxBuilding>: the mailbox of a town, which collects social products and help points.
class MailboxBuildingDescription : public ItemComponentDescription {
public:
    void DeclareFields(XmlFields& fields) override;
    Ptr<Item::ItemComponent> CreateComponent() override;

    /// The model while completed products wait.
    std::string activePrefab;
};

namespace Item {

class MailboxBuildingComponent : public BuildingItemComponent {
public:
    explicit MailboxBuildingComponent(MailboxBuildingDescription* description) : BuildingItemComponent(description) {}

    MailboxBuildingDescription* mailboxBuildingDescription() const;
    std::string prefab() const;
    std::string activePrefab() const;
    /// The own town's mailbox, or a visited one's.
    Component* CreateGameObjectComponent(SceneObject* object) override;
};

}  // namespace Item

/// The badge over the mailbox with the icons of the completed products that wait to be collected.
class SocialProductCompletedPanel : public Component {
public:
    void DeclareFields(Fields& fields) override;
    void OnStarted() override;
    void Refresh();
    UIFollow* uiFollow();

    Ref<SocialWorkstationItem> socialWorkstationItem;

private:
    float spacing = 40;
    Ref<SceneObject> cachedTransform;
    Ref<UIFollow> follow;
};

/// The mailbox of the player's own town: it claims help points, collects the first completed product, or else opens
/// the friend bar.
class MailboxBuildingLocal : public BuildingComponentBehaviour {
public:
    static constexpr const char* PRODUCT_COMPLETED_PANEL_PREFAB = "UI/SocialCollectible/SocialProductCompletedPanel";
    static constexpr const char* HELP_POINTS_INDICATOR_PREFAB = "UI/HelpPointsIndicator";
    static constexpr const char* UI_PRODUCTS_ANCHOR_NAME = "ProductsAnchor";
    static constexpr const char* UI_HELP_POINTS_ANCHOR_NAME = "IndicatorAnchor";

    /// Null while the own town shows none.
    static MailboxBuildingLocal* instance();

    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;
    bool ProcessClick() override;
    /// For staging: the waiting model, or the idle one.
    void SetActive(bool active);
    /// Whether the mailbox's shop requirements hold.
    bool AreShopRequirementsSatisfied() const;

    Ptr<Item::MailboxBuildingComponent> mailboxBuildingComponent;

    SceneObject* HelpPointsIndicator() const { return availableHelpPointsIndicator; }
    SocialProductCompletedPanel* CompletedPanel() const { return collectiblesCompletedPanel; }

private:
    SocialWorkstationItem* socialWorkstationItem() const;
    void RefreshHelpPointsIcon();
    void RefreshBuildingPrefab();
    void OnProductCompleted(SocialProduct* product);
    void OnHelpCooldownModified();
    void OnHelpRewardClaimed();
    void OnLevelUpdated();
    Task WaitAndRefresh(DateTime until);

    Ref<SceneObject> availableHelpPointsIndicator;
    Ref<SocialProductCompletedPanel> collectiblesCompletedPanel;
    TaskHandle helpExpCooldownWait;
    TaskHandle helpWindowWait;
    bool listensToLevel = false;
    bool started = false;
};

/// The mailbox of a visited town, which has nothing of its own to do.
class MailboxBuildingVisit : public BuildingComponentBehaviour {};

class UnlockFriendsMenuGameAction;

/// Shows the HUD's friends button, once the mailbox may be had.
class UnlockFriendsMenuGameActionDescription : public GameActionKindDescription<UnlockFriendsMenuGameAction> {};

class UnlockFriendsMenuGameAction : public GameAction {
public:
    void StartGameAction() override;
};
