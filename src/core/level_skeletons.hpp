// Tells the skeletons among a level's renderers, in a unit of its own so that the skeleton headers stay out
// of the units that also see the animator's.
#pragma once
#include "engine/draw/renderer_component.hpp"

bool IsSkeleton(const eng::RendererComponent& renderer);
