/*
 * Slides a tabbed menu's content out for the open tab and fills that tab's grid with cells.
 * Enabling the menu puts it at the left edge and switches its HUD group off; disabling it switches
 * the group on again. A panel builds its cells through RebuildEntries, drops them when it is
 * disabled and keeps its scroll position for the next build. The menu clears that saved position
 * on the tabs that are not selected.
 */
#include "game/ui/pickers/Picker.h"

#include "engine/animation/Tween.h"
#include "engine/base/Text.h"
#include "engine/scene/SceneObject.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/LayoutGrid.h"
#include "engine/widgets/ScrollView.h"
#include "game/production/ingredients/IngredientItemDescription.h"
#include "game/production/ingredients/IngredientStorageCategory.h"
#include "game/ui/hud/HudGameObjectGroups.h"
#include "game/ui/menus/MenuUtils.h"
#include "game/ui/menus/TabbedPanelMenu.h"
#include "game/ui/menus/WidgetUtils.h"

namespace {

constexpr int kCellNameDigits = 3;

Vec3 WithX(Vec3 position, float x) {
    return {x, position.y, position.z};
}

}  // namespace

void PickerMenu::DeclareFields(Fields& fields) {
    fields.Add("tabbedMenu", tabbedMenu);
    fields.Add("content", content);
    fields.Operation("CollapsePanel", &PickerMenu::CollapsePanel);
}

void PickerMenu::OnEnabled() {
    // The tabs and panel hang from the screen's left edge.
    Utils::WidgetUtils::PlaceNowAndOnResize(this, [this] {
        // A screen width of 1000 puts the object at x = -500; y and z stay as they are.
        Object()->SetLocalPosition(WithX(Object()->LocalPosition(), -Utils::WidgetUtils::GetManualScreenWidth() / 2));
    });
    // Starts collapsed without a tween, at the same offset that CollapsePanel slides back to.
    content->SetLocalPosition(WithX(content->LocalPosition(), 0));
    SetHudGroupActive(false);
}

void PickerMenu::OnDisabled() {
    for (TabbedPanelMenuTab* tab : tabbedMenu->Tabs()) {
        // The selected tab is passed over and so keeps its saved position. Inactive::Include lets
        // the search reach panels that are switched off.
        const SceneObject* panel = tab && tab != tabbedMenu->SelectedTab() ? tab->TabPanel() : nullptr;
        if (PickerPanel* picker = panel ? panel->GetInChildren<PickerPanel>(Inactive::Include) : nullptr) {
            picker->ResetScrollPosition();
        }
    }
    SetHudGroupActive(true);
}

void PickerMenu::SetHudGroupActive(bool active) const {
    if (HudGameObjectGroups* hud = HudGameObjectGroups::Instance()) {
        hud->SetGroupActive(hudGroupName, active);
    }
}

void PickerMenu::SetPanelOffset(float x) {
    Tweens::LocalPosition(content, WithX(content->LocalPosition(), x), PANEL_ANIMATION_DURATION)
        .With(Ease::OutExpo)
        .InRealTime();
}

void PickerMenu::CollapsePanel() {
    SetPanelOffset(0);
    DeselectAllTabs();
}

void PickerMenu::DeselectAllTabs() {
    if (TabbedPanelMenuTab* selected = tabbedMenu->SelectedTab()) {
        selected->SetSelected(false);
    }
    tabbedMenu->SetSelectedTab(nullptr);
}

void PickerPanel::DeclareFields(Fields& fields) {
    fields.Add("storageCategory", storageCategory);
    fields.Add("grid", grid);
    fields.Add("draggablePanel", draggablePanel);
    fields.Add("entryTemplate", entryTemplate);
    fields.Add("emptyEntryTemplate", emptyEntryTemplate);
    fields.Add("emptyNote", emptyNote);
    fields.Add("minGridEntries", minGridEntries);
    fields.Add("panelOffset", panelOffset);
}

bool PickerPanel::MatchStorageIngredientDescription(const IngredientItemDescription& ingredient) const {
    // An id of 0 stands for no storage, so a category without one matches nothing, not even an
    // ingredient whose own id is 0.
    const int storageId = IngredientStorageCategoryExtensions::GetStorageId(storageCategory);
    return storageId != 0 && storageId == ingredient.storageId;
}

Vec2 PickerPanel::GetScrollPosition() const {
    return Utils::WidgetUtils::GetScrollViewPosition(draggablePanel);
}

void PickerPanel::SetScrollPosition(std::optional<Vec2> position) {
    Utils::WidgetUtils::RestoreScrollViewPosition(draggablePanel, position);
}

void PickerPanel::OnDisabled() {
    if (draggablePanel && grid) {
        // The position is read before the grid is cleared, while the cells it refers to are still
        // there.
        scrollPosition = GetScrollPosition();
        MenuUtils::Clear(grid->Object());
    }
}

void PickerPanel::RebuildEntries(std::size_t count, const std::function<void(SceneObject&, std::size_t)>& fillEntry) {
    MenuUtils::Clear(grid->Object());
    // A MaxPerLine of 0 becomes 1, which keeps the rounding below from dividing by zero.
    const std::size_t perLine = std::max(grid->MaxPerLine(), 1);
    // With nothing to pick, the note that says so stands alone on the panel rather than across a grid of empty cells.
    const bool saysWhyEmpty = count == 0 && emptyNote;
    // Four entries with the default minimum of 15 want 15 cells; a negative minimum counts as 0.
    const std::size_t wanted = saysWhyEmpty ? 0 : std::max<std::size_t>(count, std::max(minGridEntries, 0));
    // Rounds up to whole lines: 15 wanted at 4 per line gives (15 + 3) / 4 * 4 = 16 cells.
    const std::size_t cells = (wanted + perLine - 1) / perLine * perLine;
    for (std::size_t i = 0; i < cells; ++i) {
        SceneObject* cell =
            MenuUtils::CreateFromTemplate(i < count ? entryTemplate : emptyEntryTemplate, grid->Object());
        if (!cell) {
            continue;
        }
        // The grid sorts by name, and the padding makes the order of the names that of the
        // indices: 002 comes before 010, where 10 would come before 2.
        cell->SetName(ZeroPadded(static_cast<int>(i), kCellNameDigits));
        if (i < count) {
            fillEntry(*cell, i);
        }
    }
    grid->SetSortByName(true);
    grid->Reposition();
    MenuUtils::SetActive(emptyNote, count == 0);
    // Comes last, when the cells to scroll over have been laid out.
    SetScrollPosition(scrollPosition);
}

void PickerPanel::SlideMenuOut() {
    if (auto* menu = Object()->GetInParents<PickerMenu>()) {
        menu->SetPanelOffset(panelOffset);
    }
}
