/*
 * Shows the actor as a figure that can be dressed, animated and turned. RefreshPuppet dresses the
 * figure from the actor's own items, while ReplaceAvatarItem changes only the figure, so a preview
 * leaves the actor untouched. The figure is built when first needed and destroyed when the
 * component is disabled; its container stays and carries position and rotation. Show has to supply
 * the actor before enabling can draw anything. The outfit change and the turn back are tasks kept
 * in members, so that a newer one can stop the older.
 */
#include "game/avatars/menus/AvatarCustomizePuppet.h"

#include <algorithm>
#include <array>

#include "engine/animation/MotionController.h"
#include "engine/animation/Tween.h"
#include "engine/templates/Fields.h"
#include "game/actors/GameActorItem.h"
#include "game/actors/animation/AnimatorUtils.h"
#include "game/avatars/AvatarItemDescription.h"
#include "game/avatars/BodyParts.h"
#include "game/avatars/PuppetUtils.h"
#include "game/foundation/shell/MainController.h"
#include "game/ui/menus/MenuUtils.h"

namespace {

using Trigger = AvatarCustomizationAnimationTrigger;

// Some categories share an animation: Makeup plays that of Face, and Dress that of UpperBodyWear.
// A category without a row plays none.
constexpr auto kChangeAnimations = std::to_array<std::pair<ItemCategory, Trigger>>({
    {ItemCategory::Accessory, Trigger::ChangeEarrings},
    {ItemCategory::Face, Trigger::ChangeFace},
    {ItemCategory::HairStyle, Trigger::ChangeHair},
    {ItemCategory::Hat, Trigger::ChangeHat},
    {ItemCategory::LowerBodyWear, Trigger::ChangeBottom},
    {ItemCategory::Skin, Trigger::ChangeSkin},
    {ItemCategory::UpperBodyWear, Trigger::ChangeTop},
    {ItemCategory::Shoe, Trigger::ChangeShoes},
    {ItemCategory::Eye, Trigger::ChangeEyes},
    {ItemCategory::Sock, Trigger::ChangeSocks},
    {ItemCategory::Glasses, Trigger::ChangeGlasses},
    {ItemCategory::Moustache, Trigger::ChangeBeard},
    {ItemCategory::Makeup, Trigger::ChangeFace},
    {ItemCategory::Dress, Trigger::ChangeTop},
});

}  // namespace

void AvatarCustomizePuppet::DeclareFields(Fields& fields) {
    fields.Add("puppetContainer", puppetContainer);
    fields.Add("puppetPrefab", puppetPrefab);
    fields.Add("maleAnimatorController", maleAnimatorController);
    fields.Add("femaleAnimatorController", femaleAnimatorController);
    fields.Operation("OnPress", &AvatarCustomizePuppet::OnPress);
    fields.Operation("OnDrag", &AvatarCustomizePuppet::OnDrag);
}

// Only stores the two values; the figure follows at the next OnEnabled or RefreshPuppet.
void AvatarCustomizePuppet::Show(Item::GameActorItem* actor, OutfitType outfit) {
    gameActorItem = actor;
    displayOutfit = outfit;
}

void AvatarCustomizePuppet::OnStarted() {
    isStarted = true;
    // An OnEnabled that came before the start did nothing, because isStarted was still false, so
    // it is repeated here.
    OnEnabled();
}

void AvatarCustomizePuppet::OnEnabled() {
    if (isStarted && gameActorItem) {
        RefreshPuppet();
        ForceAnimatePuppet(Trigger::Wave);
    }
}

void AvatarCustomizePuppet::OnDisabled() {
    // PlayOutfitChange may not have reached its own reset. Left on, the flag would block previews
    // when the component is enabled again.
    skipReplaceAvatarItem = false;
    if (MainController::IsPlaying()) {
        Destroy(puppet);
        // A null puppet is what makes the next RefreshPuppet build a new one.
        puppet = nullptr;
    }
}

void AvatarCustomizePuppet::RefreshPuppet() {
    if (!puppet) {
        puppet = PuppetUtils::Create(puppetPrefab, puppetContainer);
        animator = puppet->GetInChildren<StateAnimator>();
    }
    PuppetUtils::ApplyAvatarItems(puppet->GetInChildren<BodyParts>(),
                                  gameActorItem->GetAvatarItemDescriptions(displayOutfit));
    // Follows the dressing so that parts added by the items get the interface layer and render
    // queue as well.
    MoveToInterface();
    RefreshPuppetBodySize(gameActorItem->bodySize);
    ChooseController();
}

void AvatarCustomizePuppet::ChooseController() {
    const bool isMale = gameActorItem->gender == Gender::MALE;
    MotionController* controller = MotionController::Load(isMale ? maleAnimatorController : femaleAnimatorController);
    // The animator stays at the same point of the same state.
    if (animator->Controller() != controller) {
        animator->SetController(controller);
    }
}

void AvatarCustomizePuppet::MoveToInterface() {
    MenuUtils::SetUILayer(puppetContainer);
    StartTask(MenuUtils::SyncRenderQueueFromUIPanel(puppet, 1));
}

void AvatarCustomizePuppet::RefreshPuppetBodySize(int size) {
    PuppetUtils::SetBodySize(puppet, size);
}

// Moves the preview from one item to another without touching the actor. The old preview is undone
// by applying again the worn items it had displaced; then the new item goes on. A null newItem
// only undoes.
void AvatarCustomizePuppet::ReplaceAvatarItem(AvatarItemDescription* previousItem, AvatarItemDescription* newItem) {
    if (skipReplaceAvatarItem || !puppet) {
        return;
    }
    BodyParts* bodyParts = puppet->GetInChildren<BodyParts>();
    PuppetUtils::AvatarItems shown = gameActorItem->GetAvatarItemDescriptions(displayOutfit);
    // An item the actor wears belongs on the figure, so only a mere preview has to be undone.
    if (previousItem && !gameActorItem->IsAvatarItemEquipped(previousItem, displayOutfit)) {
        PuppetUtils::AvatarItems displaced = shown;
        // Keeps the worn items that share a category with the old preview. If that was a dress
        // over a worn shirt and trousers, those two remain and the shoes drop out.
        std::erase_if(displaced, [&](const AvatarItemDescription* item) {
            return !item->IsOccupyingAnyCategory(previousItem->GetOccupyingCategories());
        });
        if (!displaced.empty()) {
            shown.emplace_back(previousItem);
        }
        // With the dress, shown starts as shirt, trousers, shoes and dress. The shirt is applied
        // against trousers, shoes and dress, then the trousers against shoes and dress. Each item
        // leaves the list before it is applied, so it is not listed as its own neighbour.
        for (const Ptr<AvatarItemDescription>& item : displaced) {
            std::erase(shown, item);
            PuppetUtils::ApplyAvatarItem(item, bodyParts, shown, displayOutfit, gameActorItem->gender);
        }
    }
    if (newItem) {
        PuppetUtils::ApplyAvatarItem(newItem, bodyParts, shown, displayOutfit, gameActorItem->gender);
    }
    RefreshPuppetBodySize(gameActorItem->bodySize);
    MoveToInterface();
}

void AvatarCustomizePuppet::ChangeOutfit(OutfitType outfit) {
    // Shared is not a look of its own, and the outfit already on display needs no change.
    if (outfit == OutfitType::Shared || outfit == displayOutfit) {
        return;
    }
    // Set at once, though the figure keeps its old clothes until the refresh that ends the task.
    displayOutfit = outfit;
    // With two quick changes, the first task stops here and only the second refreshes the figure,
    // using the latest outfit.
    outfitChange.Stop();
    outfitChange = StartTask(PlayOutfitChange());
}

Task AvatarCustomizePuppet::PlayOutfitChange() {
    // Until the task ends, ReplaceAvatarItem does nothing. The closing refresh dresses the figure
    // from the actor, so an item selected meanwhile appears only if the actor has it equipped.
    skipReplaceAvatarItem = true;
    AnimatePuppet(Trigger::ChangeOutfit);
    // The animator takes a trigger at its next tick. Another animation may cut this one short.
    co_await NextFrame();
    co_await NextFrame();
    // Without the two frames before it, this could hold before the animation had begun, and the
    // clothes would change too early.
    co_await Until([this] { return !IsPuppetAnimationPlaying(Trigger::ChangeOutfit); });
    RefreshPuppet();
    skipReplaceAvatarItem = false;
}

void AvatarCustomizePuppet::AnimatePuppet(Trigger trigger) {
    if (animator) {
        AnimatorUtils::PlayAnimation(animator, EnumName(trigger));
    }
}

void AvatarCustomizePuppet::ForceAnimatePuppet(Trigger trigger) {
    if (animator) {
        animator->Force(EnumName(trigger));
    }
}

bool AvatarCustomizePuppet::IsPuppetAnimationPlaying(Trigger trigger) const {
    // The enum's name serves both as trigger and as state name, so the animator's states must be
    // named alike. Without an animator this is false, which lets PlayOutfitChange go on.
    return animator && animator->CurrentStateName() == EnumName(trigger);
}

void AvatarCustomizePuppet::PlayChangeAnimation(const AvatarItemDescription& item) {
    const auto found = std::ranges::find(kChangeAnimations, item.category, [](const auto& row) { return row.first; });
    if (found != kChangeAnimations.end()) {
        AnimatePuppet(found->second);
    }
}

PuppetPose AvatarCustomizePuppet::Pose() const {
    // Taken from the container, not the figure, so it does not depend on a puppet existing.
    return {puppetContainer->LocalPosition(), puppetContainer->LocalEuler(), puppetContainer->LocalScale()};
}

void AvatarCustomizePuppet::MovePuppetToTarget(float duration, const PuppetPose& pose) {
    // Tweens still running would pull the same container towards their own targets.
    Tweens::KillAll(puppetContainer);
    Tweens::LocalPosition(puppetContainer, pose.position, duration).With(Ease::OutQuint);
    Tweens::LocalRotation(puppetContainer, FromEuler(pose.eulerAngles), duration).With(Ease::OutQuint);
    Tweens::Scale(puppetContainer, pose.scale, duration).With(Ease::OutQuint);
}

// A press cancels both a turn back still waiting and one already moving, so the figure stays under
// the player's finger. Letting go starts the wait afresh.
void AvatarCustomizePuppet::OnPress(bool pressed) {
    turningBack.Stop();
    if (pressed) {
        Tweens::KillAll(puppetContainer);
    } else {
        turningBack = StartTask(TurnBack());
    }
}

void AvatarCustomizePuppet::OnDrag(Vec2 delta) {
    // Only sideways movement counts, and its sign is reversed: a delta.x of 30 adds a turn of -30
    // about the vertical axis.
    puppetContainer->SetLocalRotation(puppetContainer->LocalRotation() * FromEuler(Vec3(0, -delta.x, 0)));
}

// The wait comes first, so a new press within it stops the task before the figure moves. The
// target is zero local rotation, not a stored pose.
Task AvatarCustomizePuppet::TurnBack() {
    co_await Seconds(ANGLE_RESET_WAIT_TIME);
    Tweens::LocalRotation(puppetContainer, FromEuler(Vec3()), ANGLE_RESET_DURATION).With(Ease::OutQuint);
}
