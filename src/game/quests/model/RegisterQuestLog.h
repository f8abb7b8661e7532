#pragma once

/// The quests themselves: their records, tasks, requirements and menus.
void RegisterQuestLog();
