/*
 * Has the display's painter draw cameras into an image that the caller owns. OfScreen and Bake
 * both go through Of, which answers a size without area with an empty image before it touches the
 * display.
 */
#include "engine/render/Pictures.h"

#include <algorithm>
#include <cstdint>

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/render/gpu/Display.h"

namespace Pictures {

Image OfScreen() {
    Image picture = Of(Camera::All(), Screen::Width(), Screen::Height());
    // A screen is black where nothing covers it.
    std::for_each_n(picture.Data(), picture.Width() * picture.Height(), [](Pixel& pixel) {
        if (pixel.a != UINT8_MAX) {
            const Color color = pixel.ToColor();
            // Lays the pixel over black: white at half alpha becomes an opaque mid grey.
            pixel = Pixel::From((color * color.a).WithAlpha(1));
        }
    });
    return picture;
}

Image Of(const std::vector<Camera*>& cameras, int width, int height) {
    if (width <= 0 || height <= 0) {
        return {};
    }
    std::vector<Camera*> present = cameras;
    std::erase(present, nullptr);
    return Display::Any().GetPainter().Paint(present, width, height).Read();
}

void Bake(Camera& camera, Texture& texture) {
    Image picture = Of({&camera}, texture.Width(), texture.Height());
    // An empty picture leaves the texture as it was.
    if (!picture.IsEmpty()) {
        texture.SetPixels(std::move(picture));
    }
}

Cost LastCost() {
    // Asking for the cost does not start a display; without one it is zero.
    return Display::Current() ? Display::Current()->GetPainter().LastCost() : Cost();
}

}  // namespace Pictures
