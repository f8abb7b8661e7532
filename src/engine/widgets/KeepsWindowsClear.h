#pragma once

#include "engine/scene/Component.h"

/// Keeps windows clear of the widgets on and under its object: a window that shrinks to the screen also moves down
/// and shrinks until it stands below the lowest of them, so that what they show at the top of the screen stays in
/// sight over any window. With `crossOnly` a window may cover them, but its cross keeps off them: a window whose cross
/// would stand on them moves down below them, where the screen leaves it room for the whole window. A cross that
/// reaches past their right end is left where it is, since what stands below them there would take it.
class KeepsWindowsClear : public Component {
public:
    /// How far down from the top of the screen the enabled ones reach, in interface units; 0 without any.
    static float BandAtTop();
    /// The same for the enabled cross-only ones that a cross from left to right would stand on, short of their right
    /// end.
    static float CrossBandAtTop(float left, float right);
    /// How far down from the top of the screen the enabled ones that are not cross-only reach over the span from left
    /// to right; 0 where none stands over it.
    static float BandOver(float left, float right);

    bool IsCrossOnly() const { return crossOnly; }
    void DeclareFields(Fields& fields) override;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    bool crossOnly = false;
};
