/*
 * Fills one grid with a row per language, for three kinds of list that differ in title, template
 * and source of names. Each Show method runs the same frame: BeginList empties the grid and
 * activates the menu, CreateLanguageEntry adds the rows in order, and EndList sets the title and
 * lays out the grid. The rows live until the next BeginList or until the menu is disabled.
 */
#include "game/foundation/localisation/LanguageMenu.h"

#include <fmt/core.h>

#include "engine/templates/Fields.h"
#include "engine/text/TextTable.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LayoutGrid.h"
#include "game/foundation/localisation/LanguageEntry.h"
#include "game/foundation/localisation/LocalizationDescription.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/guilds/GuildManager.h"
#include "game/guilds/GuildSettingsDescription.h"

OrderedMap<std::string, std::string> LanguageMenu::GuildLanguages() {
    OrderedMap<std::string, std::string> shown;
    for (const auto& [langId, languageName] : GuildManager::guildSettingsDescription().languages) {
        // The value from the guild settings is tried as a language id. If a localisation record
        // has that id, its Name is shown, otherwise the value itself.
        const LocalizationDescription* language = Utils::LocalizationUtils::GetLocalizationDescription(languageName);
        shown[langId] = language ? language->Name() : languageName;
    }
    return shown;
}

void LanguageMenu::DeclareFields(Fields& fields) {
    fields.Add("gameSettingsLangEntryTemplate", gameSettingsLangEntryTemplate);
    fields.Add("guildSettingsLangEntryTemplate", guildSettingsLangEntryTemplate);
    fields.Add("guildSearchSettingsLangEntryTemplate", guildSearchSettingsLangEntryTemplate);
    fields.Add("guildSearchAnyEntryTemplate", guildSearchAnyEntryTemplate);
    fields.Add("menuTitle", menuTitle);
    fields.Add("grid", grid);
    fields.Operation("ShowGuildLanguages", &LanguageMenu::ShowGuildLanguages);
    fields.Operation("OnLocalize", &LanguageMenu::RefreshTitle);
}

void LanguageMenu::ShowSettingLanguages() {
    BeginList(MENU_TITLE_TOKEN);
    for (const LocalizationDescription* language : Utils::LocalizationUtils::LocalizationDescriptions()) {
        CreateLanguageEntry(gameSettingsLangEntryTemplate, language->langId, language->Name());
    }
    EndList();
}

void LanguageMenu::ShowGuildLanguages() {
    BeginList(GUILD_MENU_TITLE_TOKEN);
    for (const auto& [langId, name] : GuildLanguages()) {
        CreateLanguageEntry(guildSettingsLangEntryTemplate, langId, name);
    }
    EndList();
}

void LanguageMenu::ShowSearchGuildLanguages() {
    BeginList(SEARCHGUILD_MENU_TITLE_TOKEN);
    // This row carries no id, which stands for any language, and comes before the guild languages
    // because rows keep the order in which they are created.
    CreateLanguageEntry(guildSearchAnyEntryTemplate, std::nullopt, TextTable::Get("Any"));
    for (const auto& [langId, name] : GuildLanguages()) {
        CreateLanguageEntry(guildSearchSettingsLangEntryTemplate, langId, name);
    }
    EndList();
}

void LanguageMenu::BeginList(const char* titleName) {
    DestroyEntries();
    GetMenuBase()->Activate();
    // Only the token is stored here. EndList turns it into text, and RefreshTitle can do so again
    // later.
    currentTitleName = titleName;
}

void LanguageMenu::CreateLanguageEntry(const Template& entryTemplate, OptionalText langId, std::string langName) {
    const Ref<LanguageEntry> entry = Instantiate<LanguageEntry>(entryTemplate, grid->Object());
    entry->SetLanguageEntry(std::move(langId), std::move(langName));
    entry->RefreshButton();
    // The number is the count before this entry is added, so the first is "00" and the eleventh
    // "10". With two digits the names sort in order of creation up to "99".
    entry->Object()->SetName(fmt::format("{:02}", languageEntries.size()));
    languageEntries.push_back(entry);
}

void LanguageMenu::EndList() {
    RefreshTitle();
    grid->Reposition();
}

void LanguageMenu::DestroyEntries() {
    // The references are dropped even when there is no grid. After that every child of the grid is
    // destroyed, whether or not CreateLanguageEntry made it, so nothing lasting can be kept under
    // the grid.
    languageEntries.clear();
    if (!grid) {
        return;
    }
    for (SceneObject* entry : grid->Object()->Children()) {
        DestroyNow(entry);
    }
}

void LanguageMenu::RefreshTitle() {
    menuTitle->SetText(TextTable::Get(currentTitleName));
}

void LanguageMenu::RefreshEntryButtons() {
    for (LanguageEntry* entry : languageEntries) {
        entry->RefreshButton();
    }
}
