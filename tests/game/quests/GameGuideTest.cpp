/*
 * Parses small guides from XML and checks how their suggestions are read, drawn and compared.
 * Guide wraps the given elements in a document, and TipsDrawn reduces many random draws to the set
 * of tips that came up. Random tips are kept in a list apart from the other suggestions, with a
 * parallel list of weights that steers the draw.
 */
#include "game/quests/guidance/GameGuide.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/base/Random.h"
#include "game/quests/guidance/GameGuideMenu.h"
#include "tests/support/GameDataFixture.h"

namespace {

Ptr<GameGuideDescription> Guide(std::string_view suggestions) {
    return GameData::Parse<GameGuideDescription>("<gameguide><suggestions>" + std::string(suggestions) +
                                                 "</suggestions></gameguide>");
}

// The set sorts the texts and drops repeats, so "ac" tells which tips came up, not how often. The
// guide must hold a tip, because SelectRandomTip gives null without one.
std::string TipsDrawn(const GameGuideDescription& guide, int draws) {
    std::set<std::string> drawn;
    for (int draw = 0; draw < draws; ++draw) {
        drawn.insert(guide.SelectRandomTip()->text);
    }
    std::string names;
    for (const std::string& name : drawn) {
        names += name;
    }
    return names;
}

TEST(GameGuide, TipsAreHeldApartAndUnknownSuggestionsSkipped) {
    const auto guide = Guide(R"(<randomTipSuggestion text="a" weight="2"/> <jobAvailableSuggestion text="b"/>
                                <flyToTheMoonSuggestion text="c"/> <randomTipSuggestion text="d"/>)");
    ASSERT_EQ(guide->suggestionDescriptions.size(), 1u);
    EXPECT_EQ(guide->suggestionDescriptions[0]->text, "b");
    EXPECT_EQ(guide->suggestionDescriptions[0]->priority, SuggestionDescription::LOW_PRIORITY);
    ASSERT_EQ(guide->randomTipDescriptions.size(), 2u);
    // A tip without a weight gets 0 and still keeps its place in the list of weights.
    EXPECT_EQ(guide->randomTipWeights, (std::vector<float>{2, 0}));
    EXPECT_EQ(guide->suggestionsToShowLimit, GameGuideDescription::DEFAULT_SUGGESTIONS_TO_SHOW_LIMIT);

    const auto empty = GameData::Parse<GameGuideDescription>("<gameguide/>");
    EXPECT_TRUE(empty->suggestionDescriptions.empty());
    EXPECT_EQ(empty->SelectRandomTip(), nullptr);
}

TEST(GameGuide, ATipOfWeightAHundredWinsAndAllNoughtsGiveTheFirst) {
    // The fixed seed makes the draws repeatable. A weight of 100 shuts out even 99, while the two
    // tips at 100 share the 60 draws.
    Random::Seed(7);
    EXPECT_EQ(TipsDrawn(*Guide(R"(<randomTipSuggestion text="a" weight="100"/> <randomTipSuggestion text="b"
                                  weight="99"/> <randomTipSuggestion text="c" weight="100"/>)"),
                        60),
              "ac");
    EXPECT_EQ(TipsDrawn(*Guide(R"(<randomTipSuggestion text="a"/> <randomTipSuggestion text="b"/>)"), 20), "a");
    // A weight of 0 gets no draw beside a positive one, even from the first place.
    EXPECT_EQ(TipsDrawn(*Guide(R"(<randomTipSuggestion text="a"/> <randomTipSuggestion text="b" weight="3"/>)"), 20),
              "b");
}

TEST(GameGuide, ActionableSuggestionsComeFirstAndThenTheLowerPriority) {
    const auto guide = Guide(R"(<jobAvailableSuggestion text="text 1" priority="1"/>
                                <jobAvailableSuggestion text="actionable 50" category=" Actionable " priority="50"/>
                                <jobAvailableSuggestion text="text 30" category="TEXT" priority="30"/>
                                <jobAvailableSuggestion text="odd 10" category="other" priority="10"/>)");
    const auto& all = guide->suggestionDescriptions;
    // The numbers a and b are places in the list above, and before tells whether a sorts ahead of
    // b. Actionable 50 goes ahead of text 1 in spite of its number, and its category is recognised
    // despite the spaces and capital; text 1 goes ahead of text 30 by number.
    const struct {
        int a;
        int b;
        bool before;
    } cases[] = {{1, 0, true}, {0, 1, false}, {0, 2, true}, {2, 0, false}, {3, 0, false}, {3, 2, true}, {1, 3, false}};
    for (const auto& [a, b, before] : cases) {
        EXPECT_EQ(GameGuideMenu::CompareSuggestions(*all[a], *all[b]), before) << all[a]->text << " ? " << all[b]->text;
    }
}

}  // namespace
