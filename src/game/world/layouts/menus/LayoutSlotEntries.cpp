/*
 * Implements the cells of the layout menu, one for each slot. A cell keeps its description and, if
 * unlocked, its slot, and finds the menu among its parents when it needs it. Taps are passed up to
 * the menu, which decides what they mean and then calls back the refresh methods, each redrawing
 * one aspect of the cell. Unlocking goes through a purchase question before the menu is told.
 */
#include "game/world/layouts/menus/LayoutSlotEntries.h"

#include "engine/physics/BoxCollider.h"
#include "engine/render/Texture.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Picture.h"
#include "engine/widgets/TextInput.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/items/costs/CostGroupDescription.h"
#include "game/ui/dialogs/PurchaseConfirmMenu.h"
#include "game/ui/menus/UIController.h"
#include "game/world/layouts/LayoutItem.h"
#include "game/world/layouts/LayoutItemDescription.h"
#include "game/world/layouts/LayoutManager.h"
#include "game/world/layouts/menus/LayoutMenu.h"

// A cell for a locked slot gets null here, so only code that deals with unlocked slots may use
// Slot().
void LayoutSlotBaseEntry::SetSlotDescription(LayoutSlotDescription* description, LayoutSlot* unlocked) {
    slotDescription = description;
    slot = unlocked;
}

LayoutMenu* LayoutSlotBaseEntry::GetLayoutMenu() const {
    // Works only below the menu, which is why the menu creates its cells directly under its grid.
    return Object()->GetInParents<LayoutMenu>();
}

std::string LayoutSlotEntry::DefaultName(int layoutId) {
    // The id has to be handed over before Get, which fills it into the text.
    Utils::LocalizationUtils::SetTempReplacementText("id", layoutId);
    return Utils::LocalizationUtils::Get("LayoutSlotDefaultName");
}

void LayoutSlotEntry::DeclareFields(Fields& fields) {
    fields.Add("nameInput", nameInput);
    fields.Add("imageTexture", imageTexture);
    fields.Add("activeIcon", activeIcon);
    fields.Add("invalidIcon", invalidIcon);
    fields.Add("selectedBg", selectedBg);
    fields.Add("unselectedBg", unselectedBg);
    fields.Add("cloneTargetEffect", cloneTargetEffect);
    fields.Operation("OnClick", &LayoutSlotEntry::OnClick);
}

void LayoutSlotEntry::OnCreated() {
    nameInput->SubmittedEvent.Subscribe(this, &LayoutSlotEntry::OnNameSubmitted);
}

void LayoutSlotEntry::OnDisabled() {
    if (imageTexture) {
        // Lets go of the screenshot while the cell is not shown.
        imageTexture->SetTexture(nullptr);
    }
}

void LayoutSlotEntry::SetSlotDescription(LayoutSlotDescription* description, LayoutSlot* unlocked) {
    // The base stores the slot first, because everything below reads the layout's id or name from
    // it.
    LayoutSlotBaseEntry::SetSlotDescription(description, unlocked);
    nameInput->SetCharacterLimit(LayoutManager::Instance()->GetLayoutItemDescription()->maxNameSize);
    nameInput->SetHint(DefaultName(description->id));
    Refresh();
    RefreshScreenshot();
}

int LayoutSlotEntry::LayoutId() const {
    return Slot()->Id();
}

bool LayoutSlotEntry::IsSelected() const {
    return GetLayoutMenu()->SelectedEntry() == this;
}

bool LayoutSlotEntry::IsActiveLayout() const {
    return LayoutId() == LayoutManager::Instance()->ActiveLayoutId();
}

void LayoutSlotEntry::Refresh() {
    nameInput->SetValue(Slot()->Name().value_or(""));
    RefreshActiveIcon();
    RefreshInvalidIcon();
    // Both branches set the same collider, so only one may run. While cloning, the selection
    // backgrounds are left alone and the source stays highlighted.
    if (GetLayoutMenu()->IsCloning()) {
        RefreshCloneTarget();
    } else {
        cloneTargetEffect->SetActive(false);
        RefreshSelected();
    }
}

void LayoutSlotEntry::RefreshSelected() {
    selectedBg->SetActive(IsSelected());
    unselectedBg->SetActive(!IsSelected());
    // Another tap on the selected cell would change nothing, so it takes none.
    SetTakesTaps(!IsSelected());
}

void LayoutSlotEntry::RefreshActiveIcon() {
    activeIcon->SetActive(IsActiveLayout());
}

void LayoutSlotEntry::RefreshInvalidIcon() {
    // The active layout is never marked, whatever the check would say.
    invalidIcon->SetActive(!IsActiveLayout() && !LayoutManager::Instance()->IsLayoutValid(LayoutId()));
}

void LayoutSlotEntry::RefreshCloneTarget() {
    cloneTargetEffect->SetActive(IsCloneTarget());
    // While cloning, only cells that can be copied onto react to a tap.
    SetTakesTaps(IsCloneTarget());
}

void LayoutSlotEntry::RefreshScreenshot() {
    // The picture may have to be made first, so this is kept out of Refresh, which runs for all
    // slot cells whenever cloning starts or ends.
    imageTexture->SetTexture(LayoutManager::Instance()->LoadOrCreateScreenshotForLayout(LayoutId()));
}

void LayoutSlotEntry::SetTakesTaps(bool value) {
    Object()->Get<BoxCollider>()->SetEnabled(value);
}

void LayoutSlotEntry::OnClick() {
    GetLayoutMenu()->OnLayoutSlotEntryClick(this);
}

void LayoutSlotEntry::OnNameSubmitted() {
    // A name of nothing visible would show as no name at all: the layout keeps its own, which the hint shows.
    nameInput->SetValue(nameInput->Typed());
    Slot()->SetName(nameInput->Value());
}

void LayoutSlotUnlockEntry::DeclareFields(Fields& fields) {
    fields.Operation("OnClick", &LayoutSlotUnlockEntry::OnClick);
}

void LayoutSlotUnlockEntry::OnClick() {
    const CostGroupDescription* cost = SlotDescription()->cost;
    auto* question = GetUIController()->CreateMenu<PurchaseConfirmMenu>("UI/Layout/LayoutPurchaseConfirmation");
    // A slot without a cost still asks, with an empty list of costs.
    question->Show("", cost ? cost->costs : PurchaseConfirmMenu::Costs(), nullptr,
                   Bind(this, &LayoutSlotUnlockEntry::OnUnlockConfirmed));
}

void LayoutSlotUnlockEntry::OnUnlockConfirmed() {
    // On success the menu replaces this cell and destroys it, so nothing here may touch its
    // members after the call.
    GetLayoutMenu()->UnlockSlotEntry(this);
}
