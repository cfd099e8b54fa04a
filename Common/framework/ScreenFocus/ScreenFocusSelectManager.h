#pragma once
// The stack of what a display shows: at the bottom the current screen with
// its focused and selected element, above it the screens that stack on top
// of it and the open popups. A display's SCREEN_FOCUS_SELECT request changes
// the stack; the top of the stack goes back to the displays.
//
// The manager also counts the open popups during which the power LED blinks
// and leaves a request to start or stop blinking for its owner to send.
//
// Core thread only; no lock.

#include "Payloads/ScreenFocus.h"
#include "ScreenFocus/CoreUiLink.h"
#include "ValueSets/ScreenSelections.h"

#include <cstdint>
#include <vector>

namespace Qor_Engine
{
class CScreenFocusSelectManager
{
public:
    struct SLayer
    {
        CScreens::Enum eScreen;
        CPopups::Enum ePopup;  // 0: no popup
        uint32_t u32Focus;
        uint32_t u32Select;
        uint32_t u32InputControlState;
    };
    using SData = CScreenFocusSelectPopup::SData;

    enum ELedRequest : uint32_t
    {
        LED_NONE = 0,
        LED_START_BLINKING = 1,
        LED_STOP_BLINKING = 2,
    };

    // The popup commands of a request (CUiPopupCommand).
    static constexpr uint8_t POPUP_NONE = 0;
    static constexpr uint8_t POPUP_OPEN = 1;
    static constexpr uint8_t POPUP_CLOSE = 2;
    // While this popup is on top, no other popup stacks on it.
    static constexpr CPopups::Enum POPUP_HIDDEN_MF = static_cast<CPopups::Enum>(1);

    // Without a link, the program's (coreUiLink()).
    explicit CScreenFocusSelectManager(CCoreUiLink* pLink = nullptr);
    virtual ~CScreenFocusSelectManager() = default;

    // The screen a display starts with.
    virtual CScreens::Enum getBottomLayerScreen() = 0;
    virtual void onOldScreenLeave(CScreens::Enum eScreen);
    virtual void onNewScreenEnter(CScreens::Enum eScreen);
    // Kept in every new layer; the base answers 0.
    virtual uint32_t getCurrentInputControlState();
    virtual void onPopupOpen(SLayer& layer);
    virtual void onPopupClose(SLayer& layer);

    // A display's request. True when it closed a popup layer. A screen
    // change with a popup member beyond CPopups throws CDataTypeException
    // and leaves the stack and the parameter memory as they were.
    bool set(const SData* pData);
    // The bottom layer takes getBottomLayerScreen(); the next request that
    // closes a popup keeps the screen of the layer below it.
    void initScreen();
    // A display that starts: gets the top layer.
    void initializeClient(unsigned u32Client);
    // SCREEN_BACK pops one layer, SCREEN_ALL_BACK all but the bottom one;
    // every display gets the new top, and the LED stops blinking.
    void goBack(CScreenHandling::Enum eHandling);
    // Never remove the bottom layer.
    void removeTopLayer();
    void removeAllLayers();

    // The top layer as a request record (command 0).
    SData getTopLayer() const;
    CScreens::Enum getUnderlyingScreen() const { return top().eScreen; }
    std::size_t getNumOfLayers() const { return m_aLayers.size(); }
    const std::vector<SLayer>& layers() const { return m_aLayers; }

    // A stacked screen other than the top's.
    bool isScreenToAdd(const SData& data) const;
    bool hasScreenChanged(const SData& data) const;
    // Whether opening the record's popup would push a layer; with the hidden
    // popup (1) on top the record's popup becomes 1.
    bool isAddPopupAllowed(SData& data) const;

    // SCREEN_FOCUS_SELECT with the layer as its 64-bit value, through the link.
    void sendLayerToUi(const SLayer& layer, unsigned u32Client);

    uint32_t getBlinkingPopupCount() const { return m_u32BlinkingPopups; }
    ELedRequest getLedRequest() const { return m_eLedRequest; }
    void clearLedRequest() { m_eLedRequest = LED_NONE; }

    static bool isStackedScreen(uint32_t u32Screen);
    static bool isBlinkingPopup(uint32_t u32Popup);

protected:
    CCoreUiLink& link() const { return m_pLink != nullptr ? *m_pLink : coreUiLink(); }

private:
    SLayer& top() { return m_aLayers.back(); }
    const SLayer& top() const { return m_aLayers.back(); }
    void pushLayer(const SData& data, CPopups::Enum ePopup);
    void changeScreenFocusSelect(const SData& data);
    void openPopup(const SData& data);
    void onPopupLayerClosed(SLayer& removed);

    CCoreUiLink* m_pLink;
    std::vector<SLayer> m_aLayers;  // [0] is the bottom layer
    uint32_t m_u32BlinkingPopups = 0;
    ELedRequest m_eLedRequest = LED_NONE;
    bool m_bInitialising = false;
};
}  // namespace Qor_Engine
