/*
 * Shows one cinematic at a time in a menu of its own, and plays the clips of a cinematic one after
 * another. Create reuses the menu that is enabled, or makes one, and fills its container. Hide
 * deactivates the menu, whereupon OnDisabled clears the container, unloads the template and has
 * the menu destroyed. OnEnabled and OnDisabled keep the pointer by which Instance finds the menu.
 * CinematicPlayer works apart from these and tells of its end through FinishedEvent.
 */
#include "game/quests/cinematics/CinematicMenu.h"

#include <utility>

#include "engine/animation/ClipPlayer.h"
#include "engine/base/PerRun.h"
#include "engine/templates/Fields.h"
#include "game/foundation/assets/SceneObjectDatabase.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/utils/SceneObjectUtils.h"
#include "game/ui/menus/MenuUtils.h"
#include "game/ui/menus/ScreenFade.h"
#include "game/ui/menus/UIController.h"

namespace {

struct ShownCinematic {
    Ref<CinematicMenu> instance;
};

}  // namespace

CinematicMenu* CinematicMenu::Instance() {
    return PerRun<ShownCinematic>().instance;
}

void CinematicMenu::Create(const std::string& cinematicPrefab, float fadeInDuration, Color fadeColor) {
    CinematicMenu* menu = Instance() ? Instance() : UIController::Instance()->CreateMenu<CinematicMenu>(MENU_PREFAB);
    // Must come before shownPrefab is overwritten, since the old template is unloaded by that
    // name.
    menu->RemoveCinematic();
    menu->shownPrefab = cinematicPrefab;
    MenuUtils::SetUILayer(MenuUtils::CreateFromTemplate(cinematicPrefab, menu->cinematicContainer));
    if (fadeInDuration > 0) {
        ScreenFade::Show(fadeColor, fadeInDuration);
    }
}

void CinematicMenu::Hide() {
    if (const CinematicMenu* menu = Instance()) {
        menu->GetMenuBase()->Deactivate();
    }
}

void CinematicMenu::DeclareFields(Fields& fields) {
    fields.Add("cinematicContainer", cinematicContainer);
}

void CinematicMenu::OnEnabled() {
    PerRun<ShownCinematic>().instance = this;
}

void CinematicMenu::OnDisabled() {
    PerRun<ShownCinematic>().instance = nullptr;
    if (MainController::IsPlaying()) {
        RemoveCinematic();
        GetUIController()->DestroyMenu(GetMenuBase());
    }
}

void CinematicMenu::RemoveCinematic() {
    // The objects go before their template is unloaded, so that nothing made from it is still
    // shown.
    Utils::SceneObjectUtils::DeactivateAndDestroyAllChildren(cinematicContainer);
    if (!shownPrefab.empty()) {
        // The exchange empties the name as it hands it over, so a second call finds nothing to
        // unload and each template shown is unloaded once.
        SceneObjectDatabase::Instance()->UnloadSceneObject(std::exchange(shownPrefab, {}));
    }
}

void CinematicPlayer::DeclareFields(Fields& fields) {
    fields.Add("cinematics", cinematics);
    fields.Operation("Play", &CinematicPlayer::Play);
}

void CinematicPlayer::Play() {
    // Stops a run in progress, or two would advance cinematicIndex together. The index is not
    // reset here: play goes on from the clip it had reached, and once past the last clip only
    // FinishedEvent fires.
    StopAllTasks();
    StartTask(PlayClips());
}

Task CinematicPlayer::PlayClips() {
    for (; cinematicIndex < cinematics.size(); ++cinematicIndex) {
        const Ref<SceneObject> clip = cinematics[cinematicIndex];
        clip->SetActive(true);
        // A clip without a ClipPlayer is switched on and off again with no frame between.
        if (const Ref<ClipPlayer> animation = clip->Get<ClipPlayer>()) {
            animation->Play();
            // The reference is tested again after every frame, as the clip can be destroyed while
            // the task waits.
            while (animation && animation->IsPlaying()) {
                co_await NextFrame();
            }
        }
        MenuUtils::SetActive(clip, false);
    }
    FinishedEvent.Fire();
}
