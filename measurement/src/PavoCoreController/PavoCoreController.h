#pragma once
// The link to the system service: start-up synchronisation, shared settings,
// storage and explorer state, file switches and shutdown. Everything the
// system service sends goes to the core queue as it came; the core's
// handlers decide what is done with it.

#include "threads/sockets/CtrlSocketPairBase.h"

namespace Qor_Engine
{
class CPavoCoreCtrlSocketPair final : public CtrlSocketPairBase
{
public:
    CPavoCoreCtrlSocketPair();
    ~CPavoCoreCtrlSocketPair() override { cancel(true); }

private:
    void handleReception() override;
    // The system service names the display clients as this program does.
    unsigned externalToLocalClientId(unsigned u32ClientId) override { return u32ClientId; }
};

class CPavoCoreController final : public CThreadCtrlBase
{
public:
    int createThread() override { return m_Pair.createThread(); }
    void start() override { m_Pair.start(); }
    int terminate() override { return m_Pair.cancel(true); }

    CPavoCoreCtrlSocketPair* pair() { return &m_Pair; }

private:
    CPavoCoreCtrlSocketPair m_Pair;
};
}  // namespace Qor_Engine
