#pragma once

#include <deque>
#include <optional>
#include <string>

#include "engine/scene/Scenes.h"

/// Carries out the scene changes that were asked for. The frame loop calls it between frames.
class SceneDirector {
public:
    void Advance();

    std::string current;
    std::optional<std::string> requested;
    std::deque<Ptr<SceneLoad>> loads;
    Event<const std::string&> LoadedEvent;

private:
    void ChangeTo(const std::string& name);
};
