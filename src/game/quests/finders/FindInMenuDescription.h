#pragma once

#include <string_view>

#include "game/gamedata/descriptions/XmlToTypeMappings.h"
#include "game/quests/finders/FindGameObjectDescription.h"

/// Finds the object or component that a method of a resident menu gives, whether or not the menu is open.
template <const auto& resident, auto getPart>
class FindInMenuDescription : public FindGameObjectDescription {
public:
    SceneObject* FindGameObject() const override {
        auto* menu = resident.Get();
        return menu ? ObjectOf((menu->*getPart)()) : nullptr;
    }

private:
    using FindGameObjectDescription::ObjectOf;
    static SceneObject* ObjectOf(SceneObject* object) { return object; }
};

/// `AddMenuFinder<Menus::shopMenu, &ShopMenu::ExitButton>("findExitButtonInDesignMenu");`
template <const auto& resident, auto getPart>
void AddMenuFinder(std::string_view name) {
    FindGameObjectXmlToTypeMappings::AddMapping<FindInMenuDescription<resident, getPart>>(name);
}
