#pragma once
// The tracer's input: a POSIX message queue of 64-byte trace records. A queue
// of the same name left by an earlier run is taken over and drained when its
// attributes match, else replaced.

#include "threads/NoExceptObj.h"
#include "threads/msgtrace/TraceMsg.h"

#include <ctime>
#include <mqueue.h>
#include <string>

namespace Qor_Engine
{
class CTraceQueue : public CNoExceptObj
{
public:
    // pszName without the leading "/"; the name goes through
    // RuntimeEnv::ipcName. A depth above the system's limit is lowered to it.
    CTraceQueue(const char* pszName, int iDepth);
    // Drains; a queue created here is also unlinked.
    ~CTraceQueue() override;

    // Never waits. 0, or -1 with errno set (EBADF when not open).
    int send(const CTraceMsg& msg);
    // Blocking; the number of bytes received, or -1.
    int receive(CTraceMsg& msg);
    // Without waiting; -1 when empty or not open.
    int receiveNB(CTraceMsg& msg);
    // Records now queued; 0 when closed or unreadable.
    long getNumOfMsgs();
    // 0, or -1 when closed or unreadable.
    int getMsgsInfo(long& lCapacity, long& lCurrent);
    // Receives without waiting, at most depth records; copies are not freed
    // (the records may come from an earlier run).
    void flush();

    bool isOpen() const { return m_bOpen; }
    const std::string& name() const { return m_strName; }

    // "/" + name; a null name asserts and gives an empty name.
    static std::string createQueueName(const char* pszName);

private:
    static constexpr timespec m_notimeout = {0, 0};
    void openOrCreate();

    mqd_t m_Mqd = static_cast<mqd_t>(-1);
    std::string m_strName;
    int m_iDepth;
    bool m_bCreated = false;
    bool m_bOpen = false;
};
}  // namespace Qor_Engine
