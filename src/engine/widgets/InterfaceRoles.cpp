/*
 * Tells which interface parts a component's class plays, casting only the first instance of each
 * class. A lookup tries one slot of a small table, then the map, and only a class new to both is
 * cast. OwnWidgetAndPanelOf() uses these answers to cast only where the cast will succeed.
 */
#include "engine/widgets/InterfaceRoles.h"

#include "engine/base/PerRun.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Picture.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Widget.h"

#include <array>
#include <cstdint>
#include <unordered_map>

namespace {

/// The classes met so far. Each has a slot of a small table picked by its address, so that most are found at one
/// comparison; the map holds every one.
struct KnownRoles {
    static constexpr int kSlotBits = 8;
    static constexpr std::size_t kSlots = std::size_t{1} << kSlotBits;

    static std::size_t SlotOf(const ComponentClass* componentClass) {
        constexpr std::uint64_t kSpread = 0x9E3779B97F4A7C15;
        // The top 8 bits of the product are the slot, 0 to 255. Addresses of aligned objects share
        // their low bits, which would crowd them into few slots without the multiplication.
        return static_cast<std::size_t>((reinterpret_cast<std::uintptr_t>(componentClass) * kSpread) >>
                                        (64 - kSlotBits));
    }

    // Null marks an empty slot; it equals no class's address, so the first lookup there goes on to
    // LearnRoles().
    std::array<const ComponentClass*, kSlots> slotClass{};
    std::array<InterfaceRoles, kSlots> slotRoles{};
    std::unordered_map<const ComponentClass*, InterfaceRoles> ofClass;
};

/// Casts a class's first instance met, and gives the class its slot.
[[gnu::noinline]] const InterfaceRoles& LearnRoles(KnownRoles& known, const Component& component, std::size_t slot) {
    auto [found, isNew] = known.ofClass.try_emplace(&component.Class());
    if (isNew) {
        found->second = {
            .isWidget = As<Widget>(&component) != nullptr,
            .isCollider = As<BoxCollider>(&component) != nullptr,
            .isButton = As<Button>(&component) != nullptr,
            .isPanel = As<Panel>(&component) != nullptr,
            .isScrollView = As<ScrollView>(&component) != nullptr,
            .isPicture = As<Picture>(&component) != nullptr,
        };
    }
    // The latest class takes the slot. Two classes that share one push each other out, which costs
    // a map lookup each time but no new cast.
    known.slotClass[slot] = &component.Class();
    known.slotRoles[slot] = found->second;
    return found->second;
}

}  // namespace

const InterfaceRoles& InterfaceRolesOf(const Component& component) {
    KnownRoles& known = PerRun<KnownRoles>();
    const std::size_t slot = KnownRoles::SlotOf(&component.Class());
    // The result may refer to a slot that another class can take over, so read it before asking
    // about the next component.
    return known.slotClass[slot] == &component.Class() ? known.slotRoles[slot] : LearnRoles(known, component, slot);
}

OwnWidgetAndPanel OwnWidgetAndPanelOf(const SceneObject& object) {
    OwnWidgetAndPanel own;
    for (Component* component : object.ComponentList()) {
        const InterfaceRoles& roles = InterfaceRolesOf(*component);
        if (roles.isWidget && !own.widget) {
            own.widget = As<Widget>(component);
        } else if (roles.isPanel && !own.panel) {
            own.panel = As<Panel>(component);
        }
    }
    return own;
}
