/*
 * Loads sounds by path and turns their recipes into samples when they are asked for. Load keeps
 * one Sound for each path in a cache that belongs to the run. Samples are made at once or, for
 * long pieces, on a background thread whose result FinishSynthesis takes over.
 */
#include "engine/audio/Sound.h"

#include "engine/audio/SoundRecipe.h"
#include "engine/base/BackgroundThread.h"
#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/templates/XmlAssets.h"

#include <map>

namespace {

constexpr std::string_view kFolder = "sounds";
constexpr std::string_view kElement = "sound";
/// Effects are at most this long, and are synthesised in well under a frame.
constexpr float kLongestMadeAtOnce = 4;

struct LoadedSounds {
    std::map<std::string, Ptr<Sound>, std::less<>> byPath;
};

}  // namespace

Sound* Sound::Load(std::string_view path) {
    auto& loaded = PerRun<LoadedSounds>().byPath;
    if (const auto found = loaded.find(path); found != loaded.end()) {
        return found->second;
    }
    // The empty entry goes in before the parsing, so a path that is missing or broken is
    // remembered as null and its failure is logged only once.
    Ptr<Sound>& sound = loaded[std::string(path)];
    try {
        if (const XmlElement element = XmlAssets::Find(kFolder, kElement, path)) {
            sound = FromXml(element, path);
        }
    } catch (const DataError& error) {
        Log::Failure("{}", error.what());
    }
    return sound;
}

std::vector<std::string> Sound::AllPaths() {
    return XmlAssets::AllPaths(kFolder, kElement);
}

Ptr<Sound> Sound::FromXml(const XmlElement& element, std::string_view name) {
    return Make<Sound>(name, SoundRecipe::FromXml(element));
}

Sound::Sound(std::string_view name, SoundRecipe recipe)
    : name(name), recipe(std::make_shared<const SoundRecipe>(std::move(recipe))) {}

// Defined here because the header only declares BackgroundThread, and destroying the unique_ptr
// needs the whole type.
Sound::~Sound() = default;

float Sound::Length() const {
    return recipe->length;
}

std::shared_ptr<const Sound::SampleList> Sound::Samples() {
    // If the thread is already at work, this waits for its result and does not synthesise a second
    // time.
    if (synthesis) {
        FinishSynthesis();
    }
    if (!samples) {
        samples = std::make_shared<const SampleList>(recipe->Synthesise(kSampleRate));
    }
    return samples;
}

std::shared_ptr<const Sound::SampleList> Sound::SamplesIfReady() {
    if (samples || recipe->length <= kLongestMadeAtOnce) {
        return Samples();
    }
    if (!synthesis) {
        synthesis = std::make_unique<BackgroundThread>();
        synthesised = std::make_shared<SampleList>();
        // The thread gets its own shares of the recipe and the result, not `this`. The list it
        // fills is left alone here until Join has returned.
        synthesis->Start([recipe = recipe, result = synthesised] { *result = recipe->Synthesise(kSampleRate); });
    }
    if (!synthesis->IsRunning()) {
        FinishSynthesis();
    }
    return samples;
}

void Sound::FinishSynthesis() {
    synthesis->Join();
    synthesis.reset();
    samples = std::move(synthesised);
}

bool ParseField(std::string_view text, Ptr<Sound>& sound) {
    sound = text.empty() ? nullptr : Sound::Load(text);
    // Empty text is a valid way to say no sound; a path that loads nothing is an error.
    return text.empty() || sound;
}
