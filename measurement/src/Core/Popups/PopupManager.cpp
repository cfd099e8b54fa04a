#include "Core/Popups/PopupManager.h"

#include "Core/ScreenFocus/ScreenFocusSelectManagerMf.h"
#include "Payloads/ScreenFocus.h"
#include "ScreenFocus/CoreUiLink.h"
#include "ZelLog.h"
#include "threads/StdMsg.h"
#include "threads/ThreadIdsMeasurement.h"

namespace Qor_Engine
{
void CUiPopup::open()
{
    m_bOpen = true;
    sendScreenFocusSelect(CUiPopupCommand::OPEN);
}

void CUiPopup::close()
{
    m_bOpen = false;
    sendScreenFocusSelect(CUiPopupCommand::CLOSE);
    resetFocus();
}

void CUiPopup::sendScreenFocusSelect(CUiPopupCommand::Enum eCommand)
{
    if (m_pManager == nullptr)
    {
        ZEL_LOG(ERROR, "popup command %u not sent: no screen-focus manager", static_cast<unsigned>(eCommand));
        return;
    }
    CScreenFocusSelectManager::SData data = m_pManager->getTopLayer();
    data.Popup.ID = POPUP_ID_MF;
    data.Popup.Command = static_cast<uint8_t>(eCommand);
    m_pManager->distribute(data);
}

void CUiPopup::resetFocus()
{
    if (m_pManager != nullptr)
    {
        m_pManager->initializeClient(0);
    }
}

CPopupManager::~CPopupManager() = default;

CCoreUiLink& CPopupManager::link() const { return m_pLink != nullptr ? *m_pLink : coreUiLink(); }

uint32_t CPopupManager::storePopup(CPopupWindow::Enum eWindow, CEmit* pEmit, CConfirm* pConfirm)
{
    const uint32_t u32Instance = getInstance();
    m_aQueue.push_back(SEntry{std::unique_ptr<CEmit>(pEmit), std::unique_ptr<CConfirm>(pConfirm), u32Instance, eWindow});
    if (!isPopupCurrent() && !m_bRunningCallable)
    {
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
}

void CPopupManager::closeCurrent()
{
    m_rUiPopup.close();
    m_pCurrentConfirm.reset();
}

void CPopupManager::confirmCurrentPopup(CPopupButton::Enum eButton, uint32_t u32Instance)
{
    if (!isPopupCurrent())
    {
        // A display that still shows a stale window: take it down.
        m_rUiPopup.close();
        return;
    }
    if (u32Instance != m_u32CurrentInstance)
    {
        ZEL_LOG(DEBUG, "confirm of popup instance %u dropped (current %u)", u32Instance, m_u32CurrentInstance);
        return;
    }
    m_rUiPopup.close();
    // The confirm may store a new popup; it must queue behind the waiting ones.
    std::unique_ptr<CConfirm> pConfirm = std::move(m_pCurrentConfirm);
    if (pConfirm)
    {
        m_bRunningCallable = true;
        (*pConfirm)(eButton);
        m_bRunningCallable = false;
    }
    openNextPopup();
}

void CPopupManager::closePopup(uint32_t u32Instance)
{
    if (!isPopupCurrent())
    {
        return;
    }
    if (u32Instance == m_u32CurrentInstance)
    {
        closeCurrent();
        openNextPopup();
        return;
    }
    for (auto it = m_aQueue.begin(); it != m_aQueue.end(); ++it)
    {
        if (it->u32Instance == u32Instance)
        {
            m_aQueue.erase(it);
            return;
        }
    }
}

void CPopupManager::cleanAllPopups()
{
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
    CStdMsg msg(CParams::POPUP_OPEN, MFCORE, packValue(static_cast<uint32_t>(m_eCurrentWindow), m_u32CurrentInstance));
    msg.setClient(u32Client);
    link().sendToClient(msg);
}
}  // namespace Qor_Engine
