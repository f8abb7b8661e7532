#pragma once

#include "engine/base/Math.h"
#include "engine/render/Canvas.h"
#include "engine/scene/Component.h"

#include <optional>
#include <vector>

class InterfaceRoot;

/// Gives the widgets under it a place in the drawing order, a shared alpha and, if it has one, a clip region.
///
/// Deeper panels are drawn later and take taps first. A panel is never behind the one it is in: unless it is deeper,
/// its widgets simply take their turn among that panel's. Meshes under it are drawn over those widgets.
class Panel : public Component, public MeshHost {
public:
    static constexpr int kFirstRenderQueue = 3000;

    /// The enabled panels of the whole interface, back to front.
    static std::vector<Panel*> All();

    void DeclareFields(Fields& fields) override;

    int Depth() const { return depth; }
    void SetDepth(int value);
    float Alpha() const { return alpha; }
    void SetAlpha(float value);

    /// The render queue at which its widgets are drawn: the fixed one, or else the next after the panels behind it.
    int StartingRenderQueue() const;
    void SetStartingRenderQueue(int value);
    void UseAutomaticRenderQueue();
    /// How many runs of one texture its widgets make.
    int DrawCallCount() const;

    bool Clips() const { return clips; }
    /// Such a panel floats over what it is in, and adds nothing to its bounds.
    bool EscapesClip() const { return escapesClip; }
    /// Centre x, centre y, width and height in local space, before the clip offset.
    Vec4 ClipRegion() const;
    /// From then on the region no longer follows the widget around the panel.
    void SetClipRegion(Vec4 region);
    /// A scroll view keeps the region in place with this while it moves the panel.
    Vec2 ClipOffset() const { return clipOffset; }
    void SetClipOffset(Vec2 offset) { clipOffset = offset; }
    /// The visible area in local space: the clip region with its offset, or the screen.
    Rect LocalViewRect() const;
    Rect WorldViewRect() const;
    bool IsVisible(Vec3 worldPoint) const;
    bool IsVisible(const Rect& worldRect) const;
    /// The move that brings local bounds into the visible area or, if they are larger, makes them cover it.
    Vec2 ConstrainOffset(Vec2 min, Vec2 max) const;

    InterfaceRoot* Root() const;

    std::optional<Rect> MeshClip() const override;
    int MeshRenderQueue() const override { return StartingRenderQueue(); }
    float MeshAlpha() const override;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class DrawOrder;

    int depth = 0;
    /// It is at least this much deeper than the panel it is in.
    int lift = 0;
    float alpha = 1;
    bool clips = false;
    /// Not clipped by the panels it is in, as befits a tooltip.
    bool escapesClip = false;
    /// Without a size, the padded rectangle of the widget around the panel.
    Vec4 clipRegion;
    Vec2 clipOffset;
    std::optional<int> fixedQueue;
    int queue = kFirstRenderQueue;
    int drawCalls = 0;
};
