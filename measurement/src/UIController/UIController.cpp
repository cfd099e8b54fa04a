/*
 * Routes each outgoing message by its client id to the local pair, the remote pair or both, and
 * passes thread control and the enable switches on to the two pairs. The pairs only read the
 * message, so one payload can serve both; the public sends free it once, after the last pair has
 * had it.
 */
#include "UIController/UIController.h"

#include "Core/ClientIds.h"

namespace Qor_Engine
{
int CUIController::sendVia(UISocketPair& pair, const CStdMsg& msg, EWay eWay)
{
    // Only a drop counts as not sent: a display whose sending is not open
    // yet is not missing anything.
    const int iResult = eWay == EWay::REPORTED ? pair.sendKeepingPayload(msg) : pair.sendOrDrop(msg);
    // A closed pair's -2 becomes 0, while -1 also covers a remote message skipped by flow control.
    return iResult == -1 ? -1 : 0;
}

int CUIController::doSendToGUI(CStdMsg& msg, EWay eWay)
{
    const uint32_t u32Client = msg.getClient();
    if (u32Client == CLIENT_ID_LOCAL_UI)
        return sendVia(m_LocalPair, msg, eWay);
    if (u32Client != CLIENT_ID_ALL_UIS)
        return sendVia(m_RemotePair, msg, eWay);
    // A send leaves the message as it was: the one message serves both.
    const int iRemote = sendVia(m_RemotePair, msg, eWay);
    // The id is rewritten only after the remote pair has sent, since that pair puts it on the wire
    // unchanged.
    msg.setClient(CLIENT_ID_LOCAL_UI);
    const int iLocal = sendVia(m_LocalPair, msg, eWay);
    msg.setClient(u32Client);
    return iRemote != 0 ? iRemote : iLocal;
}

void CUIController::reportDrops()
{
    m_LocalPair.reportDrops();
    m_RemotePair.reportDrops();
}

void CUIController::sendToClient(CStdMsg& msg)
{
    reportDrops();
    doSendToGUI(msg, EWay::REPORTED);
    msg.freePayload();
}

void CUIController::sendToAllClients(CStdMsg& msg)
{
    msg.setClient(CLIENT_ID_ALL_UIS);
    sendToClient(msg);
}

int CUIController::sendToAllClientsOrDrop(CStdMsg& msg) noexcept
{
    // No reportDrops() here, because reporting may log, which this thread must not do.
    msg.setClient(CLIENT_ID_ALL_UIS);
    const int iResult = doSendToGUI(msg, EWay::DROPPED_QUIETLY);
    msg.freePayload();
    return iResult;
}

void CUIController::sendToAllExcept(CStdMsg& msg)
{
    reportDrops();
    const uint32_t u32Client = msg.getClient();
    if (u32Client == CLIENT_ID_LOCAL_UI)
    {
        msg.setClient(CLIENT_ID_ALL_UIS);
        sendVia(m_RemotePair, msg, EWay::REPORTED);
    }
    else
    {
        msg.setClient(CLIENT_ID_LOCAL_UI);
        sendVia(m_LocalPair, msg, EWay::REPORTED);
        // Client 5 becomes 0xFFFFFFFB, which is -5 as a signed value; 0 stays 0 and so excludes no
        // remote display.
        msg.setClient(static_cast<uint32_t>(-static_cast<int32_t>(u32Client)));
        sendVia(m_RemotePair, msg, EWay::REPORTED);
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
    reportDrops();
    // Both pairs are cancelled even if the first fails; the local error wins.
    const int iLocal = m_LocalPair.cancel(true);
    const int iRemote = m_RemotePair.cancel(true);
    return iLocal != 0 ? iLocal : iRemote;
}
}  // namespace Qor_Engine
