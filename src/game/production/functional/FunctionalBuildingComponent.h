#pragma once

#include <optional>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/base/Event.h"
#include "game/actors/buildings/InteractiveBuildingComponent.h"
#include "game/items/rewards/LootFriendBonusReward.h"
#include "game/items/rewards/LootReward.h"
#include "game/world/buildings/BuildingFacing.h"

class AnalyticsEvent;
class CatCafeDescription;
class FunctionalBuildingDescription;
class FunctionalBuildingHelpMessageNode;
class LocalPlayer;
class LootContext;

namespace Item {
class Appointment;
class BuildingItem;
}  // namespace Item

/// The state of a functional building: idle until stocked, active while its timer runs, complete once it has run. The
/// Try operations refuse without changing anything, and journal only when asked to. Help from friends is kept as
/// messages in the owner's list, which a collection takes.
class FunctionalBuildingComponent : public InteractiveBuildingComponent {
public:
    explicit FunctionalBuildingComponent(FunctionalBuildingDescription* description);

    const Ptr<FunctionalBuildingDescription> functionalBuildingDescription;
    const Ptr<Item::Appointment> appointment;

    /// Stockings at this level.
    int RestockCount() const { return restockCount; }
    /// Those of the owner's messages that name this building, in the list's order.
    std::vector<FunctionalBuildingHelpMessageNode*> GetHelpMessages() const;

    bool IsActive(DateTime now) const;
    bool CanCollect(DateTime now) const;
    bool CanActivate() const;
    /// The end of the work while it runs.
    std::optional<DateTime> GetCompleteTime(DateTime now) const;

    bool CanBeHelped(DateTime now, const LocalPlayer& playerHelping) const;
    bool HasHelped(const LocalPlayer& playerHelping) const;
    /// From 1 (no stocking yet) down to 0 (ready to upgrade); 0 at the last level.
    float GetProgressRemainingToUpgrade() const;

    virtual bool TryActivate(DateTime now, bool withValidation);
    /// Stops the work; nothing is refunded and the stocking still counts.
    bool TryCancel(DateTime now);
    /// The quest rewards are also at the end of `standardRewards`, for showing.
    virtual bool TryCollect(DateTime now, LootRewards& standardRewards,
                            std::vector<LootFriendBonusReward>& friendsBonusRewards, LootRewards& questRewards,
                            bool withValidation);
    /// Run by a visitor on the owner's building.
    virtual bool TryHelp(DateTime now, LocalPlayer& playerHelping, bool withCash, LootRewards& rewards);
    /// The next level replaces this item at the given place, and starts its construction.
    virtual bool TryUpgrade(DateTime now, int activeLayoutId, GridPosition newGridPosition,
                            BuildingFacing newBuildingFacing, Ptr<Item::BuildingItem>& buildingItem,
                            bool withValidation);
    virtual bool CanUpgrade() const;
    void FireHelpEvent() { HelpEvent.Fire(this); }

    virtual void AddCommonEventParameters(AnalyticsEvent& event,
                                          const FunctionalBuildingDescription& levelDescription) const;
    virtual Ptr<LootContext> CreateLootContext() const;

    Component* CreateGameObjectComponent(SceneObject* object) override;

    void WriteSaveData(BinaryWriter& writer) override;
    void ReadSaveData(BinaryReader& reader) override;
    Ptr<Utils::JsonNode> WriteSaveData() override;
    void ReadSaveData(const Utils::JsonNode& record) override;

    Event<> ActivateEvent;
    Event<FunctionalBuildingComponent*> HelpEvent;

protected:
    int Uid() const;
    /// What a helper leaves in the owner's messages, earns for his help bar, and sends on the help journal.
    virtual Ptr<FunctionalBuildingHelpMessageNode> CreateHelpMessage() const;
    virtual int GetHelpPoints() const;
    /// What the helper's bond with the owner earns for one help.
    virtual int GetHelpSocialExp() const;
    virtual void SendHelp(const std::string& ownerId, bool withCash, const LootRewards& questRewards) const;
    LootRewards TakeHelpBonuses(const std::vector<FunctionalBuildingHelpMessageNode*>& taken, LootRewards bonuses,
                                std::vector<LootFriendBonusReward>& friendsBonusRewards) const;

private:
    int restockCount = 0;
};

/// The cat café's state, which is that of any functional building.
class CatCafeComponent : public FunctionalBuildingComponent {
public:
    explicit CatCafeComponent(CatCafeDescription* description);

    const Ptr<CatCafeDescription> catCafeDescription;

    Component* CreateGameObjectComponent(SceneObject* object) override;
};
