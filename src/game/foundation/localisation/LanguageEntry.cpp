#include "game/foundation/localisation/LanguageEntry.h"

#include "engine/base/Preferences.h"
#include "engine/physics/BoxCollider.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Atlas.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "game/foundation/localisation/LanguageMenu.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/quests/GameEventManager.h"

void LanguageEntry::DeclareFields(Fields& fields) {
    fields.Add("selectedBg", selectedBg);
    fields.Add("unselectedBg", unselectedBg);
    fields.Add("nameLabel", nameLabel);
    fields.Add("nameSprite", nameSprite);
    fields.Operation("OnClick", &LanguageEntry::OnClick);
    fields.Operation("OnLocalize", &LanguageEntry::RefreshButton);
}

void LanguageEntry::OnEnabled() {
    if (GameEventManager* events = GameEventManager::Instance()) {
        events->LanguageSelectedEvent.Subscribe(this, &LanguageEntry::RefreshButton);
    }
}

void LanguageEntry::OnDisabled() {
    if (GameEventManager* events = GameEventManager::Instance()) {
        events->LanguageSelectedEvent.Unsubscribe(this, &LanguageEntry::RefreshButton);
    }
}

void LanguageEntry::SetLanguageEntry(OptionalText id, std::string name) {
    langId = std::move(id);
    langName = std::move(name);
}

void LanguageEntry::RefreshButton() {
    SetSelected(IsSelected());
    LanguageEntryUtils::SetEntryContent(langName, *nameLabel, *nameSprite);
}

void LanguageEntry::SetSelected(bool selected) {
    Object()->Get<BoxCollider>()->SetEnabled(!selected);
    selectedBg->SetActive(selected);
    unselectedBg->SetActive(!selected);
}

bool GameSettingsLanguageEntry::IsSelected() const {
    return langId == Utils::LocalizationUtils::GetCurrentLanguage();
}

void GameSettingsLanguageEntry::OnClick() {
    Utils::LocalizationUtils::SetCurrentLanguage(langId.value());
    Preferences::Flush();
    if (GameEventManager* events = GameEventManager::Instance()) {
        events->NotifyLanguageSelected(*langId);
    }
}

void LanguageEntryUtils::SetEntryContent(const std::string& languageName, Label& label, Sprite& sprite) {
    const bool hasPicture = Atlas::Has(languageName);
    sprite.SetEnabled(hasPicture);
    label.SetEnabled(!hasPicture);
    if (hasPicture) {
        sprite.SetSpriteName(languageName);
        sprite.UseNaturalSize();
    } else {
        label.SetPlainText(languageName);
    }
}

void LanguageEntryUtils::SetGuildEntryContent(const std::string& langId, Label& label, Sprite& sprite) {
    SetEntryContent(LanguageMenu::GuildLanguages().GetOr(langId, langId), label, sprite);
}
