#include "engine/widgets/RowSharedByLabels.h"

#include "engine/scene/SceneObject.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LayoutGrid.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

/// A change of width smaller than this is not worth another layout.
constexpr float kWidthTolerance = 0.5f;

}  // namespace

void RowSharedByLabels::DeclareFields(Fields& fields) {
    fields.Add("label", label);
    fields.Add("room", room);
}

std::vector<float> RowSharedByLabels::ShareOut(const std::vector<float>& frames, const std::vector<float>& texts,
                                               float room) {
    const float allFrames = std::accumulate(frames.begin(), frames.end(), 0.0f);
    const float allTexts = std::accumulate(texts.begin(), texts.end(), 0.0f);
    const float count = static_cast<float>(std::max<std::size_t>(frames.size(), 1));
    std::vector<float> widths(frames.size());
    if (allFrames + allTexts > room) {
        // Too narrow: the texts shrink by one scale.
        const float scale = allTexts <= 0 ? 1 : std::max(room - allFrames, 0.0f) / allTexts;
        for (std::size_t i = 0; i < frames.size(); ++i) {
            widths[i] = frames[i] + texts[i] * scale;
        }
        return widths;
    }
    // With room to spare, the entries are as even as their needs let them be: those that need less than an even share
    // get that share, so that a short tab is not starved, and the others what they need.
    float even = room / count;
    for (std::size_t round = 0; round < frames.size(); ++round) {
        float taken = 0;
        float evenCount = 0;
        for (std::size_t i = 0; i < frames.size(); ++i) {
            const float need = frames[i] + texts[i];
            need > even ? taken += need : ++evenCount;
        }
        even = evenCount > 0 ? (room - taken) / evenCount : even;
    }
    for (std::size_t i = 0; i < frames.size(); ++i) {
        widths[i] = std::max(frames[i] + texts[i], even);
    }
    return widths;
}

void RowSharedByLabels::OnLateFrame() {
    const auto* stack = Object()->Get<LayoutStack>();
    const auto* row = Object()->Get<Widget>();
    if (!stack || !row) {
        return;
    }
    std::vector<Widget*> entries;
    std::vector<float> frames;
    std::vector<float> texts;
    for (SceneObject* entry : stack->Entries()) {
        auto* widget = entry->Get<Widget>();
        const SceneObject* labelObject = entry->FindChild(label);
        const Label* text = labelObject ? labelObject->Get<Label>() : nullptr;
        if (!widget || !text) {
            return;
        }
        entries.push_back(widget);
        frames.push_back(widget->Size().x - text->Size().x);
        texts.push_back(text->NaturalWidth());
    }
    if (entries.empty()) {
        return;
    }
    const float gaps = stack->Gap() * static_cast<float>(entries.size() - 1);
    const float length = room > 0 ? room : row->Size().x;
    const std::vector<float> widths = ShareOut(frames, texts, length - gaps);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (std::abs(entries[i]->Size().x - widths[i]) > kWidthTolerance) {
            entries[i]->SetWidth(widths[i]);
        }
    }
}
