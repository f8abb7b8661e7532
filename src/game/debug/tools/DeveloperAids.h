#pragma once

#include <string>

#include "engine/base/Color.h"
#include "engine/scene/Component.h"
#include "game/debug/staging/StagingInterfaces.h"
#include "game/foundation/utils/SingletonBehaviour.h"

/// Photographs the children of its object one at a time, each alone, into the documents folder.
class PngExporterScript : public Component {
public:
    static constexpr float PAUSE_SECONDS = 0.5f;

    void DeclareFields(Fields& fields) override;
    void OnStarted() override;
    const std::string& ScreenshotPath() const { return screenshotPath; }

private:
    Task ExportImages();

    std::string screenshotPath;
};

/// A place in the scene for the server's debug settings; it only registers itself.
class DebugServerManager : public Utils::SingletonBehaviour<DebugServerManager> {};

/// A place for the developer's keys.
class DebugHotkeys : public Component {};

/// Where the grid's debug view would look: settings only.
class GridPositionDebug : public Component {
public:
    void DeclareFields(Fields& fields) override;

    bool on = false;
    int centerX = 0;
    int centerY = 0;
    int width = 20;
    int height = 20;
    Color color{1, 0, 1, 1};
};

/// Every building of the scene outlined in red, centred on it and as wide and deep as it stands on the grid: an aid
/// for laying out a staged scene, drawn with the staging tool's outlines while its object is switched on.
class DebugBuildingAreas : public Component, public MovieStudio::Shared::IOutlined {
public:
    static constexpr float BOX_HEIGHT = 0.1f;

    void DrawGizmos() const override;
};
