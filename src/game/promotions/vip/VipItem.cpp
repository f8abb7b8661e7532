/*
 * Keeps a player's VIP state and decides who is eligible. The description holds the thresholds
 * from the game data; the item holds the confirmation, the invitation flag and the cooldown
 * between pop-ups, all of which go into the save record, while the pop-up count goes into the
 * device's preferences. VipUtils answers for other features, from the item if there is one and
 * otherwise from the purchases, and the two requirements pass its answers on to the game data.
 */
#include "game/promotions/vip/VipItem.h"

#include "game/foundation/settings/Prefs.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/gamedata/descriptions/XmlFields.h"
#include "game/gamedata/requirements/RequirementContext.h"
#include "game/gamedata/requirements/RequirementGroup.h"
#include "game/items/Appointment.h"
#include "game/items/LocalPlayer.h"
#include "game/monetization/products/IAPDescription.h"
#include "game/monetization/products/IapItems.h"
#include "game/server/records/PromotionNodes.h"

namespace {

const PrefKey kPopupCountKey{VipItem::POPUP_COUNT_PREFS_KEY};

// A cooldown that has already run out, so that a new item's first pop-up need not wait for one.
Ptr<Item::Appointment> MakeCompleteAppointment() {
    const auto appointment = Make<Item::Appointment>();
    appointment->ForceSkip();
    return appointment;
}

}  // namespace

VipItemDescription* VipItemDescription::Find() {
    return DescriptionDatabase::FindDescription<VipItemDescription>();
}

void VipItemDescription::DeclareFields(XmlFields& fields) {
    ItemDescription::DeclareFields(fields);
    // A missing threshold becomes the largest int, which in practice switches that way of
    // qualifying off rather than letting everyone in.
    fields.Attribute("count", eligibilityCount, std::numeric_limits<int>::max());
    fields.Attribute("defaultUSD", eligibilityDefaultUSD, std::numeric_limits<int>::max());
    fields.Child("appearHudButtonRequirements", appearHudButtonRequirements);
    fields.Attribute("maxPopupCount", maxPopupCount);
    fields.Seconds("popupCooldown", popupCooldown);
}

Ptr<Item::BaseItem> VipItemDescription::CreateItem() {
    return Make<VipItem>(this);
}

bool VipItemDescription::AreAppearHudButtonRequirementsSatisfied() const {
    return Requirements::IsSatisfiedNullChecked(appearHudButtonRequirements);
}

VipItem::VipItem(VipItemDescription* description)
    : BaseItem(description), vipItemDescription(description), invitationPopupAppointment(MakeCompleteAppointment()) {}

// All four conditions must hold. With maxPopupCount 3, counts 0, 1 and 2 pass and 3 does not; with
// the default of 0 the invitation never pops up by itself.
bool VipItem::CanDisplayVipPopup(DateTime now) const {
    return showInvitationPopup && !confirmed && popupCount < vipItemDescription->maxPopupCount &&
           invitationPopupAppointment->IsCompleted(now);
}

void VipItem::RestartInvitationPopupAppointment() {
    // The appointment may be complete or still running, so it is reset before the new cooldown
    // starts from now.
    invitationPopupAppointment->Reset();
    invitationPopupAppointment->Start(NowUtc(), vipItemDescription->popupCooldown);
}

void VipItem::IncreasePopupCount() {
    ++popupCount;
    Prefs::SetValue(kPopupCountKey, popupCount);
}

Ptr<ItemNode> VipItem::WriteSaveDataImpl() {
    const auto node = Make<VipItemNode>();
    node->confirmed = confirmed;
    node->invitationPopupAppointment = invitationPopupAppointment->WriteNode();
    node->showInvitationPopup = showInvitationPopup;
    // The count is not part of the node, so another device that loads this save keeps its own
    // count.
    Prefs::SetValue(kPopupCountKey, popupCount);
    return node;
}

void VipItem::ReadSaveDataImpl(const ItemNode& record) {
    // Read before the node is checked, so the count is restored even from a record of another
    // type.
    popupCount = Prefs::GetInt(kPopupCountKey, 0);
    const auto* node = As<VipItemNode>(&record);
    if (!node) {
        return;
    }
    confirmed = node->confirmed;
    showInvitationPopup = node->showInvitationPopup;
    // A record without an appointment leaves the completed one from the constructor, and the
    // pop-up is then not held back by a cooldown.
    if (node->invitationPopupAppointment) {
        invitationPopupAppointment->ReadNode(node->invitationPopupAppointment);
    }
}

namespace VipUtils {

bool IsVipEligible(const LocalPlayer* player) {
    const VipItemDescription* vip = VipItemDescription::Find();
    const IapTransactionItem* transactions = IapTransactionItem::Of(player);
    if (!vip || !transactions) {
        return false;
    }
    // Enough transactions qualify by themselves, whatever they cost; spending is added up only
    // when they fall short.
    if (transactions->GetFulfilledCount() >= vip->eligibilityCount) {
        return true;
    }
    long long spent = 0;
    for (const IapItem* bought : player->FindAllItemsWithType<IapItem>()) {
        if (const IAPDescription* product = bought->GetIapDescription()) {
            // Summed in 64 bits, so that many purchases cannot overflow an int. Three of a product
            // at 5 and one at 20 give 15 + 20 = 35, which meets a threshold of 35. Items whose
            // product is no longer described add nothing.
            spent += static_cast<long long>(product->defaultUSD) * bought->GetItemCount();
        }
    }
    return spent >= vip->eligibilityDefaultUSD;
}

VipStatus GetVipStatus(const LocalPlayer* player) {
    // The item outranks the thresholds: once a player has it, raising them in the game data does
    // not take his eligibility away.
    if (const VipItem* item = player ? player->FindItemWithType<VipItem>() : nullptr) {
        return item->confirmed ? VipStatus::Confirmed : VipStatus::Eligible;
    }
    return IsVipEligible(player) ? VipStatus::Eligible : VipStatus::No;
}

}  // namespace VipUtils

namespace Requirements {

bool VipEligibleRequirement::IsSatisfied(const RequirementContext* context) const {
    // Looks at purchases alone, so it can fail for a player who holds a VIP item but does not meet
    // the thresholds.
    return VipUtils::IsVipEligible(TestedPlayer(context));
}

bool VipConfirmedRequirement::IsSatisfied(const RequirementContext* context) const {
    return VipUtils::GetVipStatus(TestedPlayer(context)) == VipStatus::Confirmed;
}

}  // namespace Requirements
