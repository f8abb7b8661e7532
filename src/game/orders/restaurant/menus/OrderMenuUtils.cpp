/*
 * Holds the steps for serving, discarding and labelling orders that do not depend on a particular
 * menu. Serving returns the granted rewards or nothing, and a caller that gets nothing can go on
 * to offer the missing ingredients, with a callback for trying again. The text helpers set a
 * replacement value first and then look up the text that uses it.
 */
#include "game/orders/restaurant/menus/OrderMenuUtils.h"
#include "game/guilds/events/GuildEventManager.h"

#include "engine/render/Texture.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Picture.h"
#include "game/analytics/GemSpendAnalyticsEvent.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/foundation/time/TimeUtils.h"
#include "game/items/LocalPlayer.h"
#include "game/items/costs/CostGroupDescription.h"
#include "game/production/ingredients/IngredientUtils.h"
#include "game/ui/dialogs/ConfirmMenu.h"

namespace OrderMenuUtils {

namespace LocalizationUtils = Utils::LocalizationUtils;

// An order without an owner, a classic or bonus order that refuses to be served, and an order of
// neither kind all give an empty result.
std::optional<ServedRewards> TryServe(RestaurantOrderItem& order) {
    LocalPlayer* player = order.Owner();
    if (!player) {
        return std::nullopt;
    }
    // Gathered before the attempt, because serving may change what the player holds. The events
    // are sent further down, only once serving has succeeded.
    const auto lastThoughts = IngredientUtils::GetLastThoughtIngredients(*player, *order.ServeCost());

    ServedRewards served;
    auto* classic = As<RestaurantClassicOrderItem>(&order);
    auto* bonus = As<RestaurantBonusOrderItem>(&order);
    // A classic order that fails falls through to the second test, where bonus is null, and so
    // ends in the empty result. The order is removed from the player only after it has been
    // served.
    if (classic && classic->TryServeClassicOrder(NowUtc(), served.rewards)) {
        player->RemoveItem(classic);
    } else if (!bonus || !bonus->TryServeBonusOrder(NowUtc(), served.rewards, served.bonusRewards)) {
        return std::nullopt;
    }
    IngredientUtils::SendLastThoughtAnalyticsEvents(*player, lastThoughts);
    return served;
}

void OfferMissingIngredients(const OrderItem& order, MenuBase* prevMenu, std::function<void()> onBought) {
    LocalPlayer* player = order.Owner();
    if (!player) {
        return;
    }
    const auto event = Make<GemSpendAnalyticsEvent>(player, GemSpendGameAction::BuyMissingIngredientsOrderMenu,
                                                    GemSpendType::Ingredients, GemSpendGameFeature::CoreLoop_Orders,
                                                    GuildEventManager::GetActiveGuildEventLevel());
    // The share that is missing is measured now, before anything is bought.
    event->AddParam(AnalyticsEventParameter::progressRemainingPerc,
                    IngredientUtils::GetMissingIngredientsRatioFromCost(*order.ServeCost(), *player));
    // The callback receives an analytics event that onBought has no use for, so the lambda drops
    // it.
    IngredientUtils::TryShowBuyMissingIngredientsFromCost(
        order.ServeCost(), *player, prevMenu, event, [onBought](ZarvoAnalyticsEvent*) { onBought(); }, true);
}

void AskToDiscard(std::function<void()> onConfirmed) {
    Menus::confirmMenu->Show(LocalizationUtils::Get("Are you sure you want to discard this order?"),
                             [onConfirmed](bool confirmed) {
                                 if (confirmed) {
                                     onConfirmed();
                                 }
                             });
}

bool ShowTimeLeft(Label& label, std::string_view textId, const MenuOrderItem& order) {
    const auto seconds = static_cast<float>(order.GetDiscardTimeLeft(NowUtc()));
    // Zero counts as over: 1 second left still updates the label and returns true, while 0 returns
    // false before any text is touched.
    if (seconds <= 0) {
        return false;
    }
    // Must come before the text is looked up, since the lookup fills in the replacement.
    LocalizationUtils::SetTempReplacementText(
        "time", Utils::TimeUtils::GetTimeStringInHoursOrMinutesOrSeconds(seconds, Utils::TimeUnitStringFormat::Normal));
    label.SetText(LocalizationUtils::Get(textId));
    return true;
}

void ShowWorkbenchesNeeded(Label& label, int workbenchCount) {
    LocalizationUtils::SetTempReplacementText("workbenchCount", workbenchCount);
    label.SetText(LocalizationUtils::Get("Next order slot available with workbenchCount workbenches owned"));
}

void ShowPortrait(Picture* picture, std::string_view textureName) {
    if (picture && !textureName.empty()) {
        picture->SetTexture(Texture::Load(textureName));
    }
}

Ptr<CostGroupDescription> AsCostGroup(CostDescription* cost) {
    // Wraps the single cost in a group of one, for buttons that expect a group.
    return cost ? Make<CostGroupDescription>(CostGroupDescription::Costs{cost}) : nullptr;
}

}  // namespace OrderMenuUtils
