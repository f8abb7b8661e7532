#include <cstdlib>

#include "engine/widgets/TextInput.h"
#include "game/actors/GameActor.h"
#include "game/actors/behaviours/PetBehaviour.h"
#include "game/avatars/pets/PetBuilding.h"
#include "game/avatars/pets/PetHouseBuildingComponent.h"
#include "game/avatars/pets/PetHouseDescription.h"
#include "game/avatars/pets/PetPartItemDescription.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/items/LocalPlayer.h"
#include "game/market/shop/ShopMenu.h"
#include "game/world/buildings/Building.h"
#include "game/world/buildings/BuildingItem.h"
#include "game/world/buildings/BuildingManager.h"
#include "game/world/editing/EditingMode.h"
#include "game/world/ground/GameGround.h"
#include "tests/support/Journey.h"

namespace {

using testing::ElementsAre;

constexpr int kPupHouse = 20501;
constexpr int kChestnut = 4500002;

class PetJourney : public Journey {
protected:
    static Building* House() {
        return BuildingManager::Instance()->FindBuilding([](Building& building) {
            return building.GetBuildingItem()->FindComponent<PetHouseBuildingComponent>() != nullptr;
        });
    }
    static PetHouseBuildingComponent& Pet() {
        return *House()->GetBuildingItem()->FindComponent<PetHouseBuildingComponent>();
    }

    /// Without what the rest of the town journals meanwhile.
    std::vector<std::string> TakePetMethods() {
        std::vector<std::string> methods = TakeMethods();
        std::erase_if(methods, [](const std::string& method) { return method.find("Pet") == std::string::npos; });
        return methods;
    }

    void Shot(const std::string& name) {
        if (const char* folder = std::getenv("PELLBROOK_SHOTS")) {
            game.SaveScreenshot(std::string(folder) + "/" + name + ".png");
        }
    }
};

TEST_F(PetJourney, APupIsBoughtInTheCoatThatWasPickedAndNamed) {
    EnterWorld({.level = 5, .coins = 3000});
    Menus::shopMenu->ShowShopItem(kPupHouse);
    game.Wait(1.5);
    Shot("shop");
    game.Drag(game.Object("PupHouse").FindChild("Icon"), Vec2(800, 400));
    Shot("dragged");
    ASSERT_TRUE(GameGround::Instance()->GetGameMode<EditingMode>());
    ASSERT_TRUE(GameGround::Instance()->GetGameMode<EditingMode>()->GetEditBuilding());
    game.Tap("BuildingEditButtons/OK");
    game.Wait(0.5);
    Shot("purchase");
    game.Tap("Colors/0002");
    game.Tap("PetPurchaseConfirmMenu/Confirm");
    game.Wait(1);
    Shot("bought");
    auto* chestnut = DescriptionDatabase::FindDescription<PetPartItemDescription>(kChestnut);
    EXPECT_EQ(Pet().GetEquippedItem(ItemCategory::FurColor), chestnut);
    const std::string drawn = Pet().Name().value_or("");
    EXPECT_FALSE(drawn.empty());
    game.Tap("ShopMenu/Exit");
    game.Wait(1);
    game.Tap(House()->Object()->Name());
    game.Wait(2);
    Shot("unpacked");
    game.Tap("NameInput/Field");
    TextInput::Focused()->SetValue("");
    game.Type("Rex🐶");
    game.PressKey(Key::Return);
    Shot("named");
    game.Tap("PetNameMenu/Done");
    game.Wait(1);
    Shot("home");
    EXPECT_EQ(Pet().Name(), "Rex");

    FlushJournal();
    std::vector<JsonValue> bought;
    std::vector<std::string> methods;
    for (const JsonValue& command : TakeCommands()) {
        const std::string method = command["method"].AsString();
        if (method.find("Pet") != std::string::npos) {
            methods.push_back(method);
            bought.push_back(command);
        }
    }
    ASSERT_THAT(methods, ElementsAre("BuyPet", "ChangePetName"));
    EXPECT_EQ(bought[0]["name"].AsString(), drawn);
    EXPECT_EQ(bought[0]["equippedItemIds"][0].AsInt(), kChestnut);
    EXPECT_EQ(bought[1]["name"].AsString(), "Rex");
    EXPECT_TRUE(Pet().Owner());
    EXPECT_EQ(House()->Object()->Get<PetBuilding>()->Pet()->IsActiveSelf(), true) << "it waits at home";
}

}  // namespace
