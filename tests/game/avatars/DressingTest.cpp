/*
 * Checks how avatar items change a figure and how their data is read, written and judged. Items
 * come from XML written in the test or from the loaded descriptions, are applied to one figure
 * through PuppetUtils, and the result is read from materials, child objects and enabled parts.
 * Further tests cover writing an item back to XML, the compatibility of equipped records, default
 * garments for each outfit, and poor customisation data. The later checks rely on garments that
 * the test data defines by name.
 */
#include <gmock/gmock.h>

#include "engine/render/FigurePart.h"
#include "engine/templates/Template.h"
#include "game/avatars/AvatarItemUtils.h"
#include "game/avatars/BodyPartItemDatabase.h"
#include "game/avatars/BodyParts.h"
#include "game/avatars/DefaultCustomizationDescription.h"
#include "game/avatars/NameGroupDescription.h"
#include "game/avatars/PuppetUtils.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/server/records/ActorNodes.h"
#include "tests/support/GameDataFixture.h"
#include "tests/support/PlayerFixture.h"

namespace {

class DressingTest : public PlayerFixture {
protected:
    // The colour is there because an item without one cannot be parsed.
    static Ptr<AvatarItemDescription> ItemWith(const std::string& contents) {
        return GameData::Parse<AvatarItemDescription>(R"(<bodyPartItem color="FF8000">)" + contents +
                                                      "</bodyPartItem>");
    }

    // Returns the description held by the database, not a copy, so lists of worn items can be
    // compared by pointer.
    static AvatarItemDescription* Garment(const std::string& name) {
        return DescriptionDatabase::FindDescription<AvatarItemDescription>(
            [&](const AvatarItemDescription& item) { return item.Name() == "Avatar" + name; });
    }

    FigurePart& Part(const char* name) const { return *parts->GetBodyPart(name)->Get<FigurePart>(); }

    std::string Tint(const char* name, int slot = 0) const {
        const Texture* tint = Part(name).SharedMaterial(slot)->GetTexture("_Gradient");
        // An empty name means that no gradient texture is set in that slot.
        return tint ? tint->Name() : "";
    }

    BodyParts* parts = Instantiate<BodyParts>("Avatars/Figure");
};

TEST_F(DressingTest, ATextureLandsOnTheNewShapesAndOnlyInItsOwnSlot) {
    // The texture for the ankle is listed before the new mesh but has to end up on it, so meshes
    // must be swapped before textures are set. The arms have no slot 1 and the feet are given slot
    // -1; both are passed over.
    PuppetUtils::ApplyAvatarItems(parts, {ItemWith(R"(<parts>
        <skinPart name="ankle" texture="red" materialIndex="1"/><skinnedMeshPart name="ankle" prefab="Kit/Figure/Socks"/>
        <skinPart name="arms" texture="red" materialIndex="1" applyToAllRenderers="true"/>
        <skinPart name="feet" texture="red" materialIndex="-1"/><hidePart name="Hips"/></parts>)")});
    EXPECT_EQ(Tint("ankle", 1), "red");
    // Joined into one string, the three names are empty only if none of the first slots was
    // tinted.
    EXPECT_EQ(Tint("ankle") + Tint("arms") + Tint("feet"), "");
    // A slot that does not exist is not added.
    EXPECT_EQ(Part("arms").MaterialCount(), 1);
    EXPECT_TRUE(Part("hair").IsActiveAndEnabled()) << "a bone is no body part";
}

TEST_F(DressingTest, TheLastModifierThatFitsWins) {
    PuppetUtils::ApplyAvatarItems(parts, {ItemWith(R"(<parts><skinPart name="arms"/><skinPart name="head"/></parts>)"),
                                          ItemWith(R"(<modifiers><skin part="hat" texture="red"/></modifiers>)"),
                                          ItemWith(R"(<modifiers><texture part="arms" texture="blue"/>
                            <texture part="head" texture="blue" materialIndex="1"/></modifiers>)")});
    // Blue comes from the last item, after the red one, and so wins on the arms.
    EXPECT_EQ(Tint("arms"), "blue");
    // The blue texture for the head asks for slot 1, which does not fit a skin part in the default
    // slot. The red one from the item before it stays, although it is written for "hat".
    EXPECT_EQ(Tint("head"), "red");
}

TEST_F(DressingTest, AnAttachmentReplacesTheLastOne) {
    for (const char* name : {"LongLashes", "Glitter"}) {
        PuppetUtils::ApplyAvatarItems(parts, {Garment(name)});
        // The second garment's attachment takes the place of the first, so the count stays at 1
        // instead of reaching 2.
        EXPECT_EQ(parts->GetBodyPart("head")->ChildCount(), 1);
    }
    PuppetUtils::ApplyAvatarItems(parts, {Garment("NoMakeUp")});
    EXPECT_EQ(parts->GetBodyPart("head")->ChildCount(), 0);
}

TEST_F(DressingTest, TrousersOverADressBringTheDefaultTop) {
    PuppetUtils::AvatarItems worn = {Garment("StripedJumper"), Garment("Shorts")};
    // The list of worn items is changed in place along with the figure. The dress covers top and
    // bottom, so jumper and shorts both leave.
    PuppetUtils::ApplyAvatarItem(Garment("Sundress"), parts, worn, OutfitType::Casual, Gender::FEMALE);
    EXPECT_EQ(worn, PuppetUtils::AvatarItems{Garment("Sundress")});
    PuppetUtils::ApplyAvatarItem(Garment("Trousers"), parts, worn, OutfitType::Casual, Gender::FEMALE);
    // Taking off the dress leaves the upper body bare, and the default top is added after the
    // trousers. The outer brackets keep the comma in the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(worn, (PuppetUtils::AvatarItems{Garment("Trousers"), Garment("Tee")}));
    EXPECT_FALSE(Part("skirt").IsEnabled());
    EXPECT_EQ(Tint("body"), "teal");
}

TEST_F(DressingTest, AnItemIsWrittenBackAndNeedsAColour) {
    const XmlElement element = XmlElement::Parse("<bodyPartItem/>");
    Garment("Sundress")->AddToXmlElement(element);
    const auto copy = GameData::Parse<AvatarItemDescription>(element.ToString());
    DiffToolResults differences;
    copy->Compare(*copy, Garment("Sundress"), differences);
    EXPECT_TRUE(differences.empty());
    // The occupied categories are checked apart from the general comparison.
    EXPECT_EQ(copy->occupyCategories, Garment("Sundress")->occupyCategories);
    EXPECT_ANY_THROW(GameData::Parse<AvatarItemDescription>("<bodyPartItem/>"));
    // The colour is six bare hex digits; a leading hash sign is refused.
    EXPECT_ANY_THROW(GameData::Parse<AvatarItemDescription>(R"(<bodyPartItem color="#FF8000"/>)"));
}

TEST_F(DressingTest, ARecordIsCompatibleWhenEveryOutfitHasAKnownBody) {
    const auto worn = [](int id, OutfitType outfit) {
        const Ptr<EquippedAvatarItemNode> node = Make<EquippedAvatarItemNode>();
        node->itemId = id;
        node->outfits.push_back(static_cast<int>(outfit));
        return node;
    };
    AvatarItemUtils::Nodes nodes;
    for (const char* name : {"SkinTone", "EyeColour", "Freckles"}) {
        nodes.push_back(worn(Garment(name)->id, OutfitType::Shared));
    }
    for (const OutfitType outfit : AvatarItemUtils::GetOutfits()) {
        // Asked before each outfit gets its item, so the answer must be no as long as even one
        // outfit is still without.
        EXPECT_FALSE(AvatarItemUtils::AreBodyItemsCompatible(nodes));
        nodes.push_back(worn(Garment("Bob")->id, outfit));
    }
    EXPECT_TRUE(AvatarItemUtils::AreItemsFullyCompatible(nodes));
    // No description has this id. It counts against the clothing and leaves the body's verdict as
    // it was.
    nodes.push_back(worn(4499999, OutfitType::Casual));
    EXPECT_TRUE(AvatarItemUtils::AreBodyItemsCompatible(nodes));
    EXPECT_FALSE(AvatarItemUtils::AreClothingItemsCompatible(nodes));
}

TEST_F(DressingTest, EveryOutfitHasSomethingToFallBackOn) {
    for (const OutfitType outfit : AvatarItemUtils::GetOutfits()) {
        for (const ItemCategory category :
             {ItemCategory::UpperBodyWear, ItemCategory::LowerBodyWear, ItemCategory::Shoe}) {
            for (const Gender gender : {Gender::MALE, Gender::FEMALE}) {
                // Dressing depends on this lookup when a garment leaves part of the body bare, as
                // trousers over a dress do, so no combination may come back null.
                EXPECT_TRUE(BodyPartItemDatabase::Instance().FindDefaulAvatarItemDescription(outfit, category, gender));
            }
        }
    }
}

TEST_F(DressingTest, CustomisationsAndNamesBearPoorData) {
    const auto look = GameData::Parse<DefaultCustomizationDescription>(
        R"(<defaultCustomization bodySize="big"><itemIds ids="4400001"/><itemIds ids="11001"/></defaultCustomization>)");
    // An unknown size leaves the field unset instead of stopping the parse.
    EXPECT_FALSE(look->bodySize);
    // Two groups with one id each give one item; the other id yields none and is left out, not
    // returned as null.
    EXPECT_EQ(look->GetRandomDefaultCustomizationItems().size(), 1u);
    // With a single entry the random choice can give just one name. Without any entries there is
    // no name at all.
    EXPECT_EQ(GameData::Parse<NameGroupDescription>(R"(<nameGroup name="MaleName" entries="1"/>)")->GetRandomName(),
              "Arlo");
    EXPECT_FALSE(GameData::Parse<NameGroupDescription>(R"(<nameGroup name="MaleName"/>)")->GetRandomName());
}

}  // namespace
