/*
 * Drives two socket pairs as if they were one thread, so the start-up sequence needs a single
 * table row for both. Each step goes to the set-up pair first and then to the configuration pair.
 */
#include "SocketCtl/AsciiRemote/AsciiRemoteController.h"

#include "ThreadIdsSystemService.h"
#include "threads/sockets/SocketPaths.h"

namespace Qor_Engine
{
CAsciiRemoteController::CAsciiRemoteController()
    : m_SetupPair(ARSOCK, SocketPath::FromPavoCoreToKoltCfgSetup, SocketPath::FromKoltCfgSetupToPavoCore, OSCORE),
      m_ConfigPair(ARCFGSOCK, SocketPath::FromPavoCoreToKoltConfig, SocketPath::FromKoltConfigToPavoCore, OSCORE)
{
}

CAsciiRemoteController::~CAsciiRemoteController()
{
    // Cancels both pairs while they are still whole, before the members are destroyed.
    terminate();
}

int CAsciiRemoteController::createThread()
{
    // The second pair is created even if the first fails. The first non-zero result is returned,
    // so 0 means that both succeeded.
    const int iSetup = m_SetupPair.createThread();
    const int iConfig = m_ConfigPair.createThread();
    return iSetup != 0 ? iSetup : iConfig;
}

void CAsciiRemoteController::start()
{
    m_SetupPair.start();
    m_ConfigPair.start();
}

int CAsciiRemoteController::terminate()
{
    const int iSetup = m_SetupPair.cancel(true);
    const int iConfig = m_ConfigPair.cancel(true);
    return iSetup != 0 ? iSetup : iConfig;
}
}  // namespace Qor_Engine
