/*
 * Checks the map export and import, the expansions export, the initial items record and the save
 * input on a fixture player. The map tests first give the player those initial items that the
 * import accepts, so the exported document and CountOwned rest on the same filter.
 * CreateMapDocument takes no arguments and reflects what that player owns at the moment of the
 * call. Tools that take text are driven through SetText, which reports bad text by throwing
 * DebugInputError. One expansions test works on a real file in the data folder, which it removes
 * before and after.
 */
#include "engine/base/Files.h"
#include "game/debug/tools/WorldMapTools.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/items/ItemXmlToTypeMappings.h"
#include "game/items/LocalPlayer.h"
#include "game/items/references/InitialItemsDescription.h"
#include "game/items/references/ItemReferenceDescription.h"
#include "game/world/buildings/BuildingItem.h"
#include "game/world/buildings/PlacedBuildingDescription.h"
#include "game/world/expansions/ExpansionItem.h"
#include "game/world/rooms/RoomItem.h"
#include "tests/support/PlayerFixture.h"

using testing::HasSubstr;
using testing::StartsWith;

namespace {

class WorldMapToolsTest : public PlayerFixture {
protected:
    /// The town a new player starts with.
    void GiveTheFirstTown() {
        // Null entries are skipped before IsValidItem takes a reference to the item.
        for (Item::BaseItem* item : DescriptionDatabase::FindDescription<InitialItemsDescription>()->CreateItems()) {
            if (item && ImportMapDebugDescription::IsValidItem(*item)) {
                player.AddItem(item);
            }
        }
    }

    // Counts through the import's own filter, so an item that IsValidItem refuses, such as one of
    // kind 204004, does not enter the number.
    int CountOwned() const {
        return static_cast<int>(player.FindAllItems(ImportMapDebugDescription::IsValidItem).size());
    }
};

TEST_F(WorldMapToolsTest, TheMapDocumentListsBuildingsLandAndRoomsAndReadsBackWhole) {
    GiveTheFirstTown();
    const std::string document = ExportMapDebugDescription::CreateMapDocument();
    // The start and end pin the order of the groups: a building comes first and a room comes last,
    // with land in between. The closing map tag follows the last room without a line break.
    EXPECT_THAT(document, StartsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?><map>\n\t<building itemId=\""));
    EXPECT_TRUE(document.ends_with("</room></map>\n")) << document;
    EXPECT_THAT(document, HasSubstr("\n\t<expansion itemId=\""));
    EXPECT_THAT(document, HasSubstr("\t\t<wallpaper wallpaperId=\""));

    const XmlElement root = XmlElement::Parse(document);
    const auto references = ItemReferenceXmlToTypeMappings::ParseChildXmlElements(root);
    const auto buildings = player.FindAllItemsWithType<Item::BuildingItem>();
    const std::size_t expansions = player.FindAllItemsWithType<ExpansionItem>().size();
    const std::size_t rooms = player.FindAllItemsWithType<Item::RoomItem>().size();
    // The counts must agree before the loop below indexes references by building position. The sum
    // also shows that nothing else the player owns is written.
    ASSERT_EQ(references.size(), buildings.size() + expansions + rooms);
    // Buildings lead the document in the order the player holds them, so entry n of the parsed
    // list belongs to building n.
    for (std::size_t index = 0; index < buildings.size(); ++index) {
        const auto* placed = As<PlacedBuildingDescription>(references[index]);
        ASSERT_NE(placed, nullptr);
        const BuildingItemLayout* layout = buildings[index]->GetDefaultLayout();
        EXPECT_EQ(placed->itemId, buildings[index]->description->id);
        EXPECT_EQ(placed->gridX, layout->gridPosition.x);
        EXPECT_EQ(placed->gridY, layout->gridPosition.y);
        EXPECT_EQ(placed->facing, layout->facing);
    }
    // Reading back is not enough: land and room references must also resolve to real items, not
    // only the buildings compared above.
    for (ItemReferenceDescription* reference : references) {
        EXPECT_NE(reference->CreateItem(), nullptr);
    }
}

TEST_F(WorldMapToolsTest, WithoutRoomsTheMapClosesOnALineOfItsOwn) {
    const std::string document = ExportMapDebugDescription::CreateMapDocument();
    // A player without any of the three groups still gets a well-formed document, with empty lines
    // where the groups would stand.
    EXPECT_EQ(document, "<?xml version=\"1.0\" encoding=\"UTF-8\"?><map>\n\n\n</map>\n");
}

TEST_F(WorldMapToolsTest, TheImportKeepsTheBuildingsEveryTownHas) {
    // The filter goes by more than the item's class of use: 200001 passes, while 204004 and
    // 204014, which every town has, and 41001 are refused.
    EXPECT_FALSE(ImportMapDebugDescription::IsValidItem(*Kind(204004)->CreateItem()));
    EXPECT_FALSE(ImportMapDebugDescription::IsValidItem(*Kind(204014)->CreateItem()));
    EXPECT_TRUE(ImportMapDebugDescription::IsValidItem(*Kind(200001)->CreateItem()));
    EXPECT_FALSE(ImportMapDebugDescription::IsValidItem(*Kind(41001)->CreateItem()));
}

TEST_F(WorldMapToolsTest, AMapThatDoesNotReadChangesNothing) {
    GiveTheFirstTown();
    const int owned = CountOwned();
    ImportMapDebugDescription import;
    // Three ways to fail: XML that breaks off in an attribute, well-formed XML with another root,
    // and no text at all.
    for (const char* bad : {"<map><building itemId=", "<town></town>", ""}) {
        EXPECT_THROW(import.SetText(bad), DebugInputError) << bad;
    }
    // Compared after all the bad texts, so a partial removal or addition by any of them would show
    // here.
    EXPECT_EQ(CountOwned(), owned);
}

TEST_F(WorldMapToolsTest, TheExpansionsFileIsOnlyEverAPlainNameInTheDataFolder) {
    const auto path = ExportExpansionItemsDebugDescription::TargetPath("expansions.xml");
    ASSERT_TRUE(path);
    EXPECT_EQ(*path, Files::DataFolder() / "data" / "source" / "xml" / "expansions.xml");
    // Empty and dot names, a parent step, an absolute path and a backslash all yield no path.
    // Setting such a name throws and leaves the exporter's text at its default.
    for (const char* name : {"", ".", "..", "../settings.xml", "/etc/passwd", "a\\b.xml"}) {
        EXPECT_FALSE(ExportExpansionItemsDebugDescription::TargetPath(name)) << name;
        ExportExpansionItemsDebugDescription exporter;
        EXPECT_THROW(exporter.SetText(name), DebugInputError);
        EXPECT_EQ(exporter.GetText(), "expansions.xml");
    }
}

TEST_F(WorldMapToolsTest, TheExpansionsFileIsWrittenOnlyOverOneThatIsThere) {
    GiveTheFirstTown();
    const auto path = *ExportExpansionItemsDebugDescription::TargetPath("expansions-test.xml");
    // A file left by an earlier run would make the first SetText write, so the test starts without
    // one.
    Files::Remove(path);
    ExportExpansionItemsDebugDescription exporter;
    exporter.SetText("expansions-test.xml");
    // Setting the name of a missing file neither throws nor creates it.
    EXPECT_FALSE(Files::Exists(path));
    // The placeholder content holds no expansion, so finding one afterwards proves that the file
    // was overwritten.
    ASSERT_TRUE(Files::Write(path, "<group/>"));
    exporter.SetText("expansions-test.xml");
    const std::optional<std::string> written = Files::Read(path);
    ASSERT_TRUE(written);
    EXPECT_THAT(*written, HasSubstr("<expansion"));
    Files::Remove(path);
}

TEST_F(WorldMapToolsTest, TheNewPlayersItemsAreOneRecordWithoutUniqueIds) {
    const JsonValue record = JsonValue::Parse(CreateInitialItemsJsonDebugDescription::CreateJson());
    ASSERT_EQ(record["results"].Size(), 1);
    const JsonValue& data = record["results"][0]["data"];
    EXPECT_EQ(data["id"].AsInt(), DescriptionDatabase::FindDescription<InitialItemsDescription>()->id);
    ASSERT_GT(data["items"].Size(), 0);
    for (const JsonValue& item : data["items"].Items()) {
        // The fallback of -1 keeps an item without a uid from passing for one whose uid is 0.
        EXPECT_EQ(item["uid"].AsInt(-1), 0);
    }
    EXPECT_FALSE(record["results"][0].Has("type"));
}

TEST_F(WorldMapToolsTest, ASaveThatIsNoBase64IsRefused) {
    InputSaveDataDebugDescription input;
    EXPECT_THROW(input.SetText("not base64!"), DebugInputError);
    // The refused text stays in the field, unlike in the expansions exporter, which keeps its
    // former name.
    EXPECT_EQ(input.GetText(), "not base64!");
}

}  // namespace
