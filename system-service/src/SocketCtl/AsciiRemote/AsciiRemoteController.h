#pragma once
// The two socket pairs to the remote service Kolt: configuration set-up
// (ARSOCK, by wire id: configuration loads and backups) and configuration
// (ARCFGSOCK, single parameters by memory id).

#include "threads/ThreadBase.h"
#include "threads/sockets/ARCSocketPair.h"

namespace Qor_Engine
{
class CAsciiRemoteController final : public CThreadCtrlBase
{
public:
    CAsciiRemoteController();
    ~CAsciiRemoteController() override;

    int createThread() override;
    void start() override;
    int terminate() override;

    ARCSocketPair& setupPair() { return m_SetupPair; }
    ARCMemIdSocketPair& configPair() { return m_ConfigPair; }

private:
    ARCSocketPair m_SetupPair;
    ARCMemIdSocketPair m_ConfigPair;
};
}  // namespace Qor_Engine
