#pragma once
// STAND-INS for what a change of the measurement function and the display
// clock call of neighbours that are not built yet
// (Core/Neighbours/MeasFunctionTimeNeighbours.h). Each keeps the behaviour
// its callers rely on; an operation whose behaviour is not simple enough to
// keep only logs at DEBUG that it was called ("<operation> stand-in").
// Replace each by the real class in the program's wiring and delete it here.

#include "Core/Neighbours/MeasFunctionTimeNeighbours.h"

#include <cstdint>

namespace Qor_Engine
{
}  // namespace Qor_Engine

namespace Qor_Engine::StandIn
{
}  // namespace Qor_Engine::StandIn
