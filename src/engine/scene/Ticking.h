#pragma once

#include "engine/base/PerRun.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Shield.h"

#include <algorithm>
#include <vector>

/// The components of one class whose `Tick` runs in every frame's animation stage, in order of joining.
template <class T>
class Ticking {
public:
    Ticking() {
        FrameLoop::Add(FrameStage::Animation, [this] { TickAll(); });
    }

    /// Joining twice is harmless, and so is leaving without having joined.
    static void Join(T* component) {
        std::vector<T*>& all = PerRun<Ticking>().members;
        if (std::ranges::find(all, component) == all.end()) {
            all.push_back(component);
        }
    }

    /// A component must leave when it is disabled, if not before.
    static void Leave(T* component) { std::erase(PerRun<Ticking>().members, component); }

private:
    void TickAll() {
        due = members;
        for (T* component : due) {
            if (component->IsAlive() && component->IsActiveAndEnabled()) {
                Shielded("animating", component->Object(), [component] { component->Tick(); });
            }
        }
    }

    std::vector<T*> members;
    std::vector<T*> due;
};
