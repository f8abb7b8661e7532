#pragma once

#include <string>

#include "game/debug/cheats/CheatBases.h"
#include "game/foundation/audio/AudioChannelType.h"

// Cheats on what the developer sees and hears: overlays, the HUD, the clock's speed, the language and the offers.

/// The volume of one sound channel.
class AudioChannelVolumeDebugDescription final : public DebugValueDescription {
public:
    void DeclareFields(XmlFields& fields) override;
    void SetValue(float value) override;
    float GetValue() const override;

    AudioChannelType channel = AudioChannelType::Music;
};

/// Shows or hides the rendering statistics.
class DisplayRenderingStatisticsDebugDescription final : public DebugActionDescription {
public:
    std::string Name() const override;
    void Start() override;
};

/// Switches between English and the test language.
class LocalizeTestDebugDescription final : public DebugActionDescription {
public:
    static constexpr const char* TEST_LANGUAGE = "test";
    static constexpr const char* DEFAULT_LANGUAGE = "English";

    void Start() override;
};

class ModifyKeyboardPanSpeedDebugDescription final : public UnavailableValueDebugDescription {};
class ModifyKeyboardRotationSpeedDebugDescription final : public UnavailableValueDebugDescription {};
class ReceiveSocialProductHelpMessageDebugDescription final : public UnavailableValueDebugDescription {};

/// How fast the game runs; a negative one stops it.
class TimeScaleDebugDescription final : public DebugValueDescription {
public:
    void SetValue(float value) override;
    float GetValue() const override;
};

/// A toggle that only flips its flag, which the game does not read.
template <class Self>
class FlagToggleDebugDescription : public DebugActionDescription {
public:
    static bool& on();
    void Start() override { on() = !on(); }
};

/// Its flag is never set, so its name always begins "Show ".
class ToggleBingoTemplateDifficultyDebugDescription final : public DebugActionDescription {
public:
    static bool& on();
    std::string Name() const override;
    void Start() override {}
};

class ToggleGoldenFoodTruckDebugDescription final
    : public FlagToggleDebugDescription<ToggleGoldenFoodTruckDebugDescription> {
public:
    static bool& isOn() { return on(); }
    std::string Name() const override { return ActivationName(on()); }
};

class ToggleOrdersTypesDebugDescription final : public FlagToggleDebugDescription<ToggleOrdersTypesDebugDescription> {};
class ToggleExtraShopInfoDebugDescription final
    : public FlagToggleDebugDescription<ToggleExtraShopInfoDebugDescription> {};

/// Shows or hides the HUD.
class ToggleHudDebugDescription final : public DebugActionDescription {
public:
    void Start() override;
};

/// Stops or restarts the scripts: " True->False" while they run.
class ToggleScriptsDebugDescription final : public DebugActionDescription {
public:
    std::string Name() const override;
    void Start() override;
};

class SwitchWorldDebugDescription final : public InertDebugAction {
public:
    void DeclareFields(XmlFields& fields) override;

    OptionalText prefab;
};

/// Leaves the debug menu for the experiments' menu.
class OpenExperimentsDescription final : public DebugActionDescription {
public:
    void Start() override;
};

/// Confirms the player's VIP status, then invites him.
class ShowVipPanelDebugDescription final : public DebugActionDescription {
public:
    void Start() override;
};

/// Opens the offer pack of the typed id.
class ShowIapPackPopupDescription final : public DebugTextDescription {
public:
    void SetText(const std::string& text) override;
    std::string GetText() const override { return std::to_string(iapPackId); }

    int iapPackId = 0;
};

class ShowCustomerServiceGiftPanelDebugDescription final : public InertDebugAction {};
class ShowCustomerServiceVipGiftPanelDebugDescription final : public InertDebugAction {};
class ShowHeyzapTestSuiteDebugDescription final : public UnavailableDebugAction {};

/// Makes the video stand wait half a minute before it offers an advert after a new level.
class DelayVideoAdDebugDescription final : public DebugActionDescription {
public:
    static constexpr float AD_DELAY_SECONDS = 30;

    void Start() override;
};
