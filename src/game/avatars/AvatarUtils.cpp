/*
 * Creates a portrait from a template inside a container, dresses it as the given actor and starts
 * its animation. Without a container, or when the template yields no object, nothing further
 * happens.
 */
#include "game/avatars/AvatarUtils.h"

#include "engine/templates/Template.h"
#include "game/actors/animation/AnimatorUtils.h"
#include "game/avatars/PuppetUtils.h"
#include "game/ui/menus/MenuUtils.h"

void Utils::AvatarUtils::SetAvatarPortrait(Component& host, SceneObject* container, std::string_view prefabName,
                                           int actorId, std::string_view animation) {
    SceneObject* portrait = container ? MenuUtils::CreateFromTemplate(prefabName, container) : nullptr;
    if (!portrait) {
        return;
    }
    PuppetUtils::ApplyActor(portrait, actorId);
    MenuUtils::SetUILayer(portrait);
    // The task is started on host, not on the portrait.
    host.StartTask(MenuUtils::SyncRenderQueueFromUIPanel(portrait, 1));
    AnimatorUtils::PlayAnimation(portrait->GetInChildren<StateAnimator>(), animation);
}
