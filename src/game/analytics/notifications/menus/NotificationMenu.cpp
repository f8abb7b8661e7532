/*
 * Builds the menu of notification switches, one row for each setting in the descriptions. The
 * button closes its own menu, passes it on as the previous one and shows this menu. Rows are made
 * anew at each showing and destroyed when the menu is disabled.
 */
#include "game/analytics/notifications/menus/NotificationMenu.h"

#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LayoutGrid.h"
#include "game/analytics/notifications/NotificationsDescription.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/ui/menus/MenuBase.h"
#include "game/ui/settings/SettingSwitches.h"

void NotificationEntry::SetNotificationSettingDescription(const NotificationSettingDescription& setting) {
    toggle->SetPref(setting.GetPrefName(), setting.defaultOn);
    nameLabel->SetText(Utils::LocalizationUtils::Get(setting.Name()));
}

void NotificationEntry::DeclareFields(Fields& fields) {
    fields.Add("toggle", toggle);
    fields.Add("nameLabel", nameLabel);
}

void NotificationMenu::Show() {
    // Clears rows left from an earlier showing, so calling this twice does not list the settings
    // twice.
    OnDisabled();
    GetMenuBase()->Activate();
    const auto* notifications =
        DescriptionDatabase::FindDescription<NotificationsDescription>(NotificationsDescription::kId);
    // The menu is already active here, so without descriptions it stays open with no rows.
    if (!notifications) {
        return;
    }
    for (const NotificationSettingDescription* setting : notifications->notificationSettingDescriptions) {
        auto* entry = Instantiate<NotificationEntry>(entryTemplate, grid->Object());
        entry->SetNotificationSettingDescription(*setting);
        // The row's place among its siblings becomes its name, padded to two digits: index 3 gives
        // "03".
        entry->Object()->SetName(ZeroPadded(entry->Object()->SiblingIndex(), 2));
    }
    // Has to wait until the last row is in place.
    grid->Reposition();
}

void NotificationMenu::DeclareFields(Fields& fields) {
    fields.Add("entryTemplate", entryTemplate);
    fields.Add("grid", grid);
}

void NotificationMenu::OnDisabled() {
    for (SceneObject* row : grid->Object()->Children()) {
        DestroyNow(row);
    }
}

void ShowNotificationMenuButton::DeclareFields(Fields& fields) {
    fields.Operation("OnClick", &ShowNotificationMenuButton::OnClick);
}

void ShowNotificationMenuButton::OnClick() {
    GetMenuBase()->Deactivate();
    Menus::notificationMenu->GetMenuBase()->SetPrevMenu(GetMenuBase());
    Menus::notificationMenu->Show();
}
