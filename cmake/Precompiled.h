#pragma once

// What nearly every file needs. Only libraries, so that no edit of ours makes it stale. A library header that a header
// of ours includes belongs here too: the game data's descriptions bring <thread> to a thousand files. The game and the
// tests add the engine's foundations (PrecompiledBase.h), which nearly all of their files include.

#include <algorithm>
#include <any>
#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <concepts>
#include <coroutine>
#include <cstdint>
#include <cstring>
#include <deque>
#include <filesystem>
#include <functional>
#include <limits>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <numeric>
#include <optional>
#include <set>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <variant>
#include <vector>

#define GLM_FORCE_CTOR_INIT
#include <fmt/format.h>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
