/*
 * Keeps the texts of one language at a time, over those of English, in a state that lasts for the
 * run, and reads them from XML at the first look-up that needs them. Reset drops the language and
 * its table; the next look-up then brings them back from the stored preference and the files.
 * Tables read ahead and the listeners of the event outlive a Reset. Reset and Set both raise the
 * version, so a caller that remembers the number can tell that its text may be stale.
 */
#include "engine/text/TextTable.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/base/Preferences.h"
#include "engine/base/Text.h"
#include "engine/base/Xml.h"

#include <algorithm>
#include <map>
#include <set>

namespace {

constexpr std::string_view kSingularSuffix = "One";

struct Texts {
    std::map<std::string, std::string, std::less<>> written;
    /// The placeholder of each singular that holds its count, by the singular's id.
    std::map<std::string, std::string, std::less<>> counts;
};

struct TableState {
    std::optional<std::string> language;
    std::optional<Texts> texts;
    std::map<std::string, Texts, std::less<>> preloaded;
    std::set<std::string, std::less<>> missed;
    int version = 0;
    Event<> languageChanged;
};

Files::Path TextFolder() {
    return Files::AssetsFolder() / "text";
}

// Adds to what the table holds and replaces nothing, so the language read first has the say. A
// name that gives no folder inside the text folder leaves the table as it was.
void ReadLanguage(std::string_view language, Texts& texts) {
    const std::optional<Files::Path> folder = Files::Inside(TextFolder(), language);
    if (!folder) {
        return;
    }
    for (const Files::Path& file : Files::List(*folder, ".xml")) {
        // Caught file by file, so that one broken file is logged and the others are still read.
        try {
            for (const XmlElement& text : XmlElement::Load(file).Children("text")) {
                const std::string id = text.AttributeOr("id");
                // A repeated id skips its count as well, so a text and its count come from the
                // same element.
                if (!texts.written.try_emplace(id, text.InnerText()).second) {
                    continue;
                }
                if (std::optional<std::string> count = text.Attribute("count")) {
                    texts.counts.emplace(id, *std::move(count));
                }
            }
        } catch (const DataError& error) {
            Log::Failure("{}", error.what());
        }
    }
}

Texts ReadTable(std::string_view language) {
    Texts texts;
    ReadLanguage(language, texts);
    // English comes second, to fill just the ids that the language lacks; read first, it would
    // hide every translation.
    if (language != TextTable::kDefaultLanguage) {
        ReadLanguage(TextTable::kDefaultLanguage, texts);
    }
    return texts;
}

Texts& LoadedTexts() {
    TableState& state = PerRun<TableState>();
    if (!state.texts) {
        // Taken out rather than copied, so a table read ahead serves one load; after another Reset
        // the same language is read from its files, unless it is preloaded again.
        const auto preloaded = state.preloaded.extract(TextTable::Language());
        state.texts = preloaded ? std::move(preloaded.mapped()) : ReadTable(TextTable::Language());
    }
    return *state.texts;
}

}  // namespace

namespace TextTable {

// The reference points into the state, and holds until Reset or Borrow drops the string.
const std::string& Language() {
    TableState& state = PerRun<TableState>();
    if (!state.language) {
        state.language = Preferences::GetString(kPreference, kDefaultLanguage);
    }
    return *state.language;
}

// The preference is stored before the Reset and the event comes last, so a listener that looks up
// a text already gets the new language.
void SetLanguage(std::string_view language) {
    Preferences::SetString(kPreference, language);
    Reset();
    LanguageChangedEvent().Fire();
}

void Borrow(std::string_view language) {
    // Reset comes first, since it would clear the borrowed language too.
    Reset();
    PerRun<TableState>().language = language;
}

void Preload(std::string_view language) {
    PerRun<TableState>().preloaded[std::string(language)] = ReadTable(language);
}

void Reset() {
    TableState& state = PerRun<TableState>();
    state.language.reset();
    state.texts.reset();
    state.missed.clear();
    ++state.version;
}

std::vector<std::string> Languages() {
    std::vector<std::string> languages;
    for (const Files::Path& file : Files::List(TextFolder(), ".xml")) {
        // The first step of the path below the text folder names the language: "English/Menu.xml"
        // gives "English".
        languages.push_back(file.lexically_relative(TextFolder()).begin()->string());
    }
    // Drops neighbouring repeats alone, so it counts on a folder's files being listed one after
    // another.
    languages.erase(std::unique(languages.begin(), languages.end()), languages.end());
    return languages;
}

std::string Get(std::string_view id) {
    if (std::optional<std::string> text = Find(id)) {
        return *std::move(text);
    }
    PerRun<TableState>().missed.emplace(id);
    return std::string(id);
}

std::optional<std::string> Find(std::string_view id) {
    const auto& texts = LoadedTexts().written;
    const auto found = texts.find(id);
    return found != texts.end() ? std::optional(found->second) : std::nullopt;
}

std::string Unescape(std::string_view written) {
    return ReplaceAll(ReplaceAll(written, "\\n", "\n"), "\\%", "%");
}

bool Has(std::string_view id) {
    return LoadedTexts().written.contains(id);
}

std::vector<std::string> MissedIds() {
    const auto& missed = PerRun<TableState>().missed;
    return {missed.begin(), missed.end()};
}

std::string SingularId(std::string_view id) {
    return std::string(id).append(kSingularSuffix);
}

// For "HelpXPAmount" this looks under "HelpXPAmountOne" and gives "amount"; an id without a
// counted singular gives none.
std::optional<std::string> CountOf(std::string_view id) {
    const auto& counts = LoadedTexts().counts;
    const auto found = counts.find(SingularId(id));
    return found != counts.end() ? std::optional(found->second) : std::nullopt;
}

void Set(std::string_view id, std::string_view text, std::string_view count) {
    Texts& texts = LoadedTexts();
    texts.written[std::string(id)] = text;
    if (count.empty()) {
        // A count left from the replaced text would still make this one a singular.
        texts.counts.erase(std::string(id));
    } else {
        texts.counts[std::string(id)] = count;
    }
    ++PerRun<TableState>().version;
}

int Version() {
    return PerRun<TableState>().version;
}

Event<>& LanguageChangedEvent() {
    return PerRun<TableState>().languageChanged;
}

}  // namespace TextTable
