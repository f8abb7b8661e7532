#pragma once

#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "game/foundation/utils/SingletonBehaviour.h"
#include "game/ui/menus/UIController.h"

// Every counter shows what the local player has, less the rewards whose icons have not yet set off.

class Label;
class LevelDescription;
class LoadingBar;
class LocalPlayer;
class LootReward;
class Panel;
class ValueLabel;
class Widget;
namespace Item {
class BaseItem;
class BuildableBuildingComponent;
}  // namespace Item

/// The base of the counters of a currency. It sits on a label.
class CurrencyLabel : public Utils::SingletonBase {
public:
    /// The number on screen, which may still be counting.
    int DisplayValue() const;

    void OnStarted() override;

protected:
    virtual int Value(LocalPlayer& player) const = 0;
    virtual Event<>& UpdatedEvent(LocalPlayer& player) const = 0;

private:
    void Refresh();

    Ref<LocalPlayer> player;
    Ref<ValueLabel> valueLabel;
};

/// Counts the coins.
class CoinsLabel : public CurrencyLabel {
public:
    static CoinsLabel* Instance() { return GetInstance<CoinsLabel>(); }

protected:
    int Value(LocalPlayer& player) const override;
    Event<>& UpdatedEvent(LocalPlayer& player) const override;
};

/// Counts the cash of both kinds.
class CashLabel : public CurrencyLabel {
public:
    static CashLabel* Instance() { return GetInstance<CashLabel>(); }

protected:
    int Value(LocalPlayer& player) const override;
    Event<>& UpdatedEvent(LocalPlayer& player) const override;
};

/// Shows the level, and the way to the next one as a bar.
class ExpLabel : public Utils::SingletonBehaviour<ExpLabel> {
public:
    /// Added to the experience that the bar shows.
    int Offset() const { return offset; }
    void SetOffset(int value);

    void DeclareFields(Fields& fields) override;
    void OnStarted() override;

private:
    void Refresh();
    void OnLootRewardApplied(LootReward* reward);

    Ref<Label> label;
    Ref<LoadingBar> loadingBar;
    Ref<LocalPlayer> player;
    Ptr<LevelDescription> prevLevel;
    int offset = 0;
};

/// Counts one kind of voucher. It sits on a label.
class VoucherLabel : public Component {
public:
    void DeclareFields(Fields& fields) override;
    void OnStarted() override;

private:
    int Value() const;
    void OnItemChanged(Item::BaseItem* item, int count);
    void OnLootRewardApplied(LootReward* reward);

    int itemId = 0;
    Ref<LocalPlayer> player;
    Ref<ValueLabel> valueLabel;
};

/// Keeps the voucher counters out of sight until the player has a voucher, or the food truck that earns them, and in a
/// friend's town. While an open menu reaches the row, window, cross or title, the row steps out of its way, so that
/// nothing of the menu lies on a counter; it comes back once no menu stands there. So it does for the bubble of news
/// that a button of the left column puts beside itself for a few seconds, which a narrow window brings onto the row.
class VoucherPanel : public Component {
public:
    void OnCreated() override;
    void OnLateFrame() override;

private:
    /// What the row may come under, found again only when the menus' trees change: only the places and sizes of these
    /// change from one frame to the next. Each pointer is good until then, as nothing is destroyed without it.
    struct Surroundings {
        UIController::Revision revision;
        SceneObject* row = nullptr;
        const Widget* widget = nullptr;
        /// Of the windows of the menus on the screen, and what stands out of them.
        std::vector<const Widget*> windows;
        /// Of the buttons of the other places.
        std::vector<const Panel*> nudges;
    };

    void OnItemAdded(Item::BaseItem* item, int count);
    void Reveal();
    void LookAround();
    bool IsUnderAMenu(const Rect& row) const;
    bool IsUnderANudge(const Rect& row) const;

    Ref<LocalPlayer> player;
    Ref<Item::BuildableBuildingComponent> buildableBuildingComponent;
    Surroundings around;
};
