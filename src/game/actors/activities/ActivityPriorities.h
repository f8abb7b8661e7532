#pragma once

/// An activity that is queued at the front goes behind those of a higher priority.
namespace ActivityPriorities {

inline constexpr int DEFAULT_PRIORITY = 0;
inline constexpr int CALL_FRIEND_PRIORITY = 1;
inline constexpr int SOCIAL_PRIORITY = 2;
inline constexpr int WELCOME_FRIEND_PRIORITY = 4;
inline constexpr int ARRIVE_AT_HOUSE_PRIORITY = 5;
inline constexpr int EXIT_SCENE_PRIORITY = 100;
inline constexpr int QUEST_INTERACTION_PRIORITY = 101;

}  // namespace ActivityPriorities
