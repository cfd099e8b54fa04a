#pragma once
// The socket pair to the network manager (NWMGR) and its controller.

#include "SocketCtl/PeerSocketPair.h"
#include "threads/ThreadBase.h"

namespace Qor_Engine
{
class NWMSocketPair final : public CPeerSocketPair
{
public:
    NWMSocketPair();
};

class CNWMController final : public CThreadCtrlBase
{
public:
    ~CNWMController() override { m_Pair.cancel(true); }
    int createThread() override { return m_Pair.createThread(); }
    void start() override { m_Pair.start(); }
    int terminate() override { return m_Pair.cancel(true); }

    NWMSocketPair& pair() { return m_Pair; }

private:
    NWMSocketPair m_Pair;
};
}  // namespace Qor_Engine
