#pragma once

#include "engine/base/Handles.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class BackgroundThread;
class XmlElement;
struct SoundRecipe;

/// An effect or a piece of music, synthesised from a recipe when it is first heard. docs/authoring.md describes the
/// XML. As a field, a Ptr<Sound> is written as its path.
class Sound : public Managed {
public:
    static constexpr int kSampleRate = 32000;

    /// "Ui/Click" is the sound Click of assets/sounds/Ui.xml. Cached; null when there is none.
    static Sound* Load(std::string_view path);
    static std::vector<std::string> AllPaths();
    /// Throws a DataError.
    static Ptr<Sound> FromXml(const XmlElement& element, std::string_view name);

    Sound(std::string_view name, SoundRecipe recipe);
    ~Sound() override;

    /// The path it was loaded by.
    const std::string& Name() const { return name; }
    /// Seconds.
    float Length() const;

    using SampleList = std::vector<std::int16_t>;

    /// One channel. Whoever plays them holds on to them, so that unloading never cuts a sound short.
    std::shared_ptr<const SampleList> Samples();
    /// The same, but a long piece is synthesised off the main thread, and is null until it is ready: the town's
    /// music takes a good part of a second, which would hold up a frame. A short one is made at once.
    std::shared_ptr<const SampleList> SamplesIfReady();
    /// Frees the samples until they are next needed.
    void Unload() { samples.reset(); }

private:
    /// Takes what the thread made, once it has ended.
    void FinishSynthesis();

    std::string name;
    std::shared_ptr<const SoundRecipe> recipe;
    std::shared_ptr<const SampleList> samples;
    std::unique_ptr<BackgroundThread> synthesis;
    std::shared_ptr<SampleList> synthesised;
};

bool ParseField(std::string_view text, Ptr<Sound>& sound);
