#pragma once

// The engine's foundations, which three quarters or more of the game's files and of the tests include: handles, named
// enumerations, events, tasks, text, times, XML and maths. An edit of one of them rebuilds nearly all of those files
// anyway. The engine's own files leave them out, so that they are still compiled there with every warning.

#include "engine/base/DataError.h"
#include "engine/base/DateTime.h"
#include "engine/base/EnumNames.h"
#include "engine/base/Event.h"
#include "engine/base/Handles.h"
#include "engine/base/Math.h"
#include "engine/base/Text.h"
#include "engine/base/TimeSpan.h"
#include "engine/base/Xml.h"
#include "engine/tasks/Task.h"
