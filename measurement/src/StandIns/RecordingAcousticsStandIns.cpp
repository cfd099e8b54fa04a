#include "StandIns/RecordingAcousticsStandIns.h"

namespace Qor_Engine
{
CAudioClockTimeShiftForSetup StandIn::AudioClockTimeShiftForSetup;
}  // namespace Qor_Engine
