#pragma once

#include "engine/base/EnumNames.h"

/// How close two players are. The levels compare as numbers.
NAMED_ENUM(RelationshipLevel, Invalid = -1, Undefined, Strangers, Acquaintances, Friends, GoodFriends, GreatFriends,
           BestFriends, BestFriendsForever);
