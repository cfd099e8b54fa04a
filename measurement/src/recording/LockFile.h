#pragma once
// Hands finished measurement files to the push service of the core. While a
// push lock is active (a measurement that must not be pushed file by file)
// the notifications wait in a queue in their order and go out when the lock
// is removed. Used by the recording thread alone.

#include "Payloads/RecordingSetup.h"
#include "threads/MsgPayloadHeap.h"

#include <cstdint>
#include <deque>
#include <string>

namespace Qor_Engine
{
class CLockFile
{
public:
    static constexpr std::size_t PAYLOAD_SIZE = 1024;
    static constexpr int64_t NO_PUSH_LOCK = 0x7FFFFFFFFFFFFFFF;

    virtual ~CLockFile() = default;

    // The setup's push-lock byte; when set the lock becomes active and the
    // core learns its time.
    static bool CreatePushLock(const CRecordingPathSetup::SData& setup, unsigned flags);
    static void RemovePushLock();
    static void PushFile(const std::string& strPathname);
    static void ClearPushLockQueue();
    static void queueNotifyPushService();
    static void notifyPushService(hheapobj_t hPayload);
    static void sendPushLockTimeToCore(int64_t i64Time);
    static void enqueuePayload(hheapobj_t hPayload);
    // False for a text of more than 1023 characters (the buffer stays).
    static bool copyString(char* pszBuffer, const std::string& strText);
    static std::string debugGetPayloadString(hheapobj_t hPayload);

    static bool isPushLockActive() { return m_bPushLockCreated; }
    static std::size_t queuedCount() { return pushQueue().size(); }

private:
    static bool m_bPushLockCreated;
    // Never destroyed: the recording thread, a global of another file,
    // closes its files, and so pushes to this queue, as the program exits.
    static std::deque<hheapobj_t>& pushQueue();
};
}  // namespace Qor_Engine
