#include "SocketCtl/PeerSocketPair.h"

#include "Core/ThreadAccessors.h"
#include "ThreadIdsSystemService.h"
#include "ZelLog.h"
#include "threads/sockets/SocketFileOwner.h"

#include <cstdio>

namespace Qor_Engine
{
CPeerSocketPair::CPeerSocketPair(EThreadXID xid, const char* pszTxPath, const char* pszRxPath, const STexts& texts,
                                 bool bServiceUser)
    : CtrlSocketPairBase(xid, pszTxPath, pszRxPath), m_Texts(texts)
{
    // An outside peer that stops reading must not stall the core thread: a
    // full socket costs the message (counted and logged), never a wait. The
    // measurement program's pair waits a while: the handshake is a burst as
    // long as the socket's queue. A measurement program that stops reading
    // costs the core that wait once, and then only messages.
    m_bNonBlockingSend = true;
    if (xid == MFCORECTL)
        waitForRoom(ROOM_WAIT, STALLED_ROOM_WAIT);
    // The root service and the network manager may be absent all along (a
    // PC), and a stalled measurement program would lose a message per
    // send: a loss is reported once per run of failures, not once per
    // message.
    m_bQuietRepeatedSendFailures = true;
    if (bServiceUser)
        giveSocketFileToServiceUser(rxPath(), threadName());
}

CPeerSocketPair::~CPeerSocketPair()
{
    cancel(true);
}

void CPeerSocketPair::handleReception()
{
    CStdMsg msg;
    try
    {
        if (!receiveBase(msg))
            return;
    }
    catch (const udpsocket_exception& ex)
    {
        ZEL_LOG(ERROR, m_Texts.pszReceiveError, threadName(), ex.what(),
                ex.cause() == udpsocket_exception::HEAPOBJ_ERROR ? hheapobj_t::excodeErrorText(ex.errorcode()) : "");
        std::fprintf(stderr, "%s\n", ex.what());
        return;
    }
    catch (const CDataTypeException& ex)
    {
        ZEL_LOG(ERROR, m_Texts.pszDataTypeError, threadName(), ex.what());
        std::fprintf(stderr, "%s\n", ex.what());
        return;
    }
    if (ICommQSCore()->send(msg) == 0)
        return;
    msg.freePayload();
    ZEL_LOG(ERROR, "%s", m_Texts.pszCoreRefused);
    if (m_Texts.pszCoreRefusedStderr != nullptr)
        std::fprintf(stderr, "%s\n", m_Texts.pszCoreRefusedStderr);
}
}  // namespace Qor_Engine
