#pragma once

namespace Backend {

/// The clubs: founding, joining, applying, inviting, ranks, searches and standings. The server checks every right
/// itself: who may accept, kick, promote, invite or edit.
void RegisterProcessGuildRequest();

}  // namespace Backend
