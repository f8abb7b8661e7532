#pragma once

namespace Backend {

/// The chat of the food clubs, for the game's chat client: connect, subscribe with the last messages, publish and
/// poll. The sender is always the player whom the session names, and only a club's members read or post on its
/// channel.
void RegisterChatFunctions();

}  // namespace Backend
