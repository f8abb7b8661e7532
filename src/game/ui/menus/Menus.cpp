#include "game/ui/menus/Menus.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <stdexcept>

#include "engine/base/PerRun.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Panel.h"
#include "game/ui/menus/MenuUtils.h"
#include "game/ui/menus/UIController.h"
#include "game/ui/widgets/UIFollow.h"

namespace Menus {

void Registry::DeclareFields(Fields& fields) {
    fields.Add("ingameUIPanel", ingameUIPanel);
    fields.Add("ingameUIPanelForeground", ingameUIPanelForeground);
    fields.Add("ingameUIPanelFullyScaled", ingameUIPanelFullyScaled);
}

SceneObject* FindResident(std::string_view name) {
    UIController* controller = UIController::Instance();
    const MenuBase* menu = controller ? controller->GetMenu(name) : nullptr;
    return menu ? menu->Object() : nullptr;
}

void ThrowMissingResident(std::string_view name) {
    throw std::logic_error("this scene has no resident menu " + std::string(name));
}

SceneObject* IngameUIPanel() {
    return Registry::Instance() ? Registry::Instance()->ingameUIPanel.Get() : nullptr;
}

SceneObject* IngameUIPanelFullyScaled() {
    return Registry::Instance() ? Registry::Instance()->ingameUIPanelFullyScaled.Get() : nullptr;
}

SceneObject* IngameUIPanelForeground() {
    return Registry::Instance() ? Registry::Instance()->ingameUIPanelForeground.Get() : nullptr;
}

namespace {

/// The answers given since the tree last changed, one place for each of a few thousand objects. Each badge asks in
/// every frame, for itself and for everything that the interface shows, and the way up to the panels is the same for
/// all that lies under one object. Only the tree moves an object on or off the town, so the answers outlast the
/// components that the badges switch on and off as they come into view and go, which the scene's revision follows.
class TownAnswers {
public:
    /// Forgets all that was answered, and answers for these panels from now on.
    void Begin(std::uint64_t treeRevision, const std::array<const SceneObject*, 3>& panels) {
        if (treeRevision != answeredAt || panels != answeredFor) {
            answeredAt = treeRevision;
            answeredFor = panels;
            ++generation;
        }
    }

    const std::array<const SceneObject*, 3>& Panels() const { return answeredFor; }

    std::optional<bool> Known(const SceneObject* object) const {
        const auto address = reinterpret_cast<std::uintptr_t>(object);
        const Answer& answer = answers[PlaceOf(address)];
        if (answer.generation != generation || (answer.objectAndAnswer & ~kIsOver) != address) {
            return std::nullopt;
        }
        return (answer.objectAndAnswer & kIsOver) != 0;
    }

    void Note(const SceneObject* object, bool isOver) {
        const auto address = reinterpret_cast<std::uintptr_t>(object);
        answers[PlaceOf(address)] = {.objectAndAnswer = address | (isOver ? kIsOver : 0), .generation = generation};
    }

private:
    /// Few enough that the answers stay in the cache, as the badges ask about all of the interface again and again.
    static constexpr std::size_t kPlaces = 4096;
    /// An object's address is a multiple of its alignment, which leaves its lowest bit for the answer.
    static constexpr std::uintptr_t kIsOver = 1;
    static_assert(alignof(SceneObject) > 1);

    struct Answer {
        std::uintptr_t objectAndAnswer = 0;
        std::uint64_t generation = 0;
    };

    static std::size_t PlaceOf(std::uintptr_t address) { return ((address >> 4) ^ (address >> 16)) % kPlaces; }

    std::uint64_t answeredAt = 0;
    std::array<const SceneObject*, 3> answeredFor = {};
    std::uint64_t generation = 1;
    std::array<Answer, kPlaces> answers = {};
};

}  // namespace

bool IsOverTheTown(const SceneObject& object) {
    const Registry* registry = Registry::Instance();
    if (!registry) {
        return false;
    }
    TownAnswers& known = PerRun<TownAnswers>();
    known.Begin(SceneObject::TreeRevision(), {registry->ingameUIPanel.Get(), registry->ingameUIPanelFullyScaled.Get(),
                                              registry->ingameUIPanelForeground.Get()});
    if (const std::optional<bool> isOver = known.Known(&object)) {
        return *isOver;
    }
    // Up to one of the panels, or to an object whose answer is known; all on the way share that answer.
    const std::array<const SceneObject*, 3>& panels = known.Panels();
    const SceneObject* end = &object;
    bool isOver = false;
    for (; end; end = end->Parent()) {
        if (std::ranges::find(panels, end) != panels.end()) {
            isOver = true;
            break;
        }
        if (const std::optional<bool> answer = known.Known(end)) {
            isOver = *answer;
            break;
        }
    }
    for (const SceneObject* on = &object; on != end; on = on->Parent()) {
        known.Note(on, isOver);
    }
    return isOver;
}

SceneObject* CreateIngameUI(const Template& uiTemplate, SceneObject* followTarget, std::string_view anchorPointName,
                            bool destroyWithTarget, Vec3 offset) {
    SceneObject* made = IngameUIPanel() ? MenuUtils::CreateFromTemplate(uiTemplate, IngameUIPanel()) : nullptr;
    if (!made) {
        return nullptr;
    }
    made->GetOrAdd<Panel>();
    if (followTarget) {
        UIFollow* follow = made->GetOrAdd<UIFollow>();
        follow->SetOffset(offset);
        follow->SetDestroyWithTarget(destroyWithTarget);
        follow->SetAnchorPointName(anchorPointName);
        follow->SetTarget(followTarget);
    }
    return made;
}

}  // namespace Menus
