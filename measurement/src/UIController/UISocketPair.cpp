#include "UIController/UISocketPair.h"

#include "Core/ClientIds.h"
#include "Core/ThreadAccessors.h"
#include "ZelLog.h"
#include "threads/sockets/SocketFileOwner.h"
#include "threads/ThreadBaseData.h"
#include "ThreadIdsMeasurement.h"
#include "threads/sockets/SocketPaths.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace Qor_Engine
{
namespace
{
const char* paramName(const CStdMsg& msg)
{
    return CtrlSocketPairBase::getMsgParamName(msg.id());
}
const char* senderName(const CStdMsg& msg)
{
    return CThreadBaseData::getThreadName(static_cast<EThreadXID>(msg.source()));
}
void logUndefinedClient(const CStdMsg& msg)
{
    if (msg.getClient() == CLIENT_ID_NONE)
        ZEL_LOG(ERROR, "Send a message to UI with undefined client ID: %s by %s", paramName(msg), senderName(msg));
}
}  // namespace

UISocketPair::UISocketPair()
    : UISocketPair(LOCALUI, SocketPath::FromMFCoreToLocalUi, SocketPath::FromLocalUiToMFCore)
{
    // A switch of function or screen sends the display its values in one
    // burst, longer than a datagram socket queues: the sends wait a little
    // for the display's reader. A display that lags longer costs one such
    // wait, and then messages but no waits until it reads again: never a
    // stalled core thread (nor a wait on the display while it waits on
    // this program).
    waitForRoom(ROOM_WAIT, STALLED_ROOM_WAIT);
}

UISocketPair::UISocketPair(EThreadXID xid, const char* pszTxPath, const char* pszRxPath)
    : CtrlSocketPairBase(xid, pszTxPath, pszRxPath)
{
    // A display that stops reading must not stall the core thread: a full
    // socket costs the message (code 4, not logged).
    m_bNonBlockingSend = true;
}

unsigned UISocketPair::externalToLocalClientId(unsigned /*u32ClientId*/)
{
    return CLIENT_ID_LOCAL_UI;
}

void UISocketPair::convertPayloadFloatUndefToNan(const CDataTypeBase* pType, void* pData, unsigned u32Size)
{
    pType->convertFloatUndefToNan(pData, u32Size);
}

int UISocketPair::sendKeepingPayload(const CStdMsg& msg)
{
    if (getState() != PAIR_READY)
        return -1;
    logUndefinedClient(msg);
    if (!isSendingEnabled() && !msg.hasSilentSendFailure())
        return -2;
    try
    {
        sendBase(msg);
        noteSent(true);
        m_bSendingEnabled.store(true);
        m_bSendErrorTold.store(false);
        return 0;
    }
    catch (const udpsocket_exception& ex)
    {
        noteSent(false);
        // A full socket is the peer's business; it is not worth a line per
        // message. A display that has gone away fails every send until it
        // is back: the first failure is told, the others are counted and
        // summarised by reportDrops().
        if (ex.cause() != udpsocket_exception::RESOURCE_UNAVAILABLE)
        {
            if (!m_bSendErrorTold.exchange(true))
                ZEL_LOG(ERROR, "Send to UI socket (%s) error: %s", threadName(), ex.what());
            else
                countDrop(ex.cause(), 0);
        }
    }
    catch (const CDataTypeException& ex)
    {
        ZEL_LOG(ERROR, "DatatypeException in send to UI socket (%s) : %s", threadName(), ex.what());
    }
    catch (...)
    {
        ZEL_LOG(ERROR, "Unknown exception in send to UI socket (%s)", threadName());
    }
    return -1;
}

int UISocketPair::sendOrDrop(const CStdMsg& msg) noexcept
{
    if (!isSendingEnabled() && !msg.hasSilentSendFailure())
        return -2;
    const int iResult = CtrlSocketPairBase::sendOrDrop(msg);
    if (iResult == 0)
        m_bSendingEnabled.store(true);
    return iResult;
}

int UISocketPair::send(CStdMsg& msg)
{
    logUndefinedClient(msg);
    if (!isSendingEnabled() && !msg.hasSilentSendFailure())
    {
        ZEL_LOG(DEBUG, "blocked a message to UI: %s by %s", paramName(msg), senderName(msg));
        msg.freePayload();
        return -1;
    }
    const int iResult = CtrlSocketPairBase::send(msg);
    if (iResult == 0)
        m_bSendingEnabled.store(true);
    return iResult;
}

void UISocketPair::receiveToCore()
{
    CStdMsg msg;
    try
    {
        if (!receiveBase(msg))
            return;
    }
    catch (const udpsocket_exception& ex)
    {
        ZEL_LOG(ERROR, "UI socket (%s) receive error: %s %s", threadName(), ex.what(),
                hheapobj_t::excodeErrorText(ex.errorcode()));
        return;
    }
    catch (const CDataTypeException& ex)
    {
        ZEL_LOG(ERROR, "UDPUnixSocketPair (%s): DatatypeException in receive() : %s", threadName(), ex.what());
        return;
    }
    if (!isReceptionEnabled())
    {
        // Before the start-up synchronisation the core cannot answer yet.
        msg.freePayload();
        return;
    }
    if (ICommQSCore()->send(msg) != 0)
    {
        msg.freePayload();
        ZEL_LOG(ERROR, "UISocketPair::sendToCore : Failed to send message");
    }
}

void UISocketPair::handleReception()
{
    receiveToCore();
}

UISocketPairRemote::UISocketPairRemote()
    : UISocketPair(REMOTEUI, SocketPath::FromMFCoreToRemoteUi, SocketPath::FromRemoteUiToMFCore)
{
    // The remote display's web server runs as the unprivileged user.
    if (getState() == PAIR_READY)
        giveSocketFileToServiceUser(rxPath(), threadName());
}

bool UISocketPairRemote::isSkipped(const CStdMsg& msg) const
{
    const bool bForced = msg.isForced() || (msg.id() < CParams::ENUM_N && CParams::m_eForceToUiTable[msg.id()] != 0);
    return !bForced && m_i32OnAir.load() > MAX_ON_AIR;
}

int UISocketPairRemote::sendKeepingPayload(const CStdMsg& msg)
{
    if (isSkipped(msg))
    {
        ZEL_LOG(DEBUG, "UISocketPairRemote::sendKeepingPayload : skipped to send not forced message %s, on Air: %d",
                paramName(msg), m_i32OnAir.load());
        return -1;
    }
    const int iResult = UISocketPair::sendKeepingPayload(msg);
    if (iResult == 0)
        m_i32OnAir.fetch_add(1);
    else if (iResult == -1)
        ZEL_LOG(DEBUG, "UISocketPairRemote::sendKeepingPayload : failed to send message %s, on Air: %d", paramName(msg),
                m_i32OnAir.load());
    return iResult;
}

int UISocketPairRemote::sendOrDrop(const CStdMsg& msg) noexcept
{
    // Flow control, not a loss: the remote displays are told about skipped
    // values by the next ones.
    if (isSkipped(msg))
        return -1;
    const int iResult = UISocketPair::sendOrDrop(msg);
    if (iResult == 0)
        m_i32OnAir.fetch_add(1);
    return iResult;
}

int UISocketPairRemote::send(CStdMsg& msg)
{
    if (isSkipped(msg))
    {
        ZEL_LOG(DEBUG, "UISocketPairRemote::send : skipped to send not forced message %s, on Air: %d",
                paramName(msg), m_i32OnAir.load());
        msg.freePayload();
        return -1;
    }
    const int iResult = UISocketPair::send(msg);
    if (iResult == 0)
        m_i32OnAir.fetch_add(1);
    else
        ZEL_LOG(DEBUG, "UISocketPairRemote::send : failed to send message %s, on Air: %d", paramName(msg),
                m_i32OnAir.load());
    return iResult;
}

void UISocketPairRemote::handleReception()
{
    if (m_iRxLength >= 4)
    {
        // Little-endian on the wire, like every datagram word.
        const uint32_t u32First = static_cast<uint32_t>(m_au8RxBuffer[0]) |
                                  static_cast<uint32_t>(m_au8RxBuffer[1]) << 8 |
                                  static_cast<uint32_t>(m_au8RxBuffer[2]) << 16 |
                                  static_cast<uint32_t>(m_au8RxBuffer[3]) << 24;
        if (u32First == ACK_WORD)
        {
            m_i32OnAir.fetch_sub(1);
            return;
        }
        if (u32First == RESET_WORD)
        {
            m_i32OnAir.store(0);
            return;
        }
    }
    receiveToCore();
}
}  // namespace Qor_Engine
