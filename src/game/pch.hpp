// Headers that nearly every game unit includes, compiled once.
#pragma once
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "engine/scene/world.hpp"
