#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/scene/SceneObject.h"
#include "game/ui/menus/MenuElement.h"

/// Fills the screen with a scene made for the occasion, until a later step hides it. There is at most one.
class CinematicMenu : public MenuElement {
public:
    static constexpr const char* MENU_PREFAB = "UI/Cinematic/CinematicMenu";

    /// Null while none is shown.
    static CinematicMenu* Instance();
    /// Replaces the cinematic that is playing. With a positive duration it fades in from the colour.
    static void Create(const std::string& cinematicPrefab, float fadeInDuration, Color fadeColor);
    static void Hide();

    void DeclareFields(Fields& fields) override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void RemoveCinematic();

    Ref<SceneObject> cinematicContainer;
    std::string shownPrefab;
};

/// Shows its objects one after another, each for as long as its clip plays.
class CinematicPlayer : public Component {
public:
    /// It never starts over: after the last clip this only raises FinishedEvent again.
    void Play();

    void DeclareFields(Fields& fields) override;

    Event<> FinishedEvent;

private:
    Task PlayClips();

    std::vector<Ref<SceneObject>> cinematics;
    std::size_t cinematicIndex = 0;
};
