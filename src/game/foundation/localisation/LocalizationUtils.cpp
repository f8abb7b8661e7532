/*
 * Looks up texts, fills their placeholders and switches language and fonts. Replacement values
 * wait in two tables in the per-run state, one lasting and one used up by the next fill. Get picks
 * the singular or the usual text and then passes it to Fill, which empties the one-shot table at
 * its end. The fonts' first replacements are kept in the same state, so that every switch starts
 * from them and not from the language before.
 */
#include "game/foundation/localisation/LocalizationUtils.h"

#include <algorithm>
#include <array>
#include <map>

#include "engine/base/PerRun.h"
#include "engine/base/Text.h"
#include "engine/text/Font.h"
#include "engine/text/TextTable.h"
#include "game/foundation/localisation/LocalizationDescription.h"
#include "game/foundation/shell/MainController.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"

namespace Utils::LocalizationUtils {
namespace {

using Replacements = std::map<std::string, std::string, std::less<>>;

struct LocalizationState {
    Replacements replacements;
    Replacements tempReplacements;
    /// Each of the controller's fonts, with the replacement that it had at first.
    std::map<Font*, Font*> defaultFontReplacements;
};

const std::string* FindReplacement(std::string_view name) {
    const LocalizationState& state = PerRun<LocalizationState>();
    // The one-shot table is searched first, so a one-shot value hides a lasting one of the same
    // name until it is used up. The returned pointer leads into the table and must not be kept
    // past the clearing in Fill.
    for (const Replacements* table : {&state.tempReplacements, &state.replacements}) {
        if (const auto found = table->find(name); found != table->end()) {
            return &found->second;
        }
    }
    return nullptr;
}

/// Fills the placeholders, which uses up the one-shot replacements. Only the text's own words are unescaped: a value,
/// a player's name above all, shows as it was typed, "C:\new" and "50\%" included.
std::string Fill(std::string_view text) {
    std::string filled;
    int position = 0;
    while (true) {
        const int open = IndexOfReplaceToken(text, position);
        const int close = open < 0 ? -1 : IndexOfReplaceToken(text, open + 1);
        if (close < 0) {
            break;
        }
        // In "Give %amount% more" open is 5 and close is 12, so the name is the 6 characters from
        // 6 on, and the search goes on at 13. A name without a replacement stays in the text with
        // both its percent signs.
        if (const std::string* replacement = FindReplacement(text.substr(open + 1, close - open - 1))) {
            // A full name without a last name ends in a blank, which the text around it must not double.
            const std::string_view value = *replacement;
            filled.append(TextTable::Unescape(text.substr(position, open - position)))
                .append(value.substr(0, value.find_last_not_of(' ') + 1));
        } else {
            filled.append(TextTable::Unescape(text.substr(position, close + 1 - position)));
        }
        position = close + 1;
    }
    // Cleared only after the last placeholder, so one value can fill several places in the same
    // text. It happens even when the text has no placeholders.
    PerRun<LocalizationState>().tempReplacements.clear();
    return filled.append(TextTable::Unescape(text.substr(position)));
}

const std::map<Font*, Font*>& Fonts() {
    std::map<Font*, Font*>& fonts = PerRun<LocalizationState>().defaultFontReplacements;
    // The defaults are recorded on the first call that finds a controller, and have to be read
    // before any font is swapped. ReplaceFonts and ResetFonts both go through here first, which
    // keeps that order.
    if (fonts.empty() && MainController::Instance()) {
        for (const std::string& name : MainController::Instance()->Fonts()) {
            if (Font* font = Font::Find(name)) {
                fonts.emplace(font, font->Replacement());
            }
        }
    }
    return fonts;
}

Font* FindFont(std::string_view name) {
    Font* font = Font::Find(name);
    // Font::Find may give null, which is never a key of the map, so an unknown font and one that
    // the controller does not list both end as null.
    return Fonts().contains(font) ? font : nullptr;
}

LocalizationDescription* FindByTag(const std::vector<LocalizationDescription*>& descriptions,
                                   const std::function<bool(const std::string&)>& matches) {
    const auto found = std::ranges::find_if(descriptions, [&](const LocalizationDescription* description) {
        // The tags are lowered before they reach the test, so the test has to compare them with a
        // lowered code.
        return std::ranges::any_of(description->tags, matches, ToLower);
    });
    return found == descriptions.end() ? nullptr : *found;
}

/// The text's singular when its count is one, else the text itself, as written.
std::string InItsNumber(std::string_view textId) {
    const std::optional<std::string> count = TextTable::CountOf(textId);
    // This only reads the value. It has to come before Fill, which would clear a one-shot count.
    // Blanks around the number are ignored, so " 1 " is singular too.
    const std::string* value = count ? FindReplacement(*count) : nullptr;
    if (value && Trim(*value) == "1") {
        return TextTable::Get(TextTable::SingularId(textId));
    }
    return TextTable::Get(textId);
}

}  // namespace

std::string Get(std::string_view textId) {
    if (textId.empty()) {
        return {};
    }
    return Fill(InItsNumber(textId));
}

std::string GetOrFill(std::string_view text) {
    if (text.empty()) {
        return {};
    }
    return TextTable::Has(text) ? Get(text) : Fill(text);
}

std::string GetWithParameters(std::string_view textId,
                              const std::vector<std::pair<std::string, std::string>>& parameters) {
    // The names under which a message carries a text id, which each game shows in its own language.
    constexpr std::array<std::string_view, 2> kNamesOfTexts{"event", "rank"};
    // Each look-up uses up the replacements that wait, so the values are all looked up before any is set.
    std::vector<std::pair<std::string, std::string>> filled;
    for (const auto& [name, value] : parameters) {
        filled.emplace_back(name, std::ranges::find(kNamesOfTexts, name) != kNamesOfTexts.end() ? Get(value) : value);
    }
    // When a name occurs twice, the later value wins. All of them wait until the final Get, which
    // uses them up unless textId is empty.
    for (const auto& [name, value] : filled) {
        SetTempReplacementText(name, value);
    }
    return Get(textId);
}

std::string GetWithAmount(std::string_view textId, std::int64_t amount) {
    SetTempReplacementText("amount", amount);
    return Get(textId);
}

void SetReplacementText(std::string_view name, std::string_view text) {
    PerRun<LocalizationState>().replacements[std::string(name)] = text;
}

void SetTempReplacementText(std::string_view name, std::string_view text) {
    PerRun<LocalizationState>().tempReplacements[std::string(name)] = text;
}

void SetTempReplacementText(std::string_view name, std::int64_t number) {
    SetTempReplacementText(name, std::to_string(number));
}

int IndexOfReplaceToken(std::string_view text, int fromIndex) {
    for (int index = fromIndex; index < std::ssize(text); ++index) {
        if (text[index] == '%' && (index == 0 || text[index - 1] != '\\')) {
            return index;
        }
    }
    return -1;
}

std::string GetCurrentLanguage() {
    return TextTable::Language();
}

void SetCurrentLanguage(std::string_view langId) {
    // The text table still has the old language at this point, so ReplaceFonts is given the new id
    // and does not ask for the current one.
    ReplaceFonts(langId);
    TextTable::SetLanguage(langId);
}

std::vector<LocalizationDescription*> LocalizationDescriptions() {
    const auto descriptions = DescriptionDatabase::FindDescriptions<LocalizationDescription>();
    return {descriptions.begin(), descriptions.end()};
}

LocalizationDescription* GetLocalizationDescription(std::string_view langId) {
    return DescriptionDatabase::FindDescription<LocalizationDescription>(
        [langId](const LocalizationDescription& description) { return description.langId == langId; });
}

LocalizationDescription* GetCurrentLocalizationDescription() {
    return GetLocalizationDescription(GetCurrentLanguage());
}

LocalizationDescription* FindMatchingLocalizationDescriptionFromLangCode(
    const std::vector<LocalizationDescription*>& descriptions, std::string_view langCode) {
    const std::string code = ToLower(langCode);
    // Two passes over all records, so that an exact tag wins wherever it stands. For "pt-BR" the
    // code is "pt-br": a record tagged "pt-br" is taken even if one tagged "pt" comes earlier, and
    // "pt" is used only if no exact tag exists.
    LocalizationDescription* exact = FindByTag(descriptions, [&](const std::string& tag) { return code == tag; });
    return exact ? exact : FindByTag(descriptions, [&](const std::string& tag) { return code.starts_with(tag); });
}

void ReplaceFonts(std::string_view langId) {
    const LocalizationDescription* language = GetLocalizationDescription(langId);
    for (const auto& [font, defaultReplacement] : Fonts()) {
        const std::string* name = language ? language->fontReplacements.Find(font->Name()) : nullptr;
        // A font that the language does not mention goes back to its default, which also undoes
        // the swap of the language before. One that is mentioned with an unknown replacement gets
        // null, not its default.
        font->SetReplacement(name ? FindFont(*name) : defaultReplacement);
    }
}

void ResetFonts() {
    for (const auto& [font, defaultReplacement] : Fonts()) {
        font->SetReplacement(defaultReplacement);
    }
}

}  // namespace Utils::LocalizationUtils
