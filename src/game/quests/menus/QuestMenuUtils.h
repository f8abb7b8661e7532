#pragma once

#include <string>
#include <string_view>

class LayoutGrid;
class LootReward;
class QuestDescription;
class SceneObject;
class Template;

namespace QuestMenuUtils {

/// Shows a roll of its own. What the player gets is rolled when the quest completes.
void CreateQuestRewardEntries(const QuestDescription& questDescription, const Template& rewardPrefab,
                              LayoutGrid& rewardGrid);
/// A script group is granted like an item, but is nothing to show.
bool IsDisplayableReward(const LootReward* reward);

/// The actor as a puppet in a menu, in place of what the container holds.
SceneObject* CreateAvatar(const Template& avatarPrefab, SceneObject* container, int actorId,
                          std::string_view animation = {});
/// With the player's first name for its "name".
std::string TextWithPlayerName(std::string_view textId);
/// With "1d 2h 3m" for its "time".
std::string TextWithTime(std::string_view textId, float seconds, bool includeTrailingZeros);

}  // namespace QuestMenuUtils
