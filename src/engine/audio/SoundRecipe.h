#pragma once

#include "engine/base/EnumNames.h"

#include <cstdint>
#include <vector>

class XmlElement;

/// For `Noise`, a note's pitch sets how bright it is.
NAMED_ENUM(Timbre, Sine, Flute, Reed, Pluck, Marimba, Bell, Noise);

/// The notes that a sound is made of. Times are seconds.
struct SoundRecipe {
    struct Note {
        float start = 0;
        float duration = 0;
        float hertz = 0;
    };

    /// Notes that are played alike.
    struct Voice {
        Timbre timbre = Timbre::Sine;
        float volume = 1;
        float attack = 0.004f;
        /// The time in which a note falls to about a third; 0 holds it.
        float decay = 0;
        /// The fade that follows a note's duration.
        float release = 0.04f;
        /// Semitones that a note glides through.
        float slide = 0;
        /// Semitones up and down.
        float vibrato = 0;
        std::vector<Note> notes;
    };

    /// Throws a DataError.
    static SoundRecipe FromXml(const XmlElement& element);

    /// The loudest sample is `volume` of the full range.
    std::vector<std::int16_t> Synthesise(int sampleRate) const;

    std::vector<Voice> voices;
    float volume = 0.5f;
    /// What rings on past the end is heard at the start, so that a loop has no seam.
    float length = 0;
};
