#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "engine/base/Math.h"
#include "engine/templates/Template.h"
#include "game/ui/menus/MenuElement.h"

class IngredientItemDescription;
class LayoutGrid;
class ScrollView;
class TabbedPanelMenu;
enum class IngredientStorageCategory;

/// What the item and ingredient pickers share: a menu at the left edge of the screen, whose content slides out to make
/// room for the open tab's grid. Their templates start from UI/Picker/Menu.
class PickerMenu : public MenuElement {
public:
    static constexpr float PANEL_ANIMATION_DURATION = 0.5f;

    void SetPanelOffset(float x);
    void CollapsePanel();
    void DeselectAllTabs();

    void DeclareFields(Fields& fields) override;
    void OnEnabled() override;
    void OnDisabled() override;

protected:
    explicit PickerMenu(std::string_view hudGroupName) : hudGroupName(hudGroupName) {}

    Ref<TabbedPanelMenu> tabbedMenu;
    Ref<SceneObject> content;

private:
    void SetHudGroupActive(bool active) const;

    std::string_view hudGroupName;
};

/// One tab's scrolling grid, which is padded to whole lines with empty cells. It has entries only while it is open.
class PickerPanel : public Component {
public:
    /// Only the four storages' own categories match anything.
    bool MatchStorageIngredientDescription(const IngredientItemDescription& ingredient) const;

    void ResetScrollPosition() { scrollPosition.reset(); }
    Vec2 GetScrollPosition() const;
    /// Only ever moves on from the start of the list.
    void SetScrollPosition(std::optional<Vec2> position);

    void DeclareFields(Fields& fields) override;
    void OnDisabled() override;

protected:
    /// `fillEntry` gets each new entry with its index. Ends at the saved scroll position.
    void RebuildEntries(std::size_t count, const std::function<void(SceneObject&, std::size_t)>& fillEntry);
    void SlideMenuOut();

    IngredientStorageCategory storageCategory{};

private:
    Ref<LayoutGrid> grid;
    Ref<ScrollView> draggablePanel;
    Template entryTemplate;
    Template emptyEntryTemplate;
    /// Says why there is nothing to pick, in place of the grid's cells; shown exactly then.
    Ref<SceneObject> emptyNote;
    int minGridEntries = 15;
    float panelOffset = 300;
    std::optional<Vec2> scrollPosition;
};
