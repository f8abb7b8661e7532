#pragma once

#include <string_view>

#include "engine/scene/SceneObject.h"
#include "engine/templates/Template.h"
#include "game/foundation/utils/SingletonBehaviour.h"

class Panel;

/// The main scene's resident menus, and its panels for what floats over the world. Outside that scene all are null.
///
/// A resident menu is a template in UI/Resident/. It is made, hidden, when it is first asked for, and then lasts as
/// long as the scene. Its own header names it:
///
///     namespace Menus {
///     inline constexpr Resident<ShopMenu> shopMenu{"ShopMenu"};
///     }
///
///     Menus::shopMenu->Show();
namespace Menus {

inline constexpr std::string_view kResidentFolder = "UI/Resident/";

SceneObject* FindResident(std::string_view name);
[[noreturn]] void ThrowMissingResident(std::string_view name);

/// Stands for the T of one resident menu. Following it throws when there is none.
template <class T>
struct Resident {
    T* Get() const {
        SceneObject* object = FindResident(name);
        return object ? object->GetInChildren<T>(Inactive::Include) : nullptr;
    }
    operator T*() const { return Get(); }
    T* operator->() const {
        T* menu = Get();
        if (!menu) {
            ThrowMissingResident(name);
        }
        return menu;
    }

    std::string_view name;
};

/// Behind the HUD.
SceneObject* IngameUIPanel();
SceneObject* IngameUIPanelFullyScaled();
/// In front of all menus, for icons in flight.
SceneObject* IngameUIPanelForeground();
/// Whether it is one of the badges, bubbles and flying icons that float over the town, on one of the three panels
/// above.
bool IsOverTheTown(const SceneObject& object);

/// An object on the in-game panel that keeps over the target, if one is given: over its descendant of that name, or
/// without a name over its AnchorPoint. A missing template is logged, and gives null.
SceneObject* CreateIngameUI(const Template& uiTemplate, SceneObject* followTarget = nullptr,
                            std::string_view anchorPointName = {}, bool destroyWithTarget = true, Vec3 offset = {});

/// Its presence makes an interface the main scene's. Templates call it "Menus".
class Registry : public Utils::SingletonBehaviour<Registry> {
public:
    void DeclareFields(Fields& fields) override;

    Ref<SceneObject> ingameUIPanel;
    Ref<SceneObject> ingameUIPanelForeground;
    Ref<SceneObject> ingameUIPanelFullyScaled;
};

}  // namespace Menus
