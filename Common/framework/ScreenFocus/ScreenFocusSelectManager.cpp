/*
 * Applies the displays' screen and popup requests to a stack of layers and sends its top back on
 * request. set() first handles a matching popup close, then treats the rest of the request as a
 * new stacked screen, a change of the top layer or a popup to open. The stack keeps at least one
 * layer, because top() reads the last element without a check. Alongside it, a count of blinking
 * popups drives the LED request left for the owner.
 */
#include "ScreenFocus/ScreenFocusSelectManager.h"

#include "ValueSets/MeasFunction.h"
#include "ZelLog.h"
#include "threads/StdMsg.h"

namespace Qor_Engine
{
CScreenFocusSelectManager::CScreenFocusSelectManager(CCoreUiLink* pLink) : m_pLink(pLink)
{
    // Gives top() a layer from the start; initScreen() or initializeClient() later puts the real
    // starting screen in it.
    m_aLayers.push_back(SLayer{static_cast<CScreens::Enum>(0), static_cast<CPopups::Enum>(0), 0, 0, 0});
}

void CScreenFocusSelectManager::onOldScreenLeave(CScreens::Enum /*eScreen*/) {}
void CScreenFocusSelectManager::onNewScreenEnter(CScreens::Enum /*eScreen*/) {}
uint32_t CScreenFocusSelectManager::getCurrentInputControlState()
{
    return 0;
}
void CScreenFocusSelectManager::onPopupOpen(SLayer& /*layer*/) {}
void CScreenFocusSelectManager::onPopupClose(SLayer& /*layer*/) {}

bool CScreenFocusSelectManager::isStackedScreen(uint32_t u32Screen)
{
    // The range test comes first because the number may come straight from a display's record and
    // could otherwise read past the table.
    return u32Screen < CScreens::ENUM_N && CScreens::m_eNeedsToBeStackedTable[u32Screen] != 0;
}

bool CScreenFocusSelectManager::isBlinkingPopup(uint32_t u32Popup)
{
    return u32Popup < CPopups::ENUM_N && CPopups::m_eDisplayOffBlinkingTable[u32Popup] != 0;
}

bool CScreenFocusSelectManager::set(const SData* pData)
{
    if (pData == nullptr)
        return false;
    SData data = *pData;
    bool bClosed = false;

    // A close counts only for the popup on top and never for the bottom layer. A non-matching
    // close falls through: it can still push a stacked screen, otherwise it leaves the stack
    // alone.
    if (data.Popup.Command == POPUP_CLOSE && m_aLayers.size() > 1 && top().ePopup >= 1 &&
        top().ePopup == data.Popup.ID)
    {
        // Copied because removing the layer destroys it and onPopupLayerClosed() still needs its
        // popup.
        SLayer removed = top();
        removeTopLayer();
        // From here on the steps below see a screen request without popup, with focus and
        // selection 0.
        data.Focus = 0;
        data.Select = 0;
        data.Popup.ID = 0;
        data.Popup.Command = POPUP_NONE;
        if (m_bInitialising)
            data.Screen = static_cast<uint8_t>(top().eScreen);
        onPopupLayerClosed(removed);
        bClosed = true;
    }

    if (isScreenToAdd(data))
        pushLayer(data, static_cast<CPopups::Enum>(data.Popup.Command == POPUP_NONE ? 0 : data.Popup.ID));
    else if (data.Popup.Command == POPUP_NONE)
        changeScreenFocusSelect(data);
    else if (data.Popup.Command == POPUP_OPEN)
        openPopup(data);

    // Holds for a single request, whether or not that one closed a popup.
    m_bInitialising = false;
    return bClosed;
}

void CScreenFocusSelectManager::pushLayer(const SData& data, CPopups::Enum ePopup)
{
    m_aLayers.push_back(SLayer{static_cast<CScreens::Enum>(data.Screen), ePopup, data.Focus, data.Select,
                               getCurrentInputControlState()});
}

void CScreenFocusSelectManager::changeScreenFocusSelect(const SData& data)
{
    if (hasScreenChanged(data))
    {
        const CScreens::Enum eOld = top().eScreen;
        const auto eNew = static_cast<CScreens::Enum>(data.Screen);
        // Before anything changes: a popup beyond the set throws here.
        const unsigned u32OldPopup = Popups.getIdFromEnum(top().ePopup);
        const unsigned u32NewPopup = Popups.getIdFromEnum(data.Popup.ID);

        // The new screen is remembered under the parameter of the active measuring function; a
        // function number outside the table stores nothing.
        const uint32_t u32Function = link().getParamValue(CParams::MEAS_FUNCTION);
        if (u32Function < CMeasFunction::ENUM_N)
            link().setParamValue(CMeasFunction::m_eScreenParamTable[u32Function], eNew);
        ZEL_LOG(INFO, "Screen changed from %i to %i, OldPopup=%i NewPopup=%i", static_cast<int>(eOld),
                static_cast<int>(eNew), static_cast<int>(u32OldPopup), static_cast<int>(u32NewPopup));
        // A screen that does not stack replaces everything: with a popup over screen 3, a request
        // for such a screen 5 leaves one layer, and the assignments below give it 5. The hooks run
        // before that, so getUnderlyingScreen() still returns the old bottom screen in them.
        removeAllLayers();
        onOldScreenLeave(eOld);
        onNewScreenEnter(eNew);
    }
    top().eScreen = static_cast<CScreens::Enum>(data.Screen);
    top().u32Focus = data.Focus;
    top().u32Select = data.Select;
}

void CScreenFocusSelectManager::openPopup(const SData& data)
{
    SData request = data;
    if (!isAddPopupAllowed(request))
        return;
    pushLayer(request, static_cast<CPopups::Enum>(request.Popup.ID));
    // Only the step from 0 to 1 asks for blinking; a second blinking popup raises the count to 2
    // and leaves the request as it is.
    if (isBlinkingPopup(request.Popup.ID) && m_u32BlinkingPopups++ == 0)
        m_eLedRequest = LED_START_BLINKING;
    onPopupOpen(top());
}

bool CScreenFocusSelectManager::isAddPopupAllowed(SData& data) const
{
    // ID 0 means no popup, and a repeated open of the one on top would otherwise need two closes.
    if (data.Popup.ID == 0 || data.Popup.ID == top().ePopup)
        return false;
    if (top().ePopup == POPUP_HIDDEN_MF)
    {
        data.Popup.ID = POPUP_HIDDEN_MF;
        return false;
    }
    return true;
}

void CScreenFocusSelectManager::onPopupLayerClosed(SLayer& removed)
{
    // The guard keeps a close that follows goBack() (which clears the count)
    // from wrapping the counter.
    if (isBlinkingPopup(removed.ePopup) && m_u32BlinkingPopups > 0)
    {
        --m_u32BlinkingPopups;
        ZEL_LOG(DEBUG, "Popup ID %d decremented layer counter to %d", static_cast<int>(removed.ePopup),
                static_cast<int>(m_u32BlinkingPopups));
        if (m_u32BlinkingPopups == 0)
            m_eLedRequest = LED_STOP_BLINKING;
    }
    // A layer without popup is now on top, so a remaining count is dropped and the LED stops.
    if (top().ePopup == 0 && m_u32BlinkingPopups != 0)
    {
        m_u32BlinkingPopups = 0;
        m_eLedRequest = LED_STOP_BLINKING;
    }
    onPopupClose(removed);
}

void CScreenFocusSelectManager::initScreen()
{
    m_aLayers.front().eScreen = getBottomLayerScreen();
    m_bInitialising = true;
}

void CScreenFocusSelectManager::initializeClient(unsigned u32Client)
{
    if (m_aLayers.size() == 1)
        m_aLayers.front().eScreen = getBottomLayerScreen();
    sendLayerToUi(top(), u32Client);
}

void CScreenFocusSelectManager::goBack(CScreenHandling::Enum eHandling)
{
    if (eHandling == CScreenHandling::SCREEN_BACK)
        removeTopLayer();
    else if (eHandling == CScreenHandling::SCREEN_ALL_BACK)
        removeAllLayers();
    sendLayerToUi(top(), 0);
    m_u32BlinkingPopups = 0;
    m_eLedRequest = LED_STOP_BLINKING;
}

void CScreenFocusSelectManager::removeTopLayer()
{
    if (m_aLayers.size() > 1)
        m_aLayers.pop_back();
}

void CScreenFocusSelectManager::removeAllLayers()
{
    m_aLayers.resize(1);
}

CScreenFocusSelectManager::SData CScreenFocusSelectManager::getTopLayer() const
{
    SData data{};
    data.Screen = static_cast<uint8_t>(top().eScreen);
    data.Focus = static_cast<uint8_t>(top().u32Focus);
    data.Select = static_cast<uint8_t>(top().u32Select);
    data.Popup.ID = static_cast<uint16_t>(top().ePopup);
    return data;
}

bool CScreenFocusSelectManager::isScreenToAdd(const SData& data) const
{
    return isStackedScreen(data.Screen) && hasScreenChanged(data);
}

bool CScreenFocusSelectManager::hasScreenChanged(const SData& data) const
{
    return static_cast<uint32_t>(data.Screen) != static_cast<uint32_t>(top().eScreen);
}

void CScreenFocusSelectManager::sendLayerToUi(const SLayer& layer, unsigned u32Client)
{
    SData data{};
    data.Screen = static_cast<uint8_t>(layer.eScreen);
    data.Focus = static_cast<uint8_t>(layer.u32Focus);
    data.Select = static_cast<uint8_t>(layer.u32Select);
    data.Popup.ID = static_cast<uint16_t>(layer.ePopup);
    // The layer stores no command, so it is derived: popup 0 goes out as POPUP_NONE, popup 7 as
    // POPUP_OPEN.
    data.Popup.Command = layer.ePopup != 0 ? POPUP_OPEN : POPUP_NONE;
    CStdMsg msg(CParams::SCREEN_FOCUS_SELECT);  // the link sends it as the core
    msg.setValue64ByRef(&data);
    msg.setClient(u32Client);
    link().sendToClient(msg);
}
}  // namespace Qor_Engine
