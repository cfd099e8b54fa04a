#include "StandIns/StandInControllers.h"

#include "Core/ClientIds.h"
#include "threads/ThreadBaseData.h"

namespace Qor_Engine
{
CAsciiRemoteControllerStandIn::CAsciiRemoteControllerStandIn()
{
    // Created data, control, configuration; the control pair starts first.
    setThreads({&m_DataPair, &m_ControlPair, &m_ConfigPair}, {1, 0, 2}, {0, 1, 2});
}

}  // namespace Qor_Engine
