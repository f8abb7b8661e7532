/*
 * Makes the buildings that stand in front of a footprint see-through and later puts them back.
 * FocusOn gathers candidates, keeps those already faded, undoes those no longer wanted and fades
 * the new ones. Each faded container stays in occludersActive with the shaders and queues its
 * materials had, which is what Unfade writes back. FocusOn may be called again and again without
 * Restore in between, but the last fade lasts until Restore.
 */
#include "game/world/editing/GhostManager.h"

#include <algorithm>
#include <cmath>

#include "engine/base/PerRun.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "game/foundation/components/EqualityIndex.h"
#include "game/foundation/geometry/Box3DInt.h"
#include "game/world/buildings/IBuilding.h"
#include "game/world/editing/MaterialExtensions.h"
#include "game/world/editing/ShaderUtils.h"
#include "game/world/ground/GameGrid.h"

namespace {

constexpr float UNIT_SCALE = 0.5f;
constexpr float ALPHA_ATTENUATION = 0.5f;
/// The rows of cells on the viewer's side that are looked at.
constexpr int kRowsInFront = 2;
constexpr int kShadersOwnQueue = -1;

// The gap from the footprint is kept beside the container because Fade derives the transparency
// from it.
struct Candidate {
    SceneObject* container;
    int gap;
};

SceneObject* ContainerOf(SceneObject* object) {
    return SceneObjectExtensions::GetParentWhereIndexEquals(object, AttributeTag::Container);
}

std::optional<int> HeightOf(const SceneObject* container) {
    const auto* collider = container ? container->GetInChildren<BoxCollider>() : nullptr;
    if (!collider) {
        return std::nullopt;
    }
    // Halves go to the even number in the default rounding mode: a collider 7 high gives 3.5 and
    // so 4, one 5 high gives 2.5 and so 2.
    return static_cast<int>(std::nearbyint(collider->WorldBounds().Size().y * UNIT_SCALE));
}

/// 0 for rectangles that touch or overlap.
int GapBetween(const GridRect& a, const GridRect& b) {
    // The result is the larger of the distances along the two axes, not their sum: 2 apart in x
    // and 1 in y makes 2.
    return std::max({0, b.XMin() - a.XMax(), a.XMin() - b.XMax(), b.YMin() - a.YMax(), a.YMin() - b.YMax()});
}

std::vector<Candidate> FindOccluders(const GridRect& footprint, int targetHeight, const GhostManager::Filter& filter) {
    // Grows towards lower x and y only, as the size makes up for the shifted origin: a 3 by 3
    // footprint at (5, 5) is searched as 5 by 5 from (3, 3), with the same far edges.
    const GridRect searched(footprint.x - kRowsInFront, footprint.y - kRowsInFront, footprint.width + kRowsInFront,
                            footprint.height + kRowsInFront);
    std::vector<Candidate> found;
    for (const GridPosition cell : searched.GetGridPositions()) {
        const IBuilding* building = GameGrid::GetBuildingAtGridPosition(cell);
        SceneObject* container = building ? ContainerOf(building->GetSceneObject()) : nullptr;
        // A building that covers several cells turns up once for each of them, so containers
        // already accepted are passed over.
        if (!container || std::ranges::count(found, container, &Candidate::container) > 0 ||
            (filter && !filter(*container))) {
            continue;
        }
        const std::optional<int> height = HeightOf(container);
        const int gap = GapBetween(footprint, building->BoundsOnGrid());
        // At gap 0 height does not matter. Farther off, a building must stand out by more than its
        // gap: with a target height of 3 and a gap of 2, a height of 5 is left alone and 6 is
        // faded.
        if (height && (gap == 0 || *height - targetHeight > gap)) {
            found.push_back({container, gap});
        }
    }
    return found;
}

}  // namespace

GhostManager& GhostManager::Instance() {
    return PerRun<GhostManager>();
}

void GhostManager::FocusOn(SceneObject* target, const Box3DInt& footprint, const Filter& filter) {
    // Without a height this returns before occludersActive is touched, so earlier fades stay as
    // they are.
    const std::optional<int> height = HeightOf(ContainerOf(target));
    if (!height) {
        return;
    }
    std::vector<Candidate> wanted =
        FindOccluders({footprint.x, footprint.z, footprint.width, footprint.depth}, *height, filter);
    // The member is emptied first so that the loop can refill it while walking the old list.
    for (Occluder& faded : std::exchange(occludersActive, {})) {
        // The erase answers whether the building is still wanted and also takes it off the list of
        // new ones. Fading it a second time would lose the record of its original shader.
        if (std::erase_if(wanted, [&](const Candidate& it) { return faded.container == it.container; }) > 0) {
            occludersActive.push_back(std::move(faded));
        } else {
            Unfade(faded);
        }
    }
    for (const Candidate& candidate : wanted) {
        occludersActive.push_back(Fade(*candidate.container, candidate.gap));
    }
}

void GhostManager::Restore() {
    // The list is emptied as it is taken, so a second call finds nothing to undo.
    std::ranges::for_each(std::exchange(occludersActive, {}), Unfade);
}

GhostManager::Occluder GhostManager::Fade(SceneObject& container, int gap) {
    Occluder occluder{&container, {}};
    // The nearer the building, the fainter: gap 0 gives 0.5, gap 1 gives 0.75 and gap 2 gives
    // 0.875.
    const float alpha = 1 - std::pow(ALPHA_ATTENUATION, static_cast<float>(gap + 1));
    for (Renderer* renderer : container.GetAllInChildren<Renderer>(Inactive::Include)) {
        for (int slot = 0; slot < renderer->MaterialCount(); ++slot) {
            const Material* shared = renderer->SharedMaterial(slot);
            const Shader* shader = shared ? &shared->GetShader() : nullptr;
            const Shader* variant =
                shader ? ShaderUtils::Instance().FindWithCapability(*shader, true, {ShaderCapability::Alpha}) : nullptr;
            // Slots with no fitting variant, or whose shader is itself the match, are neither
            // changed nor recorded, so Unfade leaves them alone too.
            if (!variant || variant == shader) {
                continue;
            }
            // Read from the shared material before the renderer's own one is altered. A material
            // without its own queue is recorded as -1, and writing that back hands the choice to
            // the shader again.
            const int queue = shared->HasOwnRenderQueue() ? shared->RenderQueue() : kShadersOwnQueue;
            occluder.shaderSettings.push_back({renderer, slot, shader, queue});
            Material* material = renderer->OwnMaterial(slot);
            material->SetShader(*variant);
            material->SetRenderQueue(kShadersOwnQueue);
            MaterialExtensions::SetFloat(*material, MaterialAttribute::Alpha, alpha);
        }
    }
    return occluder;
}

void GhostManager::Unfade(const Occluder& occluder) {
    for (const ShaderInfo& saved : occluder.shaderSettings) {
        // The renderer may have gone since the fade, so its handle is tested before use.
        if (Material* material = saved.renderer ? saved.renderer->OwnMaterial(saved.materialIndex) : nullptr) {
            material->SetShader(*saved.shader);
            material->SetRenderQueue(saved.renderQueue);
            MaterialExtensions::SetFloat(*material, MaterialAttribute::Alpha, 1);
        }
    }
}
