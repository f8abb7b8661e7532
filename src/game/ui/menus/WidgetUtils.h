#pragma once

#include <functional>

#include <optional>

#include "engine/base/Color.h"
#include "engine/base/Math.h"

class Component;
class Panel;
class SceneObject;
class ScrollView;
class Widget;

/// Sizes, clipping, colours and scroll positions. "Manual" sizes are in interface units, the same under every root.
namespace Utils::WidgetUtils {

float GetManualScreenWidth();
float GetManualScreenHeight();
/// In pixels.
Rect GetScreenSafeArea();
/// From the screen's bottom left corner.
Rect GetManualScreenSafeArea();
Vec2 ScaleScreenPositionToManualScreenSize(Vec2 pixels);
void StretchWidgetToScreen(Widget* widget);

/// The first render queue that the other panels leave free.
int GetTopRenderQueue(const Panel* excluded);
/// The same among the panels behind that depth that belong to no menu; 0 when there is none.
int GetTopPanelWithoutMenuMaxRenderQueue(float depth, const Panel* excluded);

/// Calls `place` now and again whenever the window changes its size, for as long as `owner` lives. Each call replaces
/// what the owner asked for before, so a menu may ask each time it opens.
void PlaceNowAndOnResize(const Component* owner, std::function<void()> place);

// These keep the region's centre and height. The two to the screen's width follow it again whenever the window changes
// its size, for as long as the panel lives, and call `refitted` after each change.
void SetPanelClippingWidth(Panel* panel, float width);
void SetPanelClippingWidthToScreenWidth(Panel* panel, std::function<void()> refitted = {});
void SetPanelClippingWidthToSafeScreenWidth(Panel* panel, std::function<void()> refitted = {});
/// Centre x, centre y, width and height.
Vec4 GetBaseClipRegion(const Panel* panel);
void SetBaseClipRegion(Panel* panel, Vec4 region);

// These reach every widget on and under the object, active or not, but for labels.
void MultiplyChildrenWidgetsRGBColor(SceneObject* object, float multiplier, bool clamp);
void SetWidgetColor(SceneObject* object, Color color);

Vec2 GetScrollViewPosition(const ScrollView* scrollView);
/// Resets the view, and then goes to the position if that lies further along, but never past the content's end.
void RestoreScrollViewPosition(ScrollView* scrollView, std::optional<Vec2> savedPosition);

}  // namespace Utils::WidgetUtils

namespace Utils::WidgetUtilsInc {

/// The widget's rectangle counts as larger by `cornerOffset` on every side.
bool IsWidgetVisibleInPanel(const Widget* widget, const Panel* panel, bool fully, float cornerOffset = 0);
void AdjustWidgetDepth(SceneObject* object, int adjustment);

}  // namespace Utils::WidgetUtilsInc
