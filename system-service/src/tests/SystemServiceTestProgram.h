#pragma once
// The test executable is a program of its own: it defines the accessors of
// Core/ThreadAccessors.h, and each test puts the objects it builds behind
// them for its own scope. An accessor without an object returns a receiver
// that loses every message; UICtrl() without one returns displays that
// keep what they are sent. The thread registry's receivers forward to
// whatever the accessors return at the time of the send.

#include "Core/Display/DisplayLinks.h"
#include "Core/ThreadAccessors.h"
#include "ThreadIdsSystemService.h"
#include "threads/ThreadBase.h"
#include "threads/StdMsg.h"

#include <cstdint>
#include <mutex>
#include <vector>

namespace zeltest
{
struct SSystemServiceTestObjects
{
    Qor_Engine::CThreadCommBase* pCore = nullptr;
    Qor_Engine::CThreadCommBase* pMfCore = nullptr;
    Qor_Engine::CThreadCommBase* pNwm = nullptr;
    Qor_Engine::CThreadCommBase* pRootService = nullptr;
    Qor_Engine::CThreadCommBase* pFileExplorer = nullptr;
    Qor_Engine::CThreadCommBase* pKoltSetup = nullptr;
    Qor_Engine::CPeriodicEvent* pPeriodicEvent = nullptr;
    Qor_Engine::CDisplayLinks* pDisplays = nullptr;
    Qor_Engine::CThreadBase* pShippingMode = nullptr;
    Qor_Engine::CThrdBattStatus* pBatteryStatus = nullptr;
    Qor_Engine::CThreadFileExplorer* pFileExplorerThread = nullptr;
};

// What the accessors return now.
SSystemServiceTestObjects& systemServiceTestObjects();

// The core thread's start for the whole test process: every listed handler
// claims its slots once. The number of handlers that could not, as logged.
int registerCoreHandlersOnce();

// Puts objects behind the accessors for one scope.
class CTestObjectsScope
{
public:
    explicit CTestObjectsScope(const SSystemServiceTestObjects& objects) : m_Saved(systemServiceTestObjects())
    {
        systemServiceTestObjects() = objects;
    }
    ~CTestObjectsScope() { systemServiceTestObjects() = m_Saved; }
    CTestObjectsScope(const CTestObjectsScope&) = delete;
    CTestObjectsScope& operator=(const CTestObjectsScope&) = delete;

private:
    SSystemServiceTestObjects m_Saved;
};

// A message as a test receiver saw it: its words, and the payload's bytes
// when it had one (the payload itself is freed).
struct SSeenMsg
{
    uint32_t u32Id = 0;
    uint32_t u32Source = 0;
    uint32_t u32Client = 0;
    uint32_t u32Ctrl = 0;
    uint64_t u64Value = 0;
    std::vector<uint8_t> payload;

    uint32_t u32() const { return static_cast<uint32_t>(u64Value); }
};
SSeenMsg seen(Qor_Engine::CStdMsg& msg);

// Displays that keep every message, with the operation that sent it.
class CRecordingDisplays final : public Qor_Engine::CDisplayLinks
{
public:
    enum EWay
    {
        TO_CLIENT,
        TO_ALL,
        TO_ALL_EXCEPT,
    };
    struct SSent
    {
        EWay eWay;
        SSeenMsg msg;
    };
    void sendToClient(Qor_Engine::CStdMsg& msg) override { keep(TO_CLIENT, msg); }
    void sendToAllClients(Qor_Engine::CStdMsg& msg) override
    {
        msg.setClient(0);
        keep(TO_ALL, msg);
    }
    void sendToAllExcept(Qor_Engine::CStdMsg& msg) override { keep(TO_ALL_EXCEPT, msg); }
    void enableReceiving() override { bReceiving = true; }
    void enableLocalSending() override { bLocalSending = true; }
    void enableRemoteSending() override { bRemoteSending = true; }

    std::vector<SSent> sent;
    bool bReceiving = false;
    bool bLocalSending = false;
    bool bRemoteSending = false;

private:
    void keep(EWay eWay, Qor_Engine::CStdMsg& msg) { sent.push_back({eWay, seen(msg)}); }
};

// A receiver that keeps what it is sent; any thread may send.
class CRecordingReceiver final : public Qor_Engine::CThreadCommBase
{
public:
    explicit CRecordingReceiver(Qor_Engine::EThreadXID eId) : CThreadCommBase(eId, 0, Qor_Engine::CThreadBase::POLICY_OTHER) {}
    int send(Qor_Engine::CStdMsg& msg) override
    {
        std::lock_guard lock(m_Lock);
        m_aSeen.push_back(seen(msg));
        return 0;
    }
    std::vector<SSeenMsg> taken()
    {
        std::lock_guard lock(m_Lock);
        return m_aSeen;
    }
    void clear()
    {
        std::lock_guard lock(m_Lock);
        m_aSeen.clear();
    }

protected:
    void _run() override {}

private:
    std::mutex m_Lock;
    std::vector<SSeenMsg> m_aSeen;
};
}  // namespace zeltest
