#pragma once
// The link to the software-test tool, a program outside the system that
// drives the instrument in production and service: it names parameters by
// their debug ids (0..49), and what it sends goes to the thread its
// parameter belongs to. It can switch type approval off and fake a sensor,
// so only the users listed in its setting may talk to it (root unless the
// setting says otherwise); the kernel names each sender.

#include "threads/sockets/CtrlSocketPairBase.h"

#include <cstdint>
#include <vector>

namespace Qor_Engine
{
class SwTestComCtrlSocketPair final : public CtrlSocketPairBase
{
public:
    // The users the tool may run as: decimal uids in this file, separated by
    // blanks or line ends; root alone when the file is missing or names none.
    static constexpr const char* m_pszAllowedUidsFile = "/etc/zel/swtest_peers";
    SwTestComCtrlSocketPair();
    ~SwTestComCtrlSocketPair() override { cancel(true); }

    static std::vector<uint32_t> readAllowedUids();
    // The thread a received message goes to.
    static EThreadXID getThreadIdFromParam(CParams::Enum eId);

private:
    void handleReception() override;
    unsigned externalToLocalClientId(unsigned u32ClientId) override { return u32ClientId; }
    unsigned convertParamToId(CParams::Enum eId) override;
    CParams::Enum convertIdToParam(unsigned u32WireId) override;
    bool hasIdOnWire(CParams::Enum eId) const noexcept override;
};

class CSwTestComController final : public CThreadCtrlBase
{
public:
    int createThread() override { return m_Pair.createThread(); }
    void start() override { m_Pair.start(); }
    int terminate() override { return m_Pair.cancel(true); }

    SwTestComCtrlSocketPair* pair() { return &m_Pair; }

private:
    SwTestComCtrlSocketPair m_Pair;
};
}  // namespace Qor_Engine
