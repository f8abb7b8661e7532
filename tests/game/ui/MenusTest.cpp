/*
 * Drives the menu stack through the fixture's interface: menus are built, opened, closed and
 * destroyed, and the tests read back their depth, the shade behind them and which one is on top.
 * Taps and the back key go in as a player would send them, and a frame is run where a result needs
 * time. Further tests cover the helpers around menus, such as tabs, the screen fade and the HUD
 * groups that menus hide and bring back.
 */
#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Pointers.h"
#include "game/quests/scripts/InputScriptDescriptions.h"
#include "game/ui/hud/HudGameObjectGroups.h"
#include "game/ui/menus/MenuNavigation.h"
#include "game/ui/menus/MenuUtils.h"
#include "game/ui/menus/Menus.h"
#include "game/ui/menus/ScreenFade.h"
#include "game/ui/menus/TabbedPanelMenu.h"
#include "tests/support/MenuFixture.h"

namespace {

class MenusTest : public MenuFixture {
protected:
    /// 0 while the shade is off.
    int ShadeDepth() const { return ui.BgFadePanel()->IsActiveAndEnabled() ? ui.BgFadePanel()->Depth() : 0; }
};

TEST_F(MenusTest, EachMenuOpensOverTheTopOneWithTheShadeBehindIt) {
    MenuBase& first = BuildMenu("First");
    MenuBase& second = BuildMenu("Second");
    MenuBase& third = BuildMenu("Third");
    // Depths climb in steps of 40, so the three menus lie at 40, 80 and 120, and the object's z is
    // its depth negated.
    EXPECT_EQ(ui.GetMenuDepth(&first), 40);
    EXPECT_EQ(third.Object()->LocalPosition().z, -120);
    EXPECT_GE(second.GetPanel()->StartingRenderQueue(), first.GetPanel()->StartingRenderQueue() + 40);

    second.Deactivate();
    EXPECT_EQ(ui.GetMenuDepth(&second), 0);
    // First is still open, so activating it again does not raise it.
    first.Activate();
    EXPECT_EQ(ui.GetMenuDepth(&first), 40);
    // Second now opens over Third, at 120 + 40 = 160. The shade keeps one below the top menu: 159
    // here, and 119 once Third is on top again.
    second.Activate();
    EXPECT_EQ(ui.GetMenuDepth(&second), 160);
    EXPECT_EQ(ShadeDepth(), 159);
    second.Deactivate();
    EXPECT_EQ(ShadeDepth(), 119);
}

TEST_F(MenusTest, TheShadeCoversTheCrossesBehindItUntilTheirMenuIsInFrontOrClosed) {
    MenuBase& lower = BuildMenu("Lower");
    MenuBase& upper = BuildMenu("Upper");
    const auto isCovered = [](const MenuBase& menu) {
        // Inactive objects are included because the cross is also asked about while its menu is
        // closed.
        return menu.Object()->GetInChildren<MenuCross>(Inactive::Include)->IsCovered();
    };
    EXPECT_TRUE(isCovered(lower));
    EXPECT_FALSE(isCovered(upper));
    upper.Deactivate();
    EXPECT_FALSE(isCovered(lower));

    upper.Activate();
    EXPECT_TRUE(isCovered(lower));
    // Closed while the shade covers it, it keeps no hidden cross for the next time it opens.
    lower.Deactivate();
    EXPECT_FALSE(isCovered(lower));
    // Lower comes back in front, so the roles swap and the shade now covers Upper's cross.
    lower.Activate();
    EXPECT_FALSE(isCovered(lower));
    EXPECT_TRUE(isCovered(upper));
}

TEST_F(MenusTest, WhatFloatsOverTheTownIsWhatLiesOnItsPanelsNow) {
    SceneObject& badge = Build("<object name='Icon'/>");
    const SceneObject& icon = *badge.FindChild("Icon");
    EXPECT_FALSE(Menus::IsOverTheTown(icon));
    for (SceneObject* panel :
         {Menus::IngameUIPanel(), Menus::IngameUIPanelFullyScaled(), Menus::IngameUIPanelForeground()}) {
        ASSERT_TRUE(panel);
        // Only the badge is moved. The icon's answer has to change with its parent's place, so it
        // cannot be something remembered from when it was built.
        badge.SetParent(panel);
        EXPECT_TRUE(Menus::IsOverTheTown(icon)) << panel->Name();
        EXPECT_TRUE(Menus::IsOverTheTown(badge)) << panel->Name();
    }
    badge.SetParent(ui.Object());
    EXPECT_FALSE(Menus::IsOverTheTown(icon));
    EXPECT_FALSE(Menus::IsOverTheTown(badge));
}

TEST_F(MenusTest, ALockedMenuCanBeOnTopButIsNotStackedOn) {
    BuildMenu("Locked", "<Panel depth='300'/><MenuBase lockPanelDepth='true'/>");
    // Stacking on the locked menu would give 340. Plain gets the 40 of a first menu instead, while
    // Locked stays on top with its own 300.
    EXPECT_EQ(ui.GetMenuDepth(&BuildMenu("Plain")), 40);
    EXPECT_EQ(TopMenu(), "Locked");
}

TEST_F(MenusTest, OnePressOfTheBackKeyClosesOneMenu) {
    // Whichever of the two looks at the key first, only the one that was on top when it went down goes back.
    for (const bool isUpperOlder : {true, false}) {
        const std::string upperName = isUpperOlder ? "Upper" : "YoungerUpper";
        const std::string lowerName = isUpperOlder ? "Lower" : "OlderLower";
        // The two passes differ in which menu is created first. Names differ as well, so that
        // lookups by name find the menus of the current pass.
        MenuBase* lower = isUpperOlder ? nullptr : &BuildMenu(lowerName);
        MenuBase& upper = BuildMenu(upperName);
        // Closed here so that the lower menu can open it as its next one, whichever of them is
        // older.
        upper.Deactivate();
        lower = lower ? lower : &BuildMenu(lowerName);
        lower->ActivateNextMenu(&upper, /*hideCurrentMenu=*/false);
        ASSERT_EQ(TopMenu(), upperName);

        PressBack();
        EXPECT_EQ(TopMenu(), lowerName) << upperName;
        PressBack();
        EXPECT_EQ(TopMenu(), "") << upperName;
        // No menu is open any more, but this still gives the menu that was on top when the frame
        // of the last press began.
        EXPECT_EQ(ui.GetMenuAtFrameStart(), lower);
        EXPECT_EQ(ShadeDepth(), 0);
    }
}

TEST_F(MenusTest, GoingBackFollowsOneLinkAndClosingAllTheWholeChain) {
    MenuBase& first = BuildMenu("First");
    MenuBase& second = BuildMenu("Second");
    // Second takes First as its previous menu and hides it, so closing Second by its cross brings
    // First back.
    second.Activate(&first, /*hidePrevMenu=*/true);
    Tap("Second/Close");
    EXPECT_EQ(TopMenu(), "First");

    // With this set, the menu that First opens gets no link back, so leaving Second ends with no
    // menu open.
    first.SetNoBackFromNextMenu(true);
    first.ActivateNextMenu("Second", true);
    second.BackToPreviousMenu();
    EXPECT_EQ(TopMenu(), "");
    EXPECT_FALSE(second.PrevMenu());

    // Each menu now names the other as its previous one. CloseAll has to come to an end on such a
    // loop and leave neither open.
    first.Activate(&second);
    second.Activate(&first);
    second.CloseAll();
    EXPECT_EQ(TopMenu(), "");
}

TEST_F(MenusTest, LoadingAndTheInputLockHoldMenusOpen) {
    const SceneObject& close = *BuildMenu("Held").Object()->FindChild("Close");
    ui.ShowLoadingOverlay();
    // This press must do nothing, which the later check that Held is still on top also covers.
    PressBack();
    EXPECT_FALSE(Pointers::TapPoint(close));
    ui.HideLoadingOverlay();

    DisableInputsScriptDescription::Execute();
    // Disabled twice but enabled once: the tap below works again, so the calls are not counted
    // against each other.
    DisableInputsScriptDescription::Execute();
    EXPECT_FALSE(Pointers::TapPoint(close));
    // Taps come back while the keyboard stays off, so the back key leaves the menu open and the
    // cross closes it.
    EnableInputsScriptDescription::Execute(false, /*disableKeyboard=*/true);
    PressBack();
    EXPECT_EQ(TopMenu(), "Held");
    Tap(&close);
    EXPECT_EQ(TopMenu(), "");
}

TEST_F(MenusTest, ADestroyedMenuLeavesNothingBehind) {
    Camera* camera = SceneObject::Create("Camera")->Add<Camera>();
    camera->SetMain(true);
    camera->SetCullingMask(1);
    const Ref<MenuBase> menu = &BuildMenu("Doomed", "<MenuBase disableGameCamera='true'/>");
    Run();
    EXPECT_EQ(camera->CullingMask(), 0U);
    // The menu is destroyed while open, without Deactivate. The shade must still go and the camera
    // must get back its earlier mask of 1, not the 0 the menu gave it.
    Destroy(menu->Object());
    Run();
    EXPECT_EQ(ShadeDepth(), 0);
    EXPECT_EQ(camera->CullingMask(), 1U);

    // Closing this menu also destroys it, so the reference turns empty and the interface no longer
    // finds the name.
    const Ref<MenuBase> passing = &BuildMenu("Passing", "<DestroyMenuOnDisable/>");
    PressBack();
    EXPECT_FALSE(passing);
    EXPECT_FALSE(ui.GetMenu("Passing"));
}

TEST_F(MenusTest, WrongNamesAreReportedAndLeaveTheMenuUsable) {
    EXPECT_THROW(ui.CreateMenu("UI/Menu/Nonsense"), std::invalid_argument);
    // The slot hangs in an open menu. An unknown menu throws, but an unknown icon or sprite is
    // just logged, in the order of the calls, and the menu's cross must still work afterwards.
    SceneObject* slot = SceneObject::Create("Slot", BuildMenu("Odd").Object());
    MenuUtils::SetIcon(slot, "UI/icons/Nonsense");
    MenuUtils::CreateSpriteIcon("nonsense", slot);
    EXPECT_EQ(Log::TakeFailures(), (std::vector<std::string>{"There is no template \"UI/icons/Nonsense\"",
                                                             "There is no sprite \"nonsense\""}));
    Tap("Odd/Close");
    EXPECT_EQ(TopMenu(), "");
}

TEST_F(MenusTest, TabsShowOnePanelAndTakeOneTapAFrame) {
    MenuBase& menu = BuildMenu("Tabs", R"(
        <TabbedPanelMenu tabs='@A, @B, @C'/>
        <object name='A' from='UI/Kit/Tab'><TabbedPanelMenuTab categoryName='Yes' panel='@PanelA'/></object>
        <object name='B' from='UI/Kit/Tab'><TabbedPanelMenuTab categoryName='No' panel='@PanelB'/></object>
        <object name='C' from='UI/Kit/Tab'><TabbedPanelMenuTab categoryName='OK'/></object>
        <object name='PanelA'/><object name='PanelB'/>)");
    auto& tabs = *menu.Object()->Get<TabbedPanelMenu>();
    menu.Deactivate();
    // The tab is chosen by its category name while the menu is closed, and the choice must hold a
    // frame later.
    tabs.ShowTab("No");
    Run();
    EXPECT_TRUE(IsShown("PanelB") && !IsShown("PanelA"));

    tabs.FindTab("Yes")->OnClick();
    // Second click in the same frame, so it is ignored: the panel of Yes stays, although OK was
    // clicked last and has no panel.
    tabs.FindTab("OK")->OnClick();
    EXPECT_TRUE(IsShown("PanelA") && !IsShown("PanelB"));
    // Closing and opening again keeps the last tab.
    menu.Deactivate();
    menu.Activate();
    EXPECT_TRUE(IsShown("PanelA"));
}

TEST_F(MenusTest, AScreenFadeIsSharedAndGoesOnceItIsClear) {
    // Reversed, the fade runs towards opaque. It is over after 0.2 seconds but the overlay stays
    // at full alpha.
    ScreenFade::Show(Color::Black(), 0.2f, /*reverse=*/true);
    Run(0.5f);
    const Ref<ScreenFade> overlay = ScreenFade::Instance();
    EXPECT_EQ(overlay->Object()->Get<Panel>()->Alpha(), 1);
    // The second fade takes over the same overlay and runs towards clear, after which the overlay
    // destroys itself.
    ScreenFade::Show(Color::Black(), 0.2f);
    EXPECT_EQ(ScreenFade::Instance(), overlay);
    Run(0.3f);
    EXPECT_FALSE(overlay);
}

TEST_F(MenusTest, HudGroupsRestoreWhatWasThereAndCompareWithTheirSnapshot) {
    HudGameObjectGroups& hud = *HudGameObjectGroups::Instance();
    EXPECT_EQ(hud.Object()->GetAll<GameObjectGroup>().size(), 16U);
    // As the menu for creating a sale does it, whichever of the two comes back first.
    hud.SetGroupActive("SelectItemMenu", false);
    // The snapshot is taken after the SelectItemMenu group went off and before the CreateSaleMenu
    // group does. It is restored last, and BottomRight must be shown all the same.
    hud.SaveActiveStates("CreateSaleMenu");
    hud.SetGroupActive("CreateSaleMenu", false);
    EXPECT_FALSE(IsShown("Own/BottomRight"));
    hud.SetGroupActive("SelectItemMenu", true);
    hud.RestoreActiveStates("CreateSaleMenu");
    EXPECT_TRUE(IsShown("Own/BottomRight"));

    auto& group =
        *Build("<GameObjectStateGroup gameObjects='@A, @B'/><object name='A'/><object name='B' active='false'/>")
             .Get<GameObjectStateGroup>();
    // Off and on again leaves the two the reverse of how they were built, A hidden and B shown.
    // RestoreActiveStates is what brings the built state back.
    group.SetGroupActive(false);
    group.SetGroupActive(true);
    EXPECT_TRUE(!IsShown("Built/A") && IsShown("Built/B"));
    group.RestoreActiveStates();
    EXPECT_TRUE(IsShown("Built/A") && !IsShown("Built/B"));
}

}  // namespace
