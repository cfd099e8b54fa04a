#include "UIController/UIController.h"

#include "Core/ClientIds.h"
#include "StandIns/StandInThreads.h"

namespace Qor_Engine
{
namespace
{
// While most threads of the program are still stand-ins, the core's tests
// watch what leaves through the stand-ins' observer; it sees each message as
// the pair is given it. Goes with StandIns/.
int sendVia(UISocketPair& pair, const CStdMsg& msg)
{
    StandIn::notifyObserver(static_cast<EThreadXID>(pair.getThreadXID()), msg);
    return pair.Send(msg);
}
}  // namespace

void CUIController::doSendToGUI(CStdMsg& msg)
{
    const uint32_t u32Client = msg.getClient();
    if (u32Client == CLIENT_ID_LOCAL_UI)
    {
        sendVia(m_LocalPair, msg);
        return;
    }
    if (u32Client != CLIENT_ID_ALL_UIS)
    {
        sendVia(m_RemotePair, msg);
        return;
    }
    if (!msg.hasPayload())
    {
        sendVia(m_RemotePair, msg);
        msg.setClient(CLIENT_ID_LOCAL_UI);
        sendVia(m_LocalPair, msg);
        msg.setClient(u32Client);
        return;
    }
    // The first send converts the payload in place to wire form; the local
    // display must get it as it was.
    CStdMsg original;
    const bool bCopied = original.copy(msg);
    sendVia(m_RemotePair, msg);
    if (bCopied)
    {
        original.setClient(CLIENT_ID_LOCAL_UI);
        sendVia(m_LocalPair, original);
        original.freePayload();
    }
}

void CUIController::sendToClient(CStdMsg& msg)
{
    doSendToGUI(msg);
    msg.freePayload();
}

void CUIController::sendToAllClients(CStdMsg& msg)
{
    msg.setClient(CLIENT_ID_ALL_UIS);
    sendToClient(msg);
}

void CUIController::sendToAllExcept(CStdMsg& msg)
{
    const uint32_t u32Client = msg.getClient();
    if (u32Client == CLIENT_ID_LOCAL_UI)
    {
        msg.setClient(CLIENT_ID_ALL_UIS);
        sendVia(m_RemotePair, msg);
    }
    else
    {
        CStdMsg original;
        const bool bCopied = !msg.hasPayload() || original.copy(msg);
        if (!msg.hasPayload())
            msg.plaincopy(original);
        original.setClient(CLIENT_ID_LOCAL_UI);
        if (bCopied)
            sendVia(m_LocalPair, original);
        if (msg.hasPayload())
            original.freePayload();
        msg.setClient(static_cast<uint32_t>(-static_cast<int32_t>(u32Client)));
        sendVia(m_RemotePair, msg);
    }
    msg.setClient(u32Client);
    msg.freePayload();
}

void CUIController::enableReception()
{
    m_LocalPair.enableReception();
    m_RemotePair.enableReception();
}

void CUIController::disableSending()
{
    m_LocalPair.disableSending();
    m_RemotePair.disableSending();
}

int CUIController::createThread()
{
    const int iLocal = m_LocalPair.createThread();
    const int iRemote = m_RemotePair.createThread();
    return iLocal != 0 ? iLocal : iRemote;
}

void CUIController::start()
{
    m_LocalPair.start();
    m_RemotePair.start();
}

int CUIController::terminate()
{
    const int iLocal = m_LocalPair.cancel(true);
    const int iRemote = m_RemotePair.cancel(true);
    return iLocal != 0 ? iLocal : iRemote;
}
}  // namespace Qor_Engine
