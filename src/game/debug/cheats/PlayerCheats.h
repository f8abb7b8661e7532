#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "game/debug/cheats/CheatBases.h"

// Cheats on the player's own state: his currencies, items, levels and clock.

class AddBingoPointsDebugDescription final : public PointsDebugAction {
public:
    /// While a bingo event runs.
    bool IsAvailable() const override;
};

class AddCashDebugDescription final : public AmountDebugAction {};

/// Shows the sticker it would give; what is typed is not used.
class AddChatStickerDebugDescription final : public DebugTextDescription {
public:
    static constexpr int STICKER_ID = 2160005;

    void DeclareFields(XmlFields& fields) override;
    void SetText(const std::string& /*text*/) override {}
    std::string GetText() const override;

    int count = 10;
};

class AddCoinsDebugDescription final : public AmountDebugAction {};

/// Gives `amount` of every ingredient.
class AddCollectiblesDebugDescription final : public AmountDebugAction {
public:
    bool IsAvailable() const override { return false; }
    void Start() override;
};

class AddCommunityEventPointsDebugDescription final : public PointsDebugAction {};

class AddEventPointsDebugDescription final : public PointsDebugAction {};

class AddExpDebugDescription final : public AmountDebugAction {};

class AddHeatPointsDebugDescription final : public PointsDebugAction {
public:
    /// While the chef challenge is unlocked.
    bool IsAvailable() const override;
};

/// Keeps a typed whole number.
class AddItemDebugDescription final : public KeptTextDebugDescription {
public:
    void SetText(const std::string& value) override;

    int itemId = 0;
};

class AddStickersDebugDescription final : public AmountDebugAction {};

class AddVouchersDebugDescription final : public AmountDebugAction {};

class CompleteFoodTruckDebugDescription final : public InertDebugAction {};
class GenerateLateSaveGameDescription final : public UnavailableDebugAction {};

class GoToLevelDebugDescription final : public InertDebugAction {
public:
    void DeclareFields(XmlFields& fields) override;

    int targetLevel = 1;
};

class LevelUpAllProductsDebugDescription final : public UnavailableDebugAction {};
class RemoveAllCollectiblesDebugDescription final : public InertDebugAction {};
class RemoveFacebookIncentiveItemDebugDescription final : public InertDebugAction {};

class SkipToLevelDebugDescription final : public UnavailableDebugAction {
public:
    void DeclareFields(XmlFields& fields) override;

    int level = 0;
};

class ZeroCurrenciesDebugDescription final : public UnavailableDebugAction {};

class SetBondLevelsDebugDescription final : public UnavailableValueDebugDescription {
public:
    float GetValue() const override { return static_cast<float>(bondLevel); }

    int bondLevel = 0;
};

class CompleteActiveQuestsDebugDescription final : public InertDebugAction {};
class SkipFunctionalItemUpgradeRequirementDebugDescription final : public InertDebugAction {};

/// Gives one of every free avatar item, the first time it is switched on in a run.
class ToggleAllShopItemsDebugDescription final : public DebugActionDescription {
public:
    static bool& on();
    void Start() override;
};

/// Opens the avatar shop on the item of the typed id.
class ShowAvatarShopItemDebugDescription final : public DebugValueDescription {
public:
    void DeclareFields(XmlFields& fields) override;
    void SetValue(float value) override;
    float GetValue() const override { return static_cast<float>(itemId); }

    int itemId = 0;
};

/// Moves the game clock on by `amount` seconds.
class OffsetTimeDebugDescription final : public UnavailableDebugAction {
public:
    void DeclareFields(XmlFields& fields) override;
    void Start() override;

    int amount = 0;
};

/// Puts the game clock back to the server's time.
class ResetTimeOffsetDebugDescription final : public UnavailableDebugAction {
public:
    void Start() override;
};

/// Scene markers of the save and level cheats, with nothing to do.
class GenerateLateSaveGameBehaviour final : public Component {};
class GoToLevelDebugBehaviour final : public Component {};
