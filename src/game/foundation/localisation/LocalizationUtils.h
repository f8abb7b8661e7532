#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class LocalizationDescription;

/// Texts in the player's language, and the choice of that language.
namespace Utils::LocalizationUtils {

/// The text with its %placeholders% filled in, which uses up the one-shot replacements. An unknown id shows as itself;
/// an empty id gives an empty text and uses up nothing. A text of a count reads in its singular when its count is 1:
/// "Give 1 more point", not "Give 1 more points". The values are shown as they are: only the text's own "\n" and
/// "\%" are read as a line break and a per cent sign.
std::string Get(std::string_view textId);

/// A text that comes from elsewhere than the tables, such as the news, with its %placeholders% filled in as Get fills
/// one of theirs; a text that is an id of the tables is looked up.
std::string GetOrFill(std::string_view text);

/// The text's placeholders filled from a message that other games wrote, such as a club's announcement: a value is
/// looked up as a text id only under a name that holds one (a rank, an event), so that what a player wrote, his name
/// first of all, shows as it is even where it reads like an id: a member named "Yes" shows "Yes".
std::string GetWithParameters(std::string_view textId,
                              const std::vector<std::pair<std::string, std::string>>& parameters);

/// Get with "amount" set to the number: "1 Gem", not "1 Gems".
std::string GetWithAmount(std::string_view textId, std::int64_t amount);

/// For every later Get.
void SetReplacementText(std::string_view name, std::string_view text);
/// For the next Get only.
void SetTempReplacementText(std::string_view name, std::string_view text);
void SetTempReplacementText(std::string_view name, std::int64_t number);

/// The first percent sign from there on that has no backslash before it, or -1.
int IndexOfReplaceToken(std::string_view text, int fromIndex);

std::string GetCurrentLanguage();
void SetCurrentLanguage(std::string_view langId);

std::vector<LocalizationDescription*> LocalizationDescriptions();
/// Null for an unknown language.
LocalizationDescription* GetLocalizationDescription(std::string_view langId);
LocalizationDescription* GetCurrentLocalizationDescription();
/// The first record with a tag that is the device's code, else the first with a tag that the code begins with.
LocalizationDescription* FindMatchingLocalizationDescriptionFromLangCode(
    const std::vector<LocalizationDescription*>& descriptions, std::string_view langCode);

/// Swaps the controller's fonts as the language asks, and puts the others back.
void ReplaceFonts(std::string_view langId);
void ResetFonts();

}  // namespace Utils::LocalizationUtils
