/*
 * Plays the scene in which an avatar hands a served order to a double of the neighbour, and pays
 * for it. StartActivity hides the real neighbour, creates the double, picks a cell for each actor
 * and fills both action queues, which then run by themselves. Two things record what is still
 * owed: rewardGranted for the rewards, and the bonus action waiting in the avatar's queue for the
 * box. OnBeforeActionsRemoved reads both, pays the rest and brings the real neighbour back. Where
 * no scene can be played, PayOutAtOnce pays both halves instead.
 */
#include "game/orders/jobs/CompleteJobActivity.h"

#include "game/actors/ActorDescription.h"
#include "game/actors/GameActor.h"
#include "game/actors/GameActorItem.h"
#include "game/actors/GameActorManager.h"
#include "game/actors/actions/SynchronizeGameActors.h"
#include "game/actors/actions/TransformingActions.h"
#include "game/actors/behaviours/HumanBehaviour.h"
#include "game/actors/townsfolk/NpcComponent.h"
#include "game/avatars/DefaultCustomizationDescription.h"
#include "game/foundation/shell/MainController.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/items/drops/MysteryBox.h"
#include "game/items/rewards/Rewardlet.h"
#include "game/orders/restaurant/menus/MysteryBoxBonusOrderMenu.h"
#include "game/quests/scripts/ScriptManager.h"
#include "game/social/neighbours/NpcDescription.h"
#include "game/social/neighbours/NpcOrderTexts.h"
#include "game/world/cameras/GameCamera.h"
#include "game/world/cameras/MoveCamera.h"
#include "game/world/ground/GameGrid.h"
#include "game/world/ground/GameGround.h"

namespace {

/// The real neighbour waits under the ground while his double plays.
const Vec3 kHidingOffset{0, CompleteJobActivity::Y_OFFSET_EXITING_NPC, 0};

/// On the pavement, for an avatar with no room beside it.
constexpr GridPosition kFallbackPlayerPosition{29, -1};
// One cell along x from the avatar's fallback, so that the two stand side by side here as well.
constexpr GridPosition kFallbackNpcPosition{30, -1};

Task EnableInputAfterCameraMove(Ref<GameGround> ground) {
    // Not by the camera's event, which a move that is cut short never raises.
    while (ground->GetMoveCamera()->IsTweening()) {
        co_await NextFrame();
    }
    ground->EnableInput(true);
}

// Goes from the neighbour to his actor and on to its NPC component, and gives null as soon as one
// of them is missing. The double then keeps the look he was created with.
Ptr<DefaultCustomizationDescription> PickLookOf(const NpcDescription* npc) {
    const auto* actor = npc ? DescriptionDatabase::FindDescription<ActorDescription>(npc->actorId) : nullptr;
    const auto* looks = actor ? actor->GetItemComponentDescription<NpcComponentDescription>() : nullptr;
    return looks ? Utils::RandomUtils::PickRandom(looks->defaultCustomizationDescriptions) : nullptr;
}

}  // namespace

void JobHandOver::PayOutAtOnce(SceneObject* source) const {
    Rewardlet::CreateFromRewards(rewards, source, true);
    // Without bonus rewards no box is opened, which is the usual case for a classic order, as
    // GetMysteryBox gives null for it.
    if (!bonusRewards.empty()) {
        MysteryBoxBonusOrderMenu::Create(GetMysteryBox(), bonusRewards);
    }
}

MysteryBoxItemDescription* JobHandOver::GetMysteryBox() const {
    const auto* bonusOrder = As<RestaurantBonusOrderItem>(order);
    return bonusOrder ? bonusOrder->GetMysteryBox() : nullptr;
}

void CompleteJobActivityDescription::OnActivityCancelled(GameActor& gameActor) {
    if (MainController::IsPlaying()) {
        job.PayOutAtOnce(gameActor.Object());
    }
}

ActorActivity* CompleteJobActivityDescription::CreateComponent(SceneObject& actorObject) {
    return actorObject.Add<CompleteJobActivity>();
}

// Relies on the description being a CompleteJobActivityDescription, the type whose CreateComponent
// adds this activity.
const JobHandOver& CompleteJobActivity::Job() const {
    return As<CompleteJobActivityDescription>(description)->job;
}

void CompleteJobActivity::StartActivity() {
    HideExistingNpc();
    CreateNpc();
    if (!npcGameActor) {
        // Set before Remove(), so that OnBeforeActionsRemoved finds the rewards paid and does not
        // pay them again.
        rewardGranted = true;
        Job().PayOutAtOnce(Object());
        Remove();
        return;
    }

    // The cells come first: the facing, the claims, the camera and the queued teleport all read
    // playerPosition and npcPosition.
    PickCells();
    // Moves the avatar only when PickCells fell back to the pavement; otherwise this is the cell
    // it already stands on.
    gameActor->SetGridPosition(playerPosition);
    gameActor->FaceGridPosition(npcPosition);
    playerCell.Mark(playerPosition);
    npcCell.Mark(npcPosition);
    FocusCamera();
    QueueScene();
}

// Keeps the actor in existingNpc, so that the end of the scene can bring him back. It stays null
// when the order has no neighbour or he is not found, and then nothing is hidden.
void CompleteJobActivity::HideExistingNpc() {
    const NpcDescription* npc = Job().order->npcDescription;
    existingNpc = npc ? GameActorManager::Instance()->FindGameActor(npc->actorId) : nullptr;
    if (existingNpc) {
        // Only the height changes, from 0 to -100 for example, so subtracting the same offset
        // later undoes the move.
        existingNpc->Object()->SetPosition(existingNpc->Object()->Position() + kHidingOffset);
        existingNpc->SetEnabled(false);
    }
}

// Leaves npcGameActor null when the actor cannot be created, which StartActivity takes as the sign
// to pay without a scene.
void CompleteJobActivity::CreateNpc() {
    npcGameActor = GameActorManager::Instance()->CreateNewGameActor(JOB_NPC_ACTOR_ID);
    if (!npcGameActor) {
        return;
    }
    if (const Ptr<DefaultCustomizationDescription> look = PickLookOf(Job().order->npcDescription)) {
        look->Apply(*npcGameActor->GetGameActorItem(), OutfitType::Casual);
        npcGameActor->RefreshAvatarItems();
        if (auto* human = npcGameActor->Object()->Get<HumanBehaviour>()) {
            // The animator has to suit the gender of the look just applied, which need not be that
            // of the actor as created.
            human->ResetAnimatorController(look->gender);
        }
    }
    npcGameActor->SetGridPosition(outsideScreenPosition);
}

// An offset that came with the job is taken as it is: with the avatar at (5, 5) and an offset of
// (1, 0) the double stands at (6, 5). Otherwise the neighbouring cells are tried in random order,
// and the first that is unoccupied, in the avatar's room and without an actor is taken. If none
// will do, both actors go to the fallback cells.
void CompleteJobActivity::PickCells() {
    playerPosition = gameActor->GetGridPosition();
    if (Job().animationPositionOffset != GridPosition::Zero()) {
        npcPosition = playerPosition + Job().animationPositionOffset;
        return;
    }

    Utils::RandomBucket<GridPosition> neighbours(offsets);
    for (std::size_t tried = 0; tried < std::size(offsets); ++tried) {
        npcPosition = playerPosition + neighbours.NextItem();
        if (!GameGrid::IsGridPositionOccupied(npcPosition) &&
            GameGrid::GetRoom(npcPosition) == GameGrid::GetRoom(playerPosition) &&
            !GameActorManager::Instance()->IsGridPositionOccupiedByAnyGameActor(npcPosition)) {
            return;
        }
    }
    playerPosition = kFallbackPlayerPosition;
    npcPosition = kFallbackNpcPosition;
}

void CompleteJobActivity::FocusCamera() {
    GameGround* ground = GameGround::Instance();
    ground->EnableInput(false);

    const Vec3 forward = GameCamera::Forward();
    // The view direction is flattened to the ground and normalised, so the tilt of the camera does
    // not change the distance. Looking along (0, -0.7, 0.7) gives (0, 1), and the centre lies 2.7
    // beyond the double's cell along z.
    const Vec2 centre =
        GameGrid::ToWorldPosition2D(npcPosition) + CAMERA_CENTRE_OFFSET * glm::normalize(Vec2(forward.x, forward.z));
    ground->GetMoveCamera()->CenterAndZoomWithSpeed(centre.x, centre.y, CAMERA_ZOOM_DISTANCE, CAMERA_FOCUS_SPEED,
                                                    CAMERA_FOCUS_MAX_TIME);

    // A script is in charge of the input for as long as it plays.
    if (const ScriptManager* scripts = ScriptManager::Instance(); !scripts || !scripts->IsPlayingScript()) {
        // The task runs on the ground and not on this activity, so giving the input back does not
        // depend on how long the scene lasts.
        ground->StartTask(EnableInputAfterCameraMove(ground));
    }
}

// Only fills the two queues. Each actor gets a synchronize action that names the other: the
// avatar's stands first, the double's right after his teleport, so the gift is not given before he
// is there.
void CompleteJobActivity::QueueScene() {
    using Play = ActorActionPlayAnimationTriggerDescription;
    // The gift is chosen now rather than when it is played, because its matchingSocialTrigger
    // selects the double's answer.
    TriggerDescription* give = gameActor->SelectRandomMatchingTrigger(
        {.type = AnimationTriggerType::Social, .trigger = GameActorAnimationTrigger::GiveGift});
    TriggerDescription* answer =
        give ? npcGameActor->SelectRandomMatchingTrigger(
                   {.type = AnimationTriggerType::Social, .trigger = give->matchingSocialTrigger})
             : nullptr;

    QueueAction(Make<SynchronizeGameActorsDescription>(npcGameActor));
    QueueAction(Make<Play>(give));
    // The flag is set when this action is performed, not when it is queued. A scene cut short
    // before that still pays in OnBeforeActionsRemoved, and one cut short later does not pay
    // twice.
    QueueAction(Make<ActorActionClaimJobRewardDescription>(Job().rewards, npcGameActor->Object(),
                                                           Bind(this, [this] { rewardGranted = true; })));
    QueueAction(Make<Play>(AnimationTriggerType::Special, GameActorAnimationTrigger::Wave));
    if (!Job().bonusRewards.empty()) {
        // While this action is in the queue the box is still owed; TryGrantQueuedBonusReward goes
        // by that alone.
        QueueAction(Make<ActorActionClaimJobBonusRewardDescription>(Job().bonusRewards, Job().GetMysteryBox()));
    }
    // Has to stay last, since it ends the activity and with it the scene.
    QueueAction(Make<RemoveCurrentActivityActorActionDescription>());

    npcGameActor->QueueAction(Make<TeleportActionDescription>(npcPosition, playerPosition));
    npcGameActor->QueueAction(Make<SynchronizeGameActorsDescription>(gameActor));
    if (const auto& text = Job().order->npcOrderTextDescription; text && !text->completeTextId.empty()) {
        npcGameActor->QueueAction(Make<ActorActionSpeechDescription>(text->completeTextId, TEXT_DURATION, TEXT_DELAY));
    }
    npcGameActor->QueueAction(Make<Play>(answer));
    QueueNpcDeparture();
}

// Used at the end of the normal scene, and again when a scene is cut short before the rewards were
// paid. The second action destroys the double, so nothing may be queued for him after it.
void CompleteJobActivity::QueueNpcDeparture() {
    npcGameActor->QueueAction(Make<TeleportActionDescription>(outsideScreenPosition));
    npcGameActor->QueueAction(Make<RemoveGameActorActionDescription>());
}

// Ends the scene, whether it was played through or cut short. It relies on the avatar's queue
// still being filled, because the box is looked up there. The cells and the neighbour are restored
// even when the game is no longer playing, but nothing is paid then.
void CompleteJobActivity::OnBeforeActionsRemoved() {
    playerCell.Free();
    npcCell.Free();
    if (existingNpc) {
        // One who was walking has put himself back on the ground already.
        const Vec3 position = existingNpc->Object()->Position();
        // Half the offset, -50, tells the two cases apart. At -100 he is still hidden and is
        // raised by 100; near 0 he is back already, and raising him would leave him in the air.
        if (position.y < kHidingOffset.y / 2) {
            existingNpc->Object()->SetPosition(position - kHidingOffset);
        }
        existingNpc->SetEnabled(true);
    }
    if (!MainController::IsPlaying()) {
        return;
    }

    if (!rewardGranted) {
        rewardGranted = true;
        // Until his teleport has run the double stands off screen, and rewards starting there
        // would not be seen, so they start from the avatar instead.
        const bool hasArrived = npcGameActor && npcGameActor->GetGridPosition() == npcPosition;
        Rewardlet::CreateFromRewards(Job().rewards, hasArrived ? npcGameActor->Object() : Object(), true);
        if (npcGameActor) {
            // His queue may still hold the teleport into the scene or the wait for the avatar.
            // Without emptying it he would do these before leaving.
            npcGameActor->RemoveAllActions(true);
            QueueNpcDeparture();
        }
    }
    // Kept apart from the rewards, since these may be paid already while the box is still waiting,
    // for example during the wave.
    TryGrantQueuedBonusReward();
}

// Gives false when no bonus action is queued, either because there was no bonus or because the box
// has been opened. The action is taken out before the menu opens, so it cannot open the box a
// second time.
bool CompleteJobActivity::TryGrantQueuedBonusReward() {
    const ActorActionDescription* step = gameActor->GetQueuedAction<ActorActionClaimJobBonusRewardDescription>();
    if (!step) {
        return false;
    }
    // Compares addresses, so just this one action goes. The step may be destroyed by it, which is
    // why the box and the rewards below are read from Job().
    gameActor->RemoveAllActions([step](ActorActionDescription& action) { return &action == step; });
    MysteryBoxBonusOrderMenu::Create(Job().GetMysteryBox(), Job().bonusRewards);
    return true;
}

ActorActionClaimJobRewardDescription::ActorActionClaimJobRewardDescription(LootRewards rewards, SceneObject* source,
                                                                           std::function<void()> onClaimed)
    : rewards(std::move(rewards)), source(source), onClaimed(std::move(onClaimed)) {}

void ActorActionClaimJobRewardDescription::Perform(GameActor& gameActor) {
    // The double may be gone by the time this runs, and then the rewards start from the avatar.
    Rewardlet::CreateFromRewards(rewards, source ? source.Get() : gameActor.Object(), true);
    if (onClaimed) {
        onClaimed();
    }
}

ActorActionClaimJobBonusRewardDescription::ActorActionClaimJobBonusRewardDescription(LootRewards bonusRewards,
                                                                                     MysteryBoxItemDescription* box)
    : bonusRewards(std::move(bonusRewards)), box(box) {}

void ActorActionClaimJobBonusRewardDescription::Perform(GameActor& /*gameActor*/) {
    MysteryBoxBonusOrderMenu::Create(box, bonusRewards);
}
