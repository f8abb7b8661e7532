/*
 * Shows what a reward is, in four forms: its name, its name with an enlarged icon, its name with a
 * drop chance, or a list of several rewards. For each form a static setter stores the data in a
 * hook, and nothing is built until a tap makes ToolTipHook call CreateToolTip. That creates the
 * template, fills it from the stored values and returns it to be placed and faded. With no reward
 * stored it returns null, and no tooltip appears.
 */
#include "game/ui/tooltips/RewardToolTips.h"

#include "engine/base/Text.h"
#include "engine/templates/Fields.h"
#include "engine/text/TextTable.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LayoutGrid.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/items/ItemDescription.h"
#include "game/items/rewards/LootItemReward.h"
#include "game/ui/menus/MenuUtils.h"

namespace {

constexpr const char* kPrizeTentTemplate = "UI/ToolTips/PrizeTentRewardToolTip";

// A reward that gives no name yields an empty string, which PrizeTentRewardToolTip treats as
// having none.
std::string NameOf(const LootReward& reward, bool withCount) {
    return (withCount ? reward.GetName() : reward.GetNameWithoutCount()).value_or("");
}

// True just for item rewards, when the description is missing or its name has no entry in the text
// table. Other kinds of reward are left to NameOf.
bool IsNamelessItem(const LootReward& reward) {
    const auto* item = As<LootItemReward>(&reward);
    return item && !(item->itemDescription && TextTable::Has(item->itemDescription->Name()));
}

/// The smaller the chance, the more decimals.
std::string Percentage(float chance) {
    constexpr float kTwoDecimalsBelow = 0.005f;
    constexpr float kOneDecimalBelow = 0.015f;
    // Rounding happens on the scaled number, which is then divided back. 0.0034 gives 34 / 100 =
    // 0.34, 0.012 gives 12 / 10 = 1.2, and 0.256 gives 26 / 1 = 26.
    const float precision = chance < kTwoDecimalsBelow ? 100 : chance < kOneDecimalBelow ? 10 : 1;
    return FormatFloat(static_cast<float>(RoundToInt(chance * 100 * precision)) / precision);
}

}  // namespace

// The reward must not be null, as its name is read here; the hook checks that before it makes the
// tooltip.
void RewardToolTip::SetLootReward(LootReward* reward, bool displayCount) {
    lootReward = reward;
    SetText(NameOf(*lootReward, displayCount));
}

// The values count from the next tap on. A tooltip already open keeps its text.
RewardToolTipHook* RewardToolTipHook::SetLootReward(SceneObject* target, LootReward* reward, bool displayCount) {
    auto* hook = FindHook<RewardToolTipHook>(target);
    if (hook) {
        hook->lootReward = reward;
        hook->displayCount = displayCount;
    }
    return hook;
}

ToolTipBase* RewardToolTipHook::CreateToolTip() {
    // TemplatePath is virtual, so a derived hook can change the look and keep this way of filling
    // it.
    RewardToolTip* toolTip = lootReward ? CreateFromTemplate<RewardToolTip>(TemplatePath()) : nullptr;
    if (toolTip) {
        toolTip->SetLootReward(lootReward, displayCount);
        // Listeners get the tooltip with its text set, but before ToolTipHook::OnClick places it
        // and starts its fade.
        ToolTipCreatedEvent.Fire(toolTip);
    }
    return toolTip;
}

void MagnifiedRewardToolTip::DeclareFields(Fields& fields) {
    // The base call keeps the fade times settable from the template.
    RewardToolTip::DeclareFields(fields);
    fields.Add("scaleMultiplier", scaleMultiplier);
}

// Call it once for each tooltip. The scale found here is the one restored later, so a second call
// would take the enlarged scale for the original. With a multiplier of 1.5, a scale of 2 becomes 3
// and later returns to 2.
void MagnifiedRewardToolTip::Magnify(SceneObject* container) {
    iconContainer = container;
    initialIconContainerScale = iconContainer->LocalScale();
    iconContainer->SetLocalScale(initialIconContainerScale * scaleMultiplier);
}

void MagnifiedRewardToolTip::FadeOut() {
    RewardToolTip::FadeOut();
    // An earlier shrink is stopped first, or two tweens would set the same scale. The new one has
    // the delay, ease and length of the fade.
    scaleDown.Kill();
    scaleDown = TimedLikeFade(Tweens::Scale(iconContainer, initialIconContainerScale, FadeOutTime()));
}

// The tooltip can go before the shrinking ends, for instance when another hook is tapped. The icon
// is not part of the tooltip, so its scale has to be put back here.
void MagnifiedRewardToolTip::OnDestroyed() {
    scaleDown.Kill();
    if (iconContainer) {
        iconContainer->SetLocalScale(initialIconContainerScale);
    }
}

MagnifiedRewardToolTipHook* MagnifiedRewardToolTipHook::SetLootReward(SceneObject* target, SceneObject* iconContainer,
                                                                      LootReward* reward, bool displayCount) {
    auto* hook = FindHook<MagnifiedRewardToolTipHook>(target);
    if (hook) {
        hook->iconContainer = iconContainer;
        hook->lootReward = reward;
        hook->displayCount = displayCount;
    }
    return hook;
}

ToolTipBase* MagnifiedRewardToolTipHook::CreateToolTip() {
    ToolTipBase* toolTip = RewardToolTipHook::CreateToolTip();
    // Without an icon, or with a template that holds a plain RewardToolTip, the tooltip still
    // shows and nothing is enlarged. ToolTipCreatedEvent has already fired by now.
    if (auto* magnified = As<MagnifiedRewardToolTip>(toolTip); magnified && iconContainer) {
        magnified->Magnify(iconContainer);
    }
    return toolTip;
}

void PrizeTentRewardToolTip::SetLootReward(const LootReward& reward, bool hideDisplayCount, float chance) {
    // The flag has the opposite sense to displayCount above, hence the negation. An item without a
    // known name is left blank.
    const std::string name = IsNamelessItem(reward) ? "" : NameOf(reward, !hideDisplayCount);
    Utils::LocalizationUtils::SetTempReplacementText("chance", Percentage(chance));
    const std::string chanceLine = Utils::LocalizationUtils::Get("ChanceToDrop");
    // The line break is added only after a name, so a nameless reward shows the chance alone,
    // without an empty first line.
    SetText(name.empty() ? chanceLine : name + "\n" + chanceLine);
}

PrizeTentRewardToolTipHook* PrizeTentRewardToolTipHook::SetLootReward(SceneObject* target, LootReward* reward,
                                                                      bool hideDisplayCount, float chance) {
    auto* hook = FindHook<PrizeTentRewardToolTipHook>(target);
    if (hook) {
        hook->lootReward = reward;
        hook->hideDisplayCount = hideDisplayCount;
        hook->chance = chance;
    }
    return hook;
}

ToolTipBase* PrizeTentRewardToolTipHook::CreateToolTip() {
    auto* toolTip = lootReward ? CreateFromTemplate<PrizeTentRewardToolTip>(kPrizeTentTemplate) : nullptr;
    if (toolTip) {
        toolTip->SetLootReward(*lootReward, hideDisplayCount, chance);
    }
    return toolTip;
}

void RewardListToolTipRewardEntry::DeclareFields(Fields& fields) {
    fields.Add("countLabel", countLabel);
    fields.Add("iconContainer", iconContainer);
}

// The count label shows only for a count above zero; a null reward hides it as well.
void RewardListToolTipRewardEntry::SetReward(LootReward* reward) {
    MenuUtils::SetLootReward(reward, iconContainer, countLabel);
    MenuUtils::SetUILayer(iconContainer);
    countLabel->SetActive(reward && reward->GetCount() > 0);
}

void RewardListToolTip::DeclareFields(Fields& fields) {
    ToolTipBase::DeclareFields(fields);
    fields.Add("entryTemplate", entryTemplate);
    fields.Add("grid", grid);
}

void RewardListToolTip::SetRewards(const std::vector<Ptr<LootReward>>& rewards) {
    // Old entries go first, so a second call replaces the list and does not add to it.
    MenuUtils::Clear(grid->Object());
    for (LootReward* reward : rewards) {
        if (SceneObject* entry = MenuUtils::CreateFromTemplate(entryTemplate, grid->Object())) {
            entry->Get<RewardListToolTipRewardEntry>()->SetReward(reward);
        }
    }
    // The grid is laid out before its extent is measured for the bubble.
    grid->Reposition();

    Widget* bubble = grid->Object()->Parent()->Get<Widget>();
    if (const std::optional<Rect> extent = grid->Extent(); bubble && extent) {
        // Size minus padded size is the room the bubble keeps around its content. A bubble of 200
        // with 180 inside keeps 20, so a grid 300 wide makes it 320. An empty grid, or a parent
        // without a widget, leaves the size alone.
        bubble->SetSize(extent->Size() + bubble->Size() - bubble->PaddedRect().Size());
    }
}

void RewardListToolTipHook::SetRewards(SceneObject* target, std::vector<Ptr<LootReward>> rewards,
                                       std::string_view templatePath) {
    const Ref<RewardListToolTipHook> hook = FindHook<RewardListToolTipHook>(target);
    hook->rewards = std::move(rewards);
    // The path is copied into the hook's own string, so the caller's text need not outlive this
    // call.
    hook->templatePath = templatePath;
}

ToolTipBase* RewardListToolTipHook::CreateToolTip() {
    RewardListToolTip* toolTip = rewards.empty() ? nullptr : CreateFromTemplate<RewardListToolTip>(templatePath);
    if (toolTip) {
        toolTip->SetRewards(rewards);
    }
    return toolTip;
}
