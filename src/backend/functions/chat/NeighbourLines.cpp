/*
 * Makes neighbours write in their club's chat. Chat rolls the dice for an hour and calls Say,
 * which finds the club and its language, has Pick choose a text and hands it to PostChatLine. The
 * texts and the table of languages are read from the assets on first use and kept for the life of
 * the process, so a changed asset shows only after a restart.
 */
#include "backend/functions/chat/NeighbourLines.h"

#include <array>
#include <map>
#include <vector>

#include "backend/functions/chat/ProcessChatRequest.h"
#include "backend/functions/guilds/ClubEvents.h"
#include "backend/neighbours/NeighbourDeeds.h"
#include "backend/store/Clubs.h"
#include "engine/base/Files.h"
#include "engine/base/Random.h"
#include "engine/base/Xml.h"

namespace Backend::NeighbourLines {
namespace {

constexpr const char* kTextFile = "club-chat.xml";
/// The language of a club that names none, or one that the game has no texts in.
constexpr const char* kDefaultLanguage = "English";
/// In an hour of his, the chance in a thousand that a neighbour greets his club, and that he cheers on its event.
constexpr int kGreetsPerMille = 40;
constexpr int kCheersPerMille = 60;

// In the order of Kind, since ReadTexts turns an index here into a Kind: a new kind needs its
// prefix at the same place.
constexpr std::array<const char*, 4> kPrefixes = {"NeighbourChatGreeting", "NeighbourChatAsk", "NeighbourChatThanks",
                                                  "NeighbourChatCheer"};

using Texts = std::map<Kind, std::vector<std::string>>;

Texts ReadTexts(const std::string& language) {
    Texts texts;
    const XmlElement root = XmlElement::TryParse(Files::ReadAsset("text/" + language + "/" + kTextFile).value_or(""));
    for (const XmlElement& text : root.Children("text")) {
        const std::string id = text.AttributeOr("id");
        for (std::size_t kind = 0; kind < kPrefixes.size(); ++kind) {
            // Only the start of the id counts, so a kind can have many texts: "NeighbourChatAsk2"
            // would join those of AskForHelp.
            if (id.starts_with(kPrefixes[kind])) {
                texts[static_cast<Kind>(kind)].push_back(text.InnerText());
            }
        }
    }
    return texts;
}

// A language without texts is remembered too, as an empty map, and its file is not tried again.
// The reference stays good when other languages are added, because a std::map does not move its
// entries.
const Texts& TextsOf(const std::string& language) {
    static std::map<std::string, Texts> read;
    const auto found = read.find(language);
    return found != read.end() ? found->second : read.emplace(language, ReadTexts(language)).first->second;
}

/// By the club's language id, the name of the game's language, as the clubs' settings pair them.
std::map<std::string, std::string> ReadLanguages() {
    std::map<std::string, std::string> languages;
    const XmlElement root = XmlElement::TryParse(Files::ReadAsset("data/guilds/guilds.xml").value_or(""));
    for (const XmlElement& settings : root.Children("guildSettings")) {
        for (const XmlElement& language : settings.Child("languages").Children("language")) {
            // When several settings name the same language id, the last one read wins.
            languages[language.AttributeOr("langId")] = language.AttributeOr("langName");
        }
    }
    return languages;
}

std::string LanguageOf(const Club& club) {
    static const std::map<std::string, std::string> languages = ReadLanguages();
    const auto found = languages.find(club.body["langId"].AsString());
    return found == languages.end() ? kDefaultLanguage : found->second;
}

}  // namespace

std::optional<std::string> Pick(const std::string& language, Kind kind, RandomStream& random) {
    const auto found = TextsOf(language).find(kind);
    if (found == TextsOf(language).end() || found->second.empty()) {
        // The fallback goes kind by kind: a language that has greetings but no cheers borrows only
        // the cheers. The default language must not fall back to itself, or the call would never
        // end.
        return language == kDefaultLanguage ? std::nullopt : Pick(kDefaultLanguage, kind, random);
    }
    // Counts on Range leaving out its upper bound: three texts give an index from 0 to 2.
    return found->second[random.Range(0, static_cast<int>(found->second.size()))];
}

bool Say(Store& store, const std::string& neighbour, Kind kind, RandomStream& random, DateTime now) {
    // Each step is tried only if the one before found something, so the single check below covers
    // a missing membership, club or text.
    const std::optional<ClubMember> membership = Clubs::MembershipOf(store, neighbour);
    const std::optional<Club> club = membership ? Clubs::Find(store, membership->clubId) : std::nullopt;
    const std::optional<std::string> text = club ? Pick(LanguageOf(*club), kind, random) : std::nullopt;
    if (!text) {
        return false;
    }
    PostChatLine(store, club->id, neighbour, *text, now.EpochMilliseconds());
    return true;
}

void Chat(NeighbourHour& hour) {
    const std::optional<ClubMember> membership = Clubs::MembershipOf(hour.store, hour.neighbour);
    if (!membership) {
        return;
    }
    const bool isOn = ClubEvents::RunGoingOn(hour.store, membership->clubId, hour.now.EpochMilliseconds()).has_value();
    // At most one line comes out of an hour. During an event a cheer is rolled first at 60 in
    // 1000, and only a miss goes on to the greeting's own roll, which leaves a greeting about 3.8%
    // of those hours. Without an event the first roll is not drawn at all, and the greeting has
    // its full 4%.
    if (isOn && hour.random.Range(0, 1000) < kCheersPerMille) {
        Say(hour.store, hour.neighbour, Kind::Cheer, hour.random, hour.now);
    } else if (hour.random.Range(0, 1000) < kGreetsPerMille) {
        Say(hour.store, hour.neighbour, Kind::Greeting, hour.random, hour.now);
    }
}

}  // namespace Backend::NeighbourLines
