/*
 * Names the channels that sounds are grouped into.
 */
#pragma once

#include "engine/base/EnumNames.h"

NAMED_ENUM(AudioChannelType, Music, Building, Character, Environment, UI_Collect, UI_Menu, Weapons, Vocals);
