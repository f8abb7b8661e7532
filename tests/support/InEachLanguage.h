#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "app/LaunchOptions.h"

/// A journey played once in each of the game's languages, whose parameter names the language:
///
///     class ShowJourney : public InEachLanguage<ChefChallengeJourney> {};
///
///     TEST_P(ShowJourney, SaysWhereTheDishIsMade) {
///         ...
///         EXPECT_TRUE(game.Shows(Said("Get Pancakes from the Pancake Griddle.", "Dónde conseguir Tortitas: ...")));
///     }
///
///     PLAY_IN_EACH_LANGUAGE(ShowJourney);
///
/// The base journey takes its launch options in its constructor.
template <typename BaseJourney>
class InEachLanguage : public BaseJourney, public testing::WithParamInterface<std::string> {
protected:
    InEachLanguage() : BaseJourney(LaunchOptions{.language = GetParam()}) {}

    /// The words of the language played.
    static std::string Said(std::string english, std::string spanish) {
        return GetParam() == "Spanish" ? std::move(spanish) : std::move(english);
    }
};

/// Names each run after its language.
inline std::string LanguageOf(const testing::TestParamInfo<std::string>& info) {
    return info.param;
}

#define PLAY_IN_EACH_LANGUAGE(Suite) \
    INSTANTIATE_TEST_SUITE_P(InEachLanguage, Suite, testing::Values("English", "Spanish"), LanguageOf)
