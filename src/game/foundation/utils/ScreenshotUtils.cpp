/*
 * Renders cameras into an opaque texture and fits picture widgets into a given size.
 */
#include "game/foundation/utils/ScreenshotUtils.h"

#include <algorithm>
#include <limits>
#include <span>

#include "engine/render/Pictures.h"
#include "engine/render/Texture.h"
#include "engine/widgets/Picture.h"

Ptr<Texture> ScreenshotUtils::CreateScreenshot(const std::vector<Camera*>& cameras, int width, int height) {
    Image image = Pictures::Of(cameras, width, height);
    // The drawn image may carry partial alpha; setting it to the maximum keeps the picture from
    // showing what lies behind it.
    for (Pixel& pixel : std::span(image.Data(), static_cast<std::size_t>(image.Width()) * image.Height())) {
        pixel.a = std::numeric_limits<std::uint8_t>::max();
    }
    return Make<Texture>(std::move(image));
}

void TextureUtils::ShrinkToFitTexture(Picture* texture, int width, int height) {
    // The tighter side decides: a 200 by 100 widget in a 100 by 100 space has ratios 0.5 and 1, so
    // it becomes 100 by 50.
    const Vec2 ratios = Vec2(width, height) / texture->Size();
    const float scale = std::min(ratios.x, ratios.y);
    if (scale < 1) {
        texture->SetSize({RoundToInt(scale * texture->Width()), RoundToInt(scale * texture->Height())});
    }
}
