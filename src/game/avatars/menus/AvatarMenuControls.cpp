/*
 * Connects small menu controls to the actor: a gender toggle, a body size slider and an outfit
 * button. They draw their state from the actor rather than keep their own, so they need refreshing
 * after a change. The toggle and the slider find their panel or menu through the object's parents,
 * while the outfit button is handed its actor.
 */
#include "game/avatars/menus/AvatarMenuControls.h"

#include "engine/physics/BoxCollider.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/LayoutGrid.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/ScrollView.h"
#include "game/actors/GameActorItem.h"
#include "game/avatars/menus/AvatarAppearanceMenu.h"
#include "game/avatars/menus/AvatarCustomizePuppet.h"
#include "game/avatars/menus/AvatarInfoPanel.h"
#include "game/ui/dialogs/ConfirmMenu.h"
#include "game/ui/menus/MenuUtils.h"
#include "game/ui/menus/UIController.h"

namespace {

constexpr float kLargestSize = Item::GameActorItem::kMaxBodySize;

int BodySizeAt(float sliderValue) {
    // So that a size which was put on the slider comes back as itself.
    constexpr float kRoundingError = 0.001f;
    // The cast cuts off the fraction, so a product of 2.9999998 would give 2; with the margin it
    // gives 3. A product of 2.5 still gives 2.
    return static_cast<int>(sliderValue * kLargestSize + kRoundingError);
}

}  // namespace

void GenderToggleButton::DeclareFields(Fields& fields) {
    ToggleButton::DeclareFields(fields);
    fields.Add("gender", gender);
    fields.Operation("OnClick", &GenderToggleButton::OnClick);
}

bool GenderToggleButton::IsOn() const {
    const Item::GameActorItem* actor = Object()->GetInParents<AvatarInfoPanel>()->GetGameActorItem();
    // Off until the panel has been shown with an actor.
    return actor && actor->gender == gender;
}

void GenderToggleButton::OnClick() {
    if (!Object()->GetInParents<AvatarInfoPanel>()->ShouldShowSetGenderConfirmation()) {
        // Without a question to ask, the click counts as a yes and takes the same path.
        OnAnswer(true);
        return;
    }
    auto* question = UIController::Instance()->CreateMenu<ConfirmMenu>(SET_GENDER_CONFIRM_MENU_PREFAB);
    question->Show(Bind(this, &GenderToggleButton::OnAnswer));
}

void GenderToggleButton::OnAnswer(bool confirmed) {
    if (confirmed) {
        Object()->GetInParents<AvatarInfoPanel>()->SetGender(gender);
        // Follows SetGender because IsOn reads the actor's gender.
        RefreshAll();
    }
}

void BodySizeSlider::DeclareFields(Fields& fields) {
    fields.Add("slider", slider);
}

void BodySizeSlider::OnStarted() {
    menu = Object()->GetInParents<AvatarAppearanceMenu>();
    // An earlier OnEnabled found no menu and left the slider unset, so it is repeated here. This
    // comes before subscribing, so that setting the first value does not reach OnMoved.
    OnEnabled();
    slider->ChangedEvent.Subscribe(this, &BodySizeSlider::OnMoved);
    slider->DragFinishedEvent.Subscribe(this, &BodySizeSlider::OnDragFinished);
}

void BodySizeSlider::OnEnabled() {
    if (menu) {
        slider->SetValue(static_cast<float>(menu->GetGameActorItem()->bodySize) / kLargestSize);
    }
}

void BodySizeSlider::OnMoved(float value) {
    // Resizes the puppet alone while the slider moves; the menu gets the size when the drag ends.
    menu->GetPuppet()->RefreshPuppetBodySize(BodySizeAt(value));
}

void BodySizeSlider::OnDragFinished() {
    menu->SetBodySize(BodySizeAt(slider->Value()));
}

void DefaultOutfitButton::DeclareFields(Fields& fields) {
    fields.Add("tick", tick);
    fields.Add("untick", untick);
    fields.Operation("OnClick", &DefaultOutfitButton::OnClick);
}

// Tells the button which outfit it stands for. The actor's own outfit changes in OnClick, so this
// must be called before a click can arrive.
void DefaultOutfitButton::SetOutfit(Item::GameActorItem* actor, OutfitType value) {
    gameActorItem = actor;
    outfit = value;
    Refresh();
}

void DefaultOutfitButton::OnClick() {
    gameActorItem->SetOutfit(outfit);
    Refresh();
}

void DefaultOutfitButton::Refresh() {
    const bool isWorn = gameActorItem->outfit == outfit;
    MenuUtils::SetActive(tick, isWorn);
    MenuUtils::SetActive(untick, !isWorn);
    // Without its collider the button takes no clicks, so the outfit already in use cannot be
    // chosen again.
    Object()->Get<BoxCollider>()->SetEnabled(!isWorn);
}

void AvatarPersonalityPanel::DeclareFields(Fields& fields) {
    fields.Add("grid", grid);
    fields.Add("scrollView", scrollView);
    fields.Add("entryPrefab", entryPrefab);
}

void AvatarPersonalityPanel::Refresh() {
    if (grid) {
        MenuUtils::Clear(grid->Object());
    }
}
