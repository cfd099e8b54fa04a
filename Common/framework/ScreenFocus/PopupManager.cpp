/*
 * Runs a service program's message windows one after another. storePopup() queues a window with
 * its callables, openNextPopup() makes the oldest current, and a confirm or close of the current
 * one ends it and moves on to the next. Whether a popup is current is read from the CUiPopup flag,
 * which changes only in its open() and close().
 */
#include "ScreenFocus/PopupManager.h"

#include "ScreenFocus/CoreUiLink.h"
#include "ValueSets/ScreenSelections.h"
#include "ZelLog.h"
#include "threads/StdMsg.h"

namespace Qor_Engine
{
void CUiPopup::open()
{
    m_bOpen = true;
    sendScreenFocusSelect(CUiPopupCommand::OPEN);
}

void CUiPopup::close()
{
    // Cleared before the send, so an override that asks isOpen() sees the new state.
    m_bOpen = false;
    sendScreenFocusSelect(CUiPopupCommand::CLOSE);
    resetFocus();
}

CPopupManager::~CPopupManager() = default;

CCoreUiLink& CPopupManager::link() const { return m_pLink != nullptr ? *m_pLink : coreUiLink(); }

uint32_t CPopupManager::storePopup(CPopupWindow::Enum eWindow, CEmit* pEmit, CConfirm* pConfirm)
{
    const uint32_t u32Instance = getInstance();
    m_aQueue.push_back(SEntry{std::unique_ptr<CEmit>(pEmit), std::unique_ptr<CConfirm>(pConfirm), u32Instance, eWindow});
    // During an emit the popup is not open yet, so m_bRunningCallable alone keeps a nested store
    // from opening a second one.
    if (!isPopupCurrent() && !m_bRunningCallable)
    {
        beforeFirstPopupOpens();
        openNextPopup();
    }
    return u32Instance;
}

void CPopupManager::openNextPopup()
{
    if (m_aQueue.empty())
    {
        return;
    }
    SEntry entry = std::move(m_aQueue.front());
    m_aQueue.pop_front();
    // The current members are set before the emit runs, so the emit can already ask for its own
    // instance.
    m_pCurrentConfirm = std::move(entry.pConfirm);
    m_u32CurrentInstance = entry.u32Instance;
    m_eCurrentWindow = entry.eWindow;
    if (entry.pEmit)
    {
        m_bRunningCallable = true;
        (*entry.pEmit)();
        m_bRunningCallable = false;
    }
    m_rUiPopup.open();
    ZEL_LOG(INFO, "Opened Popup %i", static_cast<int>(m_eCurrentWindow));
}

void CPopupManager::closeCurrent()
{
    m_rUiPopup.close();
    ZEL_LOG(INFO, "Closed Popup %i", static_cast<int>(m_eCurrentWindow));
    m_pCurrentConfirm.reset();
}

void CPopupManager::confirmCurrentPopup(CPopupButton::Enum eButton, uint32_t u32Instance)
{
    if (!isPopupCurrent())
    {
        // A display that still shows a stale window: take it down.
        m_rUiPopup.close();
        afterPopupAnswered();
        return;
    }
    // Two displays may answer the same window: once instance 3 is answered and 4 is current, a
    // second confirm for 3 must not run the callable of 4.
    if (u32Instance != m_u32CurrentInstance)
    {
        ZEL_LOG(DEBUG, "confirm of popup instance %u dropped (current %u)", u32Instance, m_u32CurrentInstance);
        afterPopupAnswered();
        return;
    }
    m_rUiPopup.close();
    // The confirm may store a new popup; it must queue behind the waiting ones.
    std::unique_ptr<CConfirm> pConfirm = std::move(m_pCurrentConfirm);
    if (pConfirm)
    {
        // With B waiting, a popup C stored by this confirm stays queued, and the openNextPopup()
        // below opens B first.
        m_bRunningCallable = true;
        (*pConfirm)(eButton);
        m_bRunningCallable = false;
    }
    openNextPopup();
    afterPopupAnswered();
}

void CPopupManager::closePopup(uint32_t u32Instance)
{
    if (isPopupCurrent() && u32Instance == m_u32CurrentInstance)
    {
        closeCurrent();
        openNextPopup();
    }
    else if (isPopupCurrent())
    {
        for (auto it = m_aQueue.begin(); it != m_aQueue.end(); ++it)
        {
            if (it->u32Instance == u32Instance)
            {
                m_aQueue.erase(it);
                break;
            }
        }
    }
    afterPopupAnswered();
}

void CPopupManager::cleanAllPopups()
{
    // Unlike closePopup(), this opens no successor and skips afterPopupAnswered().
    m_aQueue.clear();
    m_u32NextInstance = 0;
    if (isPopupCurrent())
    {
        closeCurrent();
    }
}

void CPopupManager::sendCurrentPopupToClient(uint32_t u32Client)
{
    if (!isPopupCurrent())
    {
        return;
    }
    // The link sends it as the program's core thread.
    CStdMsg msg(CParams::POPUP_OPEN);
    // Window 5 with instance 2 travels as 0x0000000200000005.
    msg.setUInt64(packValue(static_cast<uint32_t>(m_eCurrentWindow), m_u32CurrentInstance));
    msg.setClient(u32Client);
    link().sendToClient(msg);
}
}  // namespace Qor_Engine
