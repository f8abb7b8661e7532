/*
 * Checks the picture and name a store entry shows for a reward, by building the entry from its
 * template and running frames. Icons are read from the children of the picture's slot, where a
 * building with levels has one per level and just one is active at a time.
 */
#include <gmock/gmock.h>

#include "engine/scene/Scenes.h"
#include "game/items/rewards/LootCoinReward.h"
#include "game/items/rewards/LootItemReward.h"
#include "game/monetization/menus/IapLootEntry.h"
#include "tests/support/MenuFixture.h"

namespace {

constexpr int kArcade = 20001;

using IapLootEntryTest = MenuFixture;

/// The icons under the entry's picture that are shown now.
std::vector<const SceneObject*> ShownIcons(const SceneObject& slot) {
    std::vector<const SceneObject*> shown;
    for (const SceneObject* icon : slot.Children()) {
        if (icon->IsActiveSelf()) {
            shown.push_back(icon);
        }
    }
    return shown;
}

TEST_F(IapLootEntryTest, ARewardShowsItsIconAndName) {
    SceneObject& cell = Build("<object name='Loot' from='UI/Store/LootEntry'/>");
    const auto coins = Make<LootCoinReward>(120);
    cell.GetInChildren<IapLootEntry>()->SetLootReward("", *coins);
    Run();
    EXPECT_EQ(TextOf("Loot/Name"), coins->GetName().value_or(""));
    EXPECT_EQ(Scenes::Find("Loot/Picture/Slot")->Children().size(), 1u) << "the sample icon is gone";
}

TEST_F(IapLootEntryTest, ABuildingWithLevelsWalksThroughThemAndATemplateNameReplacesTheIcon) {
    SceneObject& cell = Build("<object name='Loot' from='UI/Store/LootEntry'/>");
    const auto arcade = Make<LootItemReward>(GameData::Find<ItemDescription>(kArcade), 1);
    cell.GetInChildren<IapLootEntry>()->SetLootReward("", *arcade);
    Run();
    const SceneObject& slot = *Scenes::Find("Loot/Picture/Slot");
    ASSERT_EQ(slot.Children().size(), 3u) << "one icon for each level";
    const std::vector<const SceneObject*> first = ShownIcons(slot);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0], slot.Children()[0]);
    // 1.6 seconds are enough for one change of icon, so the second of three is active.
    Run(1.6f);
    EXPECT_THAT(ShownIcons(slot), testing::ElementsAre(slot.Children()[1]));

    // Uses the same entry again: the three level icons have to go and the template's single icon
    // takes their place.
    cell.GetInChildren<IapLootEntry>()->SetLootReward("UI/Store/Icons/CoinsPouch", *arcade);
    Run();
    ASSERT_EQ(slot.Children().size(), 1u) << "an entry without a container of its own shows the template instead";
    // Waits as long as before, since a walk still running would by now have hidden the only icon.
    Run(1.6f);
    EXPECT_THAT(ShownIcons(slot), testing::ElementsAre(slot.Children()[0])) << "the walk through the levels is over";
}

}  // namespace
