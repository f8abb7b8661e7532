/*
 * Finds where marked words stand on the interface, so that badges can avoid them. Enabling a
 * marker adds it to a list kept per run and disabling takes it out, and SeenBy walks that list,
 * projecting the corners of the words through the camera.
 */
#include "game/ui/widgets/WordsKeptClearByBadges.h"

#include <algorithm>
#include <limits>

#include "engine/base/PerRun.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Lettering.h"
#include "engine/widgets/InterfaceRoot.h"
#include "game/world/cameras/CameraUtils.h"

namespace {

/// The marked words that are enabled, in the order they came.
std::vector<const WordsKeptClearByBadges*>& Marked() {
    return PerRun<std::vector<const WordsKeptClearByBadges*>>();
}

}  // namespace

std::vector<Rect> WordsKeptClearByBadges::SeenBy(const Camera& camera) {
    std::vector<Rect> seen;
    const Rect screen = InterfaceRoot::ScreenRect();
    for (const WordsKeptClearByBadges* marked : Marked()) {
        const Lettering* words = marked->Object()->Get<Lettering>();
        if (!words || !words->IsActiveAndEnabled() || words->Words().empty() ||
            Utils::CameraUtils::GetCameraForLayer(marked->Object()->Layer()) != &camera) {
            continue;
        }
        // Starting from reversed extremes lets the first corner set both bounds.
        Vec2 least(std::numeric_limits<float>::max());
        Vec2 most(std::numeric_limits<float>::lowest());
        bool isInFront = true;
        for (const Vec3& corner : words->WordsCorners()) {
            const Vec3 viewport = camera.WorldToViewport(corner);
            // A point behind a perspective camera projects to a mirrored place, so one such corner
            // rules the words out.
            isInFront = isInFront && (viewport.z > 0 || camera.IsOrthographic());
            // Viewport 0 to 1 spans the screen rect: from -400 with a width of 800, 0.75 lands at
            // 200.
            const Vec2 at = screen.Min() + screen.Size() * Vec2(viewport);
            least = glm::min(least, at);
            most = glm::max(most, at);
        }
        const Rect taken = Rect::FromMinMax(least, most);
        if (isInFront && taken.Overlaps(screen)) {
            seen.push_back(taken);
        }
    }
    return seen;
}

void WordsKeptClearByBadges::OnEnabled() {
    Marked().push_back(this);
}

void WordsKeptClearByBadges::OnDisabled() {
    std::erase(Marked(), this);
}
