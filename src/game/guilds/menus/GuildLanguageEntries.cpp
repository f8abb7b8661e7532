/*
 * Lets entries of the language menu set the language of either the club create menu or the club
 * search panel. A click writes the entry's id to that target and then refreshes the menu's
 * buttons. IsSelected compares the entry with the target's current value, so no choice is stored
 * here.
 */
#include "game/guilds/menus/GuildLanguageEntries.h"

#include "game/foundation/localisation/LanguageMenu.h"
#include "game/guilds/menus/CreateGuildMenu.h"
#include "game/guilds/menus/GuildMenu.h"
#include "game/guilds/menus/SearchGuildPanel.h"
#include "game/quests/GameEventManager.h"

namespace {

SearchGuildPanel* SearchPanel() {
    return Menus::guildMenu->GetSearchGuildPanel();
}

}  // namespace

bool GuildSettingsLanguageEntry::IsSelected() const {
    return langId && *langId == Menus::createGuildMenu->GuildLangId();
}

void GuildSettingsLanguageEntry::OnClick() {
    if (!langId) {
        return;
    }
    Menus::createGuildMenu->SetGuildLanguage(*langId);
    Menus::languageMenu->RefreshEntryButtons();
}

bool GuildSearchLanguageEntry::IsSelected() const {
    const SearchGuildPanel* panel = SearchPanel();
    return panel && panel->SearchLangId() == langId;
}

void GuildSearchLanguageEntry::OnClick() {
    SearchGuildPanel* panel = SearchPanel();
    if (!panel) {
        return;
    }
    panel->SetSearchLanguage(langId);
    if (GameEventManager* events = GameEventManager::Instance()) {
        // An entry without an id is reported as an empty string, while the panel above receives
        // the empty optional.
        events->NotifyLanguageSelected(langId.value_or(""));
    }
    Menus::languageMenu->RefreshEntryButtons();
}
