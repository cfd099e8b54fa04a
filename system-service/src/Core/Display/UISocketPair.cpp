#include "Core/Display/UISocketPair.h"

#include "Core/ClientIds.h"
#include "Core/ThreadAccessors.h"
#include "ThreadIdsSystemService.h"
#include "ZelLog.h"
#include "threads/ThreadBaseData.h"
#include "threads/sockets/SocketFileOwner.h"
#include "threads/sockets/SocketPaths.h"

namespace Qor_Engine
{
namespace
{
void logUndefinedClient(const CStdMsg& msg)
{
    if (msg.getClient() == CLIENT_ID_NONE)
        ZEL_LOG(ERROR, "Send a message to UI with undefined client ID: %s by %s",
                CtrlSocketPairBase::getMsgParamName(msg.id()),
                CThreadBaseData::getThreadName(static_cast<EThreadXID>(msg.source())));
}
}  // namespace

UISocketPair::UISocketPair(eSocketClient eClient)
    : CtrlSocketPairBase(eClient == LOCAL ? LOCALUI : REMOTEUI,
                         eClient == LOCAL ? SocketPath::FromPavoCoreToOSLocalUI : SocketPath::FromPavoCoreToOSRemoteUI,
                         eClient == LOCAL ? SocketPath::FromOSLocalUIToPavoCore : SocketPath::FromOSRemoteUIToPavoCore),
      m_eClient(eClient)
{
    // A display that stops reading must not stall the core thread.
    m_bNonBlockingSend = true;
    // The system display's start asks for every setting at once, and the
    // answers leave in one burst, far longer than a datagram socket queues:
    // sent without a wait, all but the first few would be lost however
    // fast the display reads. So the sends wait a little for its reader; a
    // display that lags longer costs one such wait and then messages, but
    // no waits, until it reads again.
    if (eClient == LOCAL)
        waitForRoom(ROOM_WAIT, STALLED_ROOM_WAIT);
    // The relay of the remote user interface runs as the unprivileged user.
    if (eClient == REMOTE)
        giveSocketFileToServiceUser(rxPath(), threadName());
}

UISocketPair::~UISocketPair()
{
    // The receiving thread reads this pair's flags.
    cancel(true);
}

unsigned UISocketPair::externalToLocalClientId(unsigned u32ClientId)
{
    // Whatever the local display claims, it is the local display.
    return m_eClient == LOCAL ? CLIENT_ID_LOCAL_UI : u32ClientId;
}

void UISocketPair::convertPayloadFloatUndefToNan(const CDataTypeBase* pType, void* pData, unsigned u32Size)
{
    pType->convertFloatUndefToNan(pData, u32Size);
}

bool UISocketPair::isSendingAllowed(const CStdMsg& msg) const
{
    return isSendingEnabled() || msg.hasSilentSendFailure();
}

void UISocketPair::Send(const CStdMsg& msg)
{
    if (getState() != PAIR_READY)
        return;
    logUndefinedClient(msg);
    if (!isSendingAllowed(msg))
        return;
    try
    {
        sendBase(msg);
        noteSent(true);
        m_bSendingEnabled.store(true);
    }
    catch (const udpsocket_exception& ex)
    {
        if (ex.cause() == udpsocket_exception::RESOURCE_UNAVAILABLE)
            noteSent(false);
        ZEL_LOG(ERROR, "Send to UI socket (%s) error: %s", threadName(), ex.what());
    }
    catch (const CDataTypeException& ex)
    {
        ZEL_LOG(ERROR, "DatatypeException in send to UI socket (%s) : %s", threadName(), ex.what());
    }
    catch (...)
    {
        ZEL_LOG(ERROR, "Unknown exception in send to UI socket (%s)", threadName());
    }
}

int UISocketPair::send(CStdMsg& msg)
{
    logUndefinedClient(msg);
    if (!isSendingAllowed(msg))
    {
        msg.freePayload();
        return -1;
    }
    const int iResult = CtrlSocketPairBase::send(msg);
    if (iResult == 0)
        m_bSendingEnabled.store(true);
    return iResult;
}

bool UISocketPair::receive(CStdMsg& msg)
{
    try
    {
        return receiveBase(msg);
    }
    catch (const udpsocket_exception& ex)
    {
        ZEL_LOG(ERROR, "UI socket (%s) receive error: %s %s", threadName(), ex.what(),
                ex.cause() == udpsocket_exception::HEAPOBJ_ERROR ? hheapobj_t::excodeErrorText(ex.errorcode()) : "");
    }
    catch (const CDataTypeException& ex)
    {
        ZEL_LOG(ERROR, "UDPUnixSocketPair (%s): DatatypeException in receive() : %s", threadName(), ex.what());
    }
    return false;
}

void UISocketPair::sendToCore(CStdMsg& msg)
{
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
    if (m_iRxLength >= 4)
    {
        // The client-id word, little-endian like every datagram word.
        const uint32_t u32First = static_cast<uint32_t>(m_au8RxBuffer[0]) |
                                  static_cast<uint32_t>(m_au8RxBuffer[1]) << 8 |
                                  static_cast<uint32_t>(m_au8RxBuffer[2]) << 16 |
                                  static_cast<uint32_t>(m_au8RxBuffer[3]) << 24;
        if (u32First == ACK_WORD || u32First == RESET_WORD)
            return;
    }
    CStdMsg msg;
    if (receive(msg))
        sendToCore(msg);
}
}  // namespace Qor_Engine
