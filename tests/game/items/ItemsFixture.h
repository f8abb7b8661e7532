/*
 * Loads four small item descriptions into the game data before each test and names their ids, so
 * that a test can give, buy or remove items whose price and stacking it knows.
 */
#pragma once

#include <limits>
#include <string>
#include <vector>

#include "game/items/levels/LevelDescription.h"
#include "tests/support/PlayerFixture.h"

/// A player, and a few items to play with.
class ItemsFixture : public PlayerFixture {
protected:
    using Texts = std::vector<std::string>;

    static constexpr int kMost = std::numeric_limits<int>::max();
    static constexpr int kTicket = 9001;
    static constexpr int kKey = 9002;
    static constexpr int kStatue = 9003;
    static constexpr int kSticker = 9004;

    // The ids must match the constants above. The Ticket stacks with no stated bound, the Key
    // stops at 5 and is permanent, the Statue has no stackable component, and the Sticker has no
    // cost.
    ItemsFixture() {
        GameData::Load(R"(
            <currency id="9001" name="Ticket">
              <cost><cash amount="2"/></cost>
              <components><stackable id="1"/></components>
            </currency>
            <currency id="9002" name="Key">
              <cost><coin amount="10"/><cash amount="1"/></cost>
              <components><stackable id="1" maxCount="5" permanent="true"/></components>
            </currency>
            <currency id="9003" name="Statue"><cost><coin amount="100"/></cost></currency>
            <currency id="9004" name="Sticker">
              <components>
                <stackable id="1"/>
                <sticker id="2"><discardLoot><entry><coin min="10"/></entry></discardLoot></sticker>
              </components>
            </currency>)");
    }

    static JsonValue Json(std::string_view text) { return JsonValue::Parse(text); }
};
