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
    // Each send turns the payload into wire form in place: the local display
    // must get it as it was.
    CStdMsg original;
    const bool bKeepOriginal = u32Client == CLIENT_ID_ALL_UIS && msg.hasPayload();
    const bool bCopied = bKeepOriginal && original.copy(msg);
    if (u32Client != CLIENT_ID_LOCAL_UI)
        m_RemotePair.Send(msg);
    if (u32Client != CLIENT_ID_ALL_UIS && u32Client != CLIENT_ID_LOCAL_UI)
        return;
    if (!bKeepOriginal)
    {
        msg.setClient(CLIENT_ID_LOCAL_UI);
        m_LocalPair.Send(msg);
        msg.setClient(u32Client);
        return;
    }
    if (!bCopied)
        return;  // no heap buffer for the copy: the local display misses it
    original.setClient(CLIENT_ID_LOCAL_UI);
    m_LocalPair.Send(original);
    original.freePayload();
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
        CStdMsg original;
        const bool bCopied = !msg.hasPayload() || original.copy(msg);
        if (!msg.hasPayload())
            msg.plaincopy(original);
        if (bCopied)
        {
            original.setClient(CLIENT_ID_LOCAL_UI);
            m_LocalPair.Send(original);
            if (msg.hasPayload())
                original.freePayload();
        }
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
