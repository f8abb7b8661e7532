#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/EnumNames.h"
#include "game/events/EventLevelDescription.h"
#include "game/gamedata/time/TimeGroupDescription.h"
#include "game/items/ItemDescription.h"

class LocalPlayer;
class Lootable;

namespace Requirements {
class RequirementGroup;
}

/// How much time an order of a generated board takes to make. A grid template writes each as one letter.
NAMED_ENUM(BingoEventOrderDifficulty, Undefined = -1, Easy, Medium, Hard);
/// Which grid templates a board of a level is drawn from.
NAMED_ENUM(BingoEventTemplateDifficulty, TemplateDiffStarter, TemplateDiff1, TemplateDiff2, TemplateDiff3,
           TemplateDiff4, TemplateDiff5, TemplateDiff6, TemplateDiff7, TemplateDiff8, TemplateDiff9, TemplateDiff10);

/// The letters of a grid template: "E", "M" and "H".
namespace BingoEventOrderDifficultyStringMappings {
/// Throws a DataError for any other text.
BingoEventOrderDifficulty GetBingoEventOrderDifficulty(std::string_view letter);
std::string GetBingoEventOrderDifficultyString(BingoEventOrderDifficulty difficulty);
}  // namespace BingoEventOrderDifficultyStringMappings

class BingoEventLevelDescription : public EventLevelDescription {};

/// <bingoEvent>: one bingo event, with its time windows, its board's size, its levels and its prizes by rank.
class BingoEventItemDescription : public ItemDescription, public ITimeGroupInterface {
public:
    static constexpr float DEFAULT_BINGO_REWARD_MULTIPLIER = 1.0f;
    static constexpr int DEFAULT_COMING_SOON_DISPLAY_SECONDS = 172'800;

    void DeclareFields(XmlFields& fields) override;
    Ptr<Item::BaseItem> CreateItem() override;
    Ptr<Item::BaseItem> CreateBingoEventItem();
    SceneObject* CreateIcon(SceneObject* parent) override;
    std::vector<Ptr<TimeGroupDescription>> GetTimeGroupDescriptions() const override;

    /// Null for a level that is not described.
    BingoEventLevelDescription* GetLevelDescription(int level) const;
    bool IsMaxLevel(int level) const;
    /// The prize whose rank is the highest not above `rank`; null below the first prize's rank.
    EventPrizeLootDescription* GetPrizeLootDescription(int rank) const;
    bool AreRequirementsSatisfied() const;

    Ptr<Requirements::RequirementGroup> requirements;
    Ptr<TimeGroupDescription> times;
    std::string iconPrefab;
    std::vector<Ptr<BingoEventLevelDescription>> levels;
    /// By rank, lowest first.
    std::vector<Ptr<EventPrizeLootDescription>> prizeLoots;
    int leaderboardPointsThreshold = 0;
    int comingSoonDisplayDuration = DEFAULT_COMING_SOON_DISPLAY_SECONDS;
    int boardSize = 0;
    float bingoRewardMultiplier = DEFAULT_BINGO_REWARD_MULTIPLIER;
    Ptr<Lootable> startLoot;
    Ptr<Lootable> endLoot;
    float speedyBingoPointsMultiplier = 0;
    float speedyBingoTimeMultiplier = 0;
};

/// <bingoEventBoost>: multiplies the points of bingo orders for a while. Its cost buys and uses one at once, and its
/// stack's bound is the most a player may hold.
class BingoEventBoostItemDescription : public ItemDescription {
public:
    void DeclareFields(XmlFields& fields) override;
    Ptr<Item::BaseItem> CreateItem() override;
    SceneObject* CreateIcon(SceneObject* parent) override;

    float GetBoostPercentage() const { return (multiplier - 1) * 100; }
    int GetBoostPoints(int normalPoints) const;
    bool HasMaxCount(LocalPlayer& player) const;
    int MaxCount() const;

    int duration = 0;
    std::string iconPrefab;
    float multiplier = 0;
    /// Paid for each boost won beyond the bound.
    int conversionCoins = 0;
};

/// Which template difficulty the boards of one bingo level are drawn with.
class BingoEventLevelGridTemplateDescription : public Description {
public:
    void DeclareFields(XmlFields& fields) override;

    int level = 0;
    BingoEventTemplateDifficulty templateDifficulty = BingoEventTemplateDifficulty::TemplateDiffStarter;
};

/// How long an order of one difficulty takes to make, as the production time of its whole amount.
class BingoEventOrderDifficultyDescription : public Description {
public:
    void DeclareFields(XmlFields& fields) override;

    BingoEventOrderDifficulty difficulty = BingoEventOrderDifficulty::Easy;
    int minTime = 0;
    int maxTime = 0;
    int maxIngredientCount = 0;
    int maxSameTimeQueueTasksCount = 0;
};

/// <bingoEventOrderSettings>, 720001: how hard the orders of generated boards are.
class BingoEventOrderSettingsDescription : public Description {
public:
    /// Null without the game data's one.
    static BingoEventOrderSettingsDescription* Instance();

    void DeclareFields(XmlFields& fields) override;

    BingoEventOrderDifficultyDescription* GetOrderDifficultyDescription(BingoEventOrderDifficulty difficulty) const;
    /// Throws a DataError for a level without an entry.
    BingoEventTemplateDifficulty GetTemplateDifficulty(int level) const;

    std::vector<Ptr<BingoEventLevelGridTemplateDescription>> levels;
    std::vector<Ptr<BingoEventOrderDifficultyDescription>> orderDifficulties;
    /// In percent.
    int eventIngredientReplaceOrderChance = 0;
    int maxSameTypeOrderCount = 0;
    int targetEventOrderCount = 0;
};

/// One grid template: an order difficulty for each cell, row by row.
class BingoEventGridTemplateDescription : public Description {
public:
    void DeclareFields(XmlFields& fields) override;

    BingoEventTemplateDifficulty difficulty = BingoEventTemplateDifficulty::TemplateDiffStarter;
    std::vector<BingoEventOrderDifficulty> grid;

private:
    std::string gridText;
};

/// <bingoEventGridTemplates>, 720002: every grid template.
class BingoEventGridTemplatesDescription : public Description {
public:
    /// Null without the game data's one.
    static BingoEventGridTemplatesDescription* Instance();

    void DeclareFields(XmlFields& fields) override;

    /// Null when no template has that difficulty.
    BingoEventGridTemplateDescription* GetRandomBingoEventTemplate(BingoEventTemplateDifficulty difficulty) const;
    BingoEventGridTemplateDescription* GetTemplateById(int templateId) const;

    std::vector<Ptr<BingoEventGridTemplateDescription>> templates;
};

/// One cell of a predefined board.
class BingoEventPredefinedBoardOrderDescription : public Description {
public:
    void DeclareFields(XmlFields& fields) override;

    int ingredientId = 0;
    int count = 0;
    /// The order starts served.
    bool isComplete = false;
};

/// <bingoEventPredefinedBoard>: a board that every event plays once, before its boards are generated.
class BingoEventPredefinedBoardDescription : public Description {
public:
    void DeclareFields(XmlFields& fields) override;

    Ptr<Lootable> startLoot;
    std::vector<Ptr<BingoEventPredefinedBoardOrderDescription>> orders;
};
