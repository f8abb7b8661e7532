/*
 * Dresses a player's avatar through GameActorItem and checks what is worn, what the inventory
 * holds and what the journal records. The fixture empties the shared description database of
 * garments and gives the player one actor, so each test sees just the garments it registers
 * itself. Garment makes those, and Worn reads back what the avatar has on in one outfit. The tests
 * cover bought against free items, garments that occupy several categories, dressing after a
 * gender change, and a round trip through saved data.
 */
#include "game/actors/GameActorItem.h"

#include <gmock/gmock.h>

#include "game/actors/ActorDescription.h"
#include "game/actors/GenderRequirement.h"
#include "game/avatars/AvatarItemDescription.h"
#include "game/server/records/ActorNodes.h"
#include "tests/support/PlayerFixture.h"

namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

class Wardrobe : public PlayerFixture {
protected:
    Wardrobe() {
        // Garments left in the database could be picked as defaults or at random and upset the
        // exact lists that the tests expect.
        DescriptionDatabase::RemoveAllDescriptions(IsDescriptionOf<AvatarItemDescription>);
        GameData::Load(R"(<actor id="2999"><prefabName>Actors/Human</prefabName><faction>Staff</faction></actor>)");
        avatar = As<Item::GameActorItem>(Give(2999));
    }

    /// It may be worn in every real outfit.
    AvatarItemDescription* Garment(ItemCategory category, int coins = 0) {
        const Ptr<AvatarItemDescription> item = Make<AvatarItemDescription>();
        item->id = nextId++;
        item->category = category;
        // Costs are cleared first, so a garment is free unless coins is above zero.
        item->SetCosts({});
        if (coins > 0) {
            item->SetCoinCost(coins);
        }
        for (const OutfitType outfit : EnumValues<OutfitType>()) {
            if (outfit != OutfitType::Shared) {
                item->outfits.push_back(Make<AvatarItemOutfitDescription>());
                item->outfits.back()->type = outfit;
                // The same weight everywhere keeps a garment a candidate for random dressing in
                // each outfit it is listed for.
                item->outfits.back()->randomizeWeight = 1;
            }
        }
        // The local Ptr ends with this method, so callers rely on the database to keep the garment
        // behind the returned raw pointer alive.
        DescriptionDatabase::RegisterDescription(item);
        return item;
    }

    std::vector<AvatarItemDescription*> Worn(OutfitType outfit) const {
        const Item::GameActorItem::AvatarItems worn = avatar->GetAvatarItemDescriptions(outfit);
        return {worn.begin(), worn.end()};
    }

    Ptr<Item::GameActorItem> avatar;
    // The first garment of a test gets exactly this id, and the saved data in the last test names
    // it literally.
    int nextId = 4499001;
};

TEST_F(Wardrobe, ABoughtItemLeavesTheInventoryOnceAndReturnsWithItsLastOutfit) {
    AvatarItemDescription* topHat = Garment(ItemCategory::Hat, 50);
    AvatarItemDescription* cap = Garment(ItemCategory::Hat);
    // It costs 50 coins and the player owns none, so equipping is refused.
    EXPECT_FALSE(avatar->TryEquipItem(topHat, OutfitType::Casual, true));

    Give(topHat->id, 2);
    EXPECT_TRUE(avatar->TryEquipItem(topHat, OutfitType::Casual, true));
    // It is already worn in this outfit, so a repeat is refused and writes no journal entry.
    EXPECT_FALSE(avatar->TryEquipItem(topHat, OutfitType::Casual, true));
    EXPECT_TRUE(avatar->TryEquipItem(topHat, OutfitType::Formal, false));
    // Two equips succeeded, but the one that passed false as its last argument left no entry.
    EXPECT_THAT(journal.TakeMethods(), ElementsAre("EquipBodyPart"));

    avatar->TryEquipItem(cap, OutfitType::Casual, false);
    EXPECT_THAT(Worn(OutfitType::Formal), ElementsAre(topHat));
    // Two were given and one left for both outfits together. Losing Casual does not bring it back
    // while Formal still wears it.
    EXPECT_EQ(player.GetItemCount(topHat->id), 1);
    avatar->TryEquipItem(cap, OutfitType::Formal, false);
    EXPECT_EQ(player.GetItemCount(topHat->id), 2);

    avatar->RemoveAllEquippedAvatarItems();
    // A free garment does not turn into an inventory item when it is taken off.
    EXPECT_EQ(player.GetItemCount(cap->id), 0);
}

TEST_F(Wardrobe, ATopInPlaceOfADressBringsTheDefaultTrousers) {
    AvatarItemDescription* dress = Garment(ItemCategory::Dress);
    dress->occupyCategories = {ItemCategory::UpperBodyWear, ItemCategory::LowerBodyWear};
    AvatarItemDescription* top = Garment(ItemCategory::UpperBodyWear);
    AvatarItemDescription* trousers = Garment(ItemCategory::LowerBodyWear);
    trousers->defaultEntry = true;

    avatar->TryEquipItem(dress, OutfitType::Casual, false);
    // The top takes the upper body from the dress, which must go as a whole. That leaves the lower
    // body bare, and the default entry fills it.
    avatar->TryEquipItem(top, OutfitType::Casual, false);
    EXPECT_THAT(Worn(OutfitType::Casual), ElementsAre(top, trousers));
}

TEST_F(Wardrobe, ANewGenderDressesEveryOutfitInWhatIsFreeWithOneHairStyle) {
    // With nine styles, separate draws for three outfits would agree just once in 81 runs, so a
    // shared style can hardly pass by luck.
    for (int style = 0; style < 9; ++style) {
        Garment(ItemCategory::HairStyle);
    }
    // This hat, the moustache and the dress must all stay off: one costs coins, one is for the
    // other gender, and one claims the upper body that the top is to fill.
    Garment(ItemCategory::Hat, 50);
    Garment(ItemCategory::Moustache)->gender = Gender::MALE;
    Garment(ItemCategory::Dress)->occupyCategories = {ItemCategory::UpperBodyWear};
    AvatarItemDescription* top = Garment(ItemCategory::UpperBodyWear);

    EXPECT_TRUE(avatar->SetGender(Gender::FEMALE));
    EXPECT_FALSE(avatar->SetGender(Gender::FEMALE));
    AvatarItemDescription* hair = Worn(OutfitType::Casual).back();
    for (const OutfitType outfit : {OutfitType::Casual, OutfitType::Formal, OutfitType::Sleepwear}) {
        EXPECT_THAT(Worn(outfit), UnorderedElementsAre(top, hair));
    }
    EXPECT_TRUE(GameData::Parse<Requirements::GenderRequirement>(R"(<r gender="FEMALE"/>)")->IsSatisfied());
    // A requirement that names no gender is not met, even though the avatar has one.
    EXPECT_FALSE(GameData::Parse<Requirements::GenderRequirement>("<r/>")->IsSatisfied());

    avatar->SaveGender();
    avatar->SaveBodySize();
    avatar->SetOutfit(OutfitType::Sports);
    avatar->SetOutfit(OutfitType::Sports);
    // Changing the gender and dressing wrote nothing by themselves. The save calls did, and the
    // second switch to the same outfit added no entry.
    EXPECT_THAT(journal.TakeMethods(), ElementsAre("ChangeGender", "ChangeBodySize", "SetOutfit"));
}

TEST_F(Wardrobe, ARecordSurvivesSavingButItsUnknownsAreLeftOut) {
    AvatarItemDescription* hat = Garment(ItemCategory::Hat);
    const auto read = [](const std::string& fields) {
        const auto item = GameData::Find<ActorDescription>(2999)->CreateGameActorItem();
        item->ReadSaveData(*Utils::JsonNode::Create<GameActorItemNode>(R"({"id":2999,)" + fields + "}"));
        return item;
    };

    EXPECT_TRUE(read(R"("gender":1)")->EquippedAvatarItems().empty());
    // An outfit number that is not known falls back to Casual.
    EXPECT_EQ(read(R"("outfit":44)")->outfit, OutfitType::Casual);

    // Id 7 has no garment and 2999 is the actor itself, so both entries are dropped. The hat is
    // listed under outfit 6 alone, yet it is expected among what Casual wears.
    avatar = read(R"("gender":2,"bodySize":40,"outfit":3,"equippedAvatarItems":[
        {"itemId":7,"outfits":[1]},{"itemId":2999,"outfits":[1]},{"itemId":4499001,"outfits":[6]}])");
    avatar = As<Item::GameActorItem>(player.AddItem(avatar));
    // The fixture already gave the player one avatar, so the one just added is looked up at the
    // back of the list.
    avatar = Reloaded()->FindAllItemsWithType<Item::GameActorItem>().back();
    EXPECT_EQ(std::tuple(avatar->gender, avatar->bodySize, avatar->outfit),
              std::tuple(Gender::FEMALE, 40, OutfitType::Sports));
    EXPECT_THAT(Worn(OutfitType::Casual), ElementsAre(hat));
}

}  // namespace
