#pragma once

#include <vector>

#include "engine/scene/Component.h"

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
    std::vector<Ref<SceneObject>> places;
};
