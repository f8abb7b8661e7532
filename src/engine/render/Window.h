#pragma once

#include <string>
#include <vector>

#include "engine/render/WindowEvent.h"

/// The game's one resizable window. While it is open every frame is drawn into it, and `Screen` follows its size.
/// Without it nothing is drawn unless a picture is asked for (see Pictures.h).
namespace Window {

/// Throws std::runtime_error, with one line for the player, when there is no usable display.
void Open(const std::string& title, int width = 1280, int height = 720);
void Close();
bool IsOpen();

/// What has happened since the last call, oldest first. The program's loop hands these to the input, and itself
/// acts on Minimized, Restored and Closed.
std::vector<WindowEvent> PollEvents();

/// Draws all cameras and shows the result. The frame loop calls it; it does nothing while closed or minimised.
void Present();

/// Waits until the system's own box is closed. It needs no open window, and does nothing without a display.
void ShowErrorBox(const std::string& title, const std::string& message);

std::string ClipboardText();
void SetClipboardText(const std::string& text);

}  // namespace Window
