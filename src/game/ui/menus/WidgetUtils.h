#pragma once

class Panel;

namespace Utils::WidgetUtils {

/// Keeps the region's centre and height.
void SetUIPanelClippingWidthToSafeScreenWidth(Panel* panel);

}  // namespace Utils::WidgetUtils
