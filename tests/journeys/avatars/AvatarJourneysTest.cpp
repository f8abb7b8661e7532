/*
 * Drives the creation of an avatar, the dressing room and the staff list, and holds three views of
 * the result against each other: the figure on the screen, the methods that were journalled, and
 * the player's state, often once more after a restart. Look() turns a figure into text, so the
 * puppet in a menu can be compared with itself before a tap and with the avatar in the town.
 * Taking the journalled methods empties the list, so each check covers what happened since the one
 * before. Changes to the game data are made before the world is entered.
 */
#include <fmt/core.h>

#include "engine/render/FigurePart.h"
#include "engine/widgets/TextInput.h"
#include "game/actors/GameActorItem.h"
#include "game/actors/player/PlayerAvatarDescription.h"
#include "game/actors/player/PlayerAvatarManager.h"
#include "game/avatars/AvatarItemDescription.h"
#include "game/avatars/BodyParts.h"
#include "game/avatars/creation/AvatarSelectionMenu.h"
#include "game/avatars/creation/CreateAvatarMenu.h"
#include "game/avatars/menus/AvatarAppearanceContainer.h"
#include "game/avatars/menus/AvatarCustomizePuppet.h"
#include "game/avatars/menus/AvatarItemsPanel.h"
#include "game/avatars/shop/AvatarShopMenu.h"
#include "game/avatars/shop/DressingRoomBuilding.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/items/LocalPlayer.h"
#include "game/ui/menus/UIController.h"
#include "game/world/buildings/Building.h"
#include "game/world/buildings/BuildingManager.h"
#include "tests/support/TutorialJourney.h"
#include "tools/drive/Unfinished.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Inherits the constructors of its base, so that a derived fixture can hand over launch options
// such as the language.
class AvatarJourney : public TutorialJourney {
protected:
    using TutorialJourney::TutorialJourney;

    /// The first colour of that garment.
    static AvatarItemDescription* Garment(const std::string& name) {
        // The prefix is added here, so "Hoodie" finds the description named "AvatarHoodie".
        return DescriptionDatabase::FindDescription<AvatarItemDescription>(
            [&](const AvatarItemDescription& item) { return item.Name() == "Avatar" + name; });
    }

    // Null when no such component is on show, which lets the tests use it as a yes-or-no question
    // too. Open the right menu before dereferencing it.
    template <class T>
    static T* Shown() {
        return UIController::Instance()->FindMenuComponent<T>();
    }

    // Dereferenced unchecked, so the player must have his avatar in the world by now; while a new
    // one is still being created, use Puppet().
    static GameActor& Avatar() { return *PlayerAvatarManager::Instance()->GetPlayerGameActor(); }
    static SceneObject* Puppet() { return Shown<AvatarCustomizePuppet>()->Puppet(); }

    /// The shapes and the colour of everything that a figure shows.
    static std::string Look(const SceneObject* figure) {
        std::string look;
        // The parts are listed in the order of the children, so two looks are equal just when both
        // figures hold the same visible parts in the same order. The scale of the body is not part
        // of the text.
        for (const FigurePart* part : figure->GetAllInChildren<FigurePart>()) {
            const Texture* tint = part->SharedMaterial()->GetTexture("_Gradient");
            // Hidden and empty parts are left out, since they do not change what the player sees.
            if (part->IsEnabled() && !part->Pieces().empty()) {
                // A visible part named Hat with 2 pieces and no gradient texture adds "Hat 2
                // plain; ".
                look += part->Object()->Name() + " " + std::to_string(part->Pieces().size()) + " " +
                        (tint ? tint->Name() : "plain") + "; ";
            }
        }
        return look;
    }

    // The cell is tapped under the name of its own object, which the panel looks up from the
    // garment. The right category tab has to be open, because FindEntry gives nothing for a
    // garment that is not listed.
    void TapGarment(const std::string& name) {
        game.Tap("Items/View/Grid/" + Shown<AvatarItemsPanel>()->FindEntry(Garment(name))->Object()->Name());
    }

    void TypeName(const std::string& field, const std::string& name) {
        game.Tap(field);
        // The field may still hold the name of an earlier attempt, and typing would add to it.
        TextInput::Focused()->SetValue("");
        game.Type(name);
        game.Step();
    }

    // Does not check that the shop opened, because the test of the locked room goes through here
    // as well.
    void OpenDressingRoom() {
        game.Tap("DressingRoom");
        game.Wait(1);
    }

    /// Without what the rest of the town journals meanwhile.
    std::vector<std::string> TakeAvatarMethods() {
        std::vector<std::string> methods = TakeMethods();
        // Keeps a method if its name contains one of these words: "PurchaseStackableItems" stays
        // because of "Stackable". A new avatar command with none of them in its name would be
        // dropped without notice, so extend the pattern along with the commands.
        std::erase_if(methods, [](const std::string& method) {
            return !testing::Value(method, testing::ContainsRegex("Actor|Body|Stackable|Outfit|ChangeName|Gender"));
        });
        return methods;
    }
};

TEST_F(AvatarJourney, ANewPlayerCreatesHisAvatar) {
    // A prepared player already has an avatar; without this step the creation menu would not show,
    // as the end of this test proves.
    EnterWorld({.prepare = [](LocalPlayer& player) { player.RemoveAllItemsWithType<Item::GameActorItem>(); }});
    auto* description = DescriptionDatabase::FindDescription<PlayerAvatarDescription>();
    const Ptr<Item::GameActorItem> actor = CreateAvatarMenu::Create(description)->GetGameActorItem();
    game.Wait(1);

    for (const char* button : {"SwitchGender", "Randomize"}) {
        const std::string before = Look(Puppet());
        game.Tap(button);
        EXPECT_NE(Look(Puppet()), before) << button;
    }
    // Holds after a single switch, so the menu must have started with the other gender, and
    // Randomize must leave the gender alone.
    EXPECT_EQ(actor->gender, Gender::MALE);

    game.Tap("MainPanel/Customize");
    game.Tap("CategoryTabs/Hair");
    EXPECT_FALSE(Shown<AvatarItemsPanel>()->FindEntry(Garment("Crest"))) << "it is not free";
    // Randomize may already have picked the curls. Choosing the other style makes sure that the
    // tap changes something.
    const std::string hair =
        Shown<AvatarAppearanceMenu>()->SelectedAvatarItem()->Name() == "AvatarCurls" ? "Quiff" : "Curls";
    TapGarment(hair);
    EXPECT_TRUE(actor->IsAvatarItemEquipped(Garment(hair), OutfitType::Formal));
    // Kept from before the confirmation, as the measure for the avatar in the town and for the one
    // after the restart.
    const std::string look = Look(Puppet());
    game.Tap("CustomizeMenu/Done");
    game.Tap("MainPanel/Play");

    // One name is refused for its content, the other for its length. Both must leave the player
    // without an avatar, and the menu open for the next try.
    for (const auto& [name, hint] :
         {std::pair("idiot", "Please choose another name."), {"A", "That name is too short."}}) {
        TypeName("FirstName", name);
        game.Tap("ConfirmPanel/Yes");
        EXPECT_TRUE(game.Shows(hint));
        EXPECT_FALSE(Player().GetGameActorItem());
    }
    // Neither the gender, the hair nor the refused names were journalled one by one; the whole
    // avatar goes out in the one command checked below.
    EXPECT_THAT(TakeAvatarMethods(), IsEmpty());

    TypeName("FirstName", " Sam😀 ");
    TypeName("LastName", "[FF0000]Longbottom");
    game.Tap("ConfirmPanel/Yes");
    game.Wait(0.5f);
    EXPECT_THAT(TakeAvatarMethods(), ElementsAre("CreateGameActor"));
    // The spaces around the first name and the emoji are gone. The bracketed colour code stays as
    // plain text and counts toward the length: its 8 characters plus "Longbo" make 14, where the
    // last name is cut.
    EXPECT_EQ(Player().GetFullName(), "Sam [FF0000]Longbo");
    EXPECT_EQ(Look(Avatar().ActorContent()), look);

    // The player has an avatar now, so asking again must show no menu.
    CreateAvatarMenu::Create(description);
    EXPECT_FALSE(Shown<CreateAvatarMenu>());
    RestartIntoWorld();
    EXPECT_EQ(Look(Avatar().ActorContent()), look);
}

TEST_F(AvatarJourney, TheTutorialSendsTheNewAvatarWithItsLesson) {
    // The world is not prepared as in the other tests: the tutorial runs from the start and leads
    // to the creation menu by itself.
    WaitForWorld();
    PlayTutorialUntil([this] { return game.CanTap("SwitchGender"); });
    for (const char* button : {"SwitchGender", "Randomize"}) {
        const std::string before = Look(Puppet());
        game.Tap(button);
        EXPECT_NE(Look(Puppet()), before) << button;
    }
    game.Tap("MainPanel/Customize");
    game.Tap("CategoryTabs/Hair");
    const std::string hair =
        Shown<AvatarAppearanceMenu>()->SelectedAvatarItem()->Name() == "AvatarCurls" ? "Quiff" : "Curls";
    const std::string before = Look(Puppet());
    TapGarment(hair);
    const std::string look = Look(Puppet());
    EXPECT_NE(look, before);
    game.Tap("CustomizeMenu/Done");
    game.Tap("MainPanel/Play");

    TypeName("FirstName", "idiot");
    game.Tap("ConfirmPanel/Yes");
    EXPECT_TRUE(game.Shows("Please choose another name."));
    TypeName("FirstName", "[FF0000]Rob");
    TypeName("LastName", "Baker");
    game.Tap("ConfirmPanel/Yes");
    game.Wait(0.5f);
    EXPECT_EQ(Look(Avatar().ActorContent()), look);
    // The avatar already stands in the town, yet its command is held back until the lesson's
    // rewards are collected.
    EXPECT_THAT(game.Wire("CreateGameActor"), IsEmpty()) << "it waits for the end of the lesson";
    PlayTutorialUntil(
        [this] { return game.Shows("[FF0000]Rob! What a fine name for a cook. It will look splendid on a sign."); });

    // Collecting the rewards is what ends the lesson; the batch of that request holds the commands
    // of the lesson together.
    PlayTutorialUntil([this] { return !game.Wire("CollectScriptRewards").empty(); });
    std::vector<std::string> lesson;
    const JsonValue request = game.Wire("CollectScriptRewards").front().RequestJson();
    for (const JsonValue& command : request["batch"].Items()) {
        lesson.push_back(command["method"].AsString());
    }
    EXPECT_EQ(std::ranges::count(lesson, "CreateGameActor"), 1);
    // The choices made in the menu must be inside the creation command and not follow as commands
    // of their own.
    EXPECT_THAT(lesson, testing::Not(testing::Contains(testing::ContainsRegex("Body|Outfit|Gender|ChangeName"))));
    EXPECT_EQ(Look(Avatar().ActorContent()), look);
}

TEST_F(AvatarJourney, ADressIsTriedOnBoughtAndWorn) {
    EnterWorld({.level = 5, .coins = 1000});
    OpenDressingRoom();
    const std::string oldClothes = Look(Puppet());
    game.Tap("CategoryTabs/Dresses");
    TapGarment("Sundress");
    const std::string dress = Look(Puppet());
    EXPECT_NE(dress, oldClothes);
    // Cancelling has to bring back exactly the old clothes, and trying on must leave no trace in
    // the journal.
    game.Tap("CancelPreview");
    EXPECT_EQ(Look(Puppet()), oldClothes);
    EXPECT_THAT(TakeAvatarMethods(), IsEmpty());

    TapGarment("Sundress");
    game.Tap("AvatarShopMenu/Buy");
    // The order counts: the dress has to belong to the player before it can be put on.
    EXPECT_THAT(TakeAvatarMethods(), ElementsAre("PurchaseStackableItems", "EquipBodyPart"));
    EXPECT_EQ(Player().Coins(), 1000 - Garment("Sundress")->GetCoinCost());
    // Asks for upper and lower body wear together. The dress covers both, so one item is the whole
    // answer; a leftover shirt or pair of trousers would make it two.
    const auto worn = Player().GetGameActorItem()->FindEquippedAvatarItems(
        {ItemCategory::UpperBodyWear, ItemCategory::LowerBodyWear}, OutfitType::Casual);
    EXPECT_EQ(worn.size(), 1u);

    game.Tap("AvatarShopMenu/Close");
    EXPECT_EQ(Look(Avatar().ActorContent()), dress);
    RestartIntoWorld();
    EXPECT_EQ(Look(Avatar().ActorContent()), dress);
}

TEST_F(AvatarJourney, AnotherOutfitAndBuildAreChosen) {
    EnterWorld({.level = 5});
    OpenDressingRoom();
    const std::string casual = Look(Puppet());
    game.Tap("OutfitTabs/Formal");
    game.Tap("Stage");
    game.Wait(1.5f);
    const std::string formal = Look(Puppet());
    EXPECT_NE(formal, casual);
    TapGarment("ChefSWhites");
    EXPECT_NE(Look(Puppet()), formal) << "it still previews";

    // Makes the formal outfit the one to wear. The look below is the one from before the preview,
    // so the chef's whites that were just tried on must not be kept.
    game.Tap("DefaultOutfit");
    game.Tap("OutfitTabs/You");
    EXPECT_EQ(Look(Puppet()), formal);
    // The skin cell merely marks where the drag ends; no skin may be picked by it, as the two
    // journalled methods show.
    game.Drag("BodySize", "Skins/Grid/004");
    EXPECT_THAT(TakeAvatarMethods(), ElementsAre("SetOutfit", "ChangeBodySize"));
    game.Tap("AvatarShopMenu/Close");
    // The new build does not disturb this comparison, because Look() records shapes and colours
    // but no size.
    EXPECT_EQ(Look(Avatar().ActorContent()), formal);
}

class SpanishAvatarJourney : public AvatarJourney {
protected:
    // The language is a launch option, so it has to be given at construction; a test body would
    // come too late.
    SpanishAvatarJourney() : AvatarJourney(LaunchOptions{.language = "Spanish"}) {}
};

/// The words beside the skins, the eyes and the build ("Complexión") all fit their place at their own size.
TEST_F(SpanishAvatarJourney, TheLooksOfTheCookAreNamedAtOneSize) {
    EnterWorld({.level = 5});
    OpenDressingRoom();
    game.Tap("OutfitTabs/You");
    AtEverySize([](const std::string& size) {
        // The list holds labels whose text was made smaller to fit. Such labels are accepted
        // elsewhere in the menu, but none may lie under the HeadPanel.
        for (const ShrunkLabel& label : ListShrunkLabels()) {
            EXPECT_THAT(label.path, testing::Not(testing::HasSubstr("HeadPanel"))) << size << ": " << label.Describe();
        }
    });
}

TEST_F(AvatarJourney, NameAndGenderChangeInTheDressingRoom) {
    EnterWorld({.level = 5});
    OpenDressingRoom();
    game.Tap("OutfitTabs/You");
    game.Tap("InfoTab");
    TypeName("FirstName", "Robin");
    game.Tap("InfoPanel/Male");
    // The tap just asks; the gender must stay as it was until the question is answered with yes.
    EXPECT_EQ(Avatar().GetGender(), Gender::FEMALE);
    game.Tap("ChangeGenderConfirmMenu/Yes");
    EXPECT_THAT(TakeAvatarMethods(), ElementsAre("ChangeName", "ChangeGender"));
    const std::string look = Look(Puppet());
    game.Tap("AvatarShopMenu/Close");
    EXPECT_EQ(Look(Avatar().ActorContent()), look);
}

TEST_F(AvatarJourney, TheDressingRoomIsLockedAtFirst) {
    // A new player is below level 2, so the tap on the building has to end in the hint and open no
    // shop.
    EnterWorld();
    OpenDressingRoom();
    EXPECT_TRUE(game.Shows("Unlocks at level 2"));
    EXPECT_FALSE(Shown<AvatarShopMenu>());
}

TEST_F(AvatarJourney, APurchaseThatGivesNothingIsNotJournalled) {
    // Both caps share a name. The first costs 5 coins but may be owned once, and the player starts
    // with one; the second has no cost at all.
    ChangeGameData(R"(
        <bodyPartItem id="4490001" name="AvatarCap" category="Hat" color="FFFFFF"><cost><coin amount="5"/></cost>
          <components><stackable id="1" maxCount="1"/></components></bodyPartItem>
        <bodyPartItem id="4490002" name="AvatarCap" category="Hat" color="FFFFFF"/>)");
    EnterWorld({.level = 5, .items = {{4490001, 1}}});
    OpenDressingRoom();
    // Buying a second cap would go past the limit of one, so the purchase fails and nothing may be
    // written to the journal.
    EXPECT_FALSE(
        Shown<AvatarShopMenu>()->PurchaseItem(DescriptionDatabase::FindDescription<AvatarItemDescription>(4490001)));
    EXPECT_THAT(TakeAvatarMethods(), IsEmpty());

    Shown<AvatarShopMenu>()->UpdateButton(DescriptionDatabase::FindDescription<AvatarItemDescription>(4490002));
    game.Step();
    EXPECT_FALSE(game.Shows("Buy/Prices/First/Label")) << "it has no cost";
}

TEST_F(AvatarJourney, NewGarmentsAreCountedOnceUntilTheyHaveBeenSeen) {
    EnterWorld({.level = 5});
    // Clears the badges that the player has from the start, so that the counts below come from the
    // three ids added next.
    Player().SetBadgedItemsViewed(Player().GetUnviewedBadgedItems());
    const int hoodie = Garment("Hoodie")->id;
    // Two colours of the hoodie and a top hat. The colours count as one garment, which gives 2
    // over the building. Inside, the tops show 1, and once they have been seen the top hat alone
    // remains, which gives 1.
    Player().UpdateBadgedItems({hoodie, hoodie + 1, Garment("TopHat")->id}, {});
    game.Step();
    EXPECT_EQ(game.TextOf("NewClothes/Marker/Count/Label"), "2");
    // The badge leads into the room that it floats over, as every badge over a building does.
    game.Tap("NewClothes");
    game.Wait(1);
    EXPECT_EQ(game.TextOf("Tops/New/Marker/Label"), "1");
    EXPECT_FALSE(game.Shows("Hats/New/Marker/Label")) << "the top hat is not casual";
    game.Tap("AvatarShopMenu/Close");
    EXPECT_EQ(game.TextOf("NewClothes/Marker/Count/Label"), "1");

    // The top hat is still unseen and would earn a badge under the formal hats; without a dressing
    // room in the town the menu must show none.
    DestroyNow(BuildingManager::Instance()->GetBuildingWithComponent<DressingRoomBuilding>()->Object());
    AvatarShopMenu::Create(&Avatar(), nullptr);
    game.Wait(0.5);
    game.Tap("OutfitTabs/Formal");
    EXPECT_FALSE(game.Shows("Hats/New/Marker/Label")) << "there is no dressing room";
}

TEST_F(AvatarJourney, TheStaffListLeadsToTheShop) {
    // Adds a second avatar that unlocks later, because the hint about the next staff member needs
    // one that the player does not have yet.
    ChangeGameData(R"(<playerAvatar id="3999" actorId="1001">
        <unlockRequirements><playerLevelRequirement level="12"/></unlockRequirements></playerAvatar>)");
    EnterWorld();
    Menus::avatarSelectionMenu->Show();
    game.Wait(0.5f);
    EXPECT_TRUE(game.Shows("Next staff member unlocks at level 12"));
    // The entry of the player's own avatar opens the shop directly, without a visit to the
    // dressing room.
    game.Tap("Staff/View/Grid/Avatar");
    EXPECT_TRUE(Shown<AvatarShopMenu>());
}

TEST_F(AvatarJourney, ALongListBuildsFiguresOnlyForTheCellsInView) {
    std::string hats;
    for (int i = 0; i < 1000; ++i) {
        // The id serves as the name too: for i = 500 it makes item 4490500, named Hat4490500. The
        // test asks for that one because it lies in the middle, far from the cells that a list
        // shows first.
        hats += fmt::format(R"(<bodyPartItem id="{0}" name="Hat{0}" category="Hat" color="FFFFFF"
            mannequin="Avatars/Mannequins/Hat"><cost><coin amount="5"/></cost><outfit type="Casual"/></bodyPartItem>)",
                            4490000 + i);
    }
    ChangeGameData(hats);
    EnterWorld({.level = 5});
    auto* wanted = DescriptionDatabase::FindDescription<AvatarItemDescription>(4490500);
    const Ref<AvatarShopMenu> shop = AvatarShopMenu::Create(&Avatar(), wanted);
    game.Step(5);
    EXPECT_EQ(shop->SelectedAvatarItem(), wanted);
    // A figure for each hat would give at least 1000. Staying below 80 means that cells out of
    // view have none, and more than zero that the visible ones do.
    EXPECT_THAT(shop->ItemsPanel()->Object()->GetAllInChildren<BodyParts>().size(),
                testing::AllOf(testing::Gt(0u), testing::Lt(80u)));
}

}  // namespace
