#pragma once

/// The club settings that the chat follows.
namespace ChatSettings {

/// How many past messages a subscription asks for.
int ChatJoinHistory();
/// The longest text that the player may type.
int ChatMaxTextSize();

}  // namespace ChatSettings
