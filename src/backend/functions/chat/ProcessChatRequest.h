#pragma once

#include <cstdint>
#include <string>

namespace Backend {

class Store;

/// The chat of the food clubs, for the game's chat client: connect, subscribe with the last messages, publish and
/// poll. The sender is always the player whom the session names, and only a club's members read or post on its
/// channel.
void RegisterChatFunctions();

/// The kinds of message that the server posts, with the game's own numbers: a member's line, or an announcement,
/// whose text is the id of a text that each game shows in its own language.
enum class ChatLineKind { Line = 1, Announcement = 2 };

/// A line on a club's channel from someone whom the server speaks for, such as a neighbour, in the form that the
/// game's chat client reads: it arrives as any member's line would. A line with nothing visible in it is not posted,
/// as the game sends none; false then.
bool PostChatLine(Store& store, const std::string& clubId, const std::string& sender, const std::string& text,
                  std::int64_t now, ChatLineKind kind = ChatLineKind::Line);

}  // namespace Backend
