/*
 * Looks up the current language each time it is enabled, and hides itself if there is no record or
 * no logo.
 */
#include "game/foundation/localisation/LocalizedGameLogo.h"

#include "engine/scene/SceneObject.h"
#include "engine/widgets/Sprite.h"
#include "game/foundation/localisation/LocalizationDescription.h"
#include "game/foundation/localisation/LocalizationUtils.h"

void LocalizedGameLogo::OnEnabled() {
    const LocalizationDescription* language = Utils::LocalizationUtils::GetCurrentLocalizationDescription();
    if (!language || language->logoSprite.empty()) {
        SetActive(false);
        return;
    }
    const Ref<Sprite> sprite = Object()->Get<Sprite>();
    sprite->SetSpriteName(language->logoSprite);
    // Comes after the name is set, so that the size is that of the new logo.
    sprite->UseNaturalSize();
}
