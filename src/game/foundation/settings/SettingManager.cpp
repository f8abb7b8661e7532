/*
 * Turns the music and sound switches into mutes on the audio channels, and applies the stored ones
 * at the start. The setters store nothing.
 */
#include "game/foundation/settings/SettingManager.h"

#include "game/foundation/audio/AudioUtils.h"
#include "game/foundation/settings/Prefs.h"

void SettingManager::SetMusic(bool on) {
    Utils::AudioUtils::SetMute(!on, AudioChannelType::Music);
}

void SettingManager::SetSound(bool on) {
    for (const AudioChannelType channel : EnumValues<AudioChannelType>()) {
        if (channel != AudioChannelType::Music) {
            Utils::AudioUtils::SetMute(!on, channel);
        }
    }
}

void SettingManager::OnStarted() {
    // The preferences must be loaded by now, since a missing key reads as false and mutes its
    // channels.
    SetMusic(Prefs::GetBool(BasePrefName::music));
    SetSound(Prefs::GetBool(BasePrefName::sound));
}
