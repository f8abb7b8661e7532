/*
 * Keeps the enabled suns in the order they were enabled and lets the last one light the scene. If
 * A and then B are enabled, B counts, and disabling B brings A back. With none enabled, the
 * default Lighting applies.
 */
#include "engine/render/Sunlight.h"

#include <vector>

#include "engine/base/PerRun.h"
#include "engine/templates/Fields.h"

namespace {

struct EnabledSuns {
    std::vector<const Sunlight*> list;
};

}  // namespace

Lighting Sunlight::Current() {
    const std::vector<const Sunlight*>& suns = PerRun<EnabledSuns>().list;
    return suns.empty() ? Lighting() : suns.back()->lighting;
}

void Sunlight::DeclareFields(Fields& fields) {
    fields.Add("towardsSun", lighting.towardsSun);
    fields.Add("sun", lighting.sun);
    fields.Add("sky", lighting.sky);
    fields.Add("bounce", lighting.bounce);
    fields.Add("hasShadows", lighting.hasShadows);
}

void Sunlight::OnEnabled() {
    PerRun<EnabledSuns>().list.push_back(this);
}

void Sunlight::OnDisabled() {
    std::erase(PerRun<EnabledSuns>().list, this);
}
