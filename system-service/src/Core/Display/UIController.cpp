#include "Core/Display/UIController.h"

#include "Core/ClientIds.h"

namespace Qor_Engine
{
CUIController::~CUIController()
{
    cancel();
}

int CUIController::createThreads()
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

void CUIController::cancel()
{
    m_LocalPair.cancel(true);
    m_RemotePair.cancel(true);
}

void CUIController::doSendToGUI(CStdMsg& msg)
{
    const uint32_t u32Client = msg.getClient();
    if (u32Client != CLIENT_ID_LOCAL_UI)
        m_RemotePair.Send(msg);
    if (u32Client != CLIENT_ID_ALL_UIS && u32Client != CLIENT_ID_LOCAL_UI)
        return;
    // A send leaves the message as it was: the one message serves both.
    msg.setClient(CLIENT_ID_LOCAL_UI);
    m_LocalPair.Send(msg);
    msg.setClient(u32Client);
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
    uint32_t u32RemoteClient = CLIENT_ID_ALL_UIS;
    if (u32Client != CLIENT_ID_LOCAL_UI)
    {
        // The excluded client is a remote one: the local display gets it,
        // then every remote client but that one.
        msg.setClient(CLIENT_ID_LOCAL_UI);
        m_LocalPair.Send(msg);
        u32RemoteClient = static_cast<uint32_t>(-static_cast<int32_t>(u32Client));
    }
    msg.setClient(u32RemoteClient);
    m_RemotePair.Send(msg);
    msg.setClient(u32Client);
    msg.freePayload();
}

void CUIController::enableReceiving()
{
    m_LocalPair.enableReceptionOfMessages(true);
    m_RemotePair.enableReceptionOfMessages(true);
}
}  // namespace Qor_Engine
