#pragma once
// The "working" messages that block the displays while the service program
// is busy. Each open() adds an entry; the displays show the message of the
// oldest entry still open, and the window stays up until the last one closes.
//
// Core thread only; no lock.

#include "ScreenFocus/CoreUiLink.h"
#include "ValueSets/ScreenSelections.h"

#include <cstdint>
#include <deque>

namespace Qor_Engine
{
// The ids of the blocking popups that one owner opened, oldest first.
class CPopupIdFifo
{
public:
    void push(unsigned u32Id) { m_aIds.push_back(u32Id); }
    // The oldest id, or -1 when there is none.
    unsigned pop();
    std::size_t getCount() const { return m_aIds.size(); }

private:
    std::deque<unsigned> m_aIds;
};

class CBlockingPopup
{
public:
    // Never the id of an open entry.
    static constexpr unsigned NO_POPUP_ID = 0xFFFFFFFF;
    static constexpr unsigned MAX_POPUP_ID = 0x7FFFFFFF;

    // Without a link, the program's (coreUiLink()).
    explicit CBlockingPopup(CCoreUiLink* pLink = nullptr) : m_pLink(pLink) {}

    // The new entry's id; the first open entry brings up the window.
    unsigned open(CWorkingMessage::Enum eMessage);
    unsigned open(CWorkingMessage::Enum eMessage, CPopupIdFifo& fifo);
    // Removes the entry (an unknown id removes nothing), shows the oldest
    // remaining message or hides the window, and sets u32Id to -1.
    void close(unsigned& u32Id);
    // Closes the fifo's oldest id.
    void close(CPopupIdFifo& fifo);
    // The oldest open entry's message once more.
    void sendCurrentContent();
    // A display that starts: the window and its message, when one is open.
    void updateUiAtStartup(unsigned u32Client);

    std::size_t getCount() const { return m_aEntries.size(); }

private:
    struct SEntry
    {
        CWorkingMessage::Enum eMessage;
        unsigned u32PopupId;
    };
    CCoreUiLink& link() const { return m_pLink != nullptr ? *m_pLink : coreUiLink(); }
    void showOldestText();

    CCoreUiLink* m_pLink;
    std::deque<SEntry> m_aEntries;  // oldest first
    unsigned m_u32NextPopupId = 0;
};

extern CBlockingPopup BlockingPopup;
}  // namespace Qor_Engine
