#pragma once
// The post-processing thread's end of the link to the sound-insulation
// calculation server, a program outside the system. The pair never runs a
// thread of its own: the controller polls its receive socket once per pass
// of the post-processing loop, and a datagram becomes a message in the
// post-processing thread's own queue, where the handlers take it on a later
// pass. Every message of the link carries the client id CLIENT_ID.
//
// Besides the client id, a datagram counts only when the kernel names its
// sender as one of the users in ALLOWED_UIDS_FILE (one user id a line; the
// program's own user when the file is missing or empty).
//
// Post-processing thread only.

#include "threads/sockets/CtrlSocketPairBase.h"

#include <atomic>
#include <cstdint>
#include <vector>

namespace Qor_Engine
{
class CDotNetSvrSocketPair final : public CtrlSocketPairBase
{
public:
    static constexpr uint32_t CLIENT_ID = 0x00010004;
    static constexpr const char* ALLOWED_UIDS_FILE = "/etc/zel/calcserver_peers";

    CDotNetSvrSocketPair(EThreadXID xid, const char* pszTxPath, const char* pszRxPath);
    ~CDotNetSvrSocketPair() override { cancel(true); }

    // The send of the controller: nothing unless the pair is usable; the
    // payload stays with the caller.
    void Send(const CStdMsg& msg);
    // The send of a thread-communication object: the payload is freed.
    int send(CStdMsg& msg) override;
    // 0 unless the pair is usable and a message was built.
    int Receive(CStdMsg& msg);
    // What the server sent to the core thread, while forwarding is on.
    void sendToCore(CStdMsg& msg);

    void SetForwardToCoreEnabled(bool bOn) { m_bForwardToCore.store(bOn); }
    void SetSendingEnabled(bool bOn) { m_bSendingEnabled.store(bOn); }
    bool IsForwardToCoreEnabled() const { return m_bForwardToCore.load(); }
    bool IsSendingEnabled() const { return m_bSendingEnabled.load(); }
    // Where a received message goes: the post-processing thread.
    void SetHomeQueue(CThreadCommBase* pHome) { m_pHome = pHome; }

    static std::vector<uint32_t> readAllowedUids();

protected:
    void handleReception() override;
    unsigned externalToLocalClientId(unsigned u32ClientId) override { return u32ClientId; }
    void convertPayloadFloatUndefToNan(const CDataTypeBase* pType, void* pData, unsigned u32Size) override;

private:
    int receive(CStdMsg& msg);

    std::atomic<bool> m_bForwardToCore{false};
    std::atomic<bool> m_bSendingEnabled{false};
    CThreadCommBase* m_pHome = nullptr;
};
}  // namespace Qor_Engine
