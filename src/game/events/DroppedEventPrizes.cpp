/*
 * Stores the dropped prizes of one kind and player as a single space-separated string in Prefs. No
 * list stays in memory: each check or change reads the string afresh through Noted, and a changed
 * list goes back whole through Write, which also flushes the local storage. Unchanged lists are
 * not written.
 */
#include "game/events/DroppedEventPrizes.h"

#include <algorithm>

#include "game/foundation/settings/Prefs.h"
#include "game/foundation/shell/MainController.h"
#include "game/items/LocalPlayer.h"

std::string DroppedEventPrizes::PrizeName(int eventId, DateTime startTime) {
    // Event 7 with a start at 1000 ms gives "7@1000". The name holds no space, which Noted relies
    // on to split the list.
    return std::to_string(eventId) + "@" + std::to_string(startTime.EpochMilliseconds());
}

bool DroppedEventPrizes::WasDropped(const LocalPlayer& player, const std::string& prize) const {
    return std::ranges::count(Noted(player), prize) > 0;
}

void DroppedEventPrizes::NoteDrop(const LocalPlayer& player, const std::string& prize) const {
    std::vector<std::string> drops = Noted(player);
    if (std::ranges::count(drops, prize) == 0) {
        drops.push_back(prize);
        Write(player, drops);
    }
}

void DroppedEventPrizes::ForgetAllBut(const LocalPlayer& player, const std::vector<std::string>& held) const {
    const std::vector<std::string> noted = Noted(player);
    std::vector<std::string> kept;
    for (const std::string& prize : held) {
        // The kept list follows the order of `held`, each name once: with "a b" noted and b, c, b
        // held, just b stays.
        if (std::ranges::count(noted, prize) > 0 && std::ranges::count(kept, prize) == 0) {
            kept.push_back(prize);
        }
    }
    if (kept != noted) {
        Write(player, kept);
    }
}

std::string DroppedEventPrizes::Key(const LocalPlayer& player) const {
    return kind + "." + player.userId;
}

std::vector<std::string> DroppedEventPrizes::Noted(const LocalPlayer& player) const {
    std::vector<std::string> drops;
    const std::string noted = Prefs::GetString(Key(player)).value_or("");
    for (std::size_t start = 0; start < noted.size();) {
        // After the last name find gives npos, which min turns into the text's size, so the last
        // name is still cut out and the loop then ends.
        const std::size_t end = std::min(noted.find(' ', start), noted.size());
        if (end > start) {
            drops.push_back(noted.substr(start, end - start));
        }
        start = end + 1;
    }
    return drops;
}

void DroppedEventPrizes::Write(const LocalPlayer& player, const std::vector<std::string>& drops) const {
    std::string noted;
    for (const std::string& drop : drops) {
        noted += (noted.empty() ? "" : " ") + drop;
    }
    // An empty list removes its key, which Noted reads back as no drops.
    if (noted.empty()) {
        Prefs::DeleteKey(Key(player));
    } else {
        Prefs::SetValue(Key(player), noted);
    }
    const MainController* controller = MainController::Instance();
    if (DataStorage* storage = controller ? controller->GetLocalDataStorage() : nullptr) {
        Prefs::Flush(storage);
    }
}
