#pragma once

#include <limits>
#include <string_view>

#include "engine/base/DateTime.h"
#include "engine/base/EnumNames.h"
#include "game/gamedata/requirements/Requirement.h"
#include "game/items/BaseItem.h"
#include "game/items/ItemDescription.h"

class LocalPlayer;

namespace Item {
class Appointment;
}

namespace Requirements {
class RequirementGroup;
}

NAMED_ENUM(VipStatus, Confirmed, Eligible, No);

/// <vip>: who may become a VIP, and how often the invitation asks.
class VipItemDescription : public ItemDescription {
public:
    /// The one of the game data; null without one.
    static VipItemDescription* Find();

    void DeclareFields(XmlFields& fields) override;
    Ptr<Item::BaseItem> CreateItem() override;

    bool AreAppearHudButtonRequirementsSatisfied() const;

    /// Fulfilled store transactions that make a player eligible.
    int eligibilityCount = std::numeric_limits<int>::max();
    /// Spending, in the products' reference prices, that makes a player eligible.
    int eligibilityDefaultUSD = std::numeric_limits<int>::max();
    /// Null: the HUD button may always show.
    Ptr<Requirements::RequirementGroup> appearHudButtonRequirements;
    /// How often the invitation may pop up by itself.
    int maxPopupCount = 0;
    /// Between two pop-ups; 0 for a value that cannot be read.
    float popupCooldown = 0;
};

/// A player who has spent enough in the store: invited by e-mail, then confirmed by customer service. The number of
/// pop-ups is the device's own, in its preferences.
class VipItem : public Item::BaseItem {
public:
    static constexpr std::string_view POPUP_COUNT_PREFS_KEY = "VipItem.popupCount";

    explicit VipItem(VipItemDescription* description);

    bool CanDisplayVipPopup(DateTime now) const;
    void RestartInvitationPopupAppointment();
    /// Also stored at once, so that a pop-up shown after the last save still counts at the next launch.
    void IncreasePopupCount();

    const Ptr<VipItemDescription> vipItemDescription;
    bool confirmed = false;
    Ptr<Item::Appointment> invitationPopupAppointment;
    int popupCount = 0;
    /// Until the invitation is accepted.
    bool showInvitationPopup = true;

protected:
    Ptr<ItemNode> WriteSaveDataImpl() override;
    void ReadSaveDataImpl(const ItemNode& record) override;
};

/// What other features read of the VIP status.
namespace VipUtils {

/// By the number of the player's store transactions, or else by what he has spent.
bool IsVipEligible(const LocalPlayer* player);
VipStatus GetVipStatus(const LocalPlayer* player);

}  // namespace VipUtils

namespace Requirements {

/// <vipEligibleRequirement>
class VipEligibleRequirement : public Requirement {
public:
    bool IsSatisfied(const RequirementContext* context = nullptr) const override;
};

/// <vipConfirmedRequirement>
class VipConfirmedRequirement : public Requirement {
public:
    bool IsSatisfied(const RequirementContext* context = nullptr) const override;
};

}  // namespace Requirements
