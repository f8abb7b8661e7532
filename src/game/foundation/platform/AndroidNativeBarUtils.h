#pragma once

#include <cstdint>

/// The status bar and the navigation bar of an Android phone. Both start hidden and black; colours are ARGB.
namespace AndroidNativeBarUtils {

enum class States { Unknown, Visible, VisibleOverContent, TranslucentOverContent, Hidden };

inline constexpr std::uint32_t DEFAULT_BACKGROUND_COLOR = 0xFF000000;

void Initialize();

States StatusBarState();
void SetStatusBarState(States state);
States NavigationBarState();
void SetNavigationBarState(States state);
bool IsDimmed();
void SetDimmed(bool dimmed);
std::uint32_t StatusBarColor();
void SetStatusBarColor(std::uint32_t color);
std::uint32_t NavigationBarColor();
void SetNavigationBarColor(std::uint32_t color);

}  // namespace AndroidNativeBarUtils
