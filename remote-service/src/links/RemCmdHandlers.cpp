/*
 * Sends commands to ZelNonTA and load requests to PavoCore and turns the outcome of each wait into
 * one error number. Commands to ZelNonTA share sendAndWait, which opens a koltsync round, sends on
 * the data socket and blocks until the round is completed or times out. Requests to PavoCore go
 * through the configuration-setup socket and use syncs of their own, which must be reset before
 * the request leaves. Loading a configuration by name runs through both of its stages here:
 * PavoCore's answer, then the mirrored measurement function.
 */
#include "links/RemCmdHandlers.h"

#include "KoltThreads.h"
#include "Payloads/TextTimeNetwork.h"
#include "ZelLog.h"
#include "links/AnswerSyncs.h"
#include "links/AppClientSocket.h"
#include "links/ConfigSocketsItf.h"

#include <cstring>

namespace Qor_Engine
{
namespace
{
// The fallback is koltsync's 2500 ms, not the 10000 ms default of the load syncs waited on below:
// passing 0 waits 2500 ms, so a caller expecting a long load must give its time explicitly.
int64_t osCoreTimeout(int64_t i64TimeoutMs)
{
    return i64TimeoutMs < REMOTE_MIN_TIMEOUT_MS ? koltsync.defaultTimeout() : i64TimeoutMs;
}
}  // namespace

int CRemCmdHandlers::sendToZelApp(CStdMsg& msg)
{
    CAppClientSocketCtrl* const pCtrl = appclisock();
    if (pCtrl == nullptr)
    {
        // A program built without the link to ZelNonTA: the message is lost
        // like one the socket refused, and its payload freed all the same.
        ZEL_LOG(ERROR, "No data socket to ZelNonTA: %u lost", msg.id());
        msg.freePayload();
        return -1;
    }
    return pCtrl->sendMsgToApp(msg);
}

int CRemCmdHandlers::relayRemoteCmdToMfCore(CStdMsg& msg)
{
    // The round opens before the send: an answer may come before the wait.
    const CRemoteSync::Tag tag = koltsync.expectAnswer();
    const int iResult = sendToZelApp(msg);
    // The tag withdraws exactly the round opened above, as no answer to it can come.
    if (iResult < 0)
        koltsync.requestNotSent(tag);
    return iResult;
}

uint32_t CRemCmdHandlers::sendAndWait(CStdMsg& msg, int64_t i64TimeoutMs)
{
    // The send's result is not looked at: a lost message shows up as 300 from the wait.
    relayRemoteCmdToMfCore(msg);
    return remoteWaitForResponseFromCore(i64TimeoutMs);
}

uint32_t CRemCmdHandlers::transferRemoteCmdToMfCore(CParams::Enum eId, EThreadXID eSender, uint64_t u64Value,
                                                    int64_t i64TimeoutMs)
{
    CStdMsg msg(eId, eSender, u64Value);
    return sendAndWait(msg, i64TimeoutMs);
}

uint32_t CRemCmdHandlers::transferRemoteCmdToMfCore(CStdMsg& msg, int64_t i64TimeoutMs)
{
    return sendAndWait(msg, i64TimeoutMs);
}

uint32_t CRemCmdHandlers::transferRemoteCmdToMfCore(CParams::Enum eId, EThreadXID eSender, hheapobj_t hPayload)
{
    CStdMsg msg(eId, eSender, hPayload);
    // 0 lies below REMOTE_MIN_TIMEOUT_MS, so koltsync's default of 2500 ms applies.
    return sendAndWait(msg, 0);
}

uint32_t CRemCmdHandlers::transferRemoteCmdToMfCore(CParams::Enum eId, EThreadXID eSender,
                                                    const CConfigurationLoadStartParam::SData& start)
{
    CStdMsg msg(eId, eSender);
    msg.setValue64ByRef(&start);
    return sendAndWait(msg, 0);
}

int CRemoteCmdSendAndSync::sendToOsCore(CStdMsg& msg)
{
    const int iResult = configSockets()->sendSetupMsgToPavoCore(msg);
    msg.freePayload();
    return iResult;
}

uint32_t CRemoteCmdSendAndSync::waitForCfgLoadResponseFromOsCore(int64_t i64TimeoutMs)
{
    if (!configLoadFromFileFinishedSync.wait(osCoreTimeout(i64TimeoutMs)))
        return REMOTE_ERR_OSCORE_TIMEOUT;
    return configLoadFromFileFinishedSync.returnedError();
}

void CRemoteCmdSendAndSync::resetCfgLoadResponseFromOsCore()
{
    configLoadFromFileFinishedSync.reset();
}

uint32_t CRemoteCmdSendAndSync::waitForMeasFuncLoadResponseFromOsCore(int64_t i64TimeoutMs)
{
    if (!measFuncLoadFinishedSync.wait(osCoreTimeout(i64TimeoutMs)))
        return REMOTE_ERR_OSCORE_TIMEOUT;
    // An error from PavoCore ends the wait here, without the second stage. After a 0 the mirror
    // gets its own 2000 ms on top, so a call with 5000 can block for up to 7000 ms.
    const uint32_t u32Error = measFuncLoadFinishedSync.returnedError();
    if (u32Error != 0)
        return u32Error;
    return measFuncLoadMirrorUpdatedSync.wait(MEAS_FUNC_MIRROR_TIMEOUT_MS) ? 0 : REMOTE_ERR_MIRROR_UPDATE_TIMEOUT;
}

void CRemoteCmdSendAndSync::resetMeasFuncLoadResponseFromOsCore()
{
    // Both stages are reset together; a mirror update left over from an earlier load would
    // otherwise satisfy the second wait at once.
    measFuncLoadFinishedSync.reset();
    measFuncLoadMirrorUpdatedSync.reset();
}

uint32_t CRemoteCmdSendAndSync::waitForMeasFuncMirrorUpdateSync(int64_t i64TimeoutMs)
{
    // The time goes to the wait unchanged: the 100 ms minimum of the other waits is not applied.
    return measFuncLoadMirrorUpdatedSync.wait(i64TimeoutMs) ? 0 : REMOTE_ERR_MIRROR_UPDATE_TIMEOUT;
}

void CRemoteCmdSendAndSync::resetMeasFuncMirrorUpdateSync()
{
    measFuncLoadMirrorUpdatedSync.reset();
}

uint32_t CRemoteCmdSendAndSync::load_configuration_by_name(const char* pszName, std::size_t length,
                                                           EThreadXID eSender)
{
    // The length does not count a terminating zero: 115 passes, 116 gives 360, and so does a null
    // name. A length of 0 passes and sends an empty name.
    if (pszName == nullptr || length > MAX_CONFIG_NAME_LENGTH)
        return REMOTE_ERR_TEXT_TOO_LONG;
    int iHeapError = 0;
    const hheapobj_t hName = hheapobj_t::alloc(sizeof(CString::SData), &iHeapError);
    if (hName == INVALID_PAYLOAD_HEAPOBJECT)
    {
        ZEL_LOG(ERROR, "No payload buffer to load configuration %.*s: %s", static_cast<int>(length), pszName,
                hheapobj_t::excodeErrorText(iHeapError));
        return REMOTE_ERR_NO_PAYLOAD_BUFFER;
    }
    auto* pText = static_cast<CString::SData*>(hName.dataptr());
    // Clearing the record supplies the terminating zero, because the copy takes just length bytes.
    // The name itself need not be terminated, which is also why the log calls print it with an
    // explicit length.
    std::memset(pText, 0, sizeof(*pText));
    std::memcpy(pText->String, pszName, length);

    CStdMsg msg(CParams::REMOTE_LOAD_CONFIG_FROM_FILE, eSender, hName);
    // Both resets come before the send: PavoCore may answer before the wait begins, and a later
    // reset would wipe that answer out.
    resetCfgLoadResponseFromOsCore();
    resetMeasFuncMirrorUpdateSync();
    if (sendToOsCore(msg) < 0)
    {
        // Nothing will answer: a load that was never asked for has not
        // succeeded.
        ZEL_LOG(ERROR, "Configuration %.*s not loaded: the request did not reach PavoCore",
                static_cast<int>(length), pszName);
        return REMOTE_ERR_OSCORE_TIMEOUT;
    }
    const uint32_t u32Error = waitForCfgLoadResponseFromOsCore(CONFIG_LOAD_TIMEOUT_MS);
    // Any non-zero number returns before the mirror wait, 700 included, though
    // isAcceptedWarningToLoad counts it as loaded; the mirrored measurement function may then
    // still be on its way.
    if (u32Error != 0)
        return u32Error;
    // With both stages used to the full, the calling thread is blocked for 50000 + 2000 = 52000
    // ms.
    return waitForMeasFuncMirrorUpdateSync(MEAS_FUNC_MIRROR_TIMEOUT_MS);
}
}  // namespace Qor_Engine
