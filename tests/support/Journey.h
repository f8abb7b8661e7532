#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <utility>

#include "tools/drive/Driver.h"

/// The fixture of a test that plays the whole game, from an empty data folder, by taps and time:
///
///     using ShopJourney = Journey;
///
///     TEST_F(ShopJourney, SellsATable) {
///         game.WaitFor("ShopButton");
///         game.Tap("ShopButton");
///         EXPECT_THAT(game.VisibleTexts(), testing::Contains("Table"));
///     }
///
/// A tap that cannot be made, a wait that runs out and a logged failure each fail the test.
class Journey : public testing::Test {
protected:
    explicit Journey(LaunchOptions options = {}) : game(std::move(options)) {}

    Driver game;
};
