/*
 * Fills and runs two dialogs of the layout menu. One shows two layouts side by side and calls back
 * when the player confirms the copy; the other appears only if a layout lacks key buildings, and
 * leads to the edit menu. Both are created through the UIController and filled right after that.
 */
#include "game/world/layouts/menus/LayoutDialogs.h"

#include <utility>

#include "engine/base/Random.h"
#include "engine/render/Texture.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Picture.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/ui/menus/UIController.h"
#include "game/world/buildings/BuildingItem.h"
#include "game/world/layouts/LayoutItem.h"
#include "game/world/layouts/LayoutManager.h"
#include "game/world/layouts/menus/LayoutMenu.h"
#include "game/world/layouts/menus/LayoutSlotEntries.h"

namespace Texts = Utils::LocalizationUtils;

void LayoutCopyConfirmEntry::DeclareFields(Fields& fields) {
    fields.Add("nameLabel", nameLabel);
    fields.Add("screenshotTexture", screenshotTexture);
    fields.Add("invalidIcon", invalidIcon);
}

// A slot without a name shows a default made from its id. The icon appears when a key building is
// missing from the layout.
void LayoutCopyConfirmEntry::SetLayoutSlot(const LayoutSlot& layoutSlot) {
    nameLabel->SetPlainText(layoutSlot.Name().value_or(LayoutSlotEntry::DefaultName(layoutSlot.Id())));
    screenshotTexture->SetTexture(LayoutManager::LoadScreenshotFromPrefs(layoutSlot.Id()));
    invalidIcon->SetActive(!LayoutManager::Instance()->IsLayoutValid(layoutSlot.Id()));
}

void LayoutCopyConfirmMenu::Create(const LayoutSlot* from, const LayoutSlot* to, std::function<void()> confirmed) {
    auto* menu = UIController::Instance()->CreateMenu<LayoutCopyConfirmMenu>("UI/Layout/LayoutCopyConfirmMenu");
    menu->Show(from, to, std::move(confirmed));
}

// Both slots must exist, as they are dereferenced at once. They are not kept after this call.
void LayoutCopyConfirmMenu::Show(const LayoutSlot* from, const LayoutSlot* to, std::function<void()> confirmed) {
    onConfirm = std::move(confirmed);
    fromEntry->SetLayoutSlot(*from);
    toEntry->SetLayoutSlot(*to);
}

void LayoutCopyConfirmMenu::DeclareFields(Fields& fields) {
    fields.Add("fromEntry", fromEntry);
    fields.Add("toEntry", toEntry);
    fields.Operation("OnYesButtonClick", &LayoutCopyConfirmMenu::OnYesButtonClick);
}

void LayoutCopyConfirmMenu::OnYesButtonClick() {
    GetMenuBase()->Deactivate();
    // Takes the callback out of the member before calling it, so that a second click finds nothing
    // and the copy is confirmed only once.
    if (const std::function<void()> confirmed = std::exchange(onConfirm, {})) {
        confirmed();
    }
}

// The search comes first, so no menu is created for a valid layout.
bool LayoutInvalidMenu::TryCreate(int layoutId, LayoutMenu* layoutMenu) {
    const std::vector<Item::BuildingItem*> missing =
        LayoutManager::Instance()->GetLayoutItem()->FindInvalidKeyBuildingsInLayout(layoutId,
                                                                                    MAX_INVALID_KEY_BUILDING_COUNT);
    if (missing.empty()) {
        return false;
    }
    auto* menu = UIController::Instance()->CreateMenu<LayoutInvalidMenu>("UI/Layout/LayoutInvalidMenu");
    menu->layoutId = layoutId;
    menu->layoutMenu = layoutMenu;

    const int count = static_cast<int>(missing.size());
    // One of the missing buildings is picked at random for the text. The replacement is set before
    // the description that uses it is fetched.
    Texts::SetTempReplacementText("item", Texts::Get(missing[Random::Range(0, count)]->description->Name()));
    // The count selects the text: two missing buildings give "LayoutInvalidMenuDescription2". The
    // search limit keeps the count at 1 or 2, so raising it calls for more texts.
    menu->descriptionLabel->SetText(Texts::Get("LayoutInvalidMenuDescription" + std::to_string(count)));
    return true;
}

void LayoutInvalidMenu::DeclareFields(Fields& fields) {
    fields.Add("descriptionLabel", descriptionLabel);
    fields.Operation("OnEditButtonClick", &LayoutInvalidMenu::OnEditButtonClick);
}

void LayoutInvalidMenu::OnEditButtonClick() {
    GetMenuBase()->Deactivate();
    layoutMenu->ShowLayoutEditMenu(layoutId);
}
