/*
 * Keeps the list of menus under the interface's root and works out where each one stands: its
 * panel depth, its starting render queue and its side of the shade. ActivateMenu places a menu
 * over the highest one shown, switches it on and then resets the shade. UpdateCoveredCrosses
 * compares depths, so these must be set before it runs. CreateMenu, DestroyMenu, ActivateMenu and
 * DeactivateMenu first note the menu that was on top, and whatever changes the list raises
 * menusRevision.
 */
#include "game/ui/menus/UIController.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/Frame.h"
#include "engine/scene/Lifecycle.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/InterfaceRoot.h"
#include "engine/widgets/Panel.h"
#include "game/foundation/platform/BasePlatform.h"
#include "game/foundation/shell/MainController.h"
#include "game/ui/menus/MenuNavigation.h"
#include "game/ui/menus/MenuUtils.h"
#include "game/ui/menus/Menus.h"
#include "game/ui/menus/WidgetUtils.h"

namespace {

bool HasBlockingLoadingAnimation(const BasePlatform& platform) {
    return platform.SupportNativeLoadingAnimation() && platform.IsNativeLoadingAnimationBlocking();
}

}  // namespace

void UIController::DeclareFields(Fields& fields) {
    fields.Add("topMostDepth", topMostDepth);
    fields.Add("baseDepth", baseDepth);
    fields.Add("defaultMenu", defaultMenu);
    fields.Add("bgFadePanel", bgFadePanel);
    fields.Add("inputBlock", inputBlock);
}

void UIController::OnCreated() {
    RegisterInstance();
    uiRoot = Object()->Get<InterfaceRoot>();
    HideBgFadePanel();

    const std::vector<MenuBase*> found = Object()->GetAllInChildren<MenuBase>(Inactive::Include);
    menus.assign(found.begin(), found.end());
    ++menusRevision;
    // All go down before the first comes up. Otherwise a menu that the template left shown would
    // count as the upper one and push the others' depths up.
    for (MenuBase* menu : found) {
        DeactivateMenu(menu);
    }
    for (MenuBase* menu : found) {
        if (menu == defaultMenu || menu->ShowsAtStart()) {
            ActivateMenu(menu);
        }
    }
}

MenuBase* UIController::CreateMenu(const Template& menuTemplate) {
    const SceneObject* source = menuTemplate.Source();
    // The menu must sit on the template's root object, as only that object is asked for it, here
    // and on the new instance.
    if (!source || !source->Get<MenuBase>()) {
        throw std::invalid_argument("there is no menu template \"" + menuTemplate.Path() + '"');
    }
    NoteMenuAtFrameStart();
    MenuBase* menu = Instantiate(menuTemplate, Object())->Get<MenuBase>();
    SetMenuDepthOnActivate(menu);
    SetMenuStartingRenderQueue(menu);
    menus.emplace_back(menu);
    ++menusRevision;
    if (menu->FadesBackground() && menu->IsShown()) {
        ShowBgFadePanelBehindMenu(menu);
    }
    MainController::LogAction("UIController.CreateMenuInternal name: " + menu->Object()->Name());
    return menu;
}

SceneObject* UIController::CreateUI(const Template& uiTemplate) {
    return MenuUtils::CreateFromTemplate(uiTemplate, Object());
}

bool UIController::DestroyMenu(MenuBase* menu) {
    if (!ContainsMenu(menu)) {
        return false;
    }
    NoteMenuAtFrameStart();
    // Entries that have become null leave the list along with the menu.
    std::erase_if(menus, [&](MenuBase* other) { return !other || other == menu; });
    ++menusRevision;
    Destroy(menu->Object());
    return true;
}

bool UIController::ContainsMenu(const MenuBase* menu) const {
    return menu && std::ranges::any_of(menus, [&](MenuBase* other) { return other == menu; });
}

MenuBase* UIController::GetMenu(std::string_view name) {
    for (MenuBase* menu : menus) {
        if (menu && menu->Object()->Name() == name) {
            return menu;
        }
    }
    // A name that no registered menu bears may still be that of a resident menu, so a mere lookup
    // can add one to the list.
    return AddResidentMenu(name);
}

MenuBase* UIController::AddResidentMenu(std::string_view name) {
    if (!IsActiveAndEnabled() || !Object()->Get<Menus::Registry>()) {
        return nullptr;
    }
    const Template resident = std::string(Menus::kResidentFolder) + std::string(name);
    if (!resident.Source() || !resident.Source()->Get<MenuBase>()) {
        return nullptr;
    }
    SceneObject* object = InstantiateInactive(resident, Object());
    // GetMenu compares object names, so this name is what lets the next lookup find the menu
    // instead of making a second one.
    object->SetName(name);
    ++menusRevision;
    return menus.emplace_back(object->Get<MenuBase>());
}

void UIController::ActivateMenu(MenuBase* menu, MenuBase* prevMenu) {
    if (!menu) {
        throw std::invalid_argument("there is no such menu to show");
    }
    NoteMenuAtFrameStart();
    // A menu that is already shown keeps its depth and queue, and is not raised over the others.
    if (!menu->IsShown()) {
        menu->ResetPosition();
        // Depth comes first, since the queue is worked out from it. Both come before SetActive, as
        // a menu that opens another while it comes up would otherwise be placed over the one it
        // opened.
        SetMenuDepthOnActivate(menu);
        SetMenuStartingRenderQueue(menu);
        menu->SetActive(true);
        // While it came up, the menu may have closed again or opened another.
        if (menu->FadesBackground()) {
            ResetBgFadePanel();
        }
    }
    // A menu that the shade covered once comes back in front of it with its cross.
    UpdateCoveredCrosses();
    MainController::LogAction("UIController.ActivateMenu name: " + menu->Object()->Name());
    // Without a new one, the menu keeps the previous menu that it had.
    if (prevMenu) {
        menu->SetPrevMenu(prevMenu);
    }
}

void UIController::ActivateMenu(std::string_view name, MenuBase* prevMenu) {
    ActivateMenu(GetMenu(name), prevMenu);
}

void UIController::DeactivateMenu(MenuBase* menu) {
    if (!menu) {
        return;
    }
    NoteMenuAtFrameStart();
    menu->SetActive(false);
    // A listener may have shown it again.
    if (!menu->IsShown() && !menu->LocksPanelDepth()) {
        SetMenuDepth(menu, 0);
        menu->GetPanel()->SetStartingRenderQueue(BASE_RENDER_QUEUE);
    }
}

MenuBase* UIController::GetActiveMenu() const {
    return GetTopMenu({});
}

MenuBase* UIController::GetTopMenu(const std::function<bool(const MenuBase&)>& filter) const {
    MenuBase* top = nullptr;
    for (MenuBase* menu : menus) {
        // Of two menus at the same depth, the one registered first wins. The filter is asked only
        // about menus that would replace the best one so far.
        if (menu && menu->IsShown() && (!top || GetMenuDepth(menu) > GetMenuDepth(top)) && (!filter || filter(*menu))) {
            top = menu;
        }
    }
    return top;
}

MenuBase* UIController::GetMenuAtFrameStart() {
    NoteMenuAtFrameStart();
    return menuAtFrameStart;
}

// Only the first call in a frame takes note, so it must come before the stack changes. If a key
// closes the top menu, a later question in the same frame still gets that menu, not the one below
// it.
void UIController::NoteMenuAtFrameStart() {
    if (notedFrame != Frame::Number()) {
        notedFrame = Frame::Number();
        menuAtFrameStart = GetActiveMenu();
    }
}

std::vector<MenuBase*> UIController::ShownMenus() const {
    std::vector<MenuBase*> shown;
    for (MenuBase* menu : menus) {
        if (menu && menu->Object()->IsActiveInScene()) {
            shown.push_back(menu);
        }
    }
    return shown;
}

UIController::Revision UIController::CurrentRevision() {
    const UIController* controller = Instance();
    return {
        .controller = controller,
        .menus = controller ? controller->menusRevision : 0,
        .scene = SceneObject::SceneRevision(),
    };
}

MenuBase* UIController::GetUpperMenu(const MenuBase* menu) const {
    // Menus that lock their depth are passed over, so one with a very high fixed depth does not
    // push up those that are stacked.
    return GetTopMenu([&](const MenuBase& other) { return &other != menu && !other.LocksPanelDepth(); });
}

int UIController::GetMenuDepth(const MenuBase* menu) const {
    return menu->GetPanel()->Depth();
}

void UIController::SetMenuDepth(MenuBase* menu, float depth) {
    // The shift is measured on the menu's own panel. For a menu at 40 with an inner panel at 42, a
    // new depth of 60 gives a shift of 20, and the inner panel lands on 62.
    const int shift = static_cast<int>(depth) - GetMenuDepth(menu);
    for (Panel* panel : menu->Object()->GetAllInChildren<Panel>(Inactive::Include)) {
        panel->SetDepth(panel->Depth() + shift);
    }
    menu->Object()->SetLocalPosition(Vec3(Vec2(menu->Object()->LocalPosition()), -depth));
}

float UIController::GetNextMenuDepth(const MenuBase* menu) const {
    // Over a menu at depth 40 that reserves 20, the next one gets 60. With none below, it starts
    // at baseDepth.
    return menu ? static_cast<float>(GetMenuDepth(menu)) + menu->ReserveDepth() : baseDepth;
}

void UIController::SetMenuDepthOnActivate(MenuBase* menu) {
    if (!menu->LocksPanelDepth()) {
        SetMenuDepth(menu, GetNextMenuDepth(GetUpperMenu(menu)));
    }
}

void UIController::SetMenuStartingRenderQueue(MenuBase* menu) {
    if (menu->LocksPanelDepth()) {
        return;
    }
    int stacked = BASE_RENDER_QUEUE;
    if (const MenuBase* upper = GetUpperMenu(menu)) {
        for (const Panel* panel : upper->Object()->GetAllInChildren<Panel>()) {
            stacked = std::max(stacked, panel->StartingRenderQueue());
        }
        stacked += static_cast<int>(upper->ReserveDepth());
    }
    const auto depth = static_cast<float>(GetMenuDepth(menu));
    const int floor = Utils::WidgetUtils::GetTopPanelWithoutMenuMaxRenderQueue(depth, bgFadePanel);
    // The higher of two bounds wins. If the upper menu's panels start at 3000 and 3010 and it
    // reserves 20, stacked is 3030. With a floor of 3015 and an own reserve of 20, the other bound
    // is 3035, which is taken.
    menu->GetPanel()->SetStartingRenderQueue(std::max(stacked, floor + static_cast<int>(menu->ReserveDepth())));
}

void UIController::ShowBgFadePanelAtTop() {
    // With topMostDepth at 200, a top menu at 40 that reserves 20 leaves the shade at 200, while
    // one at 190 lifts it to 210.
    const float depth = std::max(topMostDepth, GetNextMenuDepth(GetUpperMenu(nullptr)));
    ShowBgFadePanelAtDepth(depth, Utils::WidgetUtils::GetTopRenderQueue(bgFadePanel) + 1);
}

void UIController::ShowBgFadePanelAtDepth(float depth, int startingRenderQueue) {
    if (bgFadePanel) {
        bgFadePanel->SetDepth(static_cast<int>(depth));
        bgFadePanel->SetStartingRenderQueue(startingRenderQueue);
        bgFadePanel->SetActive(true);
    }
    UpdateCoveredCrosses();
}

void UIController::ShowBgFadePanelBehindMenu(MenuBase* menu) {
    if (!bgFadePanel) {
        return;
    }
    // Its old place may be pushing the menu's queue up.
    const int drawCalls = bgFadePanel->DrawCallCount();
    HideBgFadePanel();
    // Leaves room for the shade's own draw calls before the menu's first. With the menu at 3050
    // and 4 draw calls the shade starts at 3045 and takes up to 3048.
    const int queue = menu->GetPanel()->StartingRenderQueue() - drawCalls - 1;
    ShowBgFadePanelAtDepth(static_cast<float>(GetMenuDepth(menu) - 1), queue);
}

void UIController::HideBgFadePanel() {
    if (bgFadePanel) {
        bgFadePanel->SetActive(false);
    }
    UpdateCoveredCrosses();
}

void UIController::UpdateCoveredCrosses() {
    const bool isShaded = bgFadePanel && bgFadePanel->Object()->IsActiveInScene();
    std::erase_if(coveredCrosses, [](const Ref<MenuCross>& cross) { return !cross || !cross->IsCovered(); });
    for (MenuBase* menu : menus) {
        if (!menu) {
            continue;
        }
        // A menu at the shade's own depth is not covered. With the shade at 59, a menu at 40 is
        // covered and one at 60 is free. A hidden menu counts as free, so its crosses come back.
        const bool isCovered = isShaded && menu->IsShown() && GetMenuDepth(menu) < bgFadePanel->Depth();
        // Every cross is uncovered but those that this has covered, so a menu that the shade leaves free has only
        // those to bring back. Its whole tree is a long way for nothing: the resident menus are kept, hidden.
        if (!isCovered && std::ranges::none_of(coveredCrosses, [&](const Ref<MenuCross>& cross) {
                return cross && cross->Object()->IsInside(menu->Object());
            })) {
            continue;
        }
        for (MenuCross* cross : menu->Object()->GetAllInChildren<MenuCross>(Inactive::Include)) {
            cross->SetCovered(isCovered);
            const auto isThis = [&](const Ref<MenuCross>& covered) { return covered == cross; };
            // IsCovered is asked again after the call, so that the list holds only crosses which
            // really are covered, each of them once.
            if (cross->IsCovered() && std::ranges::none_of(coveredCrosses, isThis)) {
                coveredCrosses.emplace_back(cross);
            }
        }
    }
}

void UIController::ResetBgFadePanel() {
    if (MenuBase* menu =
            GetTopMenu([](const MenuBase& one) { return one.FadesBackground() && one.IsActiveAndEnabled(); })) {
        ShowBgFadePanelBehindMenu(menu);
    } else {
        HideBgFadePanel();
    }
}

void UIController::ShowLoadingOverlay() {
    // A flag, not a count: one HideLoadingOverlay ends the loading state however often it was
    // shown.
    isLoading = true;
    BasePlatform& platform = *BasePlatform::GetPlatform();
    // The shade is left out only where the platform's own animation already blocks. An animation
    // that does not block is shown together with the shade.
    if (!HasBlockingLoadingAnimation(platform)) {
        ShowBgFadePanelAtTop();
    }
    if (platform.SupportNativeLoadingAnimation()) {
        platform.ShowNativeLoadingAnimation("");
    }
}

void UIController::HideLoadingOverlay() {
    isLoading = false;
    BasePlatform& platform = *BasePlatform::GetPlatform();
    if (!HasBlockingLoadingAnimation(platform)) {
        // Reset, not just hidden, as the shade may have been taken from behind a menu that still
        // wants it.
        ResetBgFadePanel();
    }
    if (platform.SupportNativeLoadingAnimation()) {
        platform.HideNativeLoadingAnimation();
    }
}

void UIController::SetInputBlock(bool block) {
    MenuUtils::SetActive(inputBlock, block);
}

bool UIController::IsInputBlockActive() const {
    // Asks for the object's own switch, so the block still counts as on while a parent is hidden.
    return inputBlock && inputBlock->IsActiveSelf();
}

void UIController::DisableUIInteraction() {
    if (uiRoot) {
        // No count is kept here, so a single EnableUIInteraction undoes several calls of this.
        uiRoot->SetHandlesInput(false);
    }
}

void UIController::EnableUIInteraction() {
    if (uiRoot) {
        uiRoot->SetHandlesInput(true);
    }
}
