/*
 * Turns the VIP status that VipUtils computes into text, the enum's name, for analytics, for push
 * tags and for a requirement in the game data. The requirement asks the registered dimension
 * instead of computing the status itself, because the dimension can also load a stored value while
 * there is no local player.
 */
#include "game/promotions/vip/VipStatusReports.h"

#include "game/foundation/shell/MainController.h"
#include "game/gamedata/descriptions/XmlFields.h"
#include "game/promotions/vip/VipItem.h"

OptionalText VipStatusCustomDimension::GetValue() const {
    return EnumName(VipUtils::GetVipStatus(&Player()));
}

OptionalText VipStatusPushTagDescription::GetValue() const {
    return EnumName(VipUtils::GetVipStatus(MainController::GetLocalPlayer()));
}

namespace Requirements {

void VipStatusCustomDimensionRequirement::DeclareFields(XmlFields& fields) {
    Requirement::DeclareFields(fields);
    fields.Attribute("status", status);
}

bool VipStatusCustomDimensionRequirement::IsSatisfied(const RequirementContext* /*context*/) const {
    const auto* dimension = CustomDimensionDatabase::Instance().FindDescription<VipStatusCustomDimension>();
    if (!dimension) {
        return false;
    }
    const OptionalText value = MainController::GetLocalPlayer() ? dimension->GetValue() : dimension->LoadValue();
    return value == status;
}

}  // namespace Requirements
