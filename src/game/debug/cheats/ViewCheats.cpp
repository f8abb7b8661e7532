/*
 * Changes how the game looks, sounds and runs, and opens some of its menus. The volume and time
 * scale cheats keep no copy of their value: they read and write the engine's setting directly. A
 * toggle either flips the state of a live manager or window, or holds a flag in PerRun under a
 * type made for its class. Most of the cheats that reach for a manager or menu do nothing to it
 * when it is absent.
 */
#include "game/debug/cheats/ViewCheats.h"

#include <charconv>

#include "engine/base/PerRun.h"
#include "engine/scene/Frame.h"
#include "game/analytics/AnalyticsUI.h"
#include "game/debug/menu/DebugMenu.h"
#include "game/debug/tools/ExperimentDebugMenu.h"
#include "game/debug/tools/RenderingStatisticsWindow.h"
#include "game/foundation/audio/AudioUtils.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/gamedata/descriptions/XmlFields.h"
#include "game/monetization/ads/VideoAdStand.h"
#include "game/monetization/offers/IapPackDescriptions.h"
#include "game/monetization/offers/IapPackStates.h"
#include "game/monetization/offers/OfferMenus.h"
#include "game/promotions/vip/VipManager.h"
#include "game/quests/scripts/ScriptManager.h"
#include "game/ui/hud/HudGameObjectGroups.h"

namespace {

// Self is not used in the body. It makes the flag of each toggle a separate type, without which
// PerRun would hand the same flag to all of them.
template <class Self>
struct ToggleFlag {
    bool on = false;
};

}  // namespace

void AudioChannelVolumeDebugDescription::DeclareFields(XmlFields& fields) {
    DebugValueDescription::DeclareFields(fields);
    // Only reading needs this check. It refuses both a missing channel and a name that is not in
    // the enum, whatever its letter case, before the attribute is taken over below.
    if (fields.IsReading()) {
        const std::optional<std::string> name = fields.Element().Attribute("channel");
        fields.Require(name && ParseEnum<AudioChannelType>(*name, /*ignoreCase=*/true),
                       "an audio channel volume needs the name of a sound channel as its \"channel\"");
    }
    fields.AnyCaseAttribute("channel", channel);
}

void AudioChannelVolumeDebugDescription::SetValue(float value) {
    Utils::AudioUtils::SetVolume(value, channel);
}

float AudioChannelVolumeDebugDescription::GetValue() const {
    return Utils::AudioUtils::GetVolume(channel);
}

std::string DisplayRenderingStatisticsDebugDescription::Name() const {
    const RenderingStatisticsWindow* window = RenderingStatisticsWindow::Instance();
    // The label names what the next press does, so a shown window reads ": Hide". A missing window
    // counts as hidden.
    return window && window->IsShown() ? ": Hide" : ": Show";
}

void DisplayRenderingStatisticsDebugDescription::Start() {
    if (RenderingStatisticsWindow* window = RenderingStatisticsWindow::Instance()) {
        window->SetShown(!window->IsShown());
    }
}

void LocalizeTestDebugDescription::Start() {
    // A language other than the test one leads to the test language, and the way back leads to
    // DEFAULT_LANGUAGE. Two presses from a third language therefore end on the default, not on the
    // language in use before.
    const bool isTest = Utils::LocalizationUtils::GetCurrentLanguage() == TEST_LANGUAGE;
    Utils::LocalizationUtils::SetCurrentLanguage(isTest ? DEFAULT_LANGUAGE : TEST_LANGUAGE);
}

void TimeScaleDebugDescription::SetValue(float value) {
    // Negative input stops time instead of reaching the engine: -2 sets 0, while 0.5 passes
    // unchanged. There is no upper limit.
    Frame::SetTimeScale(value < 0 ? 0 : value);
}

float TimeScaleDebugDescription::GetValue() const {
    return Frame::TimeScale();
}

template <class Self>
bool& FlagToggleDebugDescription<Self>::on() {
    return PerRun<ToggleFlag<Self>>().on;
}

// The body of on() is visible only in this source file, so it must be instantiated here for its
// users elsewhere. A new toggle on this base needs its own line, or linking fails.
template class FlagToggleDebugDescription<ToggleGoldenFoodTruckDebugDescription>;
template class FlagToggleDebugDescription<ToggleOrdersTypesDebugDescription>;
template class FlagToggleDebugDescription<ToggleExtraShopInfoDebugDescription>;

bool& ToggleBingoTemplateDifficultyDebugDescription::on() {
    return PerRun<ToggleFlag<ToggleBingoTemplateDifficultyDebugDescription>>().on;
}

std::string ToggleBingoTemplateDifficultyDebugDescription::Name() const {
    // While the flag is on, the label offers "Hide", the effect of the next press.
    return std::string(on() ? "Hide " : "Show ") + "Bingo template difficulty";
}

void ToggleHudDebugDescription::Start() {
    if (HudGameObjectGroups* hud = HudGameObjectGroups::Instance()) {
        hud->ToggleVisible();
    }
}

std::string ToggleScriptsDebugDescription::Name() const {
    const ScriptManager* scripts = ScriptManager::Instance();
    // A missing manager reads as disabled, giving " False->True", although Start then changes
    // nothing.
    const bool isOn = scripts && scripts->IsEnabled();
    return fmt::format(" {}->{}", isOn ? "True" : "False", isOn ? "False" : "True");
}

void ToggleScriptsDebugDescription::Start() {
    if (ScriptManager* scripts = ScriptManager::Instance()) {
        scripts->SetEnabled(!scripts->IsEnabled());
    }
}

void SwitchWorldDebugDescription::DeclareFields(XmlFields& fields) {
    InertDebugAction::DeclareFields(fields);
    fields.Attribute("prefab", prefab);
}

void OpenExperimentsDescription::Start() {
    // The debug menu is closed before the new menu is created; when there is none, the new menu is
    // still created.
    if (DebugMenu* menu = Menus::debugMenu) {
        menu->GetMenuBase()->Deactivate();
    }
    ExperimentDebugMenu::Create();
}

void ShowVipPanelDebugDescription::Start() {
    // The three steps do not depend on each other: without a VipManager, the debug menu still
    // closes and the invitation still shows.
    if (VipManager* vip = VipManager::Instance()) {
        vip->ConfirmVip(0);
    }
    if (DebugMenu* menu = Menus::debugMenu) {
        menu->GetMenuBase()->Deactivate();
    }
    if (VipInvitationMenu* invitation = Menus::vipInvitationMenu) {
        invitation->Show(/*increasePopupCount=*/false, /*vipButtonTapped=*/false);
    }
}

void ShowIapPackPopupDescription::SetText(const std::string& text) {
    int packId = 0;
    // std::from_chars skips no leading spaces and accepts no plus sign. It stops at the first
    // character that does not fit, so the test of `end` is what refuses "12a"; a number too large
    // for an int comes back as an error.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), packId);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        throw DebugInputError("\"" + text + "\" is no offer pack's id");
    }
    // Kept once the text reads as a number, even if no pack has that id; in that case no menu
    // opens.
    iapPackId = packId;
    if (IapPackDescription* pack = DescriptionDatabase::FindDescription<IapPackDescription>(packId)) {
        IapPackMenu::Create(Make<IapPackState>(pack, DateTime::Min()), AnalyticsUIAction::TapEntry);
    }
}

void DelayVideoAdDebugDescription::Start() {
    // adDelay() returns a reference, so this overwrites the delay that VideoAdStand itself holds.
    VideoAdStand::adDelay() = AD_DELAY_SECONDS;
}
