/*
 * Moves datagrams between the socket pair and the GUI's parameter objects. Inbound, the receive
 * callback copies a datagram into a payload-heap block behind a small head and queues the block's
 * handle; the main loop later takes one handle, applies the bytes to the registered parameter and
 * frees the block. Outbound, a datagram is copied, stamped with the client id and sent. Both
 * directions share a table of awaited ids, set before a request leaves and cleared once its answer
 * is queued. Initialization has to run first, because it creates the queue, the device object and
 * the socket pair that the rest works on.
 */
#include "DeviceDriver.h"

#include "Device/Device.h"
#include "ParamRegistry.h"
#include "Parameter/Parameter.h"
#include "PayloadHeap.h"
#include "RuntimeEnv.h"
#include "SanitizerQuirks.h"
#include "threads/sockets/SocketPaths.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <mqueue.h>
#include <new>

const SDeviceDriverLink kMeasurementDisplayLink{Qor_Engine::SocketPath::FromLocalUiToMFCore, Qor_Engine::SocketPath::FromMFCoreToLocalUi,
                                                 "/Socket_Messages_Ui", 500};
const SDeviceDriverLink kSystemDisplayLink{Qor_Engine::SocketPath::FromOSLocalUIToPavoCore, Qor_Engine::SocketPath::FromPavoCoreToOSLocalUI,
                                           "/Socket_Messages_Pavo", 300};

namespace
{
// Ordinary messages beyond this backlog are dropped, so a flood of live
// values cannot hold up forced ones or use up the heap.
constexpr long kBacklog = 50;
// Valid ids run from 0 to 1999. This is also the size of g_abAwaited, so an id has to be checked
// against it before it is used as an index.
constexpr int32_t kMaxParameters = 2000;
constexpr int32_t kPidParamRequest = 7;

mqd_t g_Queue = static_cast<mqd_t>(-1);
// The link set up last: its queue is the one removed at the end.
SDeviceDriverLink g_Link = kMeasurementDisplayLink;
DeviceDeviceClass* g_pDevice = nullptr;
// Atomic because the GUI thread sets a flag when it sends a request while the receive thread tests
// and clears it.
std::atomic<bool> g_abAwaited[kMaxParameters];

// The host kernel's limit of a queue's depth for a user without
// CAP_SYS_RESOURCE; the real /proc, a private root cannot change it.
long systemMaxQueueDepth()
{
    long lMax = 10;
    if (FILE* pFile = std::fopen("/proc/sys/fs/mqueue/msg_max", "r"))
    {
        // A file that opens but holds no positive number gives the same fallback of 10 as one that
        // cannot be opened.
        if (std::fscanf(pFile, "%ld", &lMax) != 1 || lMax <= 0)
            lMax = 10;
        std::fclose(pFile);
    }
    return lMax;
}

// Each queue entry is one 4-byte heap handle, never the datagram itself. O_NONBLOCK makes a
// receive from an empty queue and a send to a full one fail at once, so neither the GUI thread nor
// the receive thread stalls here.
mqd_t createQueue(const std::string& strName, long lDepth)
{
    mq_attr attr{};
    attr.mq_maxmsg = lDepth;
    attr.mq_msgsize = sizeof(uint32_t);
    mqd_t mq = ::mq_open(strName.c_str(), O_RDWR | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0600, &attr);
    // mq_open reports EINVAL for a depth above the system's limit; other errors go back to the
    // caller unchanged. Asked for 500 with a limit of 10, the second attempt uses 10. If the limit
    // is not below the asked depth, the cause lies elsewhere and a retry would not help.
    if (mq == static_cast<mqd_t>(-1) && errno == EINVAL)
    {
        const long lMax = systemMaxQueueDepth();
        if (lMax < lDepth)
        {
            attr.mq_maxmsg = lMax;
            mq = ::mq_open(strName.c_str(), O_RDWR | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0600, &attr);
            if (mq != static_cast<mqd_t>(-1))
                std::printf("Warning: queue %s: depth %ld is above the system's limit, created with depth %ld "
                            "(see /proc/sys/fs/mqueue/msg_max)\n",
                            strName.c_str(), lDepth, lMax);
            else
                errno = EINVAL;
        }
    }
    return mq;
}

// Reads the lowest byte first whatever the host's byte order: 10 27 00 00 (hex) gives 0x2710, or
// 10000. The caller makes sure that four bytes are there.
uint32_t loadU32(const uint8_t* p)
{
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
           static_cast<uint32_t>(p[3]) << 24;
}

void storeU32(uint8_t* p, uint32_t u32)
{
    p[0] = static_cast<uint8_t>(u32);
    p[1] = static_cast<uint8_t>(u32 >> 8);
    p[2] = static_cast<uint8_t>(u32 >> 16);
    p[3] = static_cast<uint8_t>(u32 >> 24);
}
}  // namespace

int DeviceDriver_Initialize(const SDeviceDriverLink& link)
{
    IS_LITTLE_ENDIAN = 1;
    for (std::atomic<bool>& b : g_abAwaited)
        b = false;
    g_pDevice = EwGetAutoObject(DeviceDevice);
    // Holds the auto-object for as long as the link is up; the matching unlock is in
    // DeviceDriver_Deinitialize.
    EwLockObject(g_pDevice);

    std::printf("Init Message Queue...       \t\t\t\t\t ");
    std::fflush(stdout);
    if (g_Queue != static_cast<mqd_t>(-1))
        ::mq_close(g_Queue);
    g_Link = link;
    // Handles of an earlier run point into a heap that no longer exists.
    const std::string strName = Qor_Engine::RuntimeEnv::ipcName(link.QueueName);
    ::mq_unlink(strName.c_str());
    // With the old name removed, this makes an empty queue of the requested depth. Opening an
    // existing queue would have kept its old attributes and ignored the new ones.
    g_Queue = createQueue(strName, link.QueueDepth);
    if (g_Queue == static_cast<mqd_t>(-1))
    {
        std::perror("Message Queue Error Receiver");
        return -1;
    }
    std::printf("[OK]\n");
    std::fflush(stdout);

    sUDPSocketPair* pPair = SocketDriver_init(link.SendPath, link.BindPath);
    if (pPair == nullptr)
    {
        ::mq_close(g_Queue);
        ::mq_unlink(strName.c_str());
        g_Queue = static_cast<mqd_t>(-1);
        return -1;
    }
    // The queue is already open here, so the callback has somewhere to put its handles.
    SocketDriver_setRxCallback(pPair, &I_SocketReceiveCallback);
    g_pDevice->__UpdateSocket(pPair);
    return g_Queue;
}

// The socket pair is shut down while the device object holding it is still locked, and before the
// queue its callback writes to is closed. The checks skip a device or queue that was never set up.
void DeviceDriver_Deinitialize()
{
    SocketDriver_refusals().flush();
    if (g_pDevice)
    {
        SocketDriver_done(&g_pDevice->Socket);
        EwUnlockObject(g_pDevice);
    }
    if (g_Queue != static_cast<mqd_t>(-1))
    {
        ::mq_close(g_Queue);
        ::mq_unlink(Qor_Engine::RuntimeEnv::ipcName(g_Link.QueueName).c_str());
    }
    g_Queue = static_cast<mqd_t>(-1);
    g_pDevice = nullptr;
}

int32_t DeviceDriver_ProcessData()
{
    return 0;
}

bool DeviceDriver_ApplyOneMessage(int iQueue)
{
    if (iQueue < 0)
        return false;
    uint32_t u32Handle = 0;
    // The buffer must be at least as large as the queue's message size, or mq_receive refuses the
    // call. An empty queue also ends here.
    if (::mq_receive(iQueue, reinterpret_cast<char*>(&u32Handle), sizeof(u32Handle), nullptr) != sizeof(u32Handle))
        return false;
    // The receive thread filled the block before it queued the handle.
    Qor_Engine::takeOver(pheap_dataptr(u32Handle));
    // The result is ignored on purpose of ownership: the block is freed even if its datagram was
    // refused, and true then means that a handle was taken.
    I_SocketReceive(pheap_dataptr(u32Handle));
    pheap_free(u32Handle);
    return true;
}

// The block belongs to this function until mq_send succeeds; from then on the GUI thread frees it.
// Every exit before that point has to free it here.
void I_SocketReceiveCallback(const uint8_t* pBytes, int32_t iLength)
{
    int iErr = 0;
    const uint32_t u32Handle = pheap_alloc(static_cast<uint32_t>(iLength) + sizeof(SReceivedHead), &iErr);
    auto* pBuffer = static_cast<uint8_t*>(pheap_dataptr(u32Handle));
    if (pBuffer == nullptr)
    {
        SocketDriver_refusals().note("invalid Datahandle from pheap_alloc \n");
        return;
    }
    const SReceivedHead head{sizeof(SReceivedHead), static_cast<uint32_t>(iLength)};
    std::memcpy(pBuffer, &head, sizeof(head));
    std::memcpy(pBuffer + sizeof(head), pBytes, static_cast<size_t>(iLength));

    // A non-zero second word marks a forced message and the third word is the id. A datagram too
    // short for a word counts as not forced, or as id -1, which is never awaited.
    const bool bForced = iLength >= 8 && loadU32(pBytes + 4) != 0;
    const int32_t iId = iLength >= 12 ? static_cast<int32_t>(loadU32(pBytes + 8)) : -1;
    // The first answer to a request of this display is never dropped: at
    // start-up hundreds of answers meet the live values of the shown screen.
    const bool bAnswer = DeviceDriver_IsAwaited(iId);
    mq_attr attr{};
    // With 50 messages waiting an ordinary one is still queued; with 51 it is dropped. Forced
    // messages and awaited answers go on until the queue itself is full.
    if (::mq_getattr(g_Queue, &attr) == 0 && attr.mq_curmsgs > kBacklog && !bForced && !bAnswer)
    {
        pheap_free(u32Handle);
        return;
    }
    // Pairs with takeOver in DeviceDriver_ApplyOneMessage and has to precede the send, since the
    // GUI thread may take the handle as soon as it is queued.
    Qor_Engine::handOver(pBuffer);
    if (::mq_send(g_Queue, reinterpret_cast<const char*>(&u32Handle), sizeof(u32Handle), 1) != 0)
    {
        pheap_free(u32Handle);
        char szWhy[CRefusedDatagrams::TEXT_SIZE];
        std::snprintf(szWhy, sizeof(szWhy), "mq_send Error: : %s\n", std::strerror(errno));
        SocketDriver_refusals().note(szWhy);
        return;
    }
    // Cleared only after the answer is queued. If the send failed, the id stays awaited and a
    // later answer still passes the backlog.
    if (bAnswer)
        g_abAwaited[iId] = false;
}

bool I_SocketReceive(const void* pReceived)
{
    if (pReceived == nullptr)
        return false;
    // What this datagram is refused for is counted, not written line by line.
    const CApplyingDatagram applying;
    SReceivedHead head{};
    std::memcpy(&head, pReceived, sizeof(head));
    // A view into the heap block, not a copy, so it is valid only until the caller frees the
    // block.
    const SParamData datagram{const_cast<uint8_t*>(static_cast<const uint8_t*>(pReceived)) + head.u32Offset,
                              static_cast<int32_t>(head.u32Length)};
    int32_t iId = -1;
    I_DeserializeInt32(&iId, &datagram, 8);
    if (iId < 0)
    {
        SocketDriver_refuse("Received invalid Pid: %d\n", iId);
        return false;
    }
    // An id of 2000 or more, or one with no registered object, is dropped without a note; only
    // negative ids are reported.
    if (iId >= kMaxParameters)
        return false;
    ParameterParameter* pObject = I_GetRegisteredParameter(iId);
    if (pObject == nullptr)
        return false;
    if (g_pDevice)
        g_pDevice->KickOutMessage();
    ParameterParameter__Update(pObject, &datagram);
    return true;
}

bool I_SocketSend(sUDPSocketPair* pPair, const SParamData* pHandle)
{
    if (pPair == nullptr)
    {
        std::printf("ERROR: No socket available !\n");
        return false;
    }
    if (pHandle == nullptr || pHandle->pData == nullptr)
    {
        std::printf("ERROR: Invalid pParamData handle to send!\n");
        return false;
    }
    // The words written at offsets 0 and 4 and the one read at 8 rely on a complete header being
    // present.
    if (pHandle->iLength < kWireHeaderSize)
    {
        std::printf("ERROR: Invalid pParamData length ! --> Message Smaller than the Header\n");
        return false;
    }
    auto* pCopy = new (std::nothrow) uint8_t[static_cast<size_t>(pHandle->iLength)];
    if (pCopy == nullptr)
    {
        std::printf("ERROR: Cannot allocate buffer !\n");
        return false;
    }
    std::memcpy(pCopy, pHandle->pData, static_cast<size_t>(pHandle->iLength));
    storeU32(pCopy, kDisplayClientId);
    storeU32(pCopy + 4, 0);
    // The request is noted before it leaves: the answer can reach the
    // receive thread before the send returns, and an answer not yet awaited
    // is dropped behind a backlog.
    const int32_t iRequested = loadU32(pCopy + 8) == kPidParamRequest && pHandle->iLength >= kWireHeaderSize + 4
                                   ? static_cast<int32_t>(loadU32(pCopy + kWireHeaderSize))
                                   : -1;
    // Remembers whether an earlier request for this id is still open. A failed send then withdraws
    // only the flag that this call set, not the one the earlier request depends on.
    const bool bWasAwaited = DeviceDriver_IsAwaited(iRequested);
    DeviceDriver_NoteRequested(iRequested);
    const int iSent = SocketDriver_send(pPair, pCopy, pHandle->iLength);
    if (iSent != 1 && !bWasAwaited && static_cast<uint32_t>(iRequested) < static_cast<uint32_t>(kMaxParameters))
        g_abAwaited[iRequested] = false;
    delete[] pCopy;
    return iSent == 1;
}

void DeviceDriver_NoteRequested(int32_t iId)
{
    // The unsigned comparison rejects both ends at once: -1 becomes 4294967295, which is not below
    // 2000.
    if (static_cast<uint32_t>(iId) < static_cast<uint32_t>(kMaxParameters))
        g_abAwaited[iId] = true;
}

bool DeviceDriver_IsAwaited(int32_t iId)
{
    return static_cast<uint32_t>(iId) < static_cast<uint32_t>(kMaxParameters) && g_abAwaited[iId].load();
}
