#pragma once

#include <utility>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "game/ui/menus/UIController.h"

class MenuBase;
class Panel;
class Widget;

/// Clears the HUD's places that it holds out of the way of the buttons that stand out of an open menu's window: its
/// cross, and any other that reaches past the window's edge as the cross does. A window as big as a narrow screen
/// leaves them no room beside the HUD's buttons, and a button on a button reads as one control. A place goes out of
/// sight as a whole, so that no single button goes missing from a row, and fades back in once no menu reaches its
/// buttons. It stays where it was and what it holds stays enabled meanwhile, so that the windows keep their places and
/// a button's badge or nudge goes on as before. A window whose edge crosses a button of a place, so that the button is
/// half under it and its caption cut, clears the place too; one that hides it whole leaves it be.
class MakesWayForCorners : public Component {
public:
    void DeclareFields(Fields& fields) override;
    void OnLateFrame() override;

private:
    /// The parts of a menu on the screen that a place may have to clear.
    struct MenuParts {
        const MenuBase* menu = nullptr;
        /// Each button that may stand out of its frame, with that frame.
        std::vector<std::pair<const Widget*, const Widget*>> buttonsInFrames;
        /// The window, and what stands out of it at its edge.
        std::vector<const Widget*> windows;
    };
    /// What a place holds that a menu may reach.
    struct PlaceParts {
        SceneObject* place = nullptr;
        Panel* shade = nullptr;
        /// Its buttons, each with what it holds.
        std::vector<const SceneObject*> buttons;
        /// What stands out of a button on a panel of its own, as the bubble of a nudge beside it does.
        std::vector<const Panel*> overButtons;
    };

    /// Found again only when the menus' trees change: only the places and sizes of their parts change from one frame
    /// to the next. Each pointer is good until then, as nothing is destroyed without it.
    void LookAround();
    std::vector<Rect> CornersOfTheMenus() const;
    static std::vector<Rect> ButtonsOf(const PlaceParts& parts);
    std::vector<Rect> WindowsOfTheMenus() const;

    std::vector<Ref<SceneObject>> places;
    UIController::Revision revision;
    std::vector<MenuParts> menuParts;
    std::vector<PlaceParts> placeParts;
};
