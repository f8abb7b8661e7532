#pragma once

#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/tasks/Task.h"
#include "engine/templates/Template.h"
#include "game/foundation/utils/SingletonBehaviour.h"
#include "game/ui/menus/MenuElement.h"

class Label;
class LayoutGrid;
class Relationship;
class SocialProduct;
class SocialProductHelpMessageNode;
class SocialWorkstationItem;
class SocialWorkstationItemDescription;

/// Keeps the local player's social workstation at hand, finds who may help with its products, and completes each
/// queued product when its time comes.
class SocialCollectibleManager : public Utils::SingletonBehaviour<SocialCollectibleManager> {
public:
    static constexpr int SOCIAL_WORKSTATION_ID = 1030002;
    static constexpr int MAILBOX_BUILDING_ID = 204021;

    SocialWorkstationItemDescription* socialWorkstationItemDescription() const;
    /// Null when the game data have no workstation.
    SocialWorkstationItem* socialWorkstationItem();
    bool IsUnlocked() const;
    /// The players of the other players' cache, then the friend bar's neighbours.
    std::vector<std::string> GetHelperIds() const;

    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;

    Event<SocialProduct*> SocialProductCompletedEvent;

private:
    void CreateMailboxBuilding();
    void OnLevelUpdated();
    void Initialize();
    void TryWaitForCollectibleCompletion();
    Task WaitForCompletion(Ref<SocialProduct> product);
    void TriggerCompletionEvent(SocialProduct* product);
    void OnQueued(SocialProduct* product);
    void OnRelationshipLevelUp(Relationship* relationship);

    mutable Ptr<SocialWorkstationItemDescription> description;
    Ref<SocialWorkstationItem> item;
    bool initialized = false;
    bool listensToLevel = false;
};

/// The help points that friends' help messages have earned, with the portraits of those friends.
class SocialCollectibleHelpExpMenu : public MenuElement {
public:
    static constexpr const char* MENU_PREFAB = "UI/SocialCollectible/SocialCollectibleHelpExpMenu";

    static SocialCollectibleHelpExpMenu* Create(SceneObject* rewardsDropTarget);

    void DeclareFields(Fields& fields) override;
    void Show(SceneObject* rewardsDropTarget);
    void OnCollectButtonClicked();
    /// The first message of each helper, in message order.
    std::vector<SocialProductHelpMessageNode*> GetUniqueUserSocialProductHelpMessages() const;

private:
    Ref<Label> pointsLabel;
    Ref<LayoutGrid> portraitsGrid;
    Template portraitPrefab;
    Template moreUserPrefab;
    Ref<SceneObject> helpIconTransform;
    int maxPortraitCount = 6;
    Ref<SceneObject> rewardsDropTarget;
};
