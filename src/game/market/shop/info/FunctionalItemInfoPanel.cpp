/*
 * Runs the information card for functional buildings and the level icons that change in turn. A
 * click in a cell finds or makes the one shared panel, opens it and, if it showed another cell,
 * fills it anew. Two tasks then run side by side in the panel: one counts down to closing and
 * destroys it, the other walks through the levels. Each is stopped through its handle before it is
 * started again. The icons come from CreateLevelIcons, which the separate animation component uses
 * too.
 */
#include "game/market/shop/info/FunctionalItemInfoPanel.h"

#include "engine/base/PerRun.h"
#include "engine/base/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LayoutGrid.h"
#include "engine/widgets/Sprite.h"
#include "game/avatars/pets/PetHouseBuildingComponent.h"
#include "game/avatars/pets/PetHouseDescription.h"
#include "game/avatars/pets/PetPartItemDescription.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/time/TimeUtils.h"
#include "game/items/costs/CostDescription.h"
#include "game/market/shop/ShopMenu.h"
#include "game/ui/menus/MenuUtils.h"
#include "game/ui/menus/UIController.h"
#include "game/ui/menus/WidgetUtils.h"
#include "game/world/buildings/BuildingItemDescription.h"

namespace {

constexpr int kStarNameDigits = 2;

// One slot per run for all cells. When it tests empty, the next click makes a new panel.
struct SharedPanel {
    Ref<FunctionalItemInfoPanel> panel;
};

// An index past the end hides every icon.
void ShowOnly(const std::vector<Ref<SceneObject>>& icons, std::size_t shown) {
    for (std::size_t i = 0; i < icons.size(); ++i) {
        MenuUtils::SetActive(icons[i], i == shown);
    }
}

// Empties the container and returns the new icons with only the first one active. The list may be
// shorter than the levels, as a pet house gives a single icon, so callers test its size before
// switching.
std::vector<Ref<SceneObject>> CreateLevelIcons(const FunctionalItemInfo& building, SceneObject* container) {
    MenuUtils::Clear(container);
    std::vector<Ref<SceneObject>> icons;
    // A pet house shows its one shop icon, in a random coat of those that need no bond.
    BuildingItemDescription* first = building.levels.empty() ? nullptr : building.levels.front();
    const auto* petHouse = first ? first->GetItemComponentDescription<PetHouseDescription>() : nullptr;
    if (petHouse) {
        std::vector<Ptr<PetPartItemDescription>> coats = petHouse->GetPetPartItemDescriptions(ItemCategory::FurColor);
        std::erase_if(coats, [](const PetPartItemDescription* coat) { return coat->bondLevelRequired > 1; });
        std::vector<Ptr<PetPartItemDescription>> worn;
        // With no coat left the icon is made with an empty list. Otherwise the upper bound is the
        // count, so three coats give an index from 0 to 2.
        if (!coats.empty()) {
            worn.push_back(coats[Random::Range(0, static_cast<int>(coats.size()))]);
        }
        MenuUtils::SetUILayer(
            icons.emplace_back(PetHouseBuildingComponent::CreateShopIcon(*petHouse, container, worn)));
        return icons;
    }
    for (BuildingItemDescription* level : building.levels) {
        MenuUtils::SetUILayer(icons.emplace_back(level->CreateIcon(container)));
    }
    ShowOnly(icons, 0);
    return icons;
}

}  // namespace

void ShopFunctionalItemEntry::DeclareFields(Fields& fields) {
    ShopItemEntry::DeclareFields(fields);
    fields.Add("infoButton", infoButton);
    fields.Operation("OnInfoButtonClicked", &ShopFunctionalItemEntry::OnInfoButtonClicked);
}

void ShopFunctionalItemEntry::Refresh() {
    ShopItemEntry::Refresh();
    // Reads the first description, so the cell must have been given an item before this is called.
    MenuUtils::SetActive(infoButton, FunctionalItemInfo::Of(*Descriptions().front()).has_value());
}

void ShopFunctionalItemEntry::OnInfoButtonClicked() {
    const std::optional<FunctionalItemInfo> building = FunctionalItemInfo::Of(*Descriptions().front());
    if (!building) {
        return;
    }
    // The card slides in where the search box stands on a narrow screen, and only one of them is out at a time.
    if (ShopMenu* shop = Object()->GetInParents<ShopMenu>()) {
        shop->CloseFilterPanel();
    }
    // A reference to the shared slot, so that a panel made below is stored for the other cells
    // too.
    Ref<FunctionalItemInfoPanel>& panel = PerRun<SharedPanel>().panel;
    if (!panel) {
        panel = FunctionalItemInfoPanel::Create();
    }
    // Opening comes first and restarts the countdown even for the cell already shown. That cell is
    // not set up again, so its walk through the levels goes on undisturbed.
    panel->OpenPanel();
    if (panel->SelectedEntry() != this) {
        panel->SetupPanel(*building, this);
    }
}

void ShopFunctionalItemEntry::OnDisabled() {
    // A disabled cell closes the panel only if the panel is showing that cell; one opened from
    // another cell stays.
    if (FunctionalItemInfoPanel* panel = PerRun<SharedPanel>().panel; panel && panel->SelectedEntry() == this) {
        panel->ClosePanel();
    }
}

void FunctionalItemInfoLevelStar::DeclareFields(Fields& fields) {
    fields.Add("fillDuration", fillDuration);
    fields.Add("fillStarSprite", fillStarSprite);
}

void FunctionalItemInfoLevelStar::Show(bool animate) {
    Sprite* sprite = fillStarSprite;
    // The fill runs from 0 to 1 in fillDuration. Without animation the same tween is completed at
    // once, so both ways end with a full star.
    filling = Tweens::Number(sprite, "fill", 0, 1, fillDuration, Bind(sprite, &Sprite::SetFillAmount));
    filling.With(Ease::OutQuad);
    if (!animate) {
        filling.Complete();
    }
}

void FunctionalItemInfoLevelStar::Hide() {
    // The tween has to go first, or a fill still running would overwrite the 0.
    filling.Kill();
    fillStarSprite->SetFillAmount(0);
}

void FunctionalItemInfoPanel::DeclareFields(Fields& fields) {
    fields.Add("buildingIconContainer", buildingIconContainer);
    fields.Add("content", content);
    fields.Add("ingredientIconContainer", ingredientIconContainer);
    fields.Add("levelStar", levelStar);
    fields.Add("descriptionLabel", descriptionLabel);
    fields.Add("durationLabel", durationLabel);
    fields.Add("ingredientAmountLabel", ingredientAmountLabel);
    fields.Add("levelStarsGrid", levelStarsGrid);
    fields.Add("durationBeforePanelClose", durationBeforePanelClose);
    fields.Add("durationBetweenIconSwitch", durationBetweenIconSwitch);
    fields.Add("panelAnimationDuration", panelAnimationDuration);
    fields.Operation("OnPress", &FunctionalItemInfoPanel::OnPress);
}

FunctionalItemInfoPanel* FunctionalItemInfoPanel::Create() {
    SceneObject* object = UIController::Instance()->CreateUI("UI/FunctionalBuilding/FunctionalItemInfoPanel");
    return object->Get<FunctionalItemInfoPanel>();
}

void FunctionalItemInfoPanel::CloseShared() {
    if (FunctionalItemInfoPanel* panel = PerRun<SharedPanel>().panel) {
        panel->ClosePanel();
    }
}

void FunctionalItemInfoPanel::OnCreated() {
    // Must be read before the first slide moves the content, because Close slides back to this x.
    initialContentLocalPosition = content->LocalPosition();
    // The one panel hangs from the screen's right edge for as long as the run, whatever the window's size becomes.
    Utils::WidgetUtils::PlaceNowAndOnResize(this, [this] {
        Vec3 position = Object()->LocalPosition();
        position.x = Utils::WidgetUtils::GetManualScreenWidth() / 2;
        Object()->SetLocalPosition(position);
    });
}

void FunctionalItemInfoPanel::OpenPanel() {
    openedOver = UIController::Instance()->GetActiveMenu();
    Object()->Get<BoxCollider>()->SetEnabled(true);
    // The object sits at the screen's right edge, so a shift left by the widget's width brings the
    // card just into view: a width of 400 gives x = -400.
    SetPanelOffset(-content->GetInChildren<Widget>()->Width());
    CloseAfter(durationBeforePanelClose);
}

void FunctionalItemInfoPanel::ClosePanel() {
    // Cleared at once so that OnFrame does not call this again on the next frame, which would
    // restart the closing task each time.
    openedOver = nullptr;
    CloseAfter(0);
}

void FunctionalItemInfoPanel::OnFrame() {
    // It stands over every menu, so it goes as soon as another comes over the shop, as the shop's help does.
    if (openedOver && UIController::Instance()->GetActiveMenu() != openedOver) {
        ClosePanel();
    }
}

void FunctionalItemInfoPanel::OnPress(bool down) {
    if (down) {
        ClosePanel();
    }
}

// At most one closing task is alive. Reopening while the card slides out therefore also cancels
// the Destroy at the end of Close, and the same panel slides back in.
void FunctionalItemInfoPanel::CloseAfter(float seconds) {
    closing.Stop();
    closing = StartTask(Close(seconds));
}

Task FunctionalItemInfoPanel::Close(float delay) {
    co_await Seconds(delay);
    openedOver = nullptr;
    // The collider goes off before the slide, so a press on the leaving card no longer reaches
    // OnPress and restarts the closing.
    Object()->Get<BoxCollider>()->SetEnabled(false);
    SetPanelOffset(initialContentLocalPosition.x);
    // Waits as long as the slide takes, so that the card is not destroyed in mid-movement. With
    // the default values an untouched panel is gone about 11 seconds after opening: 10 of waiting
    // and 1 of sliding.
    co_await Seconds(panelAnimationDuration);
    Destroy(Object());
}

void FunctionalItemInfoPanel::SetPanelOffset(float x) {
    Tweens::LocalPosition(content, Vec3(x, 0, 0), panelAnimationDuration).With(Ease::OutExpo).InRealTime();
}

// Needs at least one level, as the first star and first level are used without a test.
void FunctionalItemInfoPanel::SetupPanel(const FunctionalItemInfo& building, ShopFunctionalItemEntry* entry) {
    selectedEntry = entry;
    // The old walk indexes icons and levelStars, so it must stop before either is replaced.
    switching.Stop();
    icons = CreateLevelIcons(building, buildingIconContainer);

    MenuUtils::Clear(levelStarsGrid->Object());
    levelStars.clear();
    for (std::size_t i = 0; i < building.levels.size(); ++i) {
        auto* star = Instantiate<FunctionalItemInfoLevelStar>(levelStar, levelStarsGrid->Object());
        // Padding keeps the names in numeric order when sorted as text: "02" comes before "10".
        star->Object()->SetName(ZeroPadded(static_cast<int>(i), kStarNameDigits));
        star->Hide();
        levelStars.emplace_back(star);
    }
    levelStars.front()->Show(true);
    levelStarsGrid->Reposition();

    descriptionLabel->SetTextId("FunctionalItemDescription" + building.levels.front()->Name());
    MenuUtils::SetPrice(building.productionCost.Get(), ingredientIconContainer, ingredientAmountLabel);
    durationLabel->SetText(Utils::TimeUtils::GetTimeStringInHours(building.productionSeconds,
                                                                  Utils::TimeUnitStringFormat::OneLetterAbbreviation));
    // A single level has nothing to walk through, so its star just stays filled.
    if (levelStars.size() > 1) {
        switching = StartTask(SwitchIcons());
    }
}

Task FunctionalItemInfoPanel::SwitchIcons() {
    // Starts at 1 because SetupPanel has already shown level 0. Three levels give 1, 2, 0, 1 and
    // so on, until the task is stopped.
    for (std::size_t levelIndex = 1;; levelIndex = (levelIndex + 1) % levelStars.size()) {
        co_await Seconds(durationBetweenIconSwitch);
        // A pet house keeps its one icon while the stars still move on.
        if (icons.size() > 1) {
            ShowOnly(icons, levelIndex);
        }
        // Back at the first level, all stars are emptied before the first fills again; on other
        // steps the earlier stars stay full.
        if (levelIndex == 0) {
            for (FunctionalItemInfoLevelStar* star : levelStars) {
                star->Hide();
            }
        }
        levelStars[levelIndex]->Show(true);
    }
}

void FunctionalBuildingLevelIconsAnimationEntry::DeclareFields(Fields& fields) {
    fields.Add("durationBetweenIconSwitch", durationBetweenIconSwitch);
}

void FunctionalBuildingLevelIconsAnimationEntry::SetAnimation(const FunctionalItemInfo& building,
                                                              SceneObject* iconsContainer) {
    // Ends the earlier walk before its icons are replaced, so repeated calls do not leave two
    // walks running.
    StopAllTasks();
    icons = CreateLevelIcons(building, iconsContainer);
    // Also keeps an empty list away from SwitchIcons, where the size is a divisor.
    if (icons.size() > 1) {
        StartTask(SwitchIcons());
    }
}

Task FunctionalBuildingLevelIconsAnimationEntry::SwitchIcons() {
    for (std::size_t levelIndex = 1;; levelIndex = (levelIndex + 1) % icons.size()) {
        co_await Seconds(durationBetweenIconSwitch);
        ShowOnly(icons, levelIndex);
    }
}
