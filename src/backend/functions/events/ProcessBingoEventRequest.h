#pragma once

namespace Backend {

/// "ProcessBingoEventRequest": the bingo leaderboard's live group and its frozen final standings.
void RegisterProcessBingoEventRequest();

}  // namespace Backend
