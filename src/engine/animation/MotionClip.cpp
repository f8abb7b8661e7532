/*
 * Reads animation clips from XML, caches them by path and evaluates them. Load goes through
 * FromXml, which may begin with a copy of another clip and then adds tracks and events. While a
 * clip plays, MotionTrack::At gives a track's value at a moment, and SendMotionEvents sends what
 * lies between two moments. Errors in the XML are thrown while reading; Load catches and logs
 * them, and its callers get null.
 */
#include "engine/animation/MotionClip.h"

#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/base/Text.h"
#include "engine/templates/XmlAssets.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace {

constexpr std::string_view kFolder = "animations";

struct LoadedClips {
    // A null value is an answer too: that path was tried and gave no clip.
    std::map<std::string, Ptr<MotionClip>, std::less<>> byPath;
};

Vec4 ReadValue(const XmlElement& element, std::string_view text, AnimatedProperty property) {
    Vec4 value;
    if (!ParsePropertyValue(Trim(text), property, value)) {
        XmlAssets::Reject(element, fmt::format("\"{}\" is no {}", text, EnumName(property)));
    }
    return value;
}

/// "0: 0 0 0; 0.5: 0 1 0". Keys without times are spread evenly.
std::vector<MotionTrack::Key> ReadKeys(const XmlElement& element, AnimatedProperty property) {
    // A track without keys gets a single neutral one, so it can consist of a swing alone.
    const std::string_view unchanged = property == AnimatedProperty::Scale ? "1" : "0";
    const std::vector<std::string> texts = SplitWords(element.AttributeOr("keys", unchanged), ";");
    std::vector<MotionTrack::Key> keys;
    for (const std::string& text : texts) {
        const std::vector<std::string> halves = Split(text, ':');
        // Three keys get 0, 0.5 and 1. The max keeps a single key, which gets 0, from dividing by
        // zero.
        const float evenTime = static_cast<float>(keys.size()) / std::max(1.0f, static_cast<float>(texts.size()) - 1);
        const std::optional<float> time = halves.size() > 1 ? ParseFloat(Trim(halves.front())) : evenTime;
        // Equal times are let through and make a jump: KeysAt takes the later of the two keys from
        // that time on.
        if (!time || (!keys.empty() && *time < keys.back().time)) {
            XmlAssets::Reject(element, "the keys' times must be rising numbers");
        }
        keys.push_back({*time, ReadValue(element, halves.back(), property)});
    }
    if (keys.empty()) {
        XmlAssets::Reject(element, "no keys");
    }
    return keys;
}

MotionTrack ReadTrack(const XmlElement& element) {
    const std::optional<AnimatedProperty> property = ParseEnum<AnimatedProperty>(element.Name(), true);
    if (!property) {
        XmlAssets::Reject(element, "no such property");
    }
    XmlAssets::AllowOnly(element, {"of", "keys", "ease", "absolute", "swing", "cycles", "phase"});
    MotionTrack track;
    track.property = *property;
    track.object = element.AttributeOr("of");
    // Set before "ease" is read, so that the attribute can override it. Active switches at its
    // keys instead of blending.
    track.ease = *property == AnimatedProperty::Active ? Ease::Step : Ease::InOutSine;
    track.keys = ReadKeys(element, *property);
    if (const std::optional<std::string> swing = element.Attribute("swing")) {
        track.swing = ReadValue(element, *swing, *property);
    }
    XmlAssets::Read(element, "ease", track.ease);
    XmlAssets::Read(element, "absolute", track.absolute);
    XmlAssets::Read(element, "cycles", track.cycles);
    XmlAssets::Read(element, "phase", track.phase);
    return track;
}

}  // namespace

Vec4 MotionTrack::At(float time) const {
    const Vec4 value = KeysAt(time);
    // The phase counts in whole waves: 0.25 starts the swing at its peak. With whole cycles the
    // swing has the same value at 0 and 1, so a loop joins up.
    return swing == Vec4() ? value : value + swing * std::sin(2 * kPi * (time * cycles + phase));
}

Vec4 MotionTrack::KeysAt(float time) const {
    // Before the first key its value holds, and after the last key that one's. The list must not
    // be empty, which ReadKeys ensures.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    Vec4 value = next == keys.begin() ? next->value : std::prev(next)->value;
    if (next != keys.begin() && next != keys.end()) {
        // The ease covers each gap between two keys separately. The next key's time is above
        // `time`, so the gap is never zero, even among keys with equal times.
        value += (next->value - value) * Eased(ease, InverseLerp(std::prev(next)->time, next->time, time));
    }
    return value;
}

MotionEvent MotionEvent::FromXml(const XmlElement& element) {
    XmlAssets::AllowOnly(element, {"at", "call", "with"});
    MotionEvent event{.operation = element.AttributeOr("call"), .argument = element.AttributeOr("with")};
    XmlAssets::Read(element, "at", event.time);
    return event;
}

MotionClip* MotionClip::Load(std::string_view path) {
    auto& loaded = PerRun<LoadedClips>().byPath;
    if (const auto found = loaded.find(path); found != loaded.end()) {
        return found->second;
    }
    // The entry exists before the clip is read, so a failure is cached as null and logged once,
    // and a clip built on itself finds null instead of recursing without end. The reference stays
    // valid while a nested Load inserts, since map nodes do not move.
    Ptr<MotionClip>& clip = loaded[std::string(path)];
    try {
        if (const XmlElement element = XmlAssets::Find(kFolder, "clip", path)) {
            clip = FromXml(element);
            // Without a slash, npos + 1 wraps to 0 and the whole path is the name.
            clip->name = path.substr(path.rfind('/') + 1);
        }
    } catch (const DataError& error) {
        Log::Failure("{}", error.what());
    }
    return clip;
}

std::vector<MotionClip*> MotionClip::LoadSet(std::string_view path) {
    std::vector<MotionClip*> clips;
    for (const XmlElement& element : XmlAssets::File(kFolder, path).Children("clip")) {
        if (MotionClip* clip = Load(fmt::format("{}/{}", path, element.AttributeOr("name")))) {
            clips.push_back(clip);
        }
    }
    return clips;
}

Ptr<MotionClip> MotionClip::FromXml(const XmlElement& element) {
    XmlAssets::AllowOnly(element, {"name", "from", "length", "loop"});
    Ptr<MotionClip> base;
    XmlAssets::Read(element, "from", base);
    // A copy, so the cached base stays unchanged. Its tracks and events come first, and those of
    // the children are added to them.
    const Ptr<MotionClip> clip = base ? Make<MotionClip>(*base) : Make<MotionClip>();
    clip->name = element.AttributeOr("name");
    XmlAssets::Read(element, "length", clip->length);
    XmlAssets::Read(element, "loop", clip->loops);
    // Written this way round to refuse NaN as well. ClipPlayer divides by the length.
    if (!(clip->length > 0)) {
        XmlAssets::Reject(element, "the length must be above 0");
    }
    for (const XmlElement& child : element.Children()) {
        if (child.Name() == "event") {
            clip->events.push_back(MotionEvent::FromXml(child));
        } else {
            clip->tracks.push_back(ReadTrack(child));
        }
    }
    // Events at the same time keep the order in which they were added.
    std::ranges::stable_sort(clip->events, {}, &MotionEvent::time);
    return clip;
}

bool ParseField(std::string_view text, Ptr<MotionClip>& clip) {
    clip = text.empty() ? nullptr : MotionClip::Load(text);
    return text.empty() || clip;
}

void SendMotionEvents(const std::vector<MotionEvent>& events, bool loops, float from, float to, SceneObject& receiver) {
    if (events.empty()) {
        return;
    }
    // After a stall, a short loop does not make up for every pass that it missed.
    constexpr int kMostPasses = 4;
    const int lastPass = loops ? FloorToInt(to) : 0;
    // A jump from 2.9 to 9.2 starts at pass 5, so an event at 0.5 goes out four times, for 5.5 to
    // 8.5. The 0 covers a `from` just below the start.
    const int firstPass = loops ? std::max({0, FloorToInt(from), lastPass - kMostPasses}) : 0;
    for (int pass = firstPass; pass <= lastPass; ++pass) {
        for (const MotionEvent& event : events) {
            const float time = static_cast<float>(pass) + event.time;
            // Leaving out `from` and taking in `to` means that successive calls neither miss nor
            // repeat an event. Backward play sends nothing, as `to` is then below `from`. The
            // receiver is checked each time because an earlier event may have destroyed it.
            if (time > from && time <= to && receiver.IsAlive()) {
                receiver.Send(event.operation, event.argument.empty() ? std::any() : std::any(event.argument));
            }
        }
    }
}

float JustBefore(float time) {
    return std::nextafter(time, time - 1);
}
