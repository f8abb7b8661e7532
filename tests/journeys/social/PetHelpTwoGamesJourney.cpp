/*
 * Plays one story with two players in turn: Ben stocks his pup's house, Ada visits and helps, and
 * Ben collects and is paid for her help. PlayAs switches between them, and the journal is flushed
 * before a switch so that the next player meets what the last one did. House, Pet and HasHelpFrom
 * look at whichever town is loaded, so the same checks serve Ada on her visit and Ben at home.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "game/avatars/pets/PetHouseBuildingComponent.h"
#include "game/avatars/pets/PetPartItemDescription.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/items/LocalPlayer.h"
#include "game/server/records/MessageNodes.h"
#include "game/world/buildings/Building.h"
#include "game/world/buildings/BuildingItem.h"
#include "tests/support/TownRoads.h"
#include "tests/support/TwoGames.h"
#include "tools/drive/PreparedPlayer.h"

namespace {

constexpr int kPupHouse = 20501;
constexpr int kChestnut = 4500002;
// Two hours in seconds, 7200: skipping this much after the stocking makes the pup ready for
// collection.
constexpr double kStocked = 2 * 3600;
/// What the pup's collection pays its bond, and what a friend's help adds to it.
constexpr int kCollectBondExp = 5;
constexpr int kHelpBondExp = 2;

// Given to PlayAs as the prepare step, so Ben's town already has the built house, with its pup
// dressed and named, when the test first taps it.
void WithPup(LocalPlayer& player) {
    auto* pet = PlaceBuilt(player, kPupHouse, {12, 6}).FindComponent<PetHouseBuildingComponent>();
    pet->TryEquipItem(DescriptionDatabase::FindDescription<PetPartItemDescription>(kChestnut));
    pet->TryChangeName("Rex");
}

class PetHelpTwoGamesJourney : public TwoGames {
protected:
    static Building* House() { return TownRoads::FindPetHouse(); }
    static PetHouseBuildingComponent& Pet() { return TownRoads::PetOfTheTown(); }

    // Reads the messages on the pet of the loaded town, so during a visit these are the host's and
    // not the visitor's own.
    static bool HasHelpFrom(const std::string& userId) {
        const std::vector<FunctionalBuildingHelpMessageNode*> help = Pet().GetHelpMessages();
        return std::ranges::any_of(help, [&](const auto* message) { return message->helperId == userId; });
    }

    void SaveShot(const std::string& name) {
        // The wait stands inside the condition, so a run without the folder variable spends no
        // time on pictures.
        if (const char* folder = std::getenv("PELLBROOK_SHOTS")) {
            Game().Wait(1);
            Game().SaveScreenshot(std::string(folder) + "/" + name + ".png");
        }
    }
};

}  // namespace

TEST_F(PetHelpTwoGamesJourney, AdaHelpsBensPupWhoseBondGrowsByItOnceAtItsCollection) {
    PlayAs(kBen, {.level = 6, .coins = 1000, .prepare = WithPup});
    Game().Tap(House()->Object());
    Game().WaitFor("PetActivationMenu", 1);
    Game().Tap("PetActivationMenu/Stock");
    Game().WaitUntilGone("PetActivationMenu", 1);
    FlushJournal();

    PlayAs(kAda, {.level = 6, .coins = 1000});
    VisitByCode(kBen);
    Game().Tap(House()->Object());
    Game().WaitFor("FunctionalBuildingHelpIndicator/Cost/Bubble/Help", 2);
    SaveShot("pet-help-offered");
    Game().Tap("FunctionalBuildingHelpIndicator/Cost/Bubble/Help");
    // Two waits for two steps: first the batch leaves the client, then Ada's message shows up on
    // the pup.
    Game().WaitUntil([this] { return !Game().Wire("ProcessHelpBatch").empty(); }, "the help", 20);
    Game().WaitUntil([this] { return HasHelpFrom(UserId(kAda)); }, "the server takes the help", 20);
    SaveShot("pet-helped");
    Game().Tap("GoHomeButton");
    WaitForWorld();
    FlushJournal();

    // No setup is passed this time, as Ben has to come back to the town he left, with Ada's help
    // in it.
    PlayAs(kBen);
    ASSERT_TRUE(HasHelpFrom(UserId(kAda)));
    // Help alone pays nothing yet; the bond grows when the pup is collected.
    EXPECT_EQ(Pet().BondExp(), 0);
    Game().Skip(kStocked);
    Game().WaitFor("SocialCollectionIndicator", 5);
    EXPECT_TRUE(Game().Shows("SocialCollectionIndicator/HelpPlayerPortrait"));
    SaveShot("pet-help-to-collect");
    Game().Tap(House()->Object());
    Game().Wait(3);
    // Both parts arrive with the one collection: 5 for collecting and 2 for Ada's help make 7.
    EXPECT_EQ(Pet().BondExp(), kCollectBondExp + kHelpBondExp);
    EXPECT_FALSE(HasHelpFrom(UserId(kAda)));
    FlushJournal();

    // Going to Ada and back loads Ben's town anew. A message that had survived the collection
    // would show up here, and a second payment would make 9 instead of 7.
    PlayAs(kAda);
    PlayAs(kBen);
    EXPECT_EQ(Pet().BondExp(), kCollectBondExp + kHelpBondExp) << "the help is paid once";
    EXPECT_FALSE(HasHelpFrom(UserId(kAda)));
}
