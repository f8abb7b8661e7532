/*
 * Plays samples through SDL_mixer on a fixed set of channels and hands out voice numbers in place
 * of channel indices. Start takes a free channel, lends it the samples and stamps it with a new
 * number; SetVolume and Stop look that number up and do nothing once the channel has gone to
 * another sound.
 */
#include "engine/audio/Speakers.h"

#include "engine/audio/Sound.h"
#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/base/PerRun.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <optional>

namespace {

constexpr int kChannelCount = 32;
constexpr int kBufferSamples = 1024;

class Device {
public:
    struct Channel {
        int voice = 0;
        /// Points into the samples, and owns nothing.
        Mix_Chunk chunk{};
        // Shares ownership so that the samples outlive the playing, even if the sound itself lets
        // go of them. They are held until the channel is used again or the device closes.
        std::shared_ptr<const std::vector<std::int16_t>> samples;
    };

    ~Device() { Close(); }

    void Close() {
        if (std::exchange(isOpen, false)) {
            Mix_CloseAudio();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            channels = {};
        }
    }

    std::optional<int> ChannelOf(int voice) const {
        const auto found = std::ranges::find(channels, voice, &Channel::voice);
        // Channels that have not been used yet also carry 0, so a search for it would find one of
        // them.
        if (voice == 0 || found == channels.end()) {
            return std::nullopt;
        }
        return static_cast<int>(found - channels.begin());
    }

    bool isOpen = false;
    int lastVoice = 0;
    std::array<Channel, kChannelCount> channels;
};

int MixerVolume(float volume) {
    // Half volume gives 64 of the mixer's 128. The clamp matters because Mix_Volume takes a
    // negative value as a mere query.
    return RoundToInt(Clamp01(volume) * MIX_MAX_VOLUME);
}

}  // namespace

bool Speakers::Open() {
    Device& device = PerRun<Device>();
    if (device.isOpen) {
        return true;
    }
    const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    device.isOpen =
        hasDriver && Mix_OpenAudioDevice(Sound::kSampleRate, AUDIO_S16SYS, 1, kBufferSamples, nullptr, 0) == 0;
    if (device.isOpen) {
        Mix_AllocateChannels(kChannelCount);
        return true;
    }
    Log::Warning("Playing without sound: {}", SDL_GetError());
    // Undoes the initialisation when the driver started but the device did not open.
    if (hasDriver) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    return false;
}

void Speakers::Close() {
    PerRun<Device>().Close();
}

bool Speakers::IsOpen() {
    return PerRun<Device>().isOpen;
}

int Speakers::Start(Sound& sound, float seconds, bool loops, float volume) {
    Device& device = PerRun<Device>();
    const int index = device.isOpen ? Mix_GroupAvailable(-1) : -1;
    const auto samples = index < 0 ? nullptr : sound.SamplesIfReady();
    if (!samples) {
        return 0;
    }
    // The mixer repeats a chunk from the chunk's own start, so a loop that began midway would
    // repeat only its tail. Otherwise 0.5 seconds skips half of kSampleRate.
    const std::size_t skipped = loops ? 0 : std::max(0, FloorToInt(seconds * Sound::kSampleRate));
    if (skipped >= samples->size()) {
        return 0;
    }
    Device::Channel& channel = device.channels.at(index);
    // Numbers keep counting up, even across Close, so one kept from a finished sound does not
    // reach the channel's next sound.
    channel.voice = ++device.lastVoice;
    channel.samples = samples;
    // The mixer only reads its buffers, though it does not say so.
    channel.chunk.abuf = reinterpret_cast<Uint8*>(const_cast<std::int16_t*>(samples->data() + skipped));
    channel.chunk.alen = static_cast<Uint32>((samples->size() - skipped) * sizeof(std::int16_t));
    channel.chunk.volume = MIX_MAX_VOLUME;
    // Set before playing, or the sound could begin at the volume left by the channel's last one.
    Mix_Volume(index, MixerVolume(volume));
    return Mix_PlayChannel(index, &channel.chunk, loops ? -1 : 0) < 0 ? 0 : channel.voice;
}

void Speakers::SetVolume(int voice, float volume) {
    if (const std::optional<int> index = PerRun<Device>().ChannelOf(voice)) {
        Mix_Volume(*index, MixerVolume(volume));
    }
}

void Speakers::Stop(int voice) {
    if (const std::optional<int> index = PerRun<Device>().ChannelOf(voice)) {
        Mix_HaltChannel(*index);
    }
}
