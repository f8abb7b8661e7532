#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/DateTime.h"
#include "game/gamedata/time/TimeGroupDescription.h"
#include "game/items/BaseItem.h"
#include "game/items/ItemDescription.h"
#include "game/items/ItemDescriptionLoader.h"
#include "game/items/rewards/LootReward.h"

class CostGroupDescription;
class Loots;
class MysteryBoxItem;
class MysteryBoxItemDescription;

namespace Item {
class BaseItem;
}

namespace Requirements {
class RequirementContext;
class RequirementGroup;
}  // namespace Requirements

/// <mysteryBox> of the prize tent: one box on offer, its price, and when and to whom it is offered.
class PrizeTentMysteryBoxDescription : public Description {
public:
    static constexpr const char* DEFAULT_DESCRIPTION = "PrizeTentMysteryBoxDefaultDescription";

    void DeclareFields(XmlFields& fields) override;

    /// Null when the id names no mystery box.
    MysteryBoxItemDescription* mysteryBoxItemDescription() const;
    int MysteryBoxId() const { return mysteryBoxDescriptionLoader.DescriptionId(); }
    bool AreRequirementsSatisfied(const Requirements::RequirementContext* context = nullptr) const;
    /// Only an offer with a time group can expire.
    bool IsExpired(DateTime now) const;
    bool AreRewardsExhaustible() const;
    /// None without a time group, or with no window open now.
    std::optional<float> GetTimeLeftInDays(DateTime now) const;

    int shopOrder = 0;
    Ptr<CostGroupDescription> cost;
    Ptr<Requirements::RequirementGroup> requirements;
    Ptr<TimeGroupDescription> times;
    std::string description = DEFAULT_DESCRIPTION;
    /// White when the data give none that can be read.
    Color backgroundColor = Color::White();
    bool hideDisplayCount = true;
    ItemDescriptionLoader mysteryBoxDescriptionLoader;

private:
    std::string backgroundColorText;
};

/// <prizeTent>: the boxes that the tent sells.
class PrizeTentItemDescription : public ItemDescription, public ITimeGroupInterface {
public:
    static constexpr int PRIZE_TENT_ID = 1005001;

    void DeclareFields(XmlFields& fields) override;
    Ptr<Item::BaseItem> CreateItem() override;
    Ptr<Item::BaseItem> CreatePrizeTentItem();
    std::vector<Ptr<TimeGroupDescription>> GetTimeGroupDescriptions() const override;

    /// In document order.
    std::vector<Ptr<PrizeTentMysteryBoxDescription>> mysteryBoxes;
};

/// The player's prize tent: the boxes he has been shown or has bought, each with what is left in it, and those he has
/// looked at. A purchase checks the offer, pays, draws the box's next loot and journals it; a refusal changes nothing.
class PrizeTentItem : public Item::BaseItem {
public:
    explicit PrizeTentItem(PrizeTentItemDescription* description);

    /// The local player's, added when he has none. Null without a player or a tent.
    static PrizeTentItem* FindOrAdd(LocalPlayer* player);
    /// Whether the box's last bucket has nothing left.
    static bool IsMysteryBoxEmpty(MysteryBoxItem& mysteryBoxItem);

    /// The offers on sale now, in document order.
    std::vector<PrizeTentMysteryBoxDescription*> GetClaimableMysteryBoxesDescriptions(DateTime now) const;
    /// The first offer of that box, or null.
    PrizeTentMysteryBoxDescription* GetPrizeTentMysteryBoxDescription(int mysteryBoxId) const;
    /// Null when the id names no mystery box.
    MysteryBoxItem* GetOrCreateMysteryBoxItem(int mysteryBoxId);
    bool IsMysteryBoxViewed(int mysteryBoxId) const;
    /// Journals the first view only.
    void AddViewedMysteryBox(int mysteryBoxId);
    /// The rewards are credited and pending.
    bool TryClaimMysteryBox(int mysteryBoxId, DateTime now, LootRewards& lootRewards);
    /// The player gets the stickers of a sticker box, never the box.
    void ClaimChatStickerBoxReward(Loots& loots);

    const std::vector<Ptr<MysteryBoxItem>>& MysteryBoxItems() const { return mysteryBoxItems; }

    const Ptr<PrizeTentItemDescription> prizeTentItemDescription;

protected:
    Ptr<ItemNode> WriteSaveDataImpl() override;
    void ReadSaveDataImpl(const ItemNode& record) override;

private:
    std::vector<Ptr<MysteryBoxItem>> mysteryBoxItems;
    std::vector<int> viewedMysteryBoxIds;
};
