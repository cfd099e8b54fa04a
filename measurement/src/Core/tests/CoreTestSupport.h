#pragma once
// A fixture for the core's handlers: this test's own root folder (settings
// database), the log, what the core hands to the displays and the other
// programs, and readers of the program's queues.

#include "Core/ClientIds.h"
#include "Core/ParamMemory/ParamData.h"
#include "Core/ThreadAccessors.h"
#include "DataBase/ParamPersistHandler.h"
#include "DatabaseLockedElsewhere.h"
#include "LogCapture.h"
#include "ParamDataTypes.h"
#include "ValueSets/PowerSensorNetwork.h"
#include "PavoCoreController/PavoCoreController.h"
#include "QueueBudget.h"
#include "TempRoot.h"
#include "UIController/Displays.h"
#include "threads/MsgQueue.h"
#include "threads/StdMsg.h"
#include "threads/ThreadBaseData.h"
#include "ThreadIdsMeasurement.h"
#include "threads/sockets/CtrlDatagramHeader.h"
#include "threads/sockets/UDPUnixSocketPair.h"
#include "tests/TestProcessRoot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <mqueue.h>
#include <mutex>
#include <optional>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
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

// The parameter ids of the messages, in their order.
inline std::vector<uint32_t> idsOf(const std::vector<SSent>& sent)
{
    std::vector<uint32_t> v;
    for (const SSent& s : sent)
        v.push_back(s.u32Id);
    return v;
}

// The message's payload as a record: a shorter one fails the test and is
// read as far as it goes.
template <class TData>
TData recordOf(const SSent& sent)
{
    TData d{};
    EXPECT_GE(sent.au8Payload.size(), sizeof(TData)) << sent.u32Id;
    std::memcpy(&d, sent.au8Payload.data(), std::min(sizeof(TData), sent.au8Payload.size()));
    return d;
}

// The receivers that are other programs' sockets: a datagram does not carry
// its sender.
inline bool isSocketPeer(EThreadXID eTo)
{
    switch (eTo)
    {
    case PAVOCORE:
    case SWTEST:
    case NOISELOC:
    case KOLT:
    case KOLTCTL:
    case KOLTCONFIG:
    case REMCORSOCK:
    case LIVEDATA:
        return true;
    default:
        return false;
    }
}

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

// The system service as the core's tests play it: a datagram socket bound at
// the path the program's pair sends to. A thread of its own reads it, so that
// the pair's blocking sends never wait for the test; each datagram comes back
// as the message it was, with the time the kernel queued it.
class CPeerCapture
{
public:
    using FSink = std::function<void(SSent&&, int64_t i64Ns)>;

    // How the peer names parameters: by wire id, by debug id (the
    // software-test tool) or by memory id (the remote service's
    // configuration pair).
    enum class EIds
    {
        WIRE,
        DEBUG,
        MEMORY,
    };

    CPeerCapture(const std::string& strPath, EThreadXID eAs, std::mutex& lock, FSink fSink, bool bDebugIds = false)
        : CPeerCapture(strPath, eAs, lock, std::move(fSink), bDebugIds ? EIds::DEBUG : EIds::WIRE)
    {
    }
    CPeerCapture(const std::string& strPath, EThreadXID eAs, std::mutex& lock, FSink fSink, EIds eIds)
        : m_strPath(strPath), m_eAs(eAs), m_eIds(eIds), m_Lock(lock), m_fSink(std::move(fSink))
    {
        // The pair keeps the path of the root it was built in, which an
        // earlier test of this process may have removed.
        std::error_code ec;
        std::filesystem::create_directories(std::filesystem::path(m_strPath).parent_path(), ec);
        ::unlink(m_strPath.c_str());
        m_iFd = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        std::strncpy(addr.sun_path, m_strPath.c_str(), sizeof(addr.sun_path) - 1);
        const int iOn = 1;
        m_bBound = ::setsockopt(m_iFd, SOL_SOCKET, SO_TIMESTAMPNS, &iOn, sizeof(iOn)) == 0 &&
                   ::bind(m_iFd, reinterpret_cast<const sockaddr*>(&addr), sizeof(addr)) == 0 &&
                   ::pipe2(m_aiStop, O_CLOEXEC) == 0;
        if (m_bBound)
            m_Reader = std::thread([this] { read(); });
    }
    ~CPeerCapture()
    {
        if (m_Reader.joinable())
        {
            const char c = 0;
            (void)!::write(m_aiStop[1], &c, 1);
            m_Reader.join();
        }
        for (int iFd : {m_iFd, m_aiStop[0], m_aiStop[1]})
            if (iFd >= 0)
                ::close(iFd);
        ::unlink(m_strPath.c_str());
    }
    CPeerCapture(const CPeerCapture&) = delete;
    CPeerCapture& operator=(const CPeerCapture&) = delete;

    bool isBound() const { return m_bBound; }
    // Every datagram waiting now to the sink. Under the capture's lock.
    void drainLocked()
    {
        alignas(8) uint8_t au8Buf[4096];
        alignas(cmsghdr) char acControl[CMSG_SPACE(sizeof(timespec))];
        for (;;)
        {
            iovec io{au8Buf, sizeof(au8Buf)};
            msghdr hdr{};
            hdr.msg_iov = &io;
            hdr.msg_iovlen = 1;
            hdr.msg_control = acControl;
            hdr.msg_controllen = sizeof(acControl);
            const ssize_t iLen = ::recvmsg(m_iFd, &hdr, 0);
            if (iLen < 0)
                return;
            timespec ts{};
            for (cmsghdr* pC = CMSG_FIRSTHDR(&hdr); pC != nullptr; pC = CMSG_NXTHDR(&hdr, pC))
                if (pC->cmsg_level == SOL_SOCKET && pC->cmsg_type == SCM_TIMESTAMPNS)
                    std::memcpy(&ts, CMSG_DATA(pC), sizeof(ts));
            if (auto sent = decode(au8Buf, static_cast<std::size_t>(iLen)))
                m_fSink(std::move(*sent), ts.tv_sec * 1000000000LL + ts.tv_nsec);
        }
    }

private:
    void read()
    {
        for (;;)
        {
            pollfd afd[2] = {{m_iFd, POLLIN, 0}, {m_aiStop[0], POLLIN, 0}};
            if (::poll(afd, 2, -1) < 0 && errno != EINTR)
                return;
            if (afd[1].revents != 0)
                return;
            std::lock_guard lock(m_Lock);
            drainLocked();
        }
    }
    // The datagram as the pair's receiving side turns it into a message; the
    // sender does not travel, so it stays 0.
    std::optional<SSent> decode(uint8_t* pu8, std::size_t length) const
    {
        if (length < CtrlDatagramHeader::SIZE)
            return std::nullopt;
        const CtrlDatagramHeader header = CtrlDatagramHeader::load(pu8);
        SSent sent{m_eAs, 0, 0, header.u32ClientId, header.u32ForceToUi, 0, {}};
        try
        {
            const auto eId = m_eIds == EIds::DEBUG    ? CParams::getEnumFromDbgId(header.u32ParamId)
                             : m_eIds == EIds::MEMORY ? CParams::getEnumFromMemId(header.u32ParamId)
                                                      : static_cast<CParams::Enum>(Params.getEnumFromId(header.u32ParamId));
            const CDataTypeBase* pType = CParamDataTypes::getpDataTypeObj(CParams::m_eDataTypeTable[eId]);
            const unsigned u32Size = pType->getSizeOfBasicType();
            if (length != CtrlDatagramHeader::SIZE + u32Size)
                return std::nullopt;
            uint8_t* pPayload = pu8 + CtrlDatagramHeader::SIZE;
            if (m_eIds == EIds::MEMORY)
                memoryIdsToMembers(eId, pType, pPayload, u32Size);
            else
                pType->getEnumFromId(pPayload, u32Size);
            sent.u32Id = eId;
            if (u32Size <= sizeof(uint64_t))
                std::memcpy(&sent.u64Value, pPayload, u32Size);
            else
                sent.au8Payload.assign(pPayload, pPayload + u32Size);
        }
        catch (const std::exception&)
        {
            return std::nullopt;
        }
        return sent;
    }

    // The configuration pair's payloads: a default marker as it is, the
    // parameters of a request and a set answer by memory id.
    static void memoryIdsToMembers(CParams::Enum eId, const CDataTypeBase* pType, uint8_t* pPayload, unsigned u32Size)
    {
        uint32_t au32[2] = {};
        std::memcpy(au32, pPayload, std::min<std::size_t>(u32Size, sizeof(au32)));
        if (u32Size == 4 && au32[0] == 0x7FFFFFFF)
            return;
        if (eId == CParams::PARAM_REQUEST && u32Size == 4)
            au32[0] = CParams::getEnumFromMemId(au32[0]);
        else if (eId == CParams::REMOTE_SET_RESPONSE && u32Size == 8)
        {
            au32[0] = CParams::getEnumFromMemId(au32[0]);
            au32[1] = RemoteResponseError.getEnumFromId(au32[1]);
        }
        else
        {
            pType->getEnumFromId(pPayload, u32Size);
            return;
        }
        std::memcpy(pPayload, au32, std::min<std::size_t>(u32Size, sizeof(au32)));
    }

    std::string m_strPath;
    EThreadXID m_eAs;
    EIds m_eIds;
    std::mutex& m_Lock;
    FSink m_fSink;
    int m_iFd = -1;
    int m_aiStop[2] = {-1, -1};
    bool m_bBound = false;
    std::thread m_Reader;
};

// What the core hands to the other programs and to the displays, in the order
// it handed it over: the displays through a capture that the program sends to
// in place of its display controller (split by client as the controller
// splits it), and the other programs through peers at their sockets.
class CLinkCapture final : public CDisplays
{
public:
    CLinkCapture()
        : m_SystemService(PavoCoreCtrl()->pair()->txPath(), PAVOCORE, m_Lock,
                          [this](SSent&& sent, int64_t i64Ns) { m_aSent.push_back({i64Ns, std::move(sent)}); }),
          m_SwTest(swTestPath(), SWTEST, m_Lock,
                   [this](SSent&& sent, int64_t i64Ns) { m_aSent.push_back({i64Ns, std::move(sent)}); }, true),
          m_NoiseLocator(noiseLocatorPath(), NOISELOC, m_Lock,
                         [this](SSent&& sent, int64_t i64Ns) { m_aSent.push_back({i64Ns, std::move(sent)}); }),
          m_RemoteData(txPathOf(ICommQSARCtrl()), KOLT, m_Lock,
                       [this](SSent&& sent, int64_t i64Ns) { m_aSent.push_back({i64Ns, std::move(sent)}); }),
          m_RemoteControl(txPathOf(ICommQSARCtlCtrl()), KOLTCTL, m_Lock,
                          [this](SSent&& sent, int64_t i64Ns) { m_aSent.push_back({i64Ns, std::move(sent)}); }),
          m_RemoteConfig(txPathOf(ICommQSKoltConfigCtrl()), KOLTCONFIG, m_Lock,
                         [this](SSent&& sent, int64_t i64Ns) { m_aSent.push_back({i64Ns, std::move(sent)}); },
                         CPeerCapture::EIds::MEMORY),
          m_RemoteCore(txPathOf(ICommKoltCoreCtrl()), REMCORSOCK, m_Lock,
                       [this](SSent&& sent, int64_t i64Ns) { m_aSent.push_back({i64Ns, std::move(sent)}); }),
          m_LiveData(txPathOf(ICommQSLiveDataCtrl()), LIVEDATA, m_Lock,
                     [this](SSent&& sent, int64_t i64Ns) { m_aSent.push_back({i64Ns, std::move(sent)}); })
    {
        EXPECT_TRUE(m_SystemService.isBound()) << "no peer at " << PavoCoreCtrl()->pair()->txPath();
        EXPECT_TRUE(m_SwTest.isBound()) << "no peer at " << swTestPath();
        EXPECT_TRUE(m_NoiseLocator.isBound()) << "no peer at " << noiseLocatorPath();
        setDisplays(this);
    }
    ~CLinkCapture() override
    {
        setDisplays(nullptr);
    }
    CLinkCapture(const CLinkCapture&) = delete;
    CLinkCapture& operator=(const CLinkCapture&) = delete;

    std::vector<SSent> all() const
    {
        std::lock_guard lock(m_Lock);
        drainPeersLocked();
        std::stable_sort(m_aSent.begin(), m_aSent.end(),
                         [](const STimed& a, const STimed& b) { return a.i64Ns < b.i64Ns; });
        std::vector<SSent> result;
        for (const STimed& t : m_aSent)
            result.push_back(t.sent);
        return result;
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
        drainPeersLocked();
        m_aSent.clear();
    }
    // For a test that reads the displays at their sockets: the program sends
    // to its display controller again.
    void releaseDisplays() { setDisplays(nullptr); }

    // CDisplays: the display controller's split by client id.
    void sendToClient(CStdMsg& msg) override
    {
        const uint32_t u32Client = msg.getClient();
        if (u32Client == CLIENT_ID_LOCAL_UI)
            record(LOCALUI, msg, u32Client);
        else if (u32Client != CLIENT_ID_ALL_UIS)
            record(REMOTEUI, msg, u32Client);
        else
        {
            record(REMOTEUI, msg, u32Client);
            record(LOCALUI, msg, CLIENT_ID_LOCAL_UI);
        }
        msg.freePayload();
    }
    void sendToAllClients(CStdMsg& msg) override
    {
        msg.setClient(CLIENT_ID_ALL_UIS);
        sendToClient(msg);
    }
    void sendToAllExcept(CStdMsg& msg) override
    {
        const uint32_t u32Client = msg.getClient();
        if (u32Client == CLIENT_ID_LOCAL_UI)
            record(REMOTEUI, msg, CLIENT_ID_ALL_UIS);
        else
        {
            record(LOCALUI, msg, CLIENT_ID_LOCAL_UI);
            record(REMOTEUI, msg, static_cast<uint32_t>(-static_cast<int32_t>(u32Client)));
        }
        msg.freePayload();
    }
    int sendToAllClientsOrDrop(CStdMsg& msg) noexcept override
    {
        sendToAllClients(msg);
        return 0;
    }

private:
    struct STimed
    {
        int64_t i64Ns;
        SSent sent;
    };

    void record(EThreadXID eTo, const CStdMsg& msg, uint32_t u32Client)
    {
        SSent sent = sentOf(eTo, msg);
        sent.u32Client = u32Client;
        timespec ts{};
        ::clock_gettime(CLOCK_REALTIME, &ts);
        std::lock_guard lock(m_Lock);
        // What the peers' sockets hold was sent before this one.
        drainPeersLocked();
        m_aSent.push_back({ts.tv_sec * 1000000000LL + ts.tv_nsec, std::move(sent)});
    }

    void drainPeersLocked() const
    {
        for (CPeerCapture* p :
             {&m_SystemService, &m_SwTest, &m_NoiseLocator, &m_RemoteData, &m_RemoteControl, &m_RemoteConfig,
              &m_RemoteCore, &m_LiveData})
            p->drainLocked();
    }

    mutable std::mutex m_Lock;
    mutable std::vector<STimed> m_aSent;
    mutable CPeerCapture m_SystemService;
    mutable CPeerCapture m_SwTest;
    mutable CPeerCapture m_NoiseLocator;
    // The remote service's data, control, configuration and core pairs.
    mutable CPeerCapture m_RemoteData;
    mutable CPeerCapture m_RemoteControl;
    mutable CPeerCapture m_RemoteConfig;
    mutable CPeerCapture m_RemoteCore;
    // The live-data service.
    mutable CPeerCapture m_LiveData;

    static std::string swTestPath() { return dynamic_cast<UDPUnixSocketPair&>(*ICommQSSTCCtrl()).txPath(); }
    static std::string noiseLocatorPath()
    {
        return dynamic_cast<UDPUnixSocketPair&>(*ICommQSNoiseLocCtrl()).txPath();
    }
    static std::string txPathOf(CThreadCommBase* pPair) { return dynamic_cast<UDPUnixSocketPair&>(*pPair).txPath(); }
};

// Reads one of the program's queues beside its owner, which is not running
// in these tests.
class CQueueReader
{
public:
    explicit CQueueReader(const char* pszQueue) : m_strQueue(pszQueue), m_strIpcName(RuntimeEnv::ipcName(pszQueue))
    {
        m_Mqd = mq_open(m_strIpcName.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    }
    ~CQueueReader()
    {
        if (isOpen())
            mq_close(m_Mqd);
    }
    CQueueReader(const CQueueReader&) = delete;
    CQueueReader& operator=(const CQueueReader&) = delete;

    bool isOpen() const { return m_Mqd != static_cast<mqd_t>(-1); }
    // Why the queue is not there, for a failure message.
    std::string whyNotOpen() const
    {
        long lDepth = 1;
        for (const SThreadInfo& row : CThreadBaseData::threadInfoTable())
            if (row.pszQueueName != nullptr && m_strQueue.ends_with(row.pszQueueName))
                lDepth = row.i32QueueDepth;
        return queueMissing(m_strQueue.c_str(), lDepth);
    }
    // The next message, or false when the queue is empty.
    bool next(CStdMsg& msg)
    {
        char acBuf[CStdMsg::SIZE];
        if (!isOpen() || mq_receive(m_Mqd, acBuf, sizeof(acBuf), nullptr) != static_cast<ssize_t>(sizeof(acBuf)))
            return false;
        takeOverQueueMessage(m_strIpcName);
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
    std::string m_strQueue;
    std::string m_strIpcName;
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

    // A queue that is not there fails the test here, saying why, rather than
    // later with nothing received.
    CQueueReader& watchQueue(CQueueReader& queue)
    {
        if (!queue.isOpen())
            ADD_FAILURE() << queue.whyNotOpen();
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
