#pragma once

// Scenes, menus and models are XML files; docs/authoring.md describes the format. "UI/Kit/Window" is the file
// assets/templates/UI/Kit/Window.xml.

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Handles.h"
#include "engine/scene/SceneObject.h"

/// Something to make copies of: a template file, read when it is first needed, or any object. As a field it is written
/// as a path, or as "@Name" for an object inside the same template.
class Template {
public:
    Template() = default;
    Template(std::string path) : path(std::move(path)) {}
    Template(std::string_view path) : path(path) {}
    Template(const char* path) : path(path) {}
    Template(SceneObject* source) : source(source) {}
    Template(const Ref<SceneObject>& source) : source(source) {}

    /// Whether it names anything at all.
    explicit operator bool() const { return !path.empty() || source; }
    const std::string& Path() const { return path; }

    /// The object that copies are made from; null for an unknown path. A file's lies outside the scene: none of its
    /// hooks ever runs, and it must not be changed.
    SceneObject* Source() const;

private:
    std::string path;
    Ref<SceneObject> source;
};

/// Copies a template or a live subtree under `parent`, keeping its local transform and pointing its inner references at
/// the copy. Objects that name no layer take their parent's. Null when there is no such template.
SceneObject* Instantiate(const Template& from, SceneObject* parent = nullptr);

/// The same, but the copy is inactive, so that it can be set up before any hook runs.
SceneObject* InstantiateInactive(const Template& from, SceneObject* parent = nullptr);

/// Objects with this tag stand in, in a picture of their template alone, for what code adds in play, such as a list's
/// entries. Copies leave them out, but for this inactive one, which the gallery makes.
inline constexpr std::string_view kGallerySampleTag = "GallerySample";
SceneObject* InstantiateWithSamples(const Template& from, SceneObject* parent);

/// Instantiates, and gives the copy's T.
template <class T>
T* Instantiate(const Template& from, SceneObject* parent = nullptr) {
    SceneObject* copy = Instantiate(from, parent);
    return copy ? copy->GetInChildren<T>(Inactive::Include) : nullptr;
}

namespace Templates {

/// The template's source object, cached. An unknown path gives null; so does a broken file, with a logged failure that
/// names its file, line and field.
SceneObject* Load(std::string_view path);
bool Exists(std::string_view path);
void Unload(std::string_view path);
void UnloadAll();

/// Adds a template from text, ahead of any file with that path. Asset bundles and tests come in this way.
void Define(std::string_view path, std::string xml);
void DefineScene(std::string_view name, std::string xml);
void Undefine(std::string_view path);

/// A scene's source object, whose children are the scene's roots.
SceneObject* LoadScene(std::string_view name);

std::vector<std::string> AllPaths();
std::vector<std::string> AllSceneNames();

/// The template paths that the fields of the templates loaded so far name, but that do not exist, each with its place.
std::vector<std::string> DanglingPaths();

}  // namespace Templates
