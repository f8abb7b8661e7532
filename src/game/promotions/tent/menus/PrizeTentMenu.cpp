/*
 * Runs the shop window of the prize tent: a grid of boxes on offer, and for the chosen one a
 * slowly turning wheel of its prizes with a price button. Enabling the menu rebuilds the grid from
 * the player's tent item and chooses an entry, and that choice, by code or by tap, goes through
 * the entry's click event, which fills the box, the wheel and the button. Per frame the wheel is
 * turned first and its icons are then faced to the camera, while a task exchanges prizes behind
 * the box when there are more than the wheel can hold. Confirming the price closes this menu, and
 * the rewards return through a chain of callbacks that ends by opening it again. Across these
 * rebuilds the choice survives as a box id, since the entries themselves are destroyed.
 */
#include "game/promotions/tent/menus/PrizeTentMenu.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/animation/ClipPlayer.h"
#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "engine/render/Camera.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LayoutGrid.h"
#include "engine/widgets/Pointers.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Widget.h"
#include "game/actors/animation/AnimationUtils.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/foundation/time/TimeUtils.h"
#include "game/items/costs/CostGroupDescription.h"
#include "game/items/drops/MysteryBox.h"
#include "game/items/loot/BucketLootDescription.h"
#include "game/items/rewards/LootItemReward.h"
#include "game/market/shop/ShowShopItemCategoriesMenu.h"
#include "game/promotions/tent/PrizeTentItem.h"
#include "game/promotions/tent/menus/PrizeTentMenus.h"
#include "game/social/chat/stickers/ChatStickerBoxItem.h"
#include "game/social/chat/stickers/ChatStickerItem.h"
#include "game/social/chat/stickers/LootChatStickerBoxReward.h"
#include "game/ui/flying/MysteryBoxMenu.h"
#include "game/ui/menus/MenuUtils.h"
#include "game/ui/notifications/IngameBadgeIcon.h"
#include "game/ui/tooltips/RewardToolTips.h"
#include "game/ui/widgets/GridScroller.h"

namespace {

constexpr int kCountdownUnits = 3;
/// The depth at which the template draws the box in its window, and how many depths a prize takes on either side of it
/// as it comes nearer or goes farther.
constexpr int kBoxDepth = 10;
constexpr int kDepthSteps = 4;

/// The angle from `from` to `to` about `axis`, in [0, 360).
float Angle360(Vec3 from, Vec3 to, Vec3 axis) {
    // A vector without length has no direction: it yields 0 here instead of a division by zero.
    const float lengths = glm::length(from) * glm::length(to);
    if (lengths <= 0) {
        return 0;
    }
    // Rounding can push the cosine of two parallel vectors just past 1, for which acos gives no
    // number.
    const float cosine = std::clamp(glm::dot(from, to) / lengths, -1.0f, 1.0f);
    const float angle = std::acos(cosine) * 180 / 3.14159265f;
    // acos alone yields 0 to 180 and can't tell left from right. The cross product lies along the
    // axis or against it and supplies the side: a quarter turn against the axis is -90, which
    // becomes 270.
    const float sign = glm::dot(axis, glm::cross(from, to)) < 0 ? -1.0f : 1.0f;
    return std::fmod(angle * sign + 360, 360.0f);
}

}  // namespace

void PrizeTentMysteryBoxEntry::DeclareFields(Fields& fields) {
    fields.Add("selected", selected);
    fields.Add("unselected", unselected);
    fields.Add("titleLabel", titleLabel);
    fields.Add("durationLabel", durationLabel);
    fields.Add("durationContainer", durationContainer);
    fields.Add("newLabel", newLabel);
    fields.Add("repeatableContainer", repeatableContainer);
    fields.Add("mysteryBoxIconContainer", mysteryBoxIconContainer);
    fields.Add("backgroundSprite", backgroundSprite);
    fields.Add("minDuration", minDuration);
    fields.Add("maxDuration", maxDuration);
    fields.Operation("OnPrizesButtonClicked", &PrizeTentMysteryBoxEntry::OnPrizesButtonClicked);
    fields.Operation("RestartBounce", &PrizeTentMysteryBoxEntry::RestartBounce);
}

// Binds the entry to one box of the tent. The box must have an offer in the tent's description,
// because the offer found here is used without a check. Events are held back until the end of this
// method, where isInitialized is set.
void PrizeTentMysteryBoxEntry::SetPrizeTentMysteryBox(PrizeTentItem* item, MysteryBoxItem* box) {
    prizeTentItem = item;
    mysteryBox = box;
    prizeTentMysteryBoxDescription = item->GetPrizeTentMysteryBoxDescription(box->description->id);
    MysteryBoxItemDescription& boxDescription = *box->mysteryBoxItemDescription;
    MenuUtils::SetActive(repeatableContainer, boxDescription.IsRepeatable());
    titleLabel->SetTextId(boxDescription.Name());
    const TimeGroupDescription* times = prizeTentMysteryBoxDescription->times;
    // Without a time group or an open window there is no end time: the countdown stays hidden and
    // the entry doesn't expire while the menu is open.
    endTime = times ? times->GetActiveEndDateTime(NowUtc()) : std::nullopt;
    MenuUtils::SetActive(durationContainer, endTime.has_value());
    RefreshCountdown();
    MenuUtils::Clear(mysteryBoxIconContainer);
    boxDescription.CreateIcon(mysteryBoxIconContainer);
    MenuUtils::SetUILayer(mysteryBoxIconContainer);
    if (backgroundSprite) {
        backgroundSprite->SetColor(prizeTentMysteryBoxDescription->backgroundColor);
    }
    SetSelected(false);
    MenuUtils::SetActive(newLabel, !item->IsMysteryBoxViewed(box->description->id));
    // Set only after the first RefreshCountdown, so an offer that runs out during setup fires no
    // event before the menu has subscribed. The next frame reports it instead.
    isInitialized = true;
    RestartBounce();
}

// Enabling can come before a box has been set, when there is no icon to animate yet;
// SetPrizeTentMysteryBox then starts the bounce itself.
void PrizeTentMysteryBoxEntry::OnEnabled() {
    if (isInitialized) {
        RestartBounce();
    }
}

// The running loop is stopped first, or each restart would add another one playing the same
// animation.
void PrizeTentMysteryBoxEntry::RestartBounce() {
    StopAllTasks();
    StartTask(Bounce());
}

Task PrizeTentMysteryBoxEntry::Bounce() {
    // A random first wait keeps the boxes in the grid from bouncing in step.
    co_await Seconds(Random::Range(0.0f, maxDuration));
    // Looked up after the wait, and only once per start: a new icon needs RestartBounce. An icon
    // without a clip player ends the task here.
    auto* animation = mysteryBoxIconContainer ? mysteryBoxIconContainer->Get<ClipPlayer>() : nullptr;
    while (animation) {
        animation->Play();
        co_await AnimationUtils::WaitForAnimationToStop(animation);
        co_await Seconds(Random::Range(minDuration, maxDuration));
    }
}

void PrizeTentMysteryBoxEntry::OnFrame() {
    RefreshCountdown();
}

void PrizeTentMysteryBoxEntry::RefreshCountdown() {
    if (!endTime) {
        return;
    }
    // Rounded up, so that 0.4 seconds left still reads as 1 and zero is reached only when the end
    // has come.
    const int seconds = static_cast<int>(std::ceil((*endTime - NowUtc()).TotalSeconds()));
    // Called each frame, but the text is formatted again only when the whole second changes.
    if (seconds != currentTime) {
        currentTime = seconds;
        durationLabel->SetText(TimeFormatUtils::FormatTime(static_cast<float>(std::max(seconds, 0)), kCountdownUnits,
                                                           /*includeTrailingZeros=*/true, /*includeSeconds=*/true,
                                                           Utils::TimeUnitStringFormat::OneLetterAbbreviation));
    }
    // The menu's handler destroys this entry, so the event has to stay the last step: nothing
    // after it may touch the entry's members.
    if (seconds <= 0 && isInitialized) {
        MysteryBoxExpiredEvent.Fire(this);
    }
}

void PrizeTentMysteryBoxEntry::SetSelected(bool value) {
    MenuUtils::SetActive(selected, value);
    MenuUtils::SetActive(unselected, !value);
}

// Also called directly by the menu to choose an entry without a tap. The entry marks itself
// selected before the event, in which the menu deselects the previous one and shows this box; the
// view is recorded afterwards and puts out the "new" label.
void PrizeTentMysteryBoxEntry::OnPrizesButtonClicked() {
    SetSelected(true);
    PrizesButtonClickedEvent.Fire(this);
    prizeTentItem->AddViewedMysteryBox(mysteryBox->description->id);
    MenuUtils::SetActive(newLabel, !prizeTentItem->IsMysteryBoxViewed(mysteryBox->description->id));
}

// Lists what the wheel shows, taken from the box's first bucket alone. Rewards of the same type
// are merged into the first of them, whose chance is the one asked for. A box without buckets
// gives an empty list, and so an empty wheel.
std::vector<PrizeTentRewardChance> PrizeTentMysteryBoxEntry::GetUniqueRewardChances() const {
    std::vector<PrizeTentRewardChance> chances;
    const auto& buckets = mysteryBox->mysteryBoxItemDescription->buckets;
    if (buckets.empty()) {
        return chances;
    }
    const MysteryBoxBucketDescription& first = *buckets.front();
    for (const Ptr<LootReward>& reward : first.CreateAllLootRewards()) {
        const bool listed = std::ranges::any_of(
            chances, [&](const PrizeTentRewardChance& each) { return each.reward->RewardTypeEquals(reward); });
        if (!listed) {
            chances.push_back({reward, first.GetLootChance(reward)});
        }
    }
    // A sticker box stands for each sticker that it can give, at an equal share.
    const auto isStickerBox = [](const PrizeTentRewardChance& each) {
        return As<LootChatStickerBoxReward>(each.reward) != nullptr;
    };
    if (std::ranges::any_of(chances, isStickerBox)) {
        std::erase_if(chances, isStickerBox);
        const std::vector<ChatStickerItemDescription*> stickers = Item::ChatStickerBoxItem::GetValidChatStickerItems();
        for (ChatStickerItemDescription* sticker : stickers) {
            // With 4 valid stickers each gets 0.25. With none the loop doesn't run, so there is no
            // division by zero, and the sticker box simply drops out of the list.
            chances.push_back({Make<LootItemReward>(sticker, 1), 1.0f / static_cast<float>(stickers.size())});
        }
    }
    return chances;
}

// Offers the reset only for a repeatable box whose current bucket is full. The callback goes to
// the reset menu only when the result is true; on false it is dropped uncalled, and the caller has
// to carry on by itself.
bool PrizeTentMysteryBoxEntry::TryShowResetMenu(std::function<void()> callback) {
    MysteryBoxBucket* bucket = mysteryBox->Bucket();
    if (!mysteryBox->mysteryBoxItemDescription->IsRepeatable() || !bucket || !bucket->IsFull()) {
        return false;
    }
    MysteryBoxResetMenu::Create(mysteryBox, std::move(callback));
    return true;
}

void PrizeTentMenuWheelRewardEntry::DeclareFields(Fields& fields) {
    fields.Add("iconContainer", iconContainer);
    fields.Add("tick", tick);
}

// Null when the template can't be instantiated or carries no such component; BuildWheel then
// leaves that sector empty.
PrizeTentMenuWheelRewardEntry* PrizeTentMenuWheelRewardEntry::CreateRewardEntry(const Template& entryTemplate,
                                                                                SceneObject* parent,
                                                                                PrizeTentMysteryBoxEntry& offer,
                                                                                const PrizeTentRewardChance& reward,
                                                                                SceneObject* boxContainer) {
    SceneObject* object = MenuUtils::CreateFromTemplate(entryTemplate, parent);
    auto* entry = object ? object->Get<PrizeTentMenuWheelRewardEntry>() : nullptr;
    if (!entry) {
        return nullptr;
    }
    entry->mysteryBoxContainer = boxContainer;
    // The icon and its tick go behind the box and come out in front of it together.
    entry->iconWidget = object->Get<Widget>();
    entry->RefreshEntry(offer, reward);
    return entry;
}

// Used both for a new icon and for one that SwapIcons gives another reward, so whatever it showed
// before has to be cleared or set anew here.
void PrizeTentMenuWheelRewardEntry::RefreshEntry(PrizeTentMysteryBoxEntry& offer, const PrizeTentRewardChance& reward) {
    MenuUtils::Clear(iconContainer);
    reward.reward->CreateIcon(iconContainer);
    MenuUtils::SetUILayer(iconContainer);
    MysteryBoxItemDescription& box = *offer.MysteryBox()->mysteryBoxItemDescription;
    // A tick means "already won": the box no longer contains that reward type. It is shown only
    // where the contents run down or can be refilled; in other boxes a missing type would say
    // nothing about wins.
    const bool countsWins = box.AreRewardsExhaustible() || box.IsRepeatable();
    MenuUtils::SetActive(tick, countsWins && !offer.MysteryBox()->ContainsLootRewardType(reward.reward));
    PrizeTentRewardToolTipHook::SetLootReward(Object(), reward.reward, offer.Offer()->hideDisplayCount, reward.chance);
}

// Tells whether the prize has just passed behind the box, and which way: 1 or -1 on the call that
// sees the passage, otherwise 0. The angle is taken on the ground plane between world forward and
// the line from the box to the prize, so 0 is straight behind.
int PrizeTentMenuWheelRewardEntry::GetSwapOutSign() {
    if (!mysteryBoxContainer) {
        return 0;
    }
    Vec3 away = Object()->Position() - mysteryBoxContainer->Position();
    away.y = 0;
    float angle = Angle360(away, Axis::kForward, Axis::kUp);
    // Folds the angle to either side of zero, so that 350 becomes -10 and the sign tells the side
    // on which the prize stands.
    if (angle > 180) {
        angle -= 360;
    }
    const int sign = angle >= 0 ? 1 : -1;
    // The sign also flips at the front, near 180, but there the angle is too wide and the result
    // is 0. From 5 to -5 it flips close to zero and gives -1, once, because the next call finds
    // the same sign stored.
    const int result = std::abs(angle) < BEHIND_BOX_ANGLE && sign != lastAngleSign ? sign : 0;
    // Stored on calls that return 0 too: the flip at the front must be remembered, or the next
    // passage behind the box would find no change of sign.
    lastAngleSign = sign;
    return result;
}

// Gives the icon the camera's own rotation, so it stays upright and flat to the view while the
// wheel turns beneath it. It must run after the wheel has turned in the same frame, or the icon
// lags behind.
void PrizeTentMenuWheelRewardEntry::FaceCamera(const SceneObject& wheel) {
    const Camera* camera = Pointers::EventCamera();
    if (!camera) {
        return;
    }
    const Quat view = camera->Object()->Rotation();
    const Vec3 forward = view * Axis::kForward;
    Object()->SetRotation(LookRotation(forward, view * Axis::kUp));
    if (!iconWidget) {
        return;
    }
    // Drawn by the depth of the window's own plane, a prize on the far half would go behind the window itself and
    // vanish for half a turn: the depths keep within the window, on either side of the box's.
    const Vec3 fromMiddle = Object()->Position() - wheel.Position();
    const float radius = glm::length(fromMiddle);
    // Runs from 1 for a prize straight towards the camera to -1 for one straight away from it. A
    // prize at the very middle counts as 0 and is drawn in front.
    const float nearness = radius > 0 ? -glm::dot(fromMiddle, forward) / radius : 0;
    const int step = static_cast<int>(std::lround(kDepthSteps * nearness));
    // The near half gets depths 15 to 19 and the far half 1 to 5, so no prize shares the box's 10.
    // A nearness of 0.6 rounds to step 2 and gives 17; -0.6 gives 3.
    iconWidget->SetDepth(nearness >= 0 ? kBoxDepth + 1 + kDepthSteps + step : kBoxDepth - 1 - kDepthSteps + step);
}

void PrizeTentMysteryBoxOpenButton::DeclareFields(Fields& fields) {
    // The base button's own fields have to be declared as well, or it would lack them.
    SpendDoubleConfirmButton::DeclareFields(fields);
    fields.Add("costIconContainers", costIconContainers);
    fields.Add("costLabels", costLabels);
}

// Fills one row for each cost. With three labels and two costs the third row is hidden along with
// its parent, and an offer without a cost hides them all. Costs beyond the last label aren't
// displayed.
void PrizeTentMysteryBoxOpenButton::SetPrizeTentMysteryBoxDescription(PrizeTentMysteryBoxDescription* offer,
                                                                      std::function<void()> callback) {
    prizeTentMysteryBoxDescription = offer;
    onSpendConfirm = std::move(callback);
    const CostGroupDescription* cost = offer->cost;
    for (std::size_t line = 0; line < costLabels.size(); ++line) {
        const bool shown = cost && line < cost->costs.size();
        SceneObject* container = line < costIconContainers.size() ? costIconContainers[line].Get() : nullptr;
        MenuUtils::SetActive(costLabels[line]->Object()->Parent(), shown);
        if (shown) {
            MenuUtils::SetPrice(cost->costs[line], container, costLabels[line]);
        }
    }
}

// Follows the offer set last, so the price changes with the selected box. Null until an offer has
// been set.
Ptr<CostGroupDescription> PrizeTentMysteryBoxOpenButton::GetCost() {
    return prizeTentMysteryBoxDescription ? prizeTentMysteryBoxDescription->cost : nullptr;
}

void PrizeTentMysteryBoxOpenButton::OnSpendConfirm() {
    if (onSpendConfirm) {
        onSpendConfirm();
    }
}

void PrizeTentMenu::DeclareFields(Fields& fields) {
    fields.Add("spinForce", spinForce);
    fields.Add("autospinSecondsDelay", autospinSecondsDelay);
    fields.Add("autospinForce", autospinForce);
    fields.Add("content", content);
    fields.Add("mysteryBoxesGrid", mysteryBoxesGrid);
    fields.Add("scrollView", scrollView);
    fields.Add("gridScroller", gridScroller);
    fields.Add("entryTemplate", entryTemplate);
    fields.Add("boxContainer", boxContainer);
    fields.Add("itemContainer", itemContainer);
    fields.Add("wheelIconTemplate", wheelIconTemplate);
    fields.Add("openButton", openButton);
    fields.Add("soldOutButton", soldOutButton);
    fields.Operation("OnInfoButtonClick", &PrizeTentMenu::OnInfoButtonClick);
    fields.Operation("OnDragStart", &PrizeTentMenu::OnDragStart);
    fields.Operation("OnDragEnd", &PrizeTentMenu::OnDragEnd);
}

void PrizeTentMenu::OnCreated() {
    // The template holds a sample icon at the place of the first sector. Its position is kept as
    // the offset that BuildWheel rotates for the other sectors, and the sample is removed so that
    // it doesn't ride along as a prize.
    if (auto* sample =
            itemContainer ? itemContainer->GetInChildren<PrizeTentMenuWheelRewardEntry>(Inactive::Include) : nullptr) {
        iconOffset = sample->Object()->LocalPosition();
        DestroyNow(sample->Object());
    }
    Pointers::SetCustomInput(this, Bind(this, &PrizeTentMenu::OnCustomDrag));
}

void PrizeTentMenu::Show() {
    GetMenuBase()->Activate();
}

// Runs at each opening, so the grid reflects purchases, views and expired offers since the last
// one. The badges hidden here come back in OnDisabled.
void PrizeTentMenu::OnEnabled() {
    prizeTentItem = PrizeTentItem::FindOrAdd(MainController::GetLocalPlayer());
    if (IngameBadgeIconManager* badges = IngameBadgeIconManager::Instance()) {
        badges->SetVisible(false);
    }
    BuildEntries();
}

void PrizeTentMenu::OnDisabled() {
    if (IngameBadgeIconManager* badges = IngameBadgeIconManager::Instance()) {
        badges->SetVisible(true);
    }
    StopListeningToEntries();
}

// Null when nothing has been chosen since the last rebuild, so callers have to check.
PrizeTentMysteryBoxEntry* PrizeTentMenu::SelectedEntry() const {
    return currentlySelectedMysteryBoxEntry ? currentlySelectedMysteryBoxEntry.Get() : nullptr;
}

// Inactive entries are included, since they may hold subscriptions too. BuildEntries subscribes
// the new entries again.
void PrizeTentMenu::StopListeningToEntries() {
    if (!mysteryBoxesGrid) {
        return;
    }
    for (PrizeTentMysteryBoxEntry* entry :
         mysteryBoxesGrid->Object()->GetAllInChildren<PrizeTentMysteryBoxEntry>(Inactive::Include)) {
        entry->PrizesButtonClickedEvent.UnsubscribeAll(this);
        entry->MysteryBoxExpiredEvent.UnsubscribeAll(this);
    }
}

// Replaces the whole grid. The old entries are destroyed at once, not later, so that the layout
// and the sibling index used for scrolling count only the new ones.
void PrizeTentMenu::BuildEntries() {
    StopListeningToEntries();
    for (SceneObject* old : mysteryBoxesGrid->Object()->Children()) {
        DestroyNow(old);
    }
    currentlySelectedMysteryBoxEntry = nullptr;
    if (!prizeTentItem) {
        MenuUtils::SetActive(content, false);
        return;
    }
    std::vector<PrizeTentMysteryBoxDescription*> offers = prizeTentItem->GetClaimableMysteryBoxesDescriptions(NowUtc());
    // Stable, so offers with an equal shopOrder keep their document order: orders 2, 1, 1 come out
    // as the second, the third, the first.
    std::ranges::stable_sort(offers, {}, [](const PrizeTentMysteryBoxDescription* offer) { return offer->shopOrder; });
    std::vector<PrizeTentMysteryBoxEntry*> unviewed;
    PrizeTentMysteryBoxEntry* lastSelected = nullptr;
    PrizeTentMysteryBoxEntry* first = nullptr;
    for (PrizeTentMysteryBoxDescription* offer : offers) {
        MysteryBoxItem* box = prizeTentItem->GetOrCreateMysteryBoxItem(offer->MysteryBoxId());
        SceneObject* object = box ? MenuUtils::CreateFromTemplate(entryTemplate, mysteryBoxesGrid->Object()) : nullptr;
        auto* entry = object ? object->Get<PrizeTentMysteryBoxEntry>() : nullptr;
        if (!entry) {
            continue;
        }
        // The box is set before the handlers are attached; the entry fires no expiry during this
        // call.
        entry->SetPrizeTentMysteryBox(prizeTentItem, box);
        entry->PrizesButtonClickedEvent.Subscribe(this, &PrizeTentMenu::OnPrizesButtonClicked);
        entry->MysteryBoxExpiredEvent.Subscribe(this, &PrizeTentMenu::OnMysteryBoxExpired);
        first = first ? first : entry;
        if (!prizeTentItem->IsMysteryBoxViewed(offer->MysteryBoxId())) {
            unviewed.push_back(entry);
        }
        if (offer->MysteryBoxId() == lastSelectedBoxId) {
            lastSelected = entry;
        }
    }
    mysteryBoxesGrid->Reposition();
    // The last choice is found again by box id, as its old entry is gone. If that box is no longer
    // on sale, the first entry takes its place.
    ChooseEntry(unviewed, lastSelected ? lastSelected : first);
}

// An offer not yet looked at goes before the suggested entry, picked at random among several.
// Choosing marks it viewed, so repeated openings work through the new offers before returning to
// the last choice. With no entry at all the content is hidden.
void PrizeTentMenu::ChooseEntry(const std::vector<PrizeTentMysteryBoxEntry*>& unviewed,
                                PrizeTentMysteryBoxEntry* chosen) {
    if (!unviewed.empty()) {
        // The pick is used as an index and relies on Range leaving out its upper bound for whole
        // numbers.
        const int pick = Random::Range(0, static_cast<int>(unviewed.size()));
        chosen = unviewed[pick];
        if (gridScroller) {
            gridScroller->ScrollToEntry(chosen->Object()->SiblingIndex(), GridScroller::Anchor::CENTER);
        }
    }
    if (!chosen) {
        MenuUtils::SetActive(content, false);
        return;
    }
    // Takes the same path as a tap, so selection, wheel, button and view record stay in step.
    chosen->OnPrizesButtonClicked();
}

void PrizeTentMenu::OnPrizesButtonClicked(PrizeTentMysteryBoxEntry* entry) {
    MenuUtils::SetActive(content, true);
    // The entry has already marked itself selected; without the comparison, a second tap on the
    // same box would switch its mark off.
    if (PrizeTentMysteryBoxEntry* previous = SelectedEntry(); previous && previous != entry) {
        previous->SetSelected(false);
    }
    currentlySelectedMysteryBoxEntry = entry;
    lastSelectedBoxId = entry->MysteryBox()->description->id;

    MenuUtils::Clear(boxContainer);
    if (SceneObject* box = entry->MysteryBox()->mysteryBoxItemDescription->CreateAsset(boxContainer)) {
        for (MysteryBoxRewardContainer* slot : box->GetAllInChildren<MysteryBoxRewardContainer>(Inactive::Include)) {
            slot->Object()->SetActive(false);
        }
        // The box is for sale here, not for opening.
        MenuUtils::SetActive(box->FindChild("Hint"), false);
        MenuUtils::SetUILayer(boxContainer);
    }
    BuildWheel(*entry);

    openButton->SetPrizeTentMysteryBoxDescription(entry->Offer(), Bind(this, &PrizeTentMenu::OnOpenConfirmed));
    // A box with nothing left stays on display, but the sold-out button takes the place of the
    // open button.
    const bool soldOut = PrizeTentItem::IsMysteryBoxEmpty(*entry->MysteryBox());
    MenuUtils::SetActive(openButton->Object(), !soldOut);
    MenuUtils::SetActive(soldOutButton, soldOut);
}

// Drops the handlers before the entry goes, then closes the gap in the grid.
void PrizeTentMenu::OnMysteryBoxExpired(PrizeTentMysteryBoxEntry* entry) {
    entry->PrizesButtonClickedEvent.UnsubscribeAll(this);
    entry->MysteryBoxExpiredEvent.UnsubscribeAll(this);
    DestroyNow(entry->Object());
    mysteryBoxesGrid->Reposition();
}

void PrizeTentMenu::BuildWheel(PrizeTentMysteryBoxEntry& entry) {
    // The swap task reads the icons and rewards replaced below, so it has to stop before either
    // changes.
    swapTask.Stop();
    rewardEntries.clear();
    MenuUtils::Clear(itemContainer);
    isDragging = false;
    activatedAutoSpinCountdown = true;
    // With the countdown marked as running since the earliest date, the delay has long passed, and
    // a new wheel spins by itself from its first frame.
    countdownStartTime = DateTime::Min();
    wheelRewards = entry.GetUniqueRewardChances();
    const int sectors = std::min(static_cast<int>(wheelRewards.size()), MAX_ITEMS_IN_WHEEL);
    for (int index = 0; index < sectors; ++index) {
        auto* icon = PrizeTentMenuWheelRewardEntry::CreateRewardEntry(wheelIconTemplate, itemContainer, entry,
                                                                      wheelRewards[index], boxContainer);
        if (!icon) {
            continue;
        }
        // Spreads the sectors evenly: with 8 of them, index 2 stands at 90 degrees. The place
        // belongs to the sector, while the icon's index names the reward it shows and changes with
        // each swap.
        const Quat turn = AngleAxis(360.0f / static_cast<float>(sectors) * static_cast<float>(index), Axis::kForward);
        icon->Object()->SetLocalPosition(turn * iconOffset);
        icon->index = index;
        rewardEntries.emplace_back(icon);
    }
    // When each reward has a sector of its own there is nothing to exchange.
    if (static_cast<int>(wheelRewards.size()) > sectors) {
        swapTask = StartTask(SwapIcons());
    }
}

// Lets a short wheel show a long list by changing a prize while the box hides it. Runs until
// BuildWheel stops it.
Task PrizeTentMenu::SwapIcons() {
    while (true) {
        // Waits before anything else, so that the early continues below can't spin without
        // yielding.
        co_await NextFrame();
        PrizeTentMysteryBoxEntry* entry = SelectedEntry();
        const int count = static_cast<int>(wheelRewards.size());
        const int sectors = static_cast<int>(rewardEntries.size());
        if (!entry || count == 0) {
            continue;
        }
        for (PrizeTentMenuWheelRewardEntry* icon : rewardEntries) {
            const int sign = icon->GetSwapOutSign();
            if (sign == 0) {
                continue;
            }
            // Steps by the number of icons, which moves on to rewards not on the wheel. With 10
            // rewards and 8 icons, index 3 goes to 11 and wraps to 1, or backwards to -5 and wraps
            // to 5. One addition of the count is enough, as this task runs only with fewer icons
            // than rewards.
            int next = icon->index + sign * sectors;
            if (next < 0) {
                next += count;
            }
            next %= count;
            icon->RefreshEntry(*entry, wheelRewards[next]);
            icon->index = next;
            // At most one swap per frame. The icons after this one aren't asked, so their stored
            // sign is untouched and a passage can still be noticed on the next frame.
            break;
        }
    }
}

void PrizeTentMenu::OnFrame() {
    TurnWheel();
}

// Turns the wheel by rotationForce degrees per frame. After a drag the force decays; once it falls
// below the threshold the countdown starts, and when that has run out the automatic spin sets the
// force anew each frame, until the next drag.
void PrizeTentMenu::TurnWheel() {
    if (!isDragging) {
        rotationForce *= DRAG;
        if (!activatedAutoSpinCountdown && std::abs(rotationForce) < DELTA_ANGLE_THRESHOLD) {
            countdownStartTime = Clock::LocalNow();
            activatedAutoSpinCountdown = true;
        }
        if (activatedAutoSpinCountdown &&
            (Clock::LocalNow() - countdownStartTime).TotalSeconds() >= autospinSecondsDelay) {
            rotationForce = autospinForce;
        }
    }
    if (itemContainer) {
        // Only the turn about z accumulates; the tilt about x is kept as it stands.
        itemContainer->SetLocalEuler(
            Vec3(itemContainer->LocalEuler().x, 0, itemContainer->LocalEuler().z + rotationForce));
    }
}

// Comes after OnFrame has turned the wheel, so the icons are faced and sorted for their final
// positions.
void PrizeTentMenu::OnLateFrame() {
    if (!itemContainer) {
        return;
    }
    for (PrizeTentMenuWheelRewardEntry* icon : rewardEntries) {
        icon->FaceCamera(*itemContainer);
    }
}

// Puts the wheel back to its starting angle and faces the icons at once, without waiting for the
// next late frame.
void PrizeTentMenu::ShowWheelAtRest() {
    if (!itemContainer) {
        return;
    }
    itemContainer->SetLocalEuler(Vec3(itemContainer->LocalEuler().x, 0, 0));
    OnLateFrame();
}

// A second start during a drag is ignored. Taking the pointer's position here keeps the first
// movement from being measured from the end of an earlier drag, and clearing the flag lets the
// countdown begin afresh after release.
void PrizeTentMenu::OnDragStart() {
    if (isDragging) {
        return;
    }
    isDragging = true;
    rotationForce = 0;
    lastTouchPosition = Pointers::Current().position;
    activatedAutoSpinCountdown = false;
}

void PrizeTentMenu::OnCustomDrag() {
    if (!isDragging) {
        return;
    }
    const Vec2 now = Pointers::Current().position;
    const Vec2 moved = now - lastTouchPosition;
    const float length = std::hypot(moved.x, moved.y);
    // The speed is fixed and only its direction follows the pointer: a move of (-3, 4) gives
    // -spinForce, a purely vertical one +spinForce. A pointer held still stops the wheel.
    rotationForce = length > 0 ? spinForce * (moved.x < 0 ? -1.0f : 1.0f) : 0;
    lastTouchPosition = now;
}

// Leaves rotationForce as it is, so the wheel coasts on from the last movement.
void PrizeTentMenu::OnDragEnd() {
    isDragging = false;
}

void PrizeTentMenu::OnInfoButtonClick() {
    if (PrizeTentMysteryBoxEntry* entry = SelectedEntry()) {
        PrizeTentMysteryBoxInfoMenu::Create(Utils::LocalizationUtils::Get(entry->Offer()->description));
    }
}

void PrizeTentMenu::OnOpenConfirmed() {
    PrizeTentMysteryBoxEntry* entry = SelectedEntry();
    if (!entry) {
        return;
    }
    // Read from the entry before the menu is deactivated and held by its own pointer, so the
    // purchase doesn't depend on the entry from here on.
    Ptr<PrizeTentMysteryBoxDescription> offer = entry->Offer();
    GetMenuBase()->Deactivate();
    PrizeTentMysteryBoxOpenMenu::Create(prizeTentItem, offer, Bind(this, &PrizeTentMenu::OnMysteryBoxCollected));
}

void PrizeTentMenu::OnMysteryBoxCollected(LootRewards rewards) {
    // Kept in a member because the reset menu's callback takes no arguments; OfferShopCategories
    // picks the rewards up from there, with or without a reset in between.
    collectedRewards = std::move(rewards);
    PrizeTentMysteryBoxEntry* entry = SelectedEntry();
    if (!entry || !entry->TryShowResetMenu(Bind(this, &PrizeTentMenu::OfferShopCategories))) {
        OfferShopCategories();
    }
}

void PrizeTentMenu::OfferShopCategories() {
    const LootRewards rewards = std::move(collectedRewards);
    // Emptied explicitly, so that rewards already handed on aren't offered a second time.
    collectedRewards.clear();
    ShowShopItemCategoriesMenu::TryCreate(rewards, Bind(this, &PrizeTentMenu::ReopenAfterCollect));
}

// Last link of the purchase chain: activating the menu rebuilds the grid, and the remembered box
// id leads back to the box just opened unless a new offer goes first.
void PrizeTentMenu::ReopenAfterCollect() {
    Show();
}
