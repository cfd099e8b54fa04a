/*
 * Keeps the open working messages in arrival order and sends the front one to the displays through
 * the link. Opening appends an entry and announces only the first; closing removes by id from any
 * position, then resends the front text or hides the window.
 */
#include "ScreenFocus/BlockingPopup.h"

#include <algorithm>

namespace Qor_Engine
{
unsigned CPopupIdFifo::pop()
{
    if (m_aIds.empty())
        return CBlockingPopup::NO_POPUP_ID;
    const unsigned u32Id = m_aIds.front();
    m_aIds.pop_front();
    return u32Id;
}

unsigned CBlockingPopup::open(CWorkingMessage::Enum eMessage)
{
    const unsigned u32Id = m_u32NextPopupId;
    // Ids count up from 0; after 0x7FFFFFFF the next is 0 again, so NO_POPUP_ID is never handed
    // out.
    m_u32NextPopupId = u32Id >= MAX_POPUP_ID ? 0 : u32Id + 1;
    m_aEntries.push_back({eMessage, u32Id});
    if (m_aEntries.size() == 1)
    {
        link().sendToAllUis(CParams::SHOW_WORKING_MESSAGE, 0);
        showOldestText();
    }
    return u32Id;
}

unsigned CBlockingPopup::open(CWorkingMessage::Enum eMessage, CPopupIdFifo& fifo)
{
    const unsigned u32Id = open(eMessage);
    fifo.push(u32Id);
    return u32Id;
}

void CBlockingPopup::close(unsigned& u32Id)
{
    const auto it = std::find_if(m_aEntries.begin(), m_aEntries.end(),
                                 [u32Id](const SEntry& e) { return e.u32PopupId == u32Id; });
    if (it != m_aEntries.end())
        m_aEntries.erase(it);
    // Depends on what remains, not on whether an entry was removed, so an unknown id also triggers
    // a send.
    if (m_aEntries.empty())
        link().sendToAllUis(CParams::HIDE_WORKING_MESSAGE, 0);
    else
        showOldestText();
    u32Id = NO_POPUP_ID;
}

void CBlockingPopup::close(CPopupIdFifo& fifo)
{
    // An empty fifo yields NO_POPUP_ID, which matches no entry.
    unsigned u32Id = fifo.pop();
    close(u32Id);
}

void CBlockingPopup::sendCurrentContent()
{
    if (!m_aEntries.empty())
        showOldestText();
}

void CBlockingPopup::updateUiAtStartup(unsigned u32Client)
{
    if (m_aEntries.empty())
        return;
    link().sendToUi(CParams::SHOW_WORKING_MESSAGE, 0, u32Client);
    link().sendToUi(CParams::WORKING_MESSAGE_TEXT, m_aEntries.front().eMessage, u32Client);
}

void CBlockingPopup::showOldestText()
{
    link().storeAndSendToAllUis(CParams::WORKING_MESSAGE_TEXT, m_aEntries.front().eMessage);
}
}  // namespace Qor_Engine
