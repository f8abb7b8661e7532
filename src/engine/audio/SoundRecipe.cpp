/*
 * Reads a sound's recipe from XML and renders it to 16-bit samples. FromXml turns each child
 * element into a voice with timed notes and settles the length; Synthesise then has a Mixdown add
 * up each note, overtone by overtone, and scales the sum once at the end. Times are in seconds
 * until Mixdown turns them into sample positions.
 */
#include "engine/audio/SoundRecipe.h"

#include "engine/base/Random.h"
#include "engine/base/Text.h"
#include "engine/templates/XmlAssets.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace {

constexpr float kLongestSeconds = 180;
constexpr int kMostRepeats = 256;
constexpr float kSemitonesInOctave = 12;

/// "A4", "F#5" or "Bb3".
std::optional<float> HertzOf(std::string_view note) {
    // A letter's place is its semitone above C, and the dots stand for the black keys. A is at 9,
    // so A4 is 16.3516 * 2^(4 + 9/12), about 440 Hz; Bb3 is 11 - 1 = 10 semitones above C3.
    constexpr std::string_view kScale = "C.D.EF.G.A.B";
    constexpr float kHertzOfC0 = 16.3516f;
    if (note.size() < 2 || note.size() > 3 || note[0] == '.' || kScale.find(note[0]) == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view accidental = note.substr(1, note.size() - 2);
    const std::optional<int> octave = ParseInt(note.substr(note.size() - 1));
    if (!octave || !(accidental.empty() || accidental == "#" || accidental == "b")) {
        return std::nullopt;
    }
    const int semitone = static_cast<int>(kScale.find(note[0])) + (accidental == "#") - (accidental == "b");
    return kHertzOfC0 * std::exp2(static_cast<float>(*octave) + static_cast<float>(semitone) / kSemitonesInOctave);
}

/// Reads "C4 E4+G4:2 -:0.5 |" on from `time`, and gives the time at which it ends.
float ReadNotes(const XmlElement& element, float beat, float time, std::vector<SoundRecipe::Note>& notes) {
    for (const std::string& word : SplitWords(element.AttributeOr("notes"), " \t\r\n|")) {
        const std::vector<std::string> halves = Split(word, ':');
        // Without a colon a word lasts one beat; with a beat of 0.1 s, "G4:2" lasts 0.2 s. A
        // length that cannot be read becomes 0 and is rejected below.
        const float duration = beat * (halves.size() > 1 ? ParseFloat(halves[1]).value_or(0) : 1);
        if (!(duration > 0)) {
            XmlAssets::Reject(element, word + " has no length");
        }
        // The notes of a chord share one start and length. A lone "-" leaves no names, so it adds
        // no note and only time moves on, which makes a rest.
        for (const std::string& name : SplitWords(halves[0], "+-")) {
            const std::optional<float> hertz = HertzOf(name);
            if (!hertz) {
                XmlAssets::Reject(element, name + " is no note");
            }
            notes.push_back({time, duration, *hertz});
        }
        time += duration;
    }
    return time;
}

SoundRecipe::Voice ReadVoice(const XmlElement& element, float beat) {
    const std::optional<Timbre> timbre = ParseEnum<Timbre>(element.Name(), true);
    if (!timbre) {
        XmlAssets::Reject(element, "no such timbre");
    }
    XmlAssets::AllowOnly(element, {"notes", "repeat", "volume", "attack", "decay", "release", "slide", "vibrato"});
    SoundRecipe::Voice voice;
    voice.timbre = *timbre;
    XmlAssets::Read(element, "volume", voice.volume);
    XmlAssets::Read(element, "attack", voice.attack);
    XmlAssets::Read(element, "decay", voice.decay);
    XmlAssets::Read(element, "release", voice.release);
    XmlAssets::Read(element, "slide", voice.slide);
    XmlAssets::Read(element, "vibrato", voice.vibrato);
    // Loudness divides by both attack and release, so neither may be 0. Written as a negated test,
    // it turns down NaN too.
    if (!(voice.attack > 0 && voice.release > 0 && voice.release < kLongestSeconds)) {
        XmlAssets::Reject(element, "attack and release must be a little above 0");
    }
    int repeats = 1;
    XmlAssets::Read(element, "repeat", repeats);
    float time = 0;
    // Each pass goes on from where the last one ended. More than kMostRepeats are cut down to that
    // without an error, and 0 or less leaves the voice without notes.
    for (int pass = 0; pass < std::min(repeats, kMostRepeats); ++pass) {
        time = ReadNotes(element, beat, time, voice.notes);
    }
    return voice;
}

/// One sine of a timbre. The higher ones die away sooner, which is what makes a struck or plucked note.
struct Overtone {
    float ratio;
    float volume;
    float fadesPerSecond;
};

std::vector<Overtone> OvertonesOf(Timbre timbre) {
    switch (timbre) {
        case Timbre::Flute:
            return {{1, 1, 0}, {2, 0.22f, 0}, {3, 0.08f, 0}};
        case Timbre::Reed:
            return {{1, 1, 0}, {2, 0.4f, 0}, {3, 0.45f, 0}, {5, 0.18f, 0}};
        case Timbre::Pluck:
            return {{1, 1, 0}, {2, 0.5f, 4}, {3, 0.28f, 8}, {4, 0.14f, 14}};
        case Timbre::Marimba:
            return {{1, 1, 0}, {4, 0.3f, 22}};
        case Timbre::Bell:
            return {{1, 1, 0}, {2, 0.35f, 3}, {3.01f, 0.18f, 7}, {5.4f, 0.08f, 16}};
        // Noise comes here too: with a single entry, it is added just once for each note.
        default:
            return {{1, 1, 0}};
    }
}

/// Adds notes into a ring of samples. Pitch and loudness are worked out once for each short block.
class Mixdown {
public:
    // At least one sample, so that the modulo in Add never divides by zero. `rate` has to be
    // declared before `samples`, whose size is computed from it.
    Mixdown(float seconds, int sampleRate)
        : rate(static_cast<float>(sampleRate)), samples(std::max(1, CeilToInt(seconds * rate))) {
        for (std::size_t i = 0; i < kSineSize; ++i) {
            sine[i] = std::sin(2 * kPi * static_cast<float>(i) / kSineSize);
        }
    }

    // What runs past the end wraps round to the beginning, so a looped piece keeps its tails: in 2
    // s at 32000 Hz, or 64000 samples, position 70000 lands on 6000.
    void Add(const SoundRecipe::Voice& voice, const SoundRecipe::Note& note, const Overtone& overtone) {
        constexpr float kVibratoHertz = 5.5f;
        const auto first = static_cast<std::size_t>(note.start * rate);
        const auto count = static_cast<std::size_t>((note.duration + voice.release) * rate);
        float wave = 0;
        for (std::size_t done = 0; done < count; done += kBlock) {
            const float time = static_cast<float>(done) / rate;
            // The slide reaches its full number of semitones as the note ends and holds it through
            // the release; a slide of 12 ends an octave higher.
            const float semitones = voice.slide * std::min(1.0f, time / note.duration) +
                                    voice.vibrato * std::sin(2 * kPi * kVibratoHertz * time);
            // Cycles per sample: 440 Hz at a rate of 32000 gives 0.01375.
            const float step = note.hertz * overtone.ratio * std::exp2(semitones / kSemitonesInOctave) / rate;
            const float from = Loudness(voice, note, overtone, time);
            // Loudness runs straight from its value at the block's start to that at the next
            // one's, so blocks join without a jump.
            const float slope = (Loudness(voice, note, overtone, time + kBlock / rate) - from) / kBlock;
            // From half the sample rate up, a wave would be heard as a false lower pitch, so such
            // blocks are left out.
            if (!(step < 0.5f)) {
                continue;
            }
            for (std::size_t i = 0; i < kBlock; ++i) {
                const float value = voice.timbre == Timbre::Noise ? NextNoise(wave, step) : NextSine(wave, step);
                samples[(first + done + i) % samples.size()] += value * (from + slope * static_cast<float>(i));
            }
        }
    }

    // Scales the loudest sample to `volume` of the full range, so the voices' volumes matter only
    // relative to each other and the cast cannot overflow. The tiny first peak avoids dividing by
    // zero in silence.
    std::vector<std::int16_t> Finish(float volume) const {
        float peak = std::numeric_limits<float>::epsilon();
        for (const float sample : samples) {
            peak = std::max(peak, std::abs(sample));
        }
        const float gain = Clamp01(volume) * std::numeric_limits<std::int16_t>::max() / peak;
        std::vector<std::int16_t> scaled(samples.size());
        std::ranges::transform(samples, scaled.begin(),
                               [gain](float sample) { return static_cast<std::int16_t>(sample * gain); });
        return scaled;
    }

private:
    static constexpr std::size_t kSineSize = 4096;
    static constexpr std::size_t kBlock = 32;

    static float Loudness(const SoundRecipe::Voice& voice, const SoundRecipe::Note& note, const Overtone& overtone,
                          float time) {
        const float fadesPerSecond = overtone.fadesPerSecond + (voice.decay > 0 ? 1 / voice.decay : 0);
        // Rises over the attack and falls over the release: with a release of 0.2 s, the gate is
        // at 0.5 when 0.1 s have passed since the note's end. Beyond the release it is 0, so the
        // last block may overrun without being heard.
        const float gate = Clamp01(time / voice.attack) * Clamp01(1 - (time - note.duration) / voice.release);
        return voice.volume * overtone.volume * gate * std::exp(-time * fadesPerSecond);
    }

    float NextSine(float& phase, float step) const {
        // Keeps the phase within one turn, where a float stays precise however long the note. The
        // clamp and the modulo below catch rounding at either edge of the table.
        phase += phase + step >= 1 ? step - 1 : step;
        return sine[static_cast<std::size_t>(std::max(phase, 0.0f) * kSineSize) % kSineSize];
    }

    float NextNoise(float& smoothed, float step) {
        // Moves part of the way towards a new random value each sample, and further for a larger
        // step, so higher notes give brighter noise.
        smoothed += (chance.Range(-1.0f, 1.0f) - smoothed) * std::min(1.0f, 2 * kPi * step);
        return smoothed;
    }

    float rate;
    std::vector<float> samples;
    std::array<float, kSineSize> sine{};
    RandomStream chance{1};
};

}  // namespace

SoundRecipe SoundRecipe::FromXml(const XmlElement& element) {
    XmlAssets::AllowOnly(element, {"name", "volume", "beat", "beats"});
    SoundRecipe recipe;
    float beat = 0.1f;
    XmlAssets::Read(element, "volume", recipe.volume);
    XmlAssets::Read(element, "beat", beat);
    float lastEnd = 0;
    for (const XmlElement& child : element.Children()) {
        const Voice& voice = recipe.voices.emplace_back(ReadVoice(child, beat));
        for (const Note& note : voice.notes) {
            lastEnd = std::max(lastEnd, note.start + note.duration + voice.release);
        }
    }
    float beats = 0;
    XmlAssets::Read(element, "beats", beats);
    // With `beats` given, the length may fall short of the last release: 32 beats of 0.25 s make 8
    // s, and a tail that ends at 8.3 s wraps 0.3 s into the start.
    recipe.length = beats > 0 ? beats * beat : lastEnd;
    if (!(lastEnd > 0 && lastEnd <= kLongestSeconds && recipe.length <= kLongestSeconds)) {
        XmlAssets::Reject(element, "it is empty or too long");
    }
    return recipe;
}

// Touches nothing but the recipe, which it only reads, and its own Mixdown, so it can run on a
// background thread.
std::vector<std::int16_t> SoundRecipe::Synthesise(int sampleRate) const {
    Mixdown mixdown(length, sampleRate);
    for (const Voice& voice : voices) {
        for (const Overtone& overtone : OvertonesOf(voice.timbre)) {
            for (const Note& note : voice.notes) {
                mixdown.Add(voice, note, overtone);
            }
        }
    }
    return mixdown.Finish(volume);
}
