#pragma once

#include <string>

#include "engine/base/EnumNames.h"
#include "game/debug/cheats/CheatBases.h"

// Cheats on friends, gifts, news and the food clubs.

/// Opens the inbox, when the interface has one.
class CheckGiftsDebugDescription final : public DebugActionDescription {
public:
    static constexpr const char* INBOX_MENU_NAME = "Inbox";

    void Start() override;
};

/// Deletes the social network's request "1234".
class DeleteGiftsDebugDescription final : public DebugActionDescription {
public:
    static constexpr const char* REQUEST_ID = "1234";

    void Start() override;
};

/// Offers the player's friends on the social network a gift.
class SendGiftsDebugDescription final : public DebugActionDescription {
public:
    static constexpr int GIFT_ITEM_ID = 701;

    void Start() override;
};

NAMED_ENUM(NewsToggleMode, None, ShowValidDebugNews, ShowAllDebugNews);

class ShowNewsstandItemsDebugDescription final : public UnavailableDebugAction {
public:
    void DeclareFields(XmlFields& fields) override;

    NewsToggleMode toggleMode = NewsToggleMode::None;
};

/// Shows nothing and takes nothing.
class ReadNewsItemDebugDescription final : public DebugTextDescription {
public:
    void SetText(const std::string& /*text*/) override {}
    std::string GetText() const override { return ""; }
};

class VisitLocalPlayerDebugDescription final : public UnavailableDebugAction {};
class SkipGuildApplicationCooldownDebugDescription final : public InertDebugAction {};
class SkipGuildGiftTimerDebugDescription final : public InertDebugAction {};
class GenerateGuildInvitationDebugDescription final : public UnavailableDebugAction {};
class GenerateGuildInvitationFullDebugDescription final : public UnavailableDebugAction {};

/// Grants the prize of a finished club event at a rank: "event rank", 490001 and 1 at first.
class CreatePostmanDebugDescription final : public DebugTextDescription {
public:
    static constexpr int DEFAULT_EVENT_ID = 490001;
    static constexpr int PENDING_PRIZE_ID = 140405;
    static constexpr int HIGHEST_RANK = 1;
    static constexpr int LOWEST_RANK = 20;
    static constexpr int SETTLING_SECONDS = 60;

    /// While the game data have a club event.
    bool IsAvailable() const override;
    void SetText(const std::string& text) override;
    std::string GetText() const override;

    int eventId = DEFAULT_EVENT_ID;
    int rank = HIGHEST_RANK;

private:
    void Grant();
};

/// Keeps a typed whole number, while the player is in a club.
class SetGuildLeagueExpDebugDescription final : public DebugTextDescription {
public:
    bool IsAvailable() const override;
    void SetText(const std::string& text) override;
    std::string GetText() const override { return std::to_string(points); }

    int points = 0;
};

/// Keeps a typed whole number, 0 for one that does not read, while the player is in a club.
class SetGuildLeagueLevelDebugDescription final : public DebugTextDescription {
public:
    void SetText(const std::string& text) override;
    std::string GetText() const override { return std::to_string(level); }

    int level = 0;
};
