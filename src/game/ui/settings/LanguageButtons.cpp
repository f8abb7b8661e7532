/*
 * Lets the player pick a language and shows which one is current. A tap on a LanguageButton sets
 * the language and then notifies the GameEventManager; the buttons redraw themselves through their
 * OnLocalize operation and whenever they are enabled. ShowLanguageMenuButton closes its own menu
 * and opens the list of languages in its place.
 */
#include "game/ui/settings/LanguageButtons.h"

#include "engine/physics/BoxCollider.h"
#include "engine/scene/SceneObject.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "game/foundation/localisation/LanguageEntry.h"
#include "game/foundation/localisation/LanguageMenu.h"
#include "game/foundation/localisation/LocalizationDescription.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/quests/GameEventManager.h"
#include "game/ui/menus/MenuBase.h"

void LanguageButton::DeclareFields(Fields& fields) {
    fields.Add("selectedSprite", selectedSprite);
    fields.Add("unselectedSprite", unselectedSprite);
    fields.Add("langKey", langKey);
    fields.Operation("OnClick", &LanguageButton::OnClick);
    fields.Operation("OnLocalize", &LanguageButton::Refresh);
}

void LanguageButton::OnCreated() {
    // Relies on langKey having its value by now, since the key is checked just this once.
    if (!Utils::LocalizationUtils::GetLocalizationDescription(langKey)) {
        SetActive(false);
    }
}

void LanguageButton::Refresh() {
    const bool isSelected = langKey == Utils::LocalizationUtils::GetCurrentLanguage();
    if (auto* collider = Object()->Get<BoxCollider>()) {
        collider->SetEnabled(!isSelected);
    }
    if (auto* sprite = Object()->GetInChildren<Sprite>()) {
        sprite->SetSpriteName(isSelected ? selectedSprite : unselectedSprite);
        // The two sprites can differ in size, so the size is taken anew after each change of name.
        sprite->UseNaturalSize();
    }
}

void LanguageButton::OnClick() {
    // The language is set before the event goes out, so that its receivers already find the new
    // one in place.
    Utils::LocalizationUtils::SetCurrentLanguage(langKey);
    if (GameEventManager* events = GameEventManager::Instance()) {
        events->NotifyLanguageSelected(langKey);
    }
}

void ShowLanguageMenuButton::DeclareFields(Fields& fields) {
    fields.Add("nameLabel", nameLabel);
    fields.Add("nameSprite", nameSprite);
    fields.Operation("OnClick", &ShowLanguageMenuButton::OnClick);
    fields.Operation("OnLocalize", &ShowLanguageMenuButton::Refresh);
}

void ShowLanguageMenuButton::Refresh() {
    // Without a description of the current language, the label and sprite keep what they showed
    // before. With one, both fields are dereferenced and must be set.
    if (const LocalizationDescription* language = Utils::LocalizationUtils::GetCurrentLocalizationDescription()) {
        LanguageEntryUtils::SetEntryContent(language->Name(), *nameLabel, *nameSprite);
    }
}

void ShowLanguageMenuButton::OnClick() {
    MenuBase* ownMenu = GetMenuBase();
    ownMenu->Deactivate();
    // The list learns which menu to go back to before it is shown.
    Menus::languageMenu->GetMenuBase()->SetPrevMenu(ownMenu);
    Menus::languageMenu->ShowSettingLanguages();
}
