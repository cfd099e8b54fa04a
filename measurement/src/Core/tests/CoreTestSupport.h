#pragma once
// A fixture for the core's handlers: this test's own root folder (settings
// database), the log, what the core hands to the links that stand in for the
// other programs, and readers of the program's queues.

#include "Core/ParamMemory/ParamData.h"
#include "DataBase/ParamPersistHandler.h"
#include "LogCapture.h"
#include "StandIns/StandInThreads.h"
#include "TempRoot.h"
#include "threads/StdMsg.h"
#include "threads/ThreadIdsMeasurement.h"
#include "tests/TestProcessRoot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <mqueue.h>
#include <mutex>
#include <string>
#include <vector>

namespace zeltest
{
// One message as a link received it, with a copy of its payload.
struct SSent
{
    EThreadXID eTo;
    uint32_t u32Id;
    uint32_t u32Source;
    uint32_t u32Client;
    uint32_t u32Ctrl;
    uint64_t u64Value;
    std::vector<uint8_t> au8Payload;

    uint32_t low() const { return static_cast<uint32_t>(u64Value); }
    // The payload read as u32 words.
    std::vector<uint32_t> words(std::size_t u32Count) const
    {
        std::vector<uint32_t> au32(u32Count, 0);
        std::memcpy(au32.data(), au8Payload.data(), std::min(au8Payload.size(), u32Count * sizeof(uint32_t)));
        return au32;
    }
    uint32_t high() const { return static_cast<uint32_t>(u64Value >> 32); }
};

inline SSent sentOf(EThreadXID eTo, const CStdMsg& msg)
{
    SSent sent{eTo, msg.id(), msg.source(), msg.getClient(), msg.ctrl(), msg.getUInt64(), {}};
    if (msg.hasPayload())
    {
        const hheapobj_t h = msg.hheapobj();
        const auto* pu8 = static_cast<const uint8_t*>(h.dataptr());
        if (pu8 != nullptr)
            sent.au8Payload.assign(pu8, pu8 + h.getAllocatedSize());
    }
    return sent;
}

class CLinkCapture
{
public:
    CLinkCapture()
    {
        StandIn::setObserver([this](EThreadXID eTo, const CStdMsg& msg) {
            SSent sent = sentOf(eTo, msg);
            std::lock_guard lock(m_Lock);
            m_aSent.push_back(std::move(sent));
        });
    }
    ~CLinkCapture() { StandIn::setObserver(nullptr); }
    CLinkCapture(const CLinkCapture&) = delete;
    CLinkCapture& operator=(const CLinkCapture&) = delete;

    std::vector<SSent> all() const
    {
        std::lock_guard lock(m_Lock);
        return m_aSent;
    }
    std::vector<SSent> to(EThreadXID eTo) const
    {
        std::vector<SSent> result;
        for (const SSent& s : all())
            if (s.eTo == eTo)
                result.push_back(s);
        return result;
    }
    void clear()
    {
        std::lock_guard lock(m_Lock);
        m_aSent.clear();
    }

private:
    mutable std::mutex m_Lock;
    std::vector<SSent> m_aSent;
};

// Reads one of the program's queues beside its owner, which is not running
// in these tests.
class CQueueReader
{
public:
    explicit CQueueReader(const char* pszQueue)
    {
        m_Mqd = mq_open(RuntimeEnv::ipcName(pszQueue).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    }
    ~CQueueReader()
    {
        if (isOpen())
            mq_close(m_Mqd);
    }
    CQueueReader(const CQueueReader&) = delete;
    CQueueReader& operator=(const CQueueReader&) = delete;

    bool isOpen() const { return m_Mqd != static_cast<mqd_t>(-1); }
    // The next message, or false when the queue is empty.
    bool next(CStdMsg& msg)
    {
        char acBuf[CStdMsg::SIZE];
        if (!isOpen() || mq_receive(m_Mqd, acBuf, sizeof(acBuf), nullptr) != static_cast<ssize_t>(sizeof(acBuf)))
            return false;
        msg.loadWords(acBuf);
        return true;
    }
    // Every waiting message, with a copy of its payload; the payloads are
    // returned to the heap.
    std::vector<SSent> takeAll()
    {
        std::vector<SSent> result;
        CStdMsg msg;
        while (next(msg))
        {
            result.push_back(sentOf(UNKNOWN, msg));
            msg.freePayload();
        }
        return result;
    }
    void drain() { takeAll(); }

private:
    mqd_t m_Mqd = static_cast<mqd_t>(-1);
};

// Puts the process's own root back when the test's root is gone.
struct SRestoreProcessRoot
{
    ~SRestoreProcessRoot() { restoreProcessRoot(); }
};

class CCoreTest : public ::testing::Test
{
protected:
    CCoreTest()
    {
        // Files go to this test's root; queues keep the process's prefix, so
        // the queues that the program's objects opened are found again.
        setenv("ZEL_IPC_PREFIX", processIpcPrefix(), 1);
        RuntimeEnv::reload();
        // The settings database of this test's root.
        CParamPersistHandler::CloseDbInterface();
    }
    ~CCoreTest() override { CParamPersistHandler::CloseDbInterface(); }

    void SetUp() override { m_HeapAtStart = heapCounts(); }

    // Every payload that the test's messages took is back in the heap, once
    // the queues that the test reads are drained.
    void TearDown() override
    {
        for (CQueueReader* pQueue : m_apQueues)
            pQueue->drain();
        EXPECT_EQ(heapCounts(), m_HeapAtStart) << "payload buffers (small, standard, large) not returned";
    }

    CQueueReader& watchQueue(CQueueReader& queue)
    {
        queue.drain();
        m_apQueues.push_back(&queue);
        return queue;
    }

    static std::array<uint32_t, 3> heapCounts()
    {
        std::array<uint32_t, 3> au32{};
        hheapobj_t::thePayloadHeap().debugGetBufferCounts(au32[0], au32[1], au32[2]);
        return au32;
    }

    // A stored value, as a handler would have stored it.
    static void setStored(CParams::Enum eId, uint32_t u32Value)
    {
        ParamData.setValue(eId, &u32Value, sizeof(u32Value));
        ParamData.clearDataBaseChanged();
    }

    static CStdMsg messageFrom(EThreadXID eFrom, CParams::Enum eId, uint32_t u32Value, uint32_t u32Client = 0)
    {
        CStdMsg msg(eId, eFrom, u32Value);
        msg.setClient(u32Client);
        return msg;
    }

    CQueueQuotaLock m_QueueQuota;  // before any queue is opened
    std::array<uint32_t, 3> m_HeapAtStart{};
    std::vector<CQueueReader*> m_apQueues;
    SRestoreProcessRoot m_Restore;  // destroyed last
    CTempRoot m_Root;
    CLogCapture m_Log;
    CLinkCapture m_Links;
};
}  // namespace zeltest
