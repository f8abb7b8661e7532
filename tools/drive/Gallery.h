#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/physics/Geometry.h"

class Image;
class SceneObject;

struct Gallery {
    int drawn = 0;
    /// For each menu, a line of what looks unfinished on its picture: empty labels, placeholders and the like.
    std::vector<std::string> unfinished;
};

/// Draws each template whose path starts with `prefix` to `folder`/<path>.png. Menus are drawn as on the screen and
/// models as in the town; a template that shows nothing gets no picture.
///
/// The game's own components are taken off first, so a picture shows what the template's author wrote, whatever state
/// the game is in. For the same reason its buttons are not judged by what they are bound to. The engine must have no
/// scene up.
Gallery DrawGallery(const std::filesystem::path& folder, std::string_view prefix = "");

/// Whether the gallery draws the template as a menu, on the screen, rather than as a model or not at all.
bool IsDrawnAsMenu(const std::string& path);
/// Puts up a menu's template on a stage of its own at the screen's size, as the gallery draws it, once it has settled.
/// The engine must have no scene up; `ClearStage` takes it down again.
SceneObject& StageMenu(const std::string& path);
void ClearStage();

/// Puts up a template under the parent as the gallery draws it: without the game's own components, with its samples.
SceneObject& ShowTemplate(const std::string& path, SceneObject& parent);
/// Brings each carousel under the object to its first page at once, in the middle of its view, where play opens it. It
/// would spring there over more frames than a picture waits. The carousel's pages must have been laid out.
void CenterCarousels(const SceneObject& object);
/// A camera and a lawn to draw models on, at the origin of the scene.
SceneObject& BuildModelStage();
/// What the model's meshes take up in the scene.
Bounds BoundsOf(const SceneObject& model);
/// The model on the lawn, framed whole from the stage's camera, which follows it; empty when it shows nothing.
Image PhotographModel(SceneObject& stage, SceneObject& model);
