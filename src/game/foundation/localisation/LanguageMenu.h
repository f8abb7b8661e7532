/*
 * Declares a menu that shows one of three language lists at a time, all in the same grid. Calling
 * a Show method replaces the list before it, and disabling the menu destroys the entries, so a
 * Show method has to run again to fill it.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "engine/base/Text.h"
#include "game/ui/menus/MenuElement.h"
#include "game/ui/menus/Menus.h"

class Label;
class LanguageEntry;
class LayoutGrid;

/// Lists languages to choose from: for the game itself, for a guild, or for the guild search.
class LanguageMenu : public MenuElement {
public:
    static constexpr const char* MENU_TITLE_TOKEN = "LanguageMenuTitle";
    static constexpr const char* GUILD_MENU_TITLE_TOKEN = "GuildLanguageMenuTitle";
    static constexpr const char* SEARCHGUILD_MENU_TITLE_TOKEN = "SearchGuildLanguageMenuTitle";

    /// The shown names by language id.
    static OrderedMap<std::string, std::string> GuildLanguages();

    void ShowSettingLanguages();
    void ShowGuildLanguages();
    void ShowSearchGuildLanguages();

    void RefreshTitle();
    void RefreshEntryButtons();

    void DeclareFields(Fields& fields) override;
    void OnDisabled() override { DestroyEntries(); }

private:
    void BeginList(const char* titleName);
    void CreateLanguageEntry(const Template& entryTemplate, OptionalText langId, std::string langName);
    void EndList();
    void DestroyEntries();

    Template gameSettingsLangEntryTemplate;
    Template guildSettingsLangEntryTemplate;
    Template guildSearchSettingsLangEntryTemplate;
    Template guildSearchAnyEntryTemplate;
    Ref<Label> menuTitle;
    Ref<LayoutGrid> grid;

    std::vector<Ref<LanguageEntry>> languageEntries;
    // Holds the token, not the translated title, so that RefreshTitle can look it up anew after a
    // change of language. The initial value gives RefreshTitle a valid token before any list was
    // shown.
    std::string currentTitleName = MENU_TITLE_TOKEN;
};

namespace Menus {
inline constexpr Resident<LanguageMenu> languageMenu{"LanguageMenu"};
}
