#pragma once
// The socket pair to the privileged root service (ROOTSVC) and its
// controller.

#include "SocketCtl/PeerSocketPair.h"
#include "threads/ThreadBase.h"

namespace Qor_Engine
{
class RootSvcCtrlSocketPair final : public CPeerSocketPair
{
public:
    RootSvcCtrlSocketPair();
};

class CRootServiceController final : public CThreadCtrlBase
{
public:
    ~CRootServiceController() override { m_Pair.cancel(true); }
    int createThread() override { return m_Pair.createThread(); }
    void start() override { m_Pair.start(); }
    int terminate() override { return m_Pair.cancel(true); }

    RootSvcCtrlSocketPair& pair() { return m_Pair; }

private:
    RootSvcCtrlSocketPair m_Pair;
};
}  // namespace Qor_Engine
