/*
 * Changes what a figure holds or wears as animation states begin and end. The states reach the
 * figure through Hands, or through a GameActor found from the animator's object, and do nothing
 * when there is none. AttachAndDetachItems attaches on every entry, while the clean-up sits in
 * OnVisitEnded, which BaseStateMachineBehaviour calls only once the animator is in a different
 * state. Behaviours that must remove particular objects record them on entry.
 */
#include "game/actors/animation/HeldItemBehaviours.h"

#include "engine/templates/Fields.h"
#include "game/actors/GameActor.h"
#include "game/actors/animation/AnimatorUtils.h"
#include "game/avatars/HumanParts.h"

using BodyPartsName::LEFT_HAND_ITEM;
using BodyPartsName::RIGHT_HAND_ITEM;

namespace {

// Takes the ids by value because the task resumes after its caller has returned; a reference would
// depend on the behaviour's own list still being there.
Task WearAtEndOfFrame(Ref<GameActor> actor, std::vector<int> itemIds) {
    co_await EndOfFrame();
    actor->ApplyAvatarItemsInTurn(itemIds);
}

Task ChangeBackAtEndOfFrame(Ref<GameActor> actor) {
    co_await EndOfFrame();
    actor->RefreshAvatarItems();
}

}  // namespace

Hands::Hands(BodyParts* parts) : parts(As<HumanParts>(parts)) {}

Hands::Hands(const StateAnimator& animator) : parts(animator.Object()->GetInParents<HumanParts>()) {}

Hands::Contents Hands::Held() const {
    return parts ? Contents{parts->GetAttachment(LEFT_HAND_ITEM), parts->GetAttachment(RIGHT_HAND_ITEM)} : Contents();
}

void Hands::Take(const std::string& leftPrefab, const std::string& rightPrefab) {
    if (parts && !leftPrefab.empty()) {
        parts->AttachToBodyPart(LEFT_HAND_ITEM, leftPrefab);
    }
    if (parts && !rightPrefab.empty()) {
        parts->AttachToBodyPart(RIGHT_HAND_ITEM, rightPrefab);
    }
}

void Hands::Drop(const Contents& contents) {
    // A hand is emptied only if it still holds the very object recorded in contents, so a prop
    // that replaced it stays. Testing for a held object first keeps two nulls from matching, and
    // also guards parts: without a person, Held returns nothing and neither branch is entered.
    const Contents held = Held();
    if (held.left && held.left.Get() == contents.left.Get()) {
        parts->TryRemoveBodyPartAttachment(LEFT_HAND_ITEM);
    }
    if (held.right && held.right.Get() == contents.right.Get()) {
        parts->TryRemoveBodyPartAttachment(RIGHT_HAND_ITEM);
    }
}

void Hands::Empty() {
    if (parts) {
        parts->TryRemoveBodyPartAttachment(LEFT_HAND_ITEM);
        parts->TryRemoveBodyPartAttachment(RIGHT_HAND_ITEM);
    }
}

void BaseStateMachineBehaviour::OnLeave(StateAnimator& animator, const StateInfo& state) {
    // When a state enters itself, the current state has the same hash as the one being left, so
    // the visit goes on and no clean-up runs. OnEnter has no such test, so AttachItems does run
    // again.
    if (animator.CurrentState().nameHash != state.nameHash) {
        isActive = false;
        OnVisitEnded(animator);
    }
}

void AttachAndDetachItems::OnEnter(StateAnimator& animator, const StateInfo& state) {
    BaseStateMachineBehaviour::OnEnter(animator, state);
    AttachItems(animator);
}

AttachAndDetachItemsFromHuman::AttachAndDetachItemsFromHuman(std::string leftHandPrefab, std::string rightHandPrefab)
    : leftHandPrefab(std::move(leftHandPrefab)), rightHandPrefab(std::move(rightHandPrefab)) {}

void AttachAndDetachItemsFromHuman::DeclareFields(Fields& fields) {
    fields.Add("leftHandPrefab", leftHandPrefab);
    fields.Add("rightHandPrefab", rightHandPrefab);
}

void AttachAndDetachItemsFromHuman::AttachItems(StateAnimator& animator) {
    Hands hands(animator);
    hands.Take(leftHandPrefab, rightHandPrefab);
    const Hands::Contents held = hands.Held();
    // A hand without a prefab is recorded as null even if it holds something, because Take left
    // that object alone and Drop must not remove it later.
    attachments.left = leftHandPrefab.empty() ? nullptr : held.left;
    attachments.right = rightHandPrefab.empty() ? nullptr : held.right;
}

void AttachAndDetachRandomizedItemsFromHuman::DeclareFields(Fields& fields) {
    fields.Add("leftHandPrefabs", leftHandPrefabs);
    fields.Add("rightHandPrefabs", rightHandPrefabs);
    fields.Add("eachLoop", eachLoop);
}

void AttachAndDetachRandomizedItemsFromHuman::AttachItems(StateAnimator& animator) {
    const std::string left = Utils::RandomUtils::PickRandom(leftHandPrefabs);
    const std::string right = Utils::RandomUtils::PickRandom(rightHandPrefabs);
    Hands(animator).Take(left, right);
}

void AttachAndDetachRandomizedItemsFromHuman::OnFrame(StateAnimator& animator, const StateInfo& state) {
    // Without eachLoop, the props picked on entry stay for the whole visit.
    if (eachLoop && AnimatorUtils::IsLastFrameBeforeNextLoop(state)) {
        AttachItems(animator);
    }
}

void EquipAvatarItems::DeclareFields(Fields& fields) {
    fields.Add("itemIds", itemIds);
}

void EquipAvatarItems::AttachItems(StateAnimator& animator) {
    if (GameActor* actor = animator.Object()->GetInParents<GameActor>()) {
        actor->StartTask(WearAtEndOfFrame(actor, itemIds));
    }
}

void EquipAvatarItems::OnVisitEnded(StateAnimator& animator) {
    if (GameActor* actor = animator.Object()->GetInParents<GameActor>()) {
        actor->StartTask(ChangeBackAtEndOfFrame(actor));
    }
}

void AttachItemsToHuman::DeclareFields(Fields& fields) {
    fields.Add("leftHandPrefab", leftHandPrefab);
    fields.Add("rightHandPrefab", rightHandPrefab);
}

void AttachItemsToHuman::OnEnter(StateAnimator& animator, const StateInfo&) {
    Hands(animator).Take(leftHandPrefab, rightHandPrefab);
}

void DetachItemsFromHuman::DeclareFields(Fields& fields) {
    fields.Add("leftHand", leftHand);
    fields.Add("rightHand", rightHand);
}

void DetachItemsFromHuman::OnEnter(StateAnimator& animator, const StateInfo&) {
    attachments = Hands(animator).Held();
}

void DetachItemsFromHuman::OnLeave(StateAnimator& animator, const StateInfo&) {
    // A hand that is switched off is passed as null, which Drop never matches, so it keeps its
    // object. Anything put in a hand after entry also stays, since only the objects recorded in
    // OnEnter are named.
    Hands(animator).Drop({leftHand ? attachments.left : nullptr, rightHand ? attachments.right : nullptr});
}
