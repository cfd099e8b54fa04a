/*
 * Holds the single handler object that returns timing records to displays.
 */
#include "Core/Popups/RoundTripTimingHandler.h"

namespace Qor_Engine
{
CRoundTripTimingHandler RoundTripTimingHandler;
}  // namespace Qor_Engine
