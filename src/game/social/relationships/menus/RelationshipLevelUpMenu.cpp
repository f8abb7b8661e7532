/*
 * Runs the screen on which a due level-up is collected. The game action checks that the bond can
 * still level up, opens the menu and completes when it closes. Show fills the menu directly for an
 * NPC, or through a server request that answers in OnPlayersInfo; both ways lead to
 * RefreshFriendNodeInfo, which draws the avatars, names, next status and a sample of its loot. The
 * status itself changes only in OnCollectButtonClicked. While serverRequest is set an answer is
 * still awaited, and OnDisabled cancels it.
 */
#include "game/social/relationships/menus/RelationshipLevelUpMenu.h"

#include <optional>

#include "engine/animation/MotionController.h"
#include "engine/animation/StateAnimator.h"
#include "engine/scene/SceneObject.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LayoutGrid.h"
#include "game/actors/GameActorItem.h"
#include "game/actors/animation/AnimatorUtils.h"
#include "game/actors/characters/FriendCharacterManager.h"
#include "game/actors/characters/NpcManager.h"
#include "game/avatars/BodyParts.h"
#include "game/avatars/PuppetUtils.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/shell/menus/LoadingMenu.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/items/LocalPlayer.h"
#include "game/items/rewards/Loots.h"
#include "game/server/records/FriendNodes.h"
#include "game/server/requests/ServerRequest.h"
#include "game/social/friends/FriendNodeExtensions.h"
#include "game/social/neighbours/NpcDatabase.h"
#include "game/social/portraits/UserBadge.h"
#include "game/social/relationships/RelationshipItem.h"
#include "game/social/relationships/RelationshipItemDescription.h"
#include "game/ui/flying/FlyingPrize.h"
#include "game/ui/hud/HudGameObjectGroups.h"
#include "game/ui/menus/MenuBase.h"
#include "game/ui/menus/MenuUtils.h"
#include "game/ui/menus/UIController.h"
#include "game/ui/notifications/RewardEntry.h"

// The returned menu may already be closed again, since Show deactivates it when there is no user
// manager or when an immediate answer holds no player. A caller that waits for the closing has to
// check IsActive first.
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
    fields.Add("flyingRewardPrefab", flyingRewardPrefab);
    fields.Add("rewardEntryPrefab", rewardEntryPrefab);
    fields.Add("rewardGrid", rewardGrid);
    fields.Add("avatarPrefab", avatarPrefab);
    fields.Add("playerAvatarContainer", playerAvatarContainer);
    fields.Add("playerPortrait", playerPortrait);
    fields.Add("playerNameLabel", playerNameLabel);
    fields.Add("playerController", playerController);
    fields.Add("friendAvatarContainer", friendAvatarContainer);
    fields.Add("friendPortrait", friendPortrait);
    fields.Add("friendNameLabel", friendNameLabel);
    fields.Add("friendController", friendController);
    fields.Add("relationshipIconContainer", relationshipIconContainer);
    fields.Add("relationshipLabel", relationshipLabel);
    fields.Add("buttonText", buttonText);
    fields.Add("collectButton", collectButton);
    fields.Operation("OnCollectButtonClicked", &RelationshipLevelUpMenu::OnCollectButtonClicked);
}

void RelationshipLevelUpMenu::Show(Relationship* shown) {
    relationship = shown;
    if (MenuBase* menu = GetMenuBase()) {
        menu->Activate();
    }
    // Hidden for as long as the menu is open; RestoreActiveStates in OnDisabled is the counterpart
    // and must use the same group name.
    if (HudGameObjectGroups* hud = HudGameObjectGroups::Instance()) {
        hud->SetGroupActive(HUD_GAME_OBJECT_GROUP_NAME, false);
    }
    const std::string userId = relationship ? relationship->userId : std::string();
    // Characters of the NPC database have their node at hand, so the return below keeps their ids
    // out of the server request.
    if (const NpcDescription* npc = NpcDatabase::Instance().FindNpcDescriptionById(userId)) {
        NpcManager* npcs = NpcManager::Instance();
        if (const FriendNode* node = npcs ? npcs->GetNpcFriendNode(*npc) : nullptr) {
            RefreshFriendNodeInfo(*node);
        }
        return;
    }
    UserManager* users = UserManager::Instance();
    if (!users) {
        GetMenuBase()->Deactivate();
        return;
    }
    // A fresh record answers at once, before the request could be kept.
    Ptr<ServerRequest> request = users->GetPlayersInfo(
        {userId}, Bind(this, [this](const UserManager::Players& players) { OnPlayersInfo(players); }));
    // Only a request that is still open is kept and hides the content. After an immediate answer
    // OnPlayersInfo has already run, and nothing later would show the content again or take the
    // loading menu away.
    if (request && !request->IsCanceled()) {
        serverRequest = request;
        MenuUtils::SetActive(content, false);
        if (LoadingMenu* loading = Menus::loadingMenu) {
            loading->Show(Utils::LocalizationUtils::Get("Loading..."));
        }
    }
}

void RelationshipLevelUpMenu::OnPlayersInfo(const UserManager::Players& players) {
    // Clears the handle and tells in one step whether the loading menu was raised. After an
    // immediate answer the field is still null and there is nothing to hide. The cleared field
    // also keeps OnDisabled from cancelling a request that has been answered.
    if (std::exchange(serverRequest, nullptr)) {
        if (LoadingMenu* loading = Menus::loadingMenu) {
            loading->Hide();
        }
    }
    MenuUtils::SetActive(content, true);
    // Without a record there is nobody to show, so the menu closes and the relationship keeps its
    // present status.
    if (players.empty() || !players.front()) {
        GetMenuBase()->Deactivate();
        return;
    }
    RefreshFriendNodeInfo(*players.front());
}

void RelationshipLevelUpMenu::RefreshFriendNodeInfo(const FriendNode& friendNode) {
    LocalPlayer* player = MainController::GetLocalPlayer();
    if (!relationship || !player) {
        return;
    }
    // Null when no further status follows. The animation name then stays empty, no icon, status
    // label or reward is set, and the button reads "OK".
    const RelationshipStatusDescription* next = relationship->GetNextStatusDescription();
    const std::string animation = next ? next->animation : std::string();
    CreateAvatar(playerAvatarContainer, player->GetGameActorItem(), playerController, animation);
    // Held in a local so that the item outlives the raw pointer that CreateAvatar works with.
    const Ptr<Item::GameActorItem> friendActor = FriendCharacterManager::CreateFriendGameActorItem(friendNode);
    CreateAvatar(friendAvatarContainer, friendActor.Get(), friendController, animation);
    if (playerPortrait) {
        playerPortrait->SetUserId(player->userId);
    }
    if (friendPortrait) {
        // The relationship's own id stands in when the record carries none.
        friendPortrait->SetUserId(friendNode.userId.value_or(relationship->userId));
    }
    if (playerNameLabel) {
        playerNameLabel->SetPlainText(player->GetFullName());
    }
    if (friendNameLabel) {
        friendNameLabel->SetPlainText(FriendNodeExtensions::GetFullName(friendNode));
    }
    if (relationshipIconContainer) {
        MenuUtils::Clear(relationshipIconContainer);
        if (next) {
            MenuUtils::SetUILayer(next->CreateIcon(relationshipIconContainer));
        }
    }
    if (relationshipLabel && next) {
        relationshipLabel->SetText(Utils::LocalizationUtils::Get(next->Name()));
    }
    if (!rewardGrid) {
        return;
    }
    MenuUtils::Clear(rewardGrid->Object());
    // Rolled for the show only: what the level-up pays is rolled again when it is collected.
    const Ptr<Loots> shownLoot = next ? next->CreateLoots() : nullptr;
    if (shownLoot) {
        for (LootReward* reward : shownLoot->rewards) {
            SceneObject* entry = MenuUtils::CreateFromTemplate(rewardEntryPrefab, rewardGrid->Object());
            if (auto* rewardEntry = entry ? entry->GetInChildren<RewardEntry>(Inactive::Include) : nullptr) {
                rewardEntry->SetReward(reward);
            }
        }
    }
    if (buttonText) {
        // The existence of the loot picks the text, not the number of rewards in it.
        buttonText->SetText(Utils::LocalizationUtils::Get(shownLoot ? "Great!" : "OK"));
    }
    // Comes after the last entry, because the layout has to take all of them into account.
    rewardGrid->Reposition();
}

// Rebuilds one puppet from nothing, so a second call replaces the first avatar instead of adding
// another. Without an actor item the container is left empty. Empty controller or animation names
// skip their step, and the puppet keeps what its prefab brings.
void RelationshipLevelUpMenu::CreateAvatar(SceneObject* container, const Item::GameActorItem* actorItem,
                                           const std::string& controller, const std::string& animation) {
    if (!container) {
        return;
    }
    MenuUtils::Clear(container);
    SceneObject* puppet = actorItem ? PuppetUtils::Create(avatarPrefab, container) : nullptr;
    if (!puppet) {
        return;
    }
    PuppetUtils::ApplyAvatarItems(puppet->GetInChildren<BodyParts>(),
                                  actorItem->GetAvatarItemDescriptions(actorItem->outfit));
    PuppetUtils::SetBodySize(puppet, actorItem->bodySize);
    MenuUtils::SetUILayer(container);
    StartTask(MenuUtils::SyncRenderQueueFromUIPanel(container, 1));
    if (StateAnimator* animator = puppet->GetInChildren<StateAnimator>()) {
        // The controller goes in before the animation is played, as the state has to be started on
        // the controller that stays.
        if (!controller.empty()) {
            animator->SetController(MotionController::Load(controller));
        }
        if (!animation.empty()) {
            AnimatorUtils::PlayAnimation(animator, animation);
        }
    }
}

void RelationshipLevelUpMenu::OnCollectButtonClicked() {
    LocalPlayer* player = MainController::GetLocalPlayer();
    std::optional<LootRewards> rewards;
    // This call does the levelling and hands back through rewards what is really paid. The
    // optional stays empty when the status pays nothing, and then nothing flies. The menu closes
    // below in either case.
    if (relationship && player && relationship->TryLevelUpStatus(*player, rewards, NowUtc()) && rewards) {
        FlyRewards(std::move(*rewards));
    }
    GetMenuBase()->Deactivate();
}

// Matches by reward type and not by amount, because the entries show an earlier roll. With entries
// A, A, B and paid rewards A, B, C, the first entry flies A, the second finds no match and is
// skipped, the third flies B, and C is applied directly in the last loop.
void RelationshipLevelUpMenu::FlyRewards(LootRewards rewards) {
    // Used below without a null check: OnCollectButtonClicked calls this only after it has found a
    // player itself.
    LocalPlayer* player = MainController::GetLocalPlayer();
    // Each entry flies the first paid reward of its kind; what no entry shows is paid without an icon.
    for (SceneObject* entry : rewardGrid ? rewardGrid->Object()->Children() : std::vector<SceneObject*>()) {
        const auto* shown = entry->GetInChildren<RewardEntry>(Inactive::Include);
        const LootReward* shownReward = shown ? shown->Reward() : nullptr;
        const auto paid = std::ranges::find_if(rewards, [&](const Ptr<LootReward>& reward) {
            return shownReward && reward->RewardTypeEquals(shownReward);
        });
        if (paid == rewards.end()) {
            continue;
        }
        FlyingPrize::CreateFlyingPrizes(entry, flyingRewardPrefab, player, {*paid}, FLYING_REWARD_ANCHORS,
                                        FLYING_REWARD_ANIMATION);
        // A reward that has flown must leave the list, or a later entry of the same kind could fly
        // it again and the loop below would pay it a second time.
        rewards.erase(paid);
    }
    for (const Ptr<LootReward>& reward : rewards) {
        player->ApplyLootReward(reward);
    }
}

void RelationshipLevelUpMenu::OnDisabled() {
    // Only the answer would have taken the loading menu away.
    if (const Ptr<ServerRequest> request = std::exchange(serverRequest, nullptr)) {
        // The field was emptied before this call, so should cancelling lead back into
        // OnPlayersInfo, it would find no pending request to finish.
        request->Cancel();
        if (LoadingMenu* loading = Menus::loadingMenu) {
            loading->Hide();
        }
    }
    // The group's states are brought back only while the game is being played; otherwise they are
    // left alone.
    if (HudGameObjectGroups* hud = HudGameObjectGroups::Instance(); hud && MainController::IsPlaying()) {
        hud->RestoreActiveStates(HUD_GAME_OBJECT_GROUP_NAME);
    }
}

GameAction* RelationshipLevelUpGameActionDescription::CreateGameActionImpl(SceneObject* parent) {
    auto* action = parent->Add<RelationshipLevelUpGameAction>();
    action->userId = userId;
    return action;
}

// Each path has to complete the action: the early exits do so at once, the last one through
// OnMenuClosed. The bond is looked up by id and tested again here, since it may have changed after
// the action was created.
void RelationshipLevelUpGameAction::StartGameAction() {
    LocalPlayer* player = MainController::GetLocalPlayer();
    const RelationshipItem* relationships = player ? player->GetRelationshipItem() : nullptr;
    Relationship* relationship = relationships ? relationships->TryGetRelationship(userId) : nullptr;
    if (!relationship || !relationship->CanLevelUpStatus()) {
        OnGameActionCompleted();
        return;
    }
    RelationshipLevelUpMenu* menu = RelationshipLevelUpMenu::Create(relationship);
    // Show may have closed the menu already. Its disableEvent would then be over before the
    // subscription below, and the action would never complete.
    if (!menu || !menu->GetMenuBase()->IsActive()) {
        OnGameActionCompleted();
        return;
    }
    menu->GetMenuBase()->disableEvent.Subscribe(this, &RelationshipLevelUpGameAction::OnMenuClosed);
}

void RelationshipLevelUpGameAction::OnMenuClosed() {
    OnGameActionCompleted();
}
