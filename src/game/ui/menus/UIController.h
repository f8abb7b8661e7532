#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/templates/Template.h"
#include "game/foundation/utils/SingletonBehaviour.h"
#include "game/ui/menus/MenuBase.h"

class InterfaceRoot;
class MenuCross;

/// Owns the menus under the interface's root, and stacks each new one over the last. There is no back stack: a menu
/// remembers the one it was opened from.
class UIController : public Utils::SingletonBehaviour<UIController> {
public:
    static constexpr int BASE_RENDER_QUEUE = 3000;

    /// The menu is on screen at once, unless its template is inactive. Throws when the template is missing or no menu.
    MenuBase* CreateMenu(const Template& menuTemplate);
    /// The same, but gives the menu's T.
    template <class T>
    T* CreateMenu(const Template& menuTemplate) {
        return CreateMenu(menuTemplate)->Object()->GetInChildren<T>(Inactive::Include);
    }
    /// An object under the root that is no menu. A missing template is logged, and gives null.
    SceneObject* CreateUI(const Template& uiTemplate);
    /// False, and nothing is destroyed, for a menu that is not registered.
    bool DestroyMenu(MenuBase* menu);
    bool ContainsMenu(const MenuBase* menu) const;
    /// By the name of its object; resident menus too. Null when there is none.
    MenuBase* GetMenu(std::string_view name);

    void ActivateMenu(MenuBase* menu, MenuBase* prevMenu = nullptr);
    void ActivateMenu(std::string_view name, MenuBase* prevMenu = nullptr);
    void DeactivateMenu(MenuBase* menu);

    /// The shown menu of the greatest depth, or null.
    MenuBase* GetActiveMenu() const;
    MenuBase* GetTopMenu(const std::function<bool(const MenuBase&)>& filter) const;
    /// The menu that was on top when this frame began, or null. This frame's keys are meant for it alone.
    MenuBase* GetMenuAtFrameStart();

    /// The first T among the active objects of the shown menus.
    template <class T>
    T* FindMenuComponent() const {
        for (MenuBase* menu : ShownMenus()) {
            if (T* found = menu->Object()->GetInChildren<T>()) {
                return found;
            }
        }
        return nullptr;
    }
    template <class T>
    void DeactivateMenusWithComponent() {
        for (MenuBase* menu : ShownMenus()) {
            if (menu->Object()->Get<T>()) {
                DeactivateMenu(menu);
            }
        }
    }

    int GetMenuDepth(const MenuBase* menu) const;
    /// Inner panels keep their distance to the menu's own.
    void SetMenuDepth(MenuBase* menu, float depth);
    float GetNextMenuDepth(const MenuBase* menu) const;

    // The shade behind menus, which also keeps taps from what is under it.
    Panel* BgFadePanel() const { return bgFadePanel; }
    void ShowBgFadePanelAtTop();
    void ShowBgFadePanelAtDepth(float depth, int startingRenderQueue);
    void ShowBgFadePanelBehindMenu(MenuBase* menu);
    void HideBgFadePanel();
    /// Puts it behind the top menu that wants it, or hides it.
    void ResetBgFadePanel();
    /// The menus that the shade covers show no cross of their own beside the front one's.
    void UpdateCoveredCrosses();

    // Blocking input.
    bool IsLoading() const { return isLoading; }
    void ShowLoadingOverlay();
    void HideLoadingOverlay();
    void SetInputBlock(bool block);
    bool IsInputBlockActive() const;
    void DisableUIInteraction();
    void EnableUIInteraction();

    InterfaceRoot* UIRoot() const { return uiRoot; }

    void DeclareFields(Fields& fields) override;
    void OnCreated() override;

    /// The menus on the screen, in the order they were registered.
    std::vector<MenuBase*> ShownMenus() const;

    /// Where the menus stand. What is found in their trees holds while it stays the same: it changes whenever a menu
    /// is registered or let go, an object comes or goes, is shown, hidden, moved in the tree or renamed, or a
    /// component is added, enabled, disabled or destroyed. Sizes, places and fades change without it.
    struct Revision {
        const UIController* controller = nullptr;
        std::uint64_t menus = 0;
        std::uint64_t scene = 0;

        bool operator==(const Revision&) const = default;
    };
    static Revision CurrentRevision();

private:
    MenuBase* GetUpperMenu(const MenuBase* menu) const;
    MenuBase* AddResidentMenu(std::string_view name);
    void SetMenuDepthOnActivate(MenuBase* menu);
    void SetMenuStartingRenderQueue(MenuBase* menu);
    void NoteMenuAtFrameStart();

    float topMostDepth = 200;
    float baseDepth = 40;
    Ref<MenuBase> defaultMenu;
    Ref<Panel> bgFadePanel;
    Ref<SceneObject> inputBlock;

    Ref<InterfaceRoot> uiRoot;
    std::vector<Ref<MenuBase>> menus;
    std::uint64_t menusRevision = 0;
    /// The crosses that the shade has covered, and that no other hand uncovers.
    std::vector<Ref<MenuCross>> coveredCrosses;
    bool isLoading = false;
    /// Good only in the frame that it was noted in.
    MenuBase* menuAtFrameStart = nullptr;
    std::int64_t notedFrame = -1;
};
