#pragma once

#include <filesystem>
#include <vector>

class Camera;
class Image;

/// Opaque pictures of the screen's size, of what some cameras see, drawn in the order given.
namespace Capture {

Image CaptureScreenshot(const std::vector<Camera*>& cameras);
/// As PNG. Throws when the file cannot be written.
void CaptureScreenshotToPath(const std::vector<Camera*>& cameras, const std::filesystem::path& path);

}  // namespace Capture
