#include "engine/scene/Scenes.h"

#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/SceneDirector.h"
#include "engine/scene/Shield.h"
#include "engine/templates/Cloning.h"
#include "engine/templates/Template.h"

namespace {

/// The first active object, depth first, for which `pick` gives something.
template <class Pick>
SceneObject* PickAmong(const std::vector<Ptr<SceneObject>>& objects, const Pick& pick) {
    for (SceneObject* object : objects) {
        if (!object->IsActiveInScene()) {
            continue;
        }
        if (SceneObject* picked = pick(*object)) {
            return picked;
        }
        if (SceneObject* picked = PickAmong(object->ChildList(), pick)) {
            return picked;
        }
    }
    return nullptr;
}

}  // namespace

void SceneDirector::Advance() {
    if (requested) {
        loads.clear();
        ChangeTo(*std::exchange(requested, std::nullopt));
        return;
    }
    if (loads.empty()) {
        return;
    }
    const Ptr<SceneLoad> load = loads.front();
    if (load->progress < SceneLoad::kReadyProgress) {
        Templates::LoadScene(load->name);
        load->progress = SceneLoad::kReadyProgress;
    } else if (load->activationAllowed) {
        loads.pop_front();
        load->progress = 1;
        ChangeTo(load->name);
    }
}

void SceneDirector::ChangeTo(const std::string& name) {
    const SceneObject* source = Templates::LoadScene(name);
    if (!source) {
        Log::Failure("There is no scene \"{}\" to load", name);
        return;
    }
    Lifecycle& lifecycle = Lifecycle::Instance();
    lifecycle.DestroyDoomed();
    lifecycle.DestroyScene(false);
    current = name;

    // Cloned as one tree, so that its roots can refer to each other.
    const std::vector<SceneObject*> roots = CloneTree(*source, 0)->Children();
    for (SceneObject* root : roots) {
        lifecycle.Unlink(*root);
        lifecycle.Link(*root, nullptr);
    }
    lifecycle.Refresh(roots);
    Shielded("A scene-loaded listener", nullptr, [&] { LoadedEvent.Fire(name); });
}

void Scenes::Load(std::string_view name) {
    PerRun<SceneDirector>().requested = name;
}

Ptr<SceneLoad> Scenes::LoadInBackground(std::string_view name, bool allowActivation) {
    return PerRun<SceneDirector>().loads.emplace_back(Make<SceneLoad>(std::string(name), allowActivation));
}

const std::string& Scenes::CurrentName() {
    return PerRun<SceneDirector>().current;
}

Event<const std::string&>& Scenes::LoadedEvent() {
    return PerRun<SceneDirector>().LoadedEvent;
}

void Scenes::KeepAcrossScenes(SceneObject* object) {
    Lifecycle::KeepAcrossScenes(*object->Root());
}

SceneObject* Scenes::Find(std::string_view nameOrPath) {
    const std::size_t slash = nameOrPath.find('/');
    return PickAmong(Lifecycle::Instance().Roots(), [&](SceneObject& object) -> SceneObject* {
        if (object.Name() != nameOrPath.substr(0, slash)) {
            return nullptr;
        }
        SceneObject* found = slash == nameOrPath.npos ? &object : object.FindChild(nameOrPath.substr(slash + 1));
        return found && found->IsActiveInScene() ? found : nullptr;
    });
}

SceneObject* Scenes::FindWithTag(std::string_view tag) {
    return PickAmong(Lifecycle::Instance().Roots(),
                     [&](SceneObject& object) { return object.Tag() == tag ? &object : nullptr; });
}

std::vector<SceneObject*> Scenes::FindAllWithTag(std::string_view tag) {
    std::vector<SceneObject*> all;
    PickAmong(Lifecycle::Instance().Roots(), [&](SceneObject& object) -> SceneObject* {
        if (object.Tag() == tag) {
            all.push_back(&object);
        }
        return nullptr;
    });
    return all;
}
