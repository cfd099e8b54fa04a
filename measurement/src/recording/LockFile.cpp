#include "recording/LockFile.h"

#include "Core/ThreadAccessors.h"
#include "Payloads/StorageExplorer.h"
#include "ZelLog.h"
#include "threads/StdMsg.h"
#include "ThreadIdsMeasurement.h"
#include "time/SystemTime.h"

#include <cstring>

namespace Qor_Engine
{
bool CLockFile::m_bPushLockCreated = false;
std::deque<hheapobj_t>& CLockFile::pushQueue()
{
    static auto* pQueue = new std::deque<hheapobj_t>;
    return *pQueue;
}

bool CLockFile::CreatePushLock(const CRecordingPathSetup::SData& setup, unsigned)
{
    if (setup.PushLock == 0)
        return false;
    m_bPushLockCreated = true;
    sendPushLockTimeToCore(static_cast<int64_t>(CSystemTime::nowSinceEpochInSeconds()));
    return true;
}

void CLockFile::RemovePushLock()
{
    m_bPushLockCreated = false;
    queueNotifyPushService();
    sendPushLockTimeToCore(NO_PUSH_LOCK);
}

bool CLockFile::copyString(char* pszBuffer, const std::string& strText)
{
    if (pszBuffer == nullptr || strText.size() > PAYLOAD_SIZE - 1)
        return false;
    std::memset(pszBuffer, 0, PAYLOAD_SIZE);
    std::memcpy(pszBuffer, strText.data(), strText.size());
    return true;
}

void CLockFile::PushFile(const std::string& strPathname)
{
    static_assert(sizeof(CPushServiceFileNotify::SData) == PAYLOAD_SIZE);
    const hheapobj_t hPayload = hheapobj_t::alloc(PAYLOAD_SIZE);
    auto* pszBuffer = static_cast<char*>(hPayload.dataptr());
    if (pszBuffer == nullptr)
    {
        ZEL_LOG(ERROR, "Failed to alloc payload buffer for NM_PUSH_SERVICE_NOTIFY");
        return;
    }
    if (!copyString(pszBuffer, strPathname))
    {
        ZEL_LOG(ERROR, "NM_PUSH_SERVICE_NOTIFY Failure: File pathname is too long for the payload of the push "
                       "service notification");
        hPayload.free();
        return;
    }
    if (m_bPushLockCreated)
        enqueuePayload(hPayload);
    else
        notifyPushService(hPayload);
}

void CLockFile::ClearPushLockQueue()
{
    for (const hheapobj_t& hPayload : pushQueue())
        hPayload.free();
    pushQueue().clear();
}

void CLockFile::queueNotifyPushService()
{
    while (!pushQueue().empty())
    {
        const hheapobj_t hPayload = pushQueue().front();
        pushQueue().pop_front();
        notifyPushService(hPayload);
    }
}

void CLockFile::notifyPushService(hheapobj_t hPayload)
{
    CStdMsg msg(CParams::NM_PUSH_SERVICE_NOTIFY, REC, hPayload);
    ICommQSCore()->send(msg);
}

void CLockFile::sendPushLockTimeToCore(int64_t i64Time)
{
    CStdMsg msg(CParams::PUSH_LOCK_TIME, REC);
    msg.setSInt64(i64Time);
    ICommQSCore()->send(msg);
}

void CLockFile::enqueuePayload(hheapobj_t hPayload)
{
    pushQueue().push_back(hPayload);
}

std::string CLockFile::debugGetPayloadString(hheapobj_t hPayload)
{
    const auto* pszText = static_cast<const char*>(hPayload.dataptr());
    if (pszText == nullptr)
        return "invalid payload";
    return std::string(pszText, strnlen(pszText, PAYLOAD_SIZE));
}
}  // namespace Qor_Engine
