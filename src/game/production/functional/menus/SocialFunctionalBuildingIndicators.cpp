/*
 * Lays out one row of helper portraits and fits the background to it. The slots are walked in
 * order: a help message fills its slot with a portrait, and a slot without one gets a grey
 * portrait if the derived badge asks for it through ShowsFreeSlots. The number of portraits made
 * then sets the size of the background.
 */
#include "game/production/functional/menus/SocialFunctionalBuildingIndicators.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/SceneObject.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/LayoutGrid.h"
#include "engine/widgets/Widget.h"
#include "game/server/records/MessageNodes.h"
#include "game/social/portraits/UserBadge.h"
#include "game/ui/menus/MenuUtils.h"

void HelperPortraitsBase::DeclareFields(Fields& fields) {
    fields.Add("background", background);
    fields.Add("backgroudWidthOffset", backgroudWidthOffset);
    fields.Add("gridPortraits", gridPortraits);
    fields.Add("portraitTemplate", portraitTemplate);
    fields.Add("inactivePortraitTemplate", inactivePortraitTemplate);
}

void HelperPortraitsBase::SetupEntry(const std::vector<FunctionalBuildingHelpMessageNode*>& helpMessages,
                                     int maxSocialHelpCount) {
    MenuUtils::Clear(gridPortraits->Object());
    int portraits = 0;
    // Messages beyond maxSocialHelpCount get no portrait. With 2 messages and 3 slots, the row has
    // 3 portraits where free slots are shown and 2 where they are not.
    for (int slot = 0; slot < maxSocialHelpCount; ++slot) {
        if (slot < std::ssize(helpMessages)) {
            SceneObject* portrait = MenuUtils::CreateFromTemplate(portraitTemplate, gridPortraits->Object());
            UserBadge* badge = portrait ? portrait->GetInChildren<UserBadge>() : nullptr;
            if (badge && helpMessages[slot]->helperId) {
                badge->SetUserId(*helpMessages[slot]->helperId);
            }
            ++portraits;
        } else if (ShowsFreeSlots()) {
            MenuUtils::CreateFromTemplate(inactivePortraitTemplate, gridPortraits->Object());
            ++portraits;
        }
    }
    gridPortraits->Reposition();
    if (!background) {
        return;
    }
    // Measured once, before the first resize. Measuring on each call would take an already changed
    // background as the base, and an empty row would lower it by another cell every time.
    if (!backgroundSize) {
        backgroundSize = Vec2(background->Width(), background->Height());
    }
    // With cells 40 wide, 3 portraits and an offset of 10, the row asks for 130. A background made
    // 100 wide grows to 130, one made 150 wide stays as it is.
    const float width = std::ceil(gridPortraits->CellWidth() * static_cast<float>(portraits)) +
                        static_cast<float>(backgroudWidthOffset);
    background->SetWidth(std::max(backgroundSize->x, width));
    // A collect badge without helpers, like a building without help slots, has no row to show.
    background->SetHeight(portraits == 0 ? backgroundSize->y - gridPortraits->CellHeight() : backgroundSize->y);
}
