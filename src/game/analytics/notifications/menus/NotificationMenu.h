#pragma once

#include "engine/templates/Template.h"
#include "game/ui/menus/MenuElement.h"
#include "game/ui/menus/Menus.h"

class Label;
class LayoutGrid;
class NotificationSettingDescription;
class PrefToggleSwitch;

/// The switch for one category of notifications.
class NotificationEntry : public Component {
public:
    void SetNotificationSettingDescription(const NotificationSettingDescription& setting);
    void DeclareFields(Fields& fields) override;

private:
    Ref<PrefToggleSwitch> toggle;
    Ref<Label> nameLabel;
};

/// Lets the player choose what he is told about while he is away.
class NotificationMenu : public MenuElement {
public:
    void Show();
    void DeclareFields(Fields& fields) override;
    void OnDisabled() override;

private:
    Template entryTemplate;
    Ref<LayoutGrid> grid;
};

class ShowNotificationMenuButton : public MenuElement {
public:
    void DeclareFields(Fields& fields) override;

private:
    void OnClick();
};

namespace Menus {
inline constexpr Resident<NotificationMenu> notificationMenu{"NotificationMenu"};
}
