#pragma once

#include <optional>
#include <string_view>

#include "game/ui/dialogs/SkipMenu.h"

class ItemDescription;
namespace Item {
class Appointment;
class BaseItem;
}  // namespace Item

/// The skip dialog of a timer. It counts down, follows the falling price, and cancels itself when the time is up.
class AppointmentSkipMenu : public SkipMenu {
public:
    void Show(Item::Appointment* timer, Callback skip, Callback cancel = {});
    void Show(Item::Appointment* timer, std::string_view name, Callback skip, Callback cancel = {});
    /// The icon is the item's, if one is given, or else the description's.
    void Show(Item::Appointment* timer, ItemDescription* description, Callback skip, Callback cancel = {},
              Item::BaseItem* item = nullptr);
    /// Goes back, and then cancels.
    void Close();

    void DeclareFields(Fields& fields) override;
    void OnFrame() override;
    void OnDisabled() override;

private:
    void RefreshTimeLeft();

    Ref<Label> nameLabel;
    Ref<Label> timeLabel;
    Ref<SceneObject> iconContainer;
    /// Shown for want of an icon.
    Ref<SceneObject> defaultIcon;
    Ptr<Item::Appointment> appointment;
    std::optional<int> prevSecondsLeft;
};

namespace Menus {
inline constexpr Resident<AppointmentSkipMenu> appointmentSkipMenu{"AppointmentSkipMenu"};
}
