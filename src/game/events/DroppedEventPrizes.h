#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/base/DateTime.h"
#include "game/items/LocalPlayer.h"

/// The pending prizes of one kind of event that the player dropped, noted on the device under his id.
///
/// Nothing of the game is saved while a script runs, so a prize dropped meanwhile would come back with the older save
/// at the next start and be asked about again for as long as the script stays open. Each drop is noted at once, and a
/// prize noted so is dropped again, without asking, until the save no longer holds it.
class DroppedEventPrizes {
public:
    /// `kind` names the setting that holds the notes, with the player's id after it.
    explicit DroppedEventPrizes(std::string kind) : kind(std::move(kind)) {}

    /// The name of one event's prize among its kind: the event and the start of the player's part in it.
    static std::string PrizeName(int eventId, DateTime startTime);

    bool WasDropped(const LocalPlayer& player, const std::string& prize) const;
    /// Notes the drop and writes the settings at once.
    void NoteDrop(const LocalPlayer& player, const std::string& prize) const;
    /// Forgets the drops of the prizes that the player's save no longer holds (`held`).
    void ForgetAllBut(const LocalPlayer& player, const std::vector<std::string>& held) const;

private:
    std::string Key(const LocalPlayer& player) const;
    std::vector<std::string> Noted(const LocalPlayer& player) const;
    void Write(const LocalPlayer& player, const std::vector<std::string>& drops) const;

    std::string kind;
};

// The same for every pending prize: `Prize` gives its kind's notes (`Drops`), its own name among them (`DropName`) and
// its drop (`RemoveRewards`, which journals it and drops it from its owner).

/// Forgets the noted drops of the prizes of this kind that the player no longer holds; run before they are taken up.
template <class Prize>
void ForgetDropsNotHeld(const LocalPlayer& player) {
    std::vector<std::string> held;
    for (const Prize* prize : player.template FindAllItemsWithType<Prize>()) {
        held.push_back(prize->DropName());
    }
    Prize::Drops().ForgetAllBut(player, held);
}

/// Notes the drop of a prize that its owner still holds, and takes it from him; the prize itself journals the drop.
template <class Prize>
void DropFromOwner(Prize& prize) {
    if (LocalPlayer* owner = prize.Owner()) {
        const Ptr<Prize> kept = &prize;
        Prize::Drops().NoteDrop(*owner, prize.DropName());
        owner->RemoveItem(&prize, 1);
    }
}

/// Drops again, unasked, a prize that was dropped already and came back with a save made before; true if it did.
template <class Prize>
bool DropAgainIfDropped(Prize& prize) {
    const LocalPlayer* owner = prize.Owner();
    if (!owner || !Prize::Drops().WasDropped(*owner, prize.DropName())) {
        return false;
    }
    prize.RemoveRewards();
    return true;
}
