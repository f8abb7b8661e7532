/*
 * Fills the sliding banner of a completed achievement and handles the tap on it.
 * AchievementManager passes the description as the notification's data; it is kept here, so that a
 * tap can hand it to the menu as the entry to scroll to.
 */
#include "game/quests/achievements/AchievementNotification.h"

#include <string>

#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/quests/achievements/AchievementDescription.h"
#include "game/quests/achievements/menus/AchievementMenu.h"
#include "game/ui/menus/UIController.h"

namespace Texts = Utils::LocalizationUtils;

void AchievementNotification::DeclareFields(Fields& fields) {
    fields.Add("nameLabel", nameLabel);
    fields.Add("descriptionLabel", descriptionLabel);
    fields.Add("iconSprite", iconSprite);
    fields.Operation("OnClick", &AchievementNotification::OnClick);
}

void AchievementNotification::SetNotificationData(Managed* data) {
    // Data of another type gives null, and the widgets then keep what they showed before.
    achievementDescription = As<AchievementDescription>(data);
    if (!achievementDescription) {
        return;
    }
    nameLabel->SetText(Texts::Get(achievementDescription->Name()));
    if (descriptionLabel) {
        // The replacement has to be set before the text is fetched, since the fetched text takes
        // its "%count%" from it: a target of 25 puts 25 into the sentence.
        Texts::SetTempReplacementText("count", std::to_string(achievementDescription->completeValue));
        descriptionLabel->SetText(Texts::Get(achievementDescription->description.value_or("")));
    }
    if (iconSprite && achievementDescription->iconName) {
        iconSprite->SetSpriteName(*achievementDescription->iconName);
    }
}

void AchievementNotification::OnClick() {
    if (!UIController::Instance()->GetActiveMenu()) {
        Menus::achievementMenu->Show(achievementDescription);
    }
}
