#include "game/social/relationships/menus/RelationshipLevelUpMenu.h"

#include "engine/scene/SceneObject.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LayoutGrid.h"
#include "game/accounts/PlayerInfoCache.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/items/LocalPlayer.h"
#include "game/items/rewards/Loots.h"
#include "game/items/rewards/Rewardlet.h"
#include "game/server/login/UserManager.h"
#include "game/server/records/FriendNodes.h"
#include "game/social/friends/FriendNodeExtensions.h"
#include "game/social/neighbours/NpcDatabase.h"
#include "game/social/portraits/UserBadge.h"
#include "game/social/relationships/RelationshipItem.h"
#include "game/social/relationships/RelationshipItemDescription.h"
#include "game/ui/menus/MenuBase.h"
#include "game/ui/menus/MenuUtils.h"
#include "game/ui/menus/UIController.h"
#include "game/ui/notifications/RewardEntry.h"

RelationshipLevelUpMenu* RelationshipLevelUpMenu::Create(Relationship* relationship) {
    UIController* ui = UIController::Instance();
    auto* menu = ui ? ui->CreateMenu<RelationshipLevelUpMenu>(Template(MENU_PREFAB)) : nullptr;
    if (menu) {
        menu->Show(relationship);
    }
    return menu;
}

void RelationshipLevelUpMenu::DeclareFields(Fields& fields) {
    fields.Add("content", content);
    fields.Add("rewardEntryPrefab", rewardEntryPrefab);
    fields.Add("rewardGrid", rewardGrid);
    fields.Add("playerPortrait", playerPortrait);
    fields.Add("friendPortrait", friendPortrait);
    fields.Add("playerNameLabel", playerNameLabel);
    fields.Add("friendNameLabel", friendNameLabel);
    fields.Add("relationshipIconContainer", relationshipIconContainer);
    fields.Add("relationshipLabel", relationshipLabel);
    fields.Add("buttonText", buttonText);
    fields.Add("collectButton", collectButton);
    fields.Operation("OnCollectButtonClicked", &RelationshipLevelUpMenu::OnCollectButtonClicked);
}

void RelationshipLevelUpMenu::Show(Relationship* shown) {
    relationship = shown;
    RefreshFriendNodeInfo();
    if (MenuBase* menu = GetMenuBase()) {
        menu->Activate();
    }
}

void RelationshipLevelUpMenu::RefreshFriendNodeInfo() {
    LocalPlayer* player = MainController::GetLocalPlayer();
    if (!relationship || !player) {
        return;
    }
    const std::string& userId = relationship->userId;
    if (playerPortrait) {
        playerPortrait->SetUserId(player->userId);
    }
    if (friendPortrait) {
        friendPortrait->SetUserId(userId);
    }
    if (playerNameLabel) {
        playerNameLabel->SetPlainText(player->GetFullName());
    }
    if (friendNameLabel) {
        std::string name;
        if (const NpcDescription* npc = NpcDatabase::Instance().FindNpcDescriptionById(userId)) {
            const std::vector<Ptr<FriendNode>> nodes = NpcDatabase::Instance().GetFriendBarNpcFriendNodes(NowUtc());
            for (const Ptr<FriendNode>& node : nodes) {
                if (node->userId == userId) {
                    name = FriendNodeExtensions::GetFullName(*node);
                }
            }
            if (name.empty()) {
                name = Utils::LocalizationUtils::Get(npc->Name());
            }
        } else if (const UserManager* users = UserManager::Instance()) {
            if (const FriendNode* node = users->GetPlayerInfoCache()->GetPlayer(userId)) {
                name = FriendNodeExtensions::GetFullName(*node);
            }
        }
        friendNameLabel->SetPlainText(name);
    }
    const RelationshipStatusDescription* next = relationship->GetNextStatusDescription();
    if (relationshipIconContainer) {
        MenuUtils::Clear(relationshipIconContainer);
        if (next) {
            MenuUtils::SetUILayer(next->CreateIcon(relationshipIconContainer));
        }
    }
    if (relationshipLabel && next) {
        relationshipLabel->SetText(Utils::LocalizationUtils::Get(next->Name()));
    }
    if (rewardGrid) {
        MenuUtils::Clear(rewardGrid->Object());
        const Ptr<Loots> shownLoot = next ? next->CreateLoots() : nullptr;
        if (shownLoot && !shownLoot->rewards.empty()) {
            for (LootReward* reward : shownLoot->rewards) {
                SceneObject* entry = MenuUtils::CreateFromTemplate(rewardEntryPrefab, rewardGrid->Object());
                if (auto* rewardEntry = entry ? entry->GetInChildren<RewardEntry>(Inactive::Include) : nullptr) {
                    rewardEntry->SetReward(reward);
                }
            }
            if (buttonText) {
                buttonText->SetText(Utils::LocalizationUtils::Get("Great!"));
            }
        } else if (buttonText) {
            buttonText->SetText(Utils::LocalizationUtils::Get("OK"));
        }
        rewardGrid->Reposition();
    }
}

void RelationshipLevelUpMenu::OnCollectButtonClicked() {
    LocalPlayer* player = MainController::GetLocalPlayer();
    std::optional<LootRewards> rewards;
    if (relationship && player && relationship->TryLevelUpStatus(*player, rewards, NowUtc()) && rewards) {
        Rewardlet::CreateFromRewards(*rewards, collectButton ? collectButton.Get() : Object());
    }
    if (MenuBase* menu = GetMenuBase()) {
        menu->Deactivate();
    }
}

GameAction* RelationshipLevelUpGameActionDescription::CreateGameActionImpl(SceneObject* parent) {
    auto* action = parent->Add<RelationshipLevelUpGameAction>();
    action->userId = userId;
    return action;
}

void RelationshipLevelUpGameAction::StartGameAction() {
    LocalPlayer* player = MainController::GetLocalPlayer();
    const RelationshipItem* relationships = player ? player->GetRelationshipItem() : nullptr;
    Relationship* relationship = relationships ? relationships->TryGetRelationship(userId) : nullptr;
    if (!relationship || !relationship->CanLevelUpStatus()) {
        OnGameActionCompleted();
        return;
    }
    RelationshipLevelUpMenu* menu = RelationshipLevelUpMenu::Create(relationship);
    if (!menu) {
        OnGameActionCompleted();
        return;
    }
    menu->GetMenuBase()->disableEvent.Subscribe(this, &RelationshipLevelUpGameAction::OnMenuClosed);
}

void RelationshipLevelUpGameAction::OnMenuClosed() {
    OnGameActionCompleted();
}
