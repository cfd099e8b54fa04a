#pragma once
// The POSIX message queue of a queue thread, and the marker file that tells
// that some service program lost a message.

#include "threads/NoExceptObj.h"
#include "threads/StdMsg.h"

#include <chrono>
#include <cstdint>
#include <ctime>
#include <mqueue.h>
#include <string>
#include <vector>

namespace Qor_Engine
{
// Takes over the queue of that name when it exists with exactly the attributes
// asked for (attr: depth and record size); else removes it and creates it,
// with the system's largest depth and one WARNING when the depth asked for is
// above the kernel's limit, and with a smaller depth and one WARNING when the
// user's queue memory (RLIMIT_MSGQUEUE) has no room for the depth asked for.
// On success attr holds the queue's attributes and bCreated tells whether
// this call created it; -1 with errno on failure.
mqd_t openOrCreateQueue(const std::string& strName, mq_attr& attr, bool& bCreated);

// What the kernel charges against the user's RLIMIT_MSGQUEUE for a queue:
// each message slot costs its size plus the kernel's message header and
// priority-tree node, about twelve words.
constexpr uint64_t queueMemoryBytes(long lDepth, long lMsgSize)
{
    return static_cast<uint64_t>(lDepth) * (static_cast<uint64_t>(lMsgSize) + 12 * sizeof(void*));
}

// "<name>: <reason>" of every queue this process failed to open, in order.
std::vector<std::string> failedQueues();
// Whether a queue failed because the machine's count of message queues
// (fs.mqueue.queues_max) was used up rather than the user's queue memory.
bool queueCountUsedUp();
// The queue memory (queueMemoryBytes) of every queue this process has asked
// for so far, at the depth it asked for, opened or not.
uint64_t askedQueueBytes();

// Every service program touches the same file when it loses a message; the
// measurement core counts and removes it.
class CLostMessagesMarker
{
public:
    virtual ~CLostMessagesMarker() = default;
    static constexpr const char* m_pszPathname = "/unpriv_shm/messages_lost";
    // Creates the file when missing (it is never written).
    static void notifyMessageLost();
};

// A queue of 24-byte standard messages. A queue of the same name left by an
// earlier run is taken over and emptied when its attributes match, else it
// is replaced; so a restarted program never sees old messages.
class CMsgQueue : public CNoExceptObj
{
public:
    // pszName without the leading "/"; the name goes through
    // RuntimeEnv::ipcName. A depth above what the system allows is lowered to
    // the system's limit (one WARNING) instead of failing.
    CMsgQueue(const char* pszName, int iDepth);
    // Drains; a queue created here is also unlinked.
    ~CMsgQueue() override;

    // Never waits: a full queue fails at once. 0, or -1 with errno set
    // (EBADF when the queue is not open).
    int send(const CStdMsg& msg);
    // As send, but waits up to the time for room; for the shutdown of a
    // thread only, never for the message path.
    int sendWithin(const CStdMsg& msg, std::chrono::milliseconds timeout);
    // Blocking; the number of bytes received (24), or -1 with errno set.
    int receive(CStdMsg& msg);
    // Without waiting: -1 when the queue is empty or not open.
    int receiveNB(CStdMsg& msg);
    // Messages now in the queue; 0 when not open or unreadable.
    long getNumOfMsgs();
    // 0, or -1 when not open or unreadable.
    int getMsgsInfo(long& lDepth, long& lCount);
    // Receives without waiting until empty, at most depth messages; payloads
    // are not freed (the messages may come from an earlier run).
    void flush();

    bool isOpen() const { return m_bOpen; }
    bool isCreated() const { return m_bCreated; }
    const std::string& name() const { return m_strName; }

private:
    static constexpr timespec m_notimeout = {0, 0};
    void openOrCreate();

    mq_attr m_Attr{};
    mqd_t m_Mqd = static_cast<mqd_t>(-1);
    std::string m_strName;
    bool m_bCreated = false;
    bool m_bOpen = false;
};

// For a reader that takes a message from a queue (by its IPC name) without
// this class, as the tests do beside a program's queue: the thread
// sanitizer then sees the payload handed over as with receive().
void takeOverQueueMessage(const std::string& strIpcName);
}  // namespace Qor_Engine
