/*
 * Scene components for developers: one saves a picture of each child of its object, one holds grid
 * view settings, and one draws boxes around buildings. The exporter settles its folder when it
 * starts, then runs as a task over several frames, switching children on and off, and leaves them
 * hidden when it finishes.
 */
#include "game/debug/tools/DeveloperAids.h"

#include <cstdlib>
#include <filesystem>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/render/Image.h"
#include "engine/render/Pictures.h"
#include "engine/scene/SceneObject.h"
#include "engine/templates/Fields.h"
#include "game/debug/staging/EditorGizmos.h"
#include "game/world/buildings/BuildingManager.h"

namespace {

constexpr const char* kScreenshotFolder = "/QB_Screenshots/";

// Without HOME the result is relative, ./Documents. It has no slash at the end, which is why
// kScreenshotFolder starts with one.
std::string DocumentsFolder() {
    const char* home = std::getenv("HOME");
    return (std::filesystem::path(home ? home : ".") / "Documents").string();
}

}  // namespace

void PngExporterScript::DeclareFields(Fields& fields) {
    fields.Add("screenshotPath", screenshotPath);
}

void PngExporterScript::OnStarted() {
    if (screenshotPath.empty()) {
        screenshotPath = DocumentsFolder() + kScreenshotFolder;
    }
    // File names are joined on directly, so /tmp/shots has to become /tmp/shots/ before House.png
    // is added.
    if (!screenshotPath.ends_with('/') && !screenshotPath.ends_with('\\')) {
        screenshotPath += '/';
    }
    StartTask(ExportImages());
}

Task PngExporterScript::ExportImages() {
    const std::vector<SceneObject*> children = Object()->Children();
    // Hidden before the first picture, or the children still waiting their turn would show in it.
    for (SceneObject* child : children) {
        child->SetActive(false);
    }
    for (SceneObject* child : children) {
        child->SetActive(true);
        // The child has to be drawn before the screen is copied, so the picture waits for the end
        // of the frame.
        co_await EndOfFrame();
        const Image picture = Pictures::OfScreen();
        std::filesystem::create_directories(screenshotPath);
        if (!Files::Write(screenshotPath + child->Name() + ".png", picture.EncodePng())) {
            throw std::runtime_error("Cannot write " + screenshotPath + child->Name() + ".png");
        }
        child->SetActive(false);
        co_await Seconds(PAUSE_SECONDS);
    }
    Log::Info("Images saved in {}", screenshotPath);
}

void GridPositionDebug::DeclareFields(Fields& fields) {
    fields.Add("on", on);
    fields.Add("centerX", centerX);
    fields.Add("centerY", centerY);
    fields.Add("width", width);
    fields.Add("height", height);
    fields.Add("color", color);
}

void DebugBuildingAreas::DrawGizmos() const {
    const BuildingManager* buildings = BuildingManager::Instance();
    if (!buildings) {
        return;
    }
    auto& gizmos = MovieStudio::Shared::EditorGizmos::Instance();
    for (const Building* building : buildings->Buildings()) {
        const GridRect area = building->GetBoundsOnGrid();
        const Vec3 size(static_cast<float>(area.width), BOX_HEIGHT, static_cast<float>(area.height));
        // The box starts at a corner, so half the size is taken off the centre: a 4 by 2 building
        // at (10, 0, 10) has size (4, 0.1, 2) and starts at (8, -0.05, 9).
        gizmos.DrawRect(building->Object()->Position() - size * 0.5f, size, /*valid=*/false);
    }
}
