#pragma once
// The queue of message windows (popups) that a service program asks its
// displays to show. One popup is current at a time; the rest wait, oldest
// first. Each popup carries two callables bound to its owner: the emit runs
// once when the popup becomes current (owners start their popup timers
// there), the confirm runs with the button the user pressed.
//
// Core thread only.

#include "ValueSets/ScreenSelections.h"

#include <cstdint>
#include <list>
#include <memory>

namespace Qor_Engine
{
class CCoreUiLink;

class CEmit
{
public:
    virtual ~CEmit() = default;
    virtual void operator()() = 0;
};

class CConfirm
{
public:
    virtual ~CConfirm() = default;
    virtual void operator()(CPopupButton::Enum eButton) = 0;
};

// The owner's member operation without argument, called on the owner.
template <class TOwner>
class CTypedEmit final : public CEmit
{
public:
    using TMember = void (TOwner::*)();
    CTypedEmit(TOwner& owner, TMember pfnMember) : m_pOwner(&owner), m_pfnMember(pfnMember) {}
    void operator()() override { (m_pOwner->*m_pfnMember)(); }

private:
    TOwner* m_pOwner;
    TMember m_pfnMember;
};

// The owner's member operation with the pressed button, called on the owner.
template <class TOwner>
class CTypedConfirm final : public CConfirm
{
public:
    using TMember = void (TOwner::*)(CPopupButton::Enum);
    CTypedConfirm(TOwner& owner, TMember pfnMember) : m_pOwner(&owner), m_pfnMember(pfnMember) {}
    void operator()(CPopupButton::Enum eButton) override { (m_pOwner->*m_pfnMember)(eButton); }

private:
    TOwner* m_pOwner;
    TMember m_pfnMember;
};

// Tells the displays that the service program's message window opens or
// closes, on top of the program's screen-focus stack; each program sends
// the record through its own screen-focus manager.
class CUiPopup
{
public:
    // The service program's message window in the screen-focus record
    // (CPopups GENERIC_CORE).
    static constexpr uint16_t POPUP_ID_GENERIC = 1;

    virtual ~CUiPopup() = default;

    void open();
    void close();
    bool isOpen() const { return m_bOpen; }

protected:
    virtual void sendScreenFocusSelect(CUiPopupCommand::Enum eCommand) = 0;
    // After a close; nothing by default.
    virtual void resetFocus() {}

private:
    bool m_bOpen = false;
};

class CPopupManager
{
public:
    // POPUP_CLOSE value that closes every popup.
    static constexpr uint32_t CLOSE_ALL = 0x7FFFFFFF;

    // Without a link, the program's (coreUiLink()).
    explicit CPopupManager(CUiPopup& uiPopup, CCoreUiLink* pLink = nullptr) : m_pLink(pLink), m_rUiPopup(uiPopup) {}
    virtual ~CPopupManager();
    CPopupManager(const CPopupManager&) = delete;
    CPopupManager& operator=(const CPopupManager&) = delete;

    // Takes ownership of both callables (either may be null). The owner keeps
    // the returned instance id to close its popup later.
    uint32_t storePopup(CPopupWindow::Enum eWindow, CEmit* pEmit, CConfirm* pConfirm);
    void openNextPopup();
    // A confirm for an instance that is not the current one is dropped.
    void confirmCurrentPopup(CPopupButton::Enum eButton, uint32_t u32Instance);
    // A queued popup is removed unshown; the current one closes without its
    // confirm running.
    void closePopup(uint32_t u32Instance);
    void cleanAllPopups();
    // POPUP_OPEN (window, instance) to a display that asks for it.
    void sendCurrentPopupToClient(uint32_t u32Client);
    uint32_t getInstance() { return m_u32NextInstance++; }

    bool isPopupCurrent() const { return m_rUiPopup.isOpen(); }
    uint32_t getCurrentInstance() const { return m_u32CurrentInstance; }
    CPopupWindow::Enum getCurrentWindow() const { return m_eCurrentWindow; }
    std::size_t getQueuedCount() const { return m_aQueue.size(); }

    // POPUP_OPEN / CONFIRM_POPUP 64-bit values: low word first, high word second.
    static uint64_t packValue(uint32_t u32Low, uint32_t u32High)
    {
        return (static_cast<uint64_t>(u32High) << 32) | u32Low;
    }

protected:
    // A popup is stored while none is current, just before it opens.
    virtual void beforeFirstPopupOpens() {}
    // After every confirm and close that a display sent, whatever it changed.
    virtual void afterPopupAnswered() {}

private:
    struct SEntry
    {
        std::unique_ptr<CEmit> pEmit;
        std::unique_ptr<CConfirm> pConfirm;
        uint32_t u32Instance;
        CPopupWindow::Enum eWindow;
    };

    CCoreUiLink& link() const;
    void closeCurrent();

    CCoreUiLink* m_pLink;
    CUiPopup& m_rUiPopup;
    std::unique_ptr<CConfirm> m_pCurrentConfirm;
    uint32_t m_u32CurrentInstance = 0;
    CPopupWindow::Enum m_eCurrentWindow = static_cast<CPopupWindow::Enum>(0);
    uint32_t m_u32NextInstance = 0;
    std::list<SEntry> m_aQueue;  // oldest first
    // While an emit or a confirm runs: a popup that it stores waits in the
    // queue behind the older ones instead of opening at once.
    bool m_bRunningCallable = false;
};

}  // namespace Qor_Engine
