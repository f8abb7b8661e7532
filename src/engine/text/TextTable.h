#pragma once

#include "engine/base/Event.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The texts of the current language by id: every file in assets/text/<Language>/, over those of English.
///
///     <texts>
///       <text id="DiscardTitle">Throw it away?</text>
///       <text id="HelpXPAmount">%amount% help points</text>
///       <text id="HelpXPAmountOne" count="amount">%amount% help point</text>
///     </texts>
///
/// A text of a count has its singular beside it, under its id followed by "One": the placeholder named by "count" holds
/// the number that, at 1, chooses the singular.
namespace TextTable {

inline constexpr std::string_view kDefaultLanguage = "English";
inline constexpr std::string_view kPreference = "Language";

/// Until one is set, the stored "Language" preference.
const std::string& Language();
/// Loads the table, stores the preference, relabels the interface and sends its active objects "OnLocalize".
void SetLanguage(std::string_view language);
/// Answers in that language until the next Reset, and leaves the preference as it is.
void Borrow(std::string_view language);
/// Reads a language's table now, so that changing to it later costs nothing.
void Preload(std::string_view language);
/// Forgets the language and its table; the next look-up goes by the stored preference again.
void Reset();
/// The languages that have a folder of texts.
std::vector<std::string> Languages();

/// The text as written, with its placeholders and escapes. A missing id gives the id.
std::string Get(std::string_view id);
std::optional<std::string> Find(std::string_view id);
/// The text as a reader sees it, which every label and sign shows: "\n" is a line break and "\%" a per cent sign.
/// Its placeholders stay as they are.
std::string Unescape(std::string_view written);
bool Has(std::string_view id);
/// The ids that Get had no text for since the table was loaded, which it gave as they stand.
std::vector<std::string> MissedIds();
/// The id of the text's singular, whether or not the table has one.
std::string SingularId(std::string_view id);
/// The placeholder that holds the count of the text, where the text has a singular.
std::optional<std::string> CountOf(std::string_view id);
/// Adds or replaces one text until the next table is loaded; a count makes it the singular of the id it ends.
void Set(std::string_view id, std::string_view text, std::string_view count = {});

/// Changes whenever a look-up may give another answer.
int Version();
Event<>& LanguageChangedEvent();

}  // namespace TextTable
