#pragma once
// The link to the live-data service outside the system: it switches the
// live result on and off, and receives the live results the core completes.
// Everything it sends goes to the core queue as it came.

#include "threads/sockets/CtrlSocketPairBase.h"

namespace Qor_Engine
{
class CLumexLiveDataCtrlSocketPair final : public CtrlSocketPairBase
{
public:
    CLumexLiveDataCtrlSocketPair();
    ~CLumexLiveDataCtrlSocketPair() override { cancel(true); }

private:
    void handleReception() override;
    unsigned externalToLocalClientId(unsigned u32ClientId) override { return u32ClientId; }
};

class CLumexLiveDataController final : public CThreadCtrlBase
{
public:
    int createThread() override { return m_Pair.createThread(); }
    void start() override { m_Pair.start(); }
    int terminate() override { return m_Pair.cancel(true); }

    CLumexLiveDataCtrlSocketPair* pair() { return &m_Pair; }

private:
    CLumexLiveDataCtrlSocketPair m_Pair;
};
}  // namespace Qor_Engine
