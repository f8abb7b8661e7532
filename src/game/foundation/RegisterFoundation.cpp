/*
 * Binds the foundation layer's component classes to the string names they are registered under,
 * and its description classes to XML keys. RegisterFoundation is the single entry point: it runs
 * the three file-local groups for audio, small behaviours and language, then the shell's own
 * registration, then adds the XML mappings. Nothing is kept in this file; the results live in the
 * component registry, the button's sound hook and XmlToTypeMappings.
 */
#include "game/foundation/RegisterFoundation.h"

#include "engine/templates/ComponentRegistry.h"
#include "engine/widgets/Button.h"
#include "game/foundation/audio/AmbienceAudioZone.h"
#include "game/foundation/audio/AudioUtils.h"
#include "game/foundation/audio/BgMusicPlayer.h"
#include "game/foundation/audio/BgMusicZoneManager.h"
#include "game/foundation/audio/GameSounds.h"
#include "game/foundation/audio/SoundComponents.h"
#include "game/foundation/components/Appearance.h"
#include "game/foundation/components/EqualityIndex.h"
#include "game/foundation/components/Followers.h"
#include "game/foundation/components/Markers.h"
#include "game/foundation/components/OnClickProxy.h"
#include "game/foundation/components/ScreenFitting.h"
#include "game/foundation/components/SelfDestruction.h"
#include "game/foundation/localisation/LanguageEntry.h"
#include "game/foundation/localisation/LanguageMenu.h"
#include "game/foundation/localisation/LocalizationDescription.h"
#include "game/foundation/localisation/LocalizedGameLogo.h"
#include "game/foundation/localisation/WordFilterDescription.h"
#include "game/foundation/shell/RegisterShell.h"
#include "game/gamedata/descriptions/XmlToTypeMappings.h"

namespace {

// Each name is a literal separate from the template argument, so renaming a class leaves its
// registered name as it was, and the compiler does not notice when the two differ.
void RegisterAudioComponents() {
    RegisterComponent<AmbienceAudioZone>("AmbienceAudioZone");
    RegisterComponent<AudioClipGroup>("AudioClipGroup");
    RegisterComponent<AudioFadeOut>("AudioFadeOut");
    RegisterComponent<BgMusicPlayer>("BgMusicPlayer");
    RegisterComponent<BgMusicZone>("BgMusicZone");
    RegisterComponent<BgMusicZoneManager>("BgMusicZoneManager");
    RegisterComponent<GameSounds>("GameSounds");
    RegisterComponent<PlayRandomSoundOnEnable>("PlayRandomSoundOnEnable");
    RegisterComponent<PlaySoundOnEnable>("PlaySoundOnEnable");
    RegisterComponent<PlaySoundOnEndOfFrame>("PlaySoundOnEndOfFrame");
    RegisterComponent<QueuedAudioClips>("QueuedAudioClips");
    // Button belongs to the engine while the playback helper belongs to the game, so the button is
    // handed a callback instead of calling game code itself. The lambda captures nothing and so
    // has no lifetime to manage; it sends every sound it is given to the UI_Menu channel as a
    // one-shot.
    Button::RegisterSoundPlayer([](Sound* sound) { Utils::AudioUtils::PlayOneShot(sound, AudioChannelType::UI_Menu); });
}

void RegisterSmallComponents() {
    RegisterComponent<AlwaysFaceForward>("AlwaysFaceForward");
    RegisterComponent<AlwaysFaceUp>("AlwaysFaceUp");
    RegisterComponent<AnchorPoint>("AnchorPoint");
    RegisterComponent<AutoDestructParticleSystem>("AutoDestructParticleSystem");
    RegisterComponent<DestroyOnDisable>("DestroyOnDisable");
    RegisterComponent<DestroyTimer>("DestroyTimer");
    RegisterComponent<EmptyBehaviour>("EmptyBehaviour");
    RegisterComponent<Follow>("Follow");
    RegisterComponent<FollowRotation>("FollowRotation");
    RegisterComponent<ObjectTypeEqualityIndex>("ObjectTypeEqualityIndex");
    RegisterComponent<OnClickProxy>("OnClickProxy");
    RegisterComponent<RandomAnimationFrame>("RandomAnimationFrame");
    RegisterComponent<RetainRotation>("RetainRotation");
    RegisterComponent<RetainScaleBeyondAspectRatio>("RetainScaleBeyondAspectRatio");
    RegisterComponent<ScreenspaceTransformInterpolation>("ScreenspaceTransformInterpolation");
    RegisterComponent<ScrollingTexture>("ScrollingTexture");
    RegisterComponent<SetUIPanelClippingBounds>("SetUIPanelClippingBounds");
    RegisterComponent<SetUIPanelClippingWidthToScreenWidth>("SetUIPanelClippingWidthToScreenWidth");
    RegisterComponent<SyncRenderQueueToPanel>("SyncRenderQueueToPanel");
}

// LanguageMenu and its entry class are registered separately, each under its own name, so a new
// kind of entry needs a line of its own here.
void RegisterLanguageComponents() {
    RegisterComponent<GameSettingsLanguageEntry>("GameSettingsLanguageEntry");
    RegisterComponent<LanguageMenu>("LanguageMenu");
    RegisterComponent<LocalizedGameLogo>("LocalizedGameLogo");
}

}  // namespace

void RegisterFoundation() {
    RegisterAudioComponents();
    RegisterSmallComponents();
    RegisterLanguageComponents();
    RegisterShell();
    // Unlike the component names above, these keys are not the class names: "localization" stands
    // for LocalizationDescription, so a key cannot be worked out from its type.
    XmlToTypeMappings::AddMapping<LocalizationDescription>("localization");
    XmlToTypeMappings::AddMapping<WordFilterDescription>("wordFilter");
}
