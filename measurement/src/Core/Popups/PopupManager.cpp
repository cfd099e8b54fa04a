/*
 * Sends popup open and close commands as screen-focus records and resets the focus through the
 * same manager, which may be null.
 */
#include "Core/Popups/PopupManager.h"

#include "Core/ScreenFocus/ScreenFocusSelectManagerMf.h"
#include "ZelLog.h"

namespace Qor_Engine
{
void CUiPopupMf::sendScreenFocusSelect(CUiPopupCommand::Enum eCommand)
{
    if (m_pManager == nullptr)
    {
        ZEL_LOG(ERROR, "popup command %u not sent: no screen-focus manager", static_cast<unsigned>(eCommand));
        return;
    }
    // Starting from the current top layer keeps the record's other fields as they are.
    CScreenFocusSelectManager::SData data = m_pManager->getTopLayer();
    data.Popup.ID = POPUP_ID_MF;
    data.Popup.Command = static_cast<uint8_t>(eCommand);
    m_pManager->distribute(data);
}

void CUiPopupMf::resetFocus()
{
    if (m_pManager != nullptr)
    {
        m_pManager->initializeClient(0);
    }
}
}  // namespace Qor_Engine
