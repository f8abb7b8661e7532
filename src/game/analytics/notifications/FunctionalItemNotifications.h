#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/DateTime.h"
#include "game/analytics/notifications/NotificationDescription.h"

class FunctionalBuildingComponent;

/// Tells of a few of the player's functional buildings, or pet houses, at once: when the last of them is done, it names
/// one or two of them at random, from the text id that carries their count ("…1", "…2").
class FunctionalItemNotificationDescription : public NotificationDescription {
public:
    using Buildings = std::vector<FunctionalBuildingComponent*>;
    using Placeholders = std::map<std::string, std::string>;

    PendingNotifications CreatePendingNotifications() const final;

protected:
    /// "item" and the building's number, counted from 1, with its name.
    virtual void AddFunctionalItemTextReplacements(Placeholders& placeholders, const Buildings& buildings,
                                                   int index) const;
    /// How many of the buildings the message names.
    virtual int GetFunctionalItemTextCount(int selectedCount) const = 0;
    virtual float GetTimeLeftBeforeNotification(DateTime now, const Buildings& buildings) const = 0;
    /// The buildings that the notification is about; none means there is nothing to tell.
    virtual Buildings SelectValidFunctionalItems(DateTime now) const = 0;

    /// The player's functional buildings but the pet houses, which have kinds of their own.
    static Buildings FunctionalBuildings();
    static Buildings PetHouses();
};

void RegisterFunctionalItemNotifications();
