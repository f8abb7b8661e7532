/*
 * Shows one wall segment by loading a template under its object and picking the parts that suit
 * its facing and height. Content, facing, height and wallpaper may be set separately: the last
 * three are remembered and applied again whenever content is loaded. RefreshWall does that work,
 * and must run again if the facing changes after the content is loaded.
 */
#include "game/world/rooms/RoomWall.h"

#include "engine/render/Renderer.h"
#include "engine/templates/Template.h"
#include "game/ui/menus/MenuUtils.h"

namespace {

/// The corner of its cell from which a segment runs, by facing.
constexpr std::array<GridPosition, 4> kStartCorners = {{{0, 1}, {1, 1}, {1, 0}, {0, 0}}};
constexpr float kQuarterTurn = 90;

}  // namespace

void RoomWall::SetPositionAndFacing(GridPosition cell, BuildingFacing side) {
    gridPosition = cell;
    facing = side;
    // The facing's number is the index into the corners. For number 0 the offset is (0, 1), so
    // cell (2, 3) starts its segment at x 2, z 4.
    const GridPosition corner = cell + kStartCorners.at(static_cast<std::size_t>(side));
    Object()->SetLocalPosition(Vec3(corner.x, 0, corner.y));
    Object()->SetLocalEuler({0, BuildingFacingUtils::GetAngle(side) + kQuarterTurn, 0});
}

void RoomWall::SetContent(const std::string& templateName) {
    if (!content || content->Name() != templateName) {
        LoadContent(templateName);
    }
}

void RoomWall::LoadContent(std::string templateName) {
    // The name is held by value, so it outlives the old content, which is where
    // SetWallpaperMaterial reads it from.
    DestroyNow(content.Get());
    content = Instantiate(templateName, Object());
    if (content) {
        content->SetName(templateName);
        RefreshWall();
    }
}

void RoomWall::RefreshWall() {
    if (!content) {
        return;
    }
    // Walls facing up or down use the dark variant and the other two the light one.
    const bool isDark = facing == BuildingFacing::UP || facing == BuildingFacing::DOWN;
    SceneObject* lightWall = content->FindChild("light");
    SceneObject* darkWall = content->FindChild("dark");
    MenuUtils::SetActive(lightWall, !isDark);
    MenuUtils::SetActive(darkWall, isDark);

    const SceneObject* chosen = isDark ? darkWall : lightWall;
    // Top and bottom belong to the chosen variant, so they must be found before the height and
    // materials are applied to them.
    top = chosen ? chosen->FindChild("top") : nullptr;
    bottom = chosen ? chosen->FindChild("bottom") : nullptr;
    RefreshTopVisible();
    SetSharedMaterial(RoomWallSide::Inside);
    SetSharedMaterial(RoomWallSide::Outside);
}

void RoomWall::SetTopVisible(bool value) {
    topVisible = value;
    RefreshTopVisible();
}

void RoomWall::RefreshTopVisible() {
    // One of the two parts is meant to show at a time: a lowered wall still displays its bottom.
    MenuUtils::SetActive(top, topVisible);
    MenuUtils::SetActive(bottom, !topVisible);
}

Material* RoomWall::WallpaperMaterial(RoomWallSide side) const {
    return wallpaperMaterials.at(static_cast<std::size_t>(side));
}

void RoomWall::SetWallpaperMaterial(Material* material, RoomWallSide side) {
    if (material == WallpaperMaterial(side)) {
        return;
    }
    // Stored before the reload below, which applies both sides again. The cleared side then keeps
    // the template's look, and the other side gets its wallpaper back.
    wallpaperMaterials.at(static_cast<std::size_t>(side)) = material;
    if (material) {
        SetSharedMaterial(side);
    } else if (content) {
        // Only the template knows what the bare wall looked like.
        LoadContent(content->Name());
    }
}

void RoomWall::SetSharedMaterial(RoomWallSide side) {
    Material* material = WallpaperMaterial(side);
    for (const SceneObject* part : {top.Get(), bottom.Get()}) {
        const SceneObject* face = part ? part->FindChild(side == RoomWallSide::Inside ? "inside" : "outside") : nullptr;
        if (Renderer* renderer = face ? face->Get<Renderer>() : nullptr; renderer && material) {
            renderer->SetSharedMaterial(material);
        }
    }
}
