/*
 * Renders the given cameras into one picture of the screen's size, and can write it to a file as
 * PNG.
 */
#include "game/ui/showcase/Capture.h"

#include <cstdint>
#include <limits>
#include <span>

#include "engine/render/Image.h"
#include "engine/render/Pictures.h"
#include "engine/render/Screen.h"
#include "game/server/storage/QMFile.h"

namespace Capture {

Image CaptureScreenshot(const std::vector<Camera*>& cameras) {
    Image picture = Pictures::Of(cameras, Screen::Width(), Screen::Height());
    // Whatever alpha the cameras leave would make parts of the PNG see-through. The cast makes the
    // multiplication run in size_t, not int.
    for (Pixel& pixel : std::span(picture.Data(), static_cast<std::size_t>(picture.Width()) * picture.Height())) {
        pixel.a = std::numeric_limits<std::uint8_t>::max();
    }
    return picture;
}

void CaptureScreenshotToPath(const std::vector<Camera*>& cameras, const std::filesystem::path& path) {
    QMFile::WriteAllBytes(path, CaptureScreenshot(cameras).EncodePng());
}

}  // namespace Capture
