/*
 * Checks the neighbours' chat lines from two sides: the texts of each language folder among the
 * assets, and the club channel in which Say puts one. Pick gives one random text at a time, so
 * TextsOf gathers a kind's texts by picking many times, and both tests hold what they find against
 * the sets it returns.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <set>

#include "backend/Server.h"
#include "backend/functions/chat/NeighbourLines.h"
#include "backend/neighbours/NeighbourClubs.h"
#include "backend/store/ChatHistory.h"
#include "backend/store/Clubs.h"
#include "engine/base/Files.h"
#include "engine/base/Random.h"
#include "engine/base/Text.h"
#include "engine/text/TypedText.h"

namespace {

using Kind = Backend::NeighbourLines::Kind;
constexpr Kind kKinds[] = {Kind::Greeting, Kind::AskForHelp, Kind::Thanks, Kind::Cheer};
/// The longest line that the club's chat takes, as its settings in the game data have it.
constexpr std::size_t kLongestLine = 140;

/// Every text of that kind in the language, as many picks find them.
std::set<std::string> TextsOf(const std::string& language, Kind kind) {
    std::set<std::string> texts;
    RandomStream random(5);
    // The fixed seed makes the 200 picks the same on each run. Were a kind to have ten equally
    // likely texts, the chance of missing a given one would be 0.9 to the power of 200, less than
    // one in a billion.
    for (int pick = 0; pick < 200; ++pick) {
        // A pick without a text adds nothing, so a kind that has no lines ends as an empty set and
        // fails the count of three in the test.
        if (const std::optional<std::string> text = Backend::NeighbourLines::Pick(language, kind, random)) {
            texts.insert(*text);
        }
    }
    return texts;
}

TEST(NeighbourLines, EveryLanguageOfTheGameHasLinesOfEachKindThatAPlayerCouldHaveTyped) {
    std::set<std::string> english;
    for (const auto& folder : std::filesystem::directory_iterator(Files::AssetsFolder() / "text")) {
        // The folder's name is also the language's name for Pick, so a new folder is tested with
        // no change here.
        const std::string language = folder.path().filename().string();
        std::set<std::string> all;
        for (const Kind kind : kKinds) {
            const std::set<std::string> texts = TextsOf(language, kind);
            EXPECT_GE(texts.size(), 3u) << language << " has a few of each kind";
            all.insert(texts.begin(), texts.end());
        }
        for (const std::string& text : all) {
            EXPECT_EQ(TrimInvisible(text), text) << language;
            EXPECT_EQ(RemoveEmoji(text), text) << language;
            // The length is taken after decoding, since bytes would count an accented letter such
            // as é twice.
            EXPECT_LE(DecodeUtf8(text).size(), kLongestLine) << language << ": " << text;
        }
        if (language == "English") {
            english = all;
        } else {
            EXPECT_TRUE(std::ranges::none_of(all, [&](const std::string& text) { return english.contains(text); }))
                << language << " has lines of its own";
        }
    }
    EXPECT_FALSE(english.empty());
}

TEST(NeighbourLines, ANeighbourWritesOnlyInHisOwnClubInItsLanguage) {
    Backend::Server server{Files::DataFolder() / "backend.sqlite"};
    server.WithStore([](Backend::Store& store) {
        const std::string harvestTable = Backend::Clubs::FindByName(store, Backend::NeighbourClubs::kClubName)->id;
        RandomStream random(9);
        const DateTime now(2025, 6, 2, 10);
        EXPECT_TRUE(Backend::NeighbourLines::Say(store, "townTamsin", Kind::Greeting, random, now));
        EXPECT_FALSE(Backend::NeighbourLines::Say(store, "townPosy", Kind::Greeting, random, now))
            << "Posy is in no club";
        // Up to ten lines are asked for, so that a second one in the channel would show in the
        // count.
        const auto lines = Backend::ChatHistory::Last(store, Backend::ChatHistory::ClubChannel(harvestTable), 10);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].sender, "townTamsin");
        const JsonValue& message = lines[0].body["message"];
        EXPECT_EQ(message["type"]["int"], 1) << "a member's line";
        EXPECT_THAT(TextsOf("English", Kind::Greeting), testing::Contains(message["text"].AsString()));

        // In a club of another language, its lines.
        JsonValue body = Backend::Clubs::Find(store, harvestTable)->body;
        // The club holds a language code while the lines go by the folder's name, so "es" has to
        // lead to "Spanish".
        body.Set("langId", "es");
        Backend::Clubs::SetBody(store, harvestTable, body);
        EXPECT_TRUE(Backend::NeighbourLines::Say(store, "townTamsin", Kind::Cheer, random, now));
        // The English greeting is still in the channel. The limit of one leaves it out, so that
        // index 0 is the new line.
        const auto spanish = Backend::ChatHistory::Last(store, Backend::ChatHistory::ClubChannel(harvestTable), 1);
        EXPECT_THAT(TextsOf("Spanish", Kind::Cheer), testing::Contains(spanish[0].body["message"]["text"].AsString()));
    });
}

}  // namespace
