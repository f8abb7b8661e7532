/*
 * Works through the layout menu and the layout editor: unlocking a second layout, naming it,
 * copying onto it, furnishing it and making it active. Menu entries count from zero while layout
 * ids count from one, so "LayoutMenu/001" is layout 2. Most tests begin with
 * UnlockAndSelectTheSecondLayout, which leaves UnlockLayout as the first edit sent, and then check
 * what the same building does in each layout. Leaving the editor must bring back the layout that
 * was shown before.
 */
#include <string_view>

#include "engine/render/Texture.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Picture.h"
#include "engine/widgets/TextInput.h"
#include "game/world/layouts/LayoutItem.h"
#include "game/world/layouts/LayoutManager.h"
#include "tests/support/EditingJourney.h"
#include "tools/drive/Unfinished.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class LayoutsJourney : public EditingJourney {
protected:
    static constexpr int kMailbox = 204021;

    // Starts from one welcome sign and two benches in the first layout, with the second layout
    // empty. The sign matters because a layout without it is not valid.
    void UnlockAndSelectTheSecondLayout() {
        EnterPlot({{kWelcomeSign, {3, 3}}, {kBench, {6, 6}}, {kBench, {6, 9}}});
        game.Tap("BuildButton");
        game.Wait(0.6);
        game.Tap("ShopMenu/LayoutButton");
        game.Tap("LayoutMenu/001");
        game.Tap("LayoutPurchaseConfirmation/Confirm");
        // The purchase may ask a second time; the extra tap is made just when the dialog is still
        // open.
        if (game.Shows("LayoutPurchaseConfirmation")) {
            game.Tap("LayoutPurchaseConfirmation/Confirm");
        }
        game.Tap("LayoutMenu/001/Snapshot");
    }

    /// The mailbox is the town's: put up anew at every start, and in none of the player's layouts.
    static Building* Mailbox() {
        // Searches afresh at each call, since buildings may be put up again when another layout is
        // shown.
        for (Building* building : BuildingManager::Instance()->Buildings()) {
            if (building->GetBuildingItemDescription()->id == kMailbox) {
                return building;
            }
        }
        return nullptr;
    }

    // Null as long as the layout has no picture yet; the entry itself must exist.
    const Texture* PictureOf(const char* entry) { return game.Object(entry).GetInChildren<Picture>()->GetTexture(); }

    void DragOutTheFirstEntry(GridPosition cell) {
        // Gives the list time to settle before its first entry is dragged. When more of the same
        // kind is left, another copy floats after OK.
        game.Wait(0.6);
        game.Drag("LayoutEditMenu/000/Icon", At(cell));
        game.Tap("BuildingEditButtons/OK");
    }
};

TEST_F(LayoutsJourney, ASecondLayoutIsUnlockedNamedCopiedOntoAndMadeActive) {
    UnlockAndSelectTheSecondLayout();
    EXPECT_EQ(Player().Cash(), 90);
    // An empty layout is no source for a copy.
    EXPECT_FALSE(game.CanTap("LayoutMenu/Copy"));
    game.Tap("LayoutMenu/001/Name");
    game.Type("Winter");
    game.PressKey(Key::Return);
    // Refused because the welcome sign is missing. The list of edits below holds one
    // SetActiveLayout, so this attempt must have sent nothing.
    game.Tap("LayoutMenu/SetActive");
    EXPECT_THAT(game.TextOf("LayoutInvalidMenu/Message"), HasSubstr("Welcome"));
    game.Tap("LayoutInvalidMenu/Close");

    EXPECT_EQ(PictureOf("LayoutMenu/001"), nullptr);
    // The source is selected first, then Copy, and the next snapshot tapped is the target, which
    // has to be confirmed.
    game.Tap("LayoutMenu/000/Snapshot");
    game.Tap("LayoutMenu/Copy");
    game.Tap("LayoutMenu/001/Snapshot");
    game.Tap("LayoutCopyConfirmMenu/Yes");
    ASSERT_NE(PictureOf("LayoutMenu/001"), nullptr);
    // Compares the encoded pixels, so two separate textures with the same picture count as equal.
    EXPECT_EQ(PictureOf("LayoutMenu/001")->Pixels().EncodePng(), PictureOf("LayoutMenu/000")->Pixels().EncodePng());
    game.Tap("LayoutMenu/001/Snapshot");
    game.Tap("LayoutMenu/SetActive");
    EXPECT_THAT(TakeEdits(), ElementsAre("UnlockLayout", "SetLayoutName", "CloneLayout", "SetActiveLayout"));

    RestartIntoWorld();
    EXPECT_EQ(LayoutManager::Instance()->ActiveLayoutId(), 2);
    // The sign stands at (3, 3) by way of the copy, as layout 2 is now the active one.
    EXPECT_EQ(Find(kWelcomeSign)->Position(), (GridPosition{3, 3}));
}

TEST_F(LayoutsJourney, ACopiedLayoutOpenedToEditSaysWhyItsTabsAreEmpty) {
    UnlockAndSelectTheSecondLayout();
    game.Tap("LayoutMenu/000/Snapshot");
    game.Tap("LayoutMenu/Copy");
    game.Tap("LayoutMenu/001/Snapshot");
    game.Tap("LayoutCopyConfirmMenu/Yes");
    game.Tap("LayoutMenu/001/Snapshot");
    game.Tap("LayoutMenu/Edit");
    game.WaitFor("LayoutEditMenu/KeyTab");
    // Everything already stands in the copy: nothing is left to drag in, and each list says so.
    const auto expectTheNote = [&](std::string_view tab, const char* note) {
        // Lets the tab change finish, then looks for the note itself and for any panel reported as
        // empty. Faults of other kinds do not fail this test.
        game.Wait(0.6);
        EXPECT_TRUE(game.Shows(note)) << tab;
        for (const Unfinished& found : FindLayoutFaults()) {
            EXPECT_NE(found.kind, Unfinished::Kind::EmptyPanel) << tab << ": " << found.Describe();
        }
    };
    expectTheNote("Key", "Every key building already stands in this layout. Pick one up in town to move it.");
    game.Tap("LayoutEditMenu/DecorTab");
    expectTheNote("Decor", "Every decoration already stands in this layout. Pick one up in town to move it.");
}

TEST_F(LayoutsJourney, ANameWithNothingVisibleInItLeavesTheLayoutItsOwnName) {
    UnlockAndSelectTheSecondLayout();
    // Discards the unlocking, so that the empty list below speaks for the name alone.
    TakeEdits();
    game.Tap("LayoutMenu/001/Name");
    // Spaces of other scripts, a joiner and a word joiner: typed, they show as nothing at all.
    game.Type("\u3000\u200D\u2060\u00A0");
    game.PressKey(Key::Return);
    EXPECT_THAT(TakeEdits(), ElementsAre());
    // No name is stored, not even an empty one, so the layout keeps its own.
    EXPECT_FALSE(LayoutManager::Instance()->GetLayoutItem()->GetLayoutSlot(2)->Name());
    EXPECT_EQ(game.Object("LayoutMenu/001/Name").GetInChildren<TextInput>()->Value(), "") << "so its hint shows";
    KeepShotOf(game, "layout-name-of-nothing-visible");
}

TEST_F(LayoutsJourney, ANameAsLongAsALayoutTakesShowsWhole) {
    EnterPlot({{kWelcomeSign, {3, 3}}});
    game.Tap("BuildButton");
    game.Wait(0.6);
    game.Tap("ShopMenu/LayoutButton");
    game.Tap("LayoutMenu/000/Name");
    // Wide letters test the width of the label, and the "ë", which takes two bytes in UTF-8, a
    // limit that counts bytes instead of letters.
    const std::string longest = "Zoë's WWWWWWWWWWWWWW";
    game.Type(longest);
    game.PressKey(Key::Return);
    const Label& name = *game.Object("LayoutMenu/000/Name/Label").Get<Label>();
    EXPECT_EQ(name.Text(), longest);
    // The text can be complete and still be cut short when drawn, so both are checked.
    EXPECT_FALSE(name.Layout().isCut);
}

TEST_F(LayoutsJourney, AnotherLayoutIsFurnishedWithWhatThePlayerOwns) {
    UnlockAndSelectTheSecondLayout();
    game.Tap("LayoutMenu/Edit");
    // The editor shows the second layout, which is still empty, although the player owns the sign.
    EXPECT_EQ(Find(kWelcomeSign), nullptr);
    DragOutTheFirstEntry({10, 8});
    game.Tap("LayoutEditMenu/DecorTab");
    // Both benches can be used here, though they stand in the first layout: each building has a
    // place of its own per layout.
    EXPECT_THAT(game.TextOf("LayoutEditMenu/000/Count"), HasSubstr("2"));
    DragOutTheFirstEntry({10, 5});

    // The second bench is floating, and must be back in the first layout when that is shown again.
    ASSERT_NE(Floating(), nullptr);
    // With the sign placed, leaving asks nothing. The bench still floating is given up without an
    // edit, which is why there are two MoveItem and not three.
    game.Tap("LayoutEditMenu/Exit");
    game.WaitFor("LayoutMenu");
    EXPECT_THAT(TakeEdits(), ElementsAre("UnlockLayout", "MoveItem", "MoveItem"));
    EXPECT_TRUE(GameGround::Instance()->IsPlaying());
    EXPECT_NE(GameGrid::GetBuildingAtGridPosition({6, 9}), nullptr);
    EXPECT_EQ(Find(kWelcomeSign)->Position(), (GridPosition{3, 3}));
    // The same sign now has two places: (3, 3) in the first layout and (10, 8) in the second.
    EXPECT_EQ(Find(kWelcomeSign)->GetBuildingItem()->GetLayout(2)->gridPosition, (GridPosition{10, 8}));
    EXPECT_NE(PictureOf("LayoutMenu/001"), nullptr);
}

TEST_F(LayoutsJourney, TheTownsOwnBuildingsStayPutInEveryLayout) {
    UnlockAndSelectTheSecondLayout();
    game.Tap("LayoutMenu/Edit");
    game.WaitFor("LayoutEditMenu/KeyTab");
    ASSERT_NE(Mailbox(), nullptr);
    // Noted before the tap, to compare with after the tabs and layouts have changed.
    const GridPosition cell = Mailbox()->Position();
    GameGround::Instance()->GetMoveCamera()->CenterZoomRotate(cell.x, cell.y + 4, 90, {}, {}, 0);
    game.Wait(0.2);
    game.Tap(Mailbox()->Content());
    game.Wait(0.3);
    EXPECT_EQ(Floating(), nullptr) << "no layout of the player's could keep it where it is put";
    // Were it picked up, the next tab would put it down in a layout that has no place for it.
    if (Floating()) {
        DragTo({cell.x, cell.y + 6});
    }
    game.Tap("LayoutEditMenu/DecorTab");
    game.Tap("LayoutEditMenu/Exit");
    // The second layout has no welcome sign here, so the editor asks before it lets the player go.
    game.Tap("LayoutEditExitMenu/OK");
    game.WaitFor("LayoutMenu");
    EXPECT_EQ(Mailbox()->Position(), cell);
    EXPECT_THAT(TakeEdits(), ElementsAre("UnlockLayout"));
}

TEST_F(LayoutsJourney, AClearedLayoutWarnsOnLeaving) {
    UnlockAndSelectTheSecondLayout();
    game.Tap("LayoutMenu/Edit");
    DragOutTheFirstEntry({10, 8});
    // There is one welcome sign, so its entry leaves the list once it is placed and returns after
    // everything is stashed.
    EXPECT_FALSE(game.Shows("LayoutEditMenu/000"));
    game.Tap("LayoutEditMenu/StashAll");
    game.Tap("LayoutStashAllConfirmMenu/Yes");
    game.WaitFor("LayoutEditMenu/000", 1);
    game.Tap("LayoutEditMenu/Exit");
    game.Tap("LayoutEditExitMenu/OK");
    // Leaving is allowed in spite of the warning, but the layout is then marked invalid in the
    // menu and the preview must have ended.
    game.WaitFor("LayoutMenu/001/Invalid", 1);
    EXPECT_FALSE(LayoutManager::Instance()->IsPreviewingLayout());
}

}  // namespace
