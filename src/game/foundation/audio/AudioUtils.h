#pragma once

#include "engine/audio/SoundSource.h"
#include "game/foundation/audio/AudioChannelType.h"

class AudioSourceChannel;

/// Plays every sound of the game on one of the channels, each with a volume and a mute switch. A null clip plays
/// nothing, and what is asked of a muted channel is dropped.
namespace Utils::AudioUtils {

float GetVolume(AudioChannelType channel);
void SetVolume(float volume, AudioChannelType channel);
bool GetMute(AudioChannelType channel);
/// Muting stops the channel's sources; unmuting starts again those that loop.
void SetMute(bool mute, AudioChannelType channel);
/// Gives every channel this volume, but leaves the sources that play the clip as they are.
void SetOtherVolumes(const Sound* excludedClip, float volume);

/// Makes it the source's own clip. From then on the source follows its channel's changes.
void PlayAudio(SoundSource* source, Sound* clip, AudioChannelType channel);
void PlayAudio(SceneObject* object, Sound* clip, AudioChannelType channel);
/// Plays over whatever else the source plays.
void PlayOneShot(SoundSource* source, Sound* clip, AudioChannelType channel);
void PlayOneShot(SceneObject* object, Sound* clip, AudioChannelType channel);
/// For sounds that have no place in the world. It needs a listener in the scene.
void PlayOneShot(Sound* clip, AudioChannelType channel);

SoundSource* AddDefaultAudioSource(SceneObject* object);
/// The same, but null for no object.
SoundSource* CreateAudioSource(SceneObject* object);
AudioSourceChannel* GetAudioSourceChannel(const SoundSource* source);
AudioSourceChannel* SetAudioSourceChannel(SoundSource* source, AudioChannelType channel);
TaskWait WaitForAudioSourceToStop(Ref<SoundSource> source);

}  // namespace Utils::AudioUtils
