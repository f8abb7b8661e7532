#pragma once

#include "engine/base/Text.h"
#include "game/analytics/DeltaDnaAnalyticsEvent.h"
#include "game/analytics/GemSpendKinds.h"

/// The event that a feature passes to a cash cost, and sends once that is paid.
class GemSpendAnalyticsEvent : public DeltaDnaAnalyticsEvent {
public:
    GemSpendAnalyticsEvent(LocalPlayer* player, GemSpendGameAction gameAction, GemSpendType spendType,
                           GemSpendGameFeature spendGameFeature, const OptionalText& activeGuildEventLevel = {});

    GemSpendGameAction GameAction() const { return gameAction; }

    JsonValue ConvertParams() const override;

private:
    GemSpendGameAction gameAction;
    GemSpendType spendType;
    GemSpendGameFeature spendGameFeature;
};
