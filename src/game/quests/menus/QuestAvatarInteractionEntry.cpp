/*
 * Runs one menu line through which the player pays for and performs a quest task's interaction
 * with a character. SetQuestTask fills the line and must come before a click, since Cost() reads
 * the task it stores. OnClick then goes to TryInteract directly, or by way of a purchase
 * confirmation when ingredients are missing. TryInteract notifies the quest item, and only if that
 * yields rewards hands them out, calls the virtual TryCreateInteraction and closes the menu. The
 * building version overrides that call to have the player's avatar and the guest use a building
 * together.
 */
#include "game/quests/menus/QuestAvatarInteractionEntry.h"

#include "engine/physics/BoxCollider.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "game/actors/GameActor.h"
#include "game/actors/activities/TravelActivities.h"
#include "game/actors/activities/UseSocialInteractiveBuilding.h"
#include "game/actors/behaviours/CharacterInterfaces.h"
#include "game/actors/behaviours/VisitorBehaviour.h"
#include "game/actors/buildings/InteractiveBuilding.h"
#include "game/actors/buildings/InteractiveBuildingData.h"
#include "game/actors/characters/CharacterInteractionDescription.h"
#include "game/actors/player/PlayerAvatarManager.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/items/LocalPlayer.h"
#include "game/items/costs/CashCostDescription.h"
#include "game/items/costs/CostGroupDescription.h"
#include "game/items/rewards/LootContext.h"
#include "game/items/rewards/LootReward.h"
#include "game/items/rewards/Rewardlet.h"
#include "game/production/ingredients/IngredientUtils.h"
#include "game/quests/model/QuestItem.h"
#include "game/quests/scripts/ScriptManager.h"
#include "game/quests/tasks/InteractionTasks.h"
#include "game/server/records/FriendNodes.h"
#include "game/ui/dialogs/PurchaseConfirmMenu.h"
#include "game/ui/menus/MenuBase.h"
#include "game/ui/menus/MenuUtils.h"
#include "game/world/buildings/Building.h"
#include "game/world/buildings/BuildingManager.h"

void QuestAvatarInteractionEntry::DeclareFields(Fields& fields) {
    CharacterInteractionEntry::DeclareFields(fields);
    fields.Add("costLabel", costLabel);
    fields.Add("iconCostContainer", iconCostContainer);
    fields.Add("disabledContainer", disabledContainer);
    fields.Add("enabledContainer", enabledContainer);
    fields.Operation("OnClick", &QuestAvatarInteractionEntry::OnClick);
}

// Turns an empty cost group into null as well, so that a caller with a result may take
// costs.front() without a further check.
const CostGroupDescription* QuestAvatarInteractionEntry::Cost() const {
    const CostGroupDescription* cost = avatarInteractionTask->InteractionDescription().cost;
    return cost && !cost->costs.empty() ? cost : nullptr;
}

std::string QuestAvatarInteractionEntry::UserId() const {
    return friendNode->userId.value_or("");
}

void QuestAvatarInteractionEntry::SetQuestTask(AvatarInteractionTask* task, FriendNode* node) {
    SetCharacterInteraction(task->InteractionDescription().GetCharacterInteractionDescription(), node);
    avatarInteractionTask = task;

    // Icon and label are emptied first, so a line that is filled again for a free or unavailable
    // task keeps no old cost.
    MenuUtils::Clear(iconCostContainer);
    costLabel->SetText("");
    const bool isAvailable = task->IsInteractionAvailable(UserId(), NowUtc());
    if (isAvailable && Cost()) {
        // Only the group's first cost is shown here, while OnClick prices the group as a whole.
        const CostDescription& first = *Cost()->costs.front();
        first.CreateIcon(iconCostContainer);
        costLabel->SetText(first.GetProgressText(*MainController::GetLocalPlayer()));
    }
    enabledContainer->SetActive(isAvailable);
    disabledContainer->SetActive(!isAvailable);
    Object()->Get<BoxCollider>()->SetEnabled(isAvailable);
}

void QuestAvatarInteractionEntry::OnClick() {
    // Without a cost the price is 0 and the interaction runs at once, as it does when nothing is
    // missing. A price of 5 instead opens the confirmation, and only its callback interacts, with
    // withCash set. A price above 0 also implies that Cost() is not null below.
    const int price =
        Cost() ? IngredientUtils::GetMissingIngredientCashCostFromCost(*Cost(), *MainController::GetLocalPlayer()) : 0;
    if (price < 1) {
        TryInteract(/*withCash=*/false);
        return;
    }
    const std::string offer = Utils::LocalizationUtils::Get(IngredientUtils::GetBuyMissingItemsTextId(Cost()->costs));
    Menus::purchaseConfirmMenu->Show(offer, Make<CashCostDescription>(price).Get(), nullptr,
                                     Bind(this, [this] { TryInteract(/*withCash=*/true); }));
}

void QuestAvatarInteractionEntry::TryInteract(bool withCash) {
    LocalPlayer& player = *MainController::GetLocalPlayer();
    const auto context = Make<SocialExpLootContext>(player, UserId());
    LootRewards rewards;
    player.GetQuestItem()->NotifyTaskAction(QuestTaskAction::Interaction, NowUtc(), rewards,
                                            {avatarInteractionTask.Get(), UserId(), withCash, NowUtc()});
    // An empty list ends the attempt here: the menu stays open and no interaction is played. The
    // check comes before the filter, so rewards that are all filtered out still let the rest run.
    if (rewards.empty()) {
        return;
    }
    std::erase_if(rewards, [&](LootReward* reward) { return !reward->IsValid(*context); });
    player.AddPendingLootRewards(rewards, context);

    const SocialCharacterInterface* character = FindCharacter();
    SceneObject* actor = character ? character->GetGameActor()->Object() : nullptr;
    // The rewards fly out from the character, or from this line when no character is found.
    Rewardlet::CreateFromRewards(rewards, actor ? actor : Object());
    MenuBase* menu = GetMenuBase();
    TryCreateInteraction();
    if (auto* visitor = actor ? actor->Get<VisitorBehaviour>() : nullptr) {
        visitor->RefreshQuestInteractionContainer();
    }
    menu->Deactivate();
}

void QuestAvatarBuildingInteractionEntry::TryCreateInteraction() {
    const Building* place = BuildingManager::Instance()->GetBuildingWithId(characterInteractionDescription->buildingId);
    auto* building = place ? place->Object()->Get<InteractiveBuilding>() : nullptr;
    GameActor* avatar = PlayerAvatarManager::Instance()->GetFirstUnlockedPlayerAvatarGameActor();
    const SocialCharacterInterface* character = FindCharacter();
    if (!building || !avatar || !character) {
        return;
    }
    GameActor& guest = *character->GetGameActor();
    avatar->RemoveAllActivities();
    // Has to be asked before the guest's activities are removed, as that drops the exit too.
    const bool wasLeaving = guest.HasCurrentOrInQueueActivity<ExitSceneActivityDescription>();
    guest.RemoveAllActivities();

    const bool isUnderWay = TryUseTogether(*avatar, guest, *building);
    if (isUnderWay) {
        SendAnalyticsEvent();
    }
    // The exit is queued again even if the shared use came to nothing, so a guest on its way out
    // still leaves.
    if (wasLeaving) {
        guest.QueueActivity(Make<ExitSceneActivityDescription>());
    }
    if (isUnderWay && characterInteractionDescription->scriptId > 0) {
        ScriptManager::Instance()->TryStartScriptGroup(characterInteractionDescription->scriptId);
    }
}

bool QuestAvatarBuildingInteractionEntry::TryUseTogether(GameActor& avatar, GameActor& guest,
                                                         InteractiveBuilding& building) const {
    const TriggerRequest request = characterInteractionDescription->CreateTriggerRequest();
    // The first trigger that yields an activity wins, and the rest are not tried. Only the avatar
    // is queued the activity here; the guest is passed in when it is created.
    for (const AnchorTriggerData& trigger :
         building.GetInteractiveBuildingData().GetMatchingAnchorTriggers(avatar, request)) {
        const auto use =
            UseSocialInteractiveBuilding::TryCreateActivity(avatar, guest, building, trigger, /*randomStart=*/false);
        if (use) {
            use->AllowTeleportation();
            avatar.QueueActivity(use);
            return true;
        }
    }
    return false;
}
