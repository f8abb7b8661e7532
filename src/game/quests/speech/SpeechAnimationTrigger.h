#pragma once

#include "engine/base/EnumNames.h"

/// What a speaker's portrait does. Each name is a state of its controller.
NAMED_ENUM(SpeechAnimationTrigger, Idle, Happy, Happy1, Happy2, Happy3, Happy4, Nodding, Pointing, Distressed,
           Distressed2, Distressed3, Distressed4, QuestSad, QuestSad1, QuestHappy, QuestVeryHappy, QuestVeryHappy1,
           Presenter1, Presenter2, DRWGirl1, DRWGirl2, QuestBuilder, Captain1, Captain2, QuestCaptain, QuestPresenter1,
           QuestPresenter2, StandCreativity, QuestDRWGirl, DRWWin, EatApple, CSGirl, STSinging, CallFriend,
           CallFriendClamshell, StandFury, Aha, Phew, TakePhoto, GoodIdea, CallFriend2, EatCupcake2);
