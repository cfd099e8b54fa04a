#include "StandIns/StandInControllers.h"

#include "Core/ClientIds.h"
#include "threads/ThreadBaseData.h"

namespace Qor_Engine
{
}  // namespace Qor_Engine
