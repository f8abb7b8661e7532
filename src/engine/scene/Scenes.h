#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Handles.h"

class SceneObject;

/// A scene being loaded in the background.
class SceneLoad : public Managed {
public:
    /// Where the progress stays while activation is held back.
    static constexpr float kReadyProgress = 0.9f;

    SceneLoad(std::string name, bool activationAllowed) : name(std::move(name)), activationAllowed(activationAllowed) {}

    const std::string& Name() const { return name; }
    float Progress() const { return progress; }
    bool IsDone() const { return progress >= 1; }
    bool IsActivationAllowed() const { return activationAllowed; }
    void AllowActivation(bool allowed = true) { activationAllowed = allowed; }

private:
    friend class SceneDirector;

    std::string name;
    bool activationAllowed;
    float progress = 0;
};

/// One scene is up at a time: assets/scenes/<name>.xml, a <scene> of <object>s written like a template's. Scenes change
/// between frames, and a change destroys every root object that was not marked to survive.
namespace Scenes {

/// Changes the scene when this frame has ended, or before the next one. Loads under way are dropped.
void Load(std::string_view name);
Ptr<SceneLoad> LoadInBackground(std::string_view name, bool allowActivation = true);

const std::string& CurrentName();

/// Raised with a scene's name after its objects are created and before they are started.
Event<const std::string&>& LoadedEvent();

/// Lets the object's root, with all below it, survive scene changes.
void KeepAcrossScenes(SceneObject* object);

/// The first active object with this name, or with this path ("Hud/Coins") from any object; null when there is none.
SceneObject* Find(std::string_view nameOrPath);
SceneObject* FindWithTag(std::string_view tag);
std::vector<SceneObject*> FindAllWithTag(std::string_view tag);

}  // namespace Scenes
