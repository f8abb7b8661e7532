#include "game/items/menus/ItemFoundMenu.h"

#include <gmock/gmock.h>

#include "game/items/ItemDescription.h"
#include "tests/support/MenuFixture.h"

namespace {

/// A find whose icon is a plain object, so that the test can tell it from anything the template brings.
class Find : public ItemDescription {
public:
    SceneObject* CreateIcon(SceneObject* parent) override { return SceneObject::Create("FindIcon", parent); }
};

class ItemFoundMenuTest : public MenuFixture {
protected:
    ItemFoundMenuTest() : menu(*ui.CreateMenu<ItemFoundMenu>(Template("UI/Menu/ItemFoundMenu"))) {}

    std::vector<std::string> NamesIn(std::string_view slot) const {
        std::vector<std::string> names;
        for (const SceneObject* child : menu.Object()->FindChild(slot)->Children()) {
            names.push_back(child->Name());
        }
        return names;
    }

    ItemFoundMenu& menu;
};

/// The box comes shut with nothing but the find in its slot, and opens on a tap to show it and the way out.
TEST_F(ItemFoundMenuTest, ShowsTheBoxShutAndOpensItOnATap) {
    const Ptr<Find> find = Make<Find>();
    menu.Show(nullptr, find);
    Run(0.5);
    EXPECT_THAT(NamesIn("Reveal/Item/Slot"), testing::ElementsAre("FindIcon"));
    EXPECT_THAT(NamesIn("Finder/Slot"), testing::IsEmpty()) << "nobody found it, so nobody stands beside it";
    EXPECT_TRUE(IsShown("ItemFoundMenu/Open"));
    EXPECT_FALSE(IsShown("ItemFoundMenu/Ok"));
    EXPECT_FALSE(IsShown("ItemFoundMenu/Reveal"));
    EXPECT_EQ(TextOf("ItemFoundMenu/Text"), "Something has turned up.");

    Tap("ItemFoundMenu/Open");
    EXPECT_TRUE(IsShown("ItemFoundMenu/Reveal"));
    EXPECT_TRUE(IsShown("ItemFoundMenu/Ok"));
    EXPECT_FALSE(IsShown("ItemFoundMenu/Open"));

    Tap("ItemFoundMenu/Ok");
    EXPECT_EQ(TopMenu(), "");
}

}  // namespace
