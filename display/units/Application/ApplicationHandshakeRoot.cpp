#include "Application/ApplicationHandshakeRoot.h"

#include "Application/ApplicationPopupClasses.h"
#include "Device/Device.h"
#include "Enums/Enums.h"
#include "Parameters/Parameters.h"
#include "Popups/PopupsPopupContainer.h"
#include "Structs/Structs.h"
#include "Utils/UtilsPopup.h"

#include <cstdio>
#include <iterator>

namespace
{
constexpr int32_t kCoreStartedRepeatMs = 1000;
constexpr uint16_t kWorkingMessagePopup = 89;

// The colour-scheme styles, the low three bits of the kit's style set, by
// scheme id (BLACK_DARK, BLUE_DARK, BLUE_LIGHT).
constexpr uint32_t kSchemeStyleBits = 7;
constexpr uint32_t kau32SchemeStyle[] = {2, 1, 4};

DeviceDeviceClass* device()
{
    return EwGetAutoObject(DeviceDevice);
}

void consumeUint(ParameterTypeUint32* pObject)
{
    pObject->lockSending();
    pObject->lockLocalUpdate();
    pObject->OnSetValue(99);
    pObject->unlockLocalUpdate();
    pObject->unlockSending();
}

// The content container lies directly behind the popup layer: the nearest
// group there.
CoreView* contentBehind(CoreView* pLayer)
{
    for (CoreView* pView = pLayer ? pLayer->Prev() : nullptr; pView; pView = pView->Prev())
        if (EwCastObject<CoreGroup>(pView))
            return pView;
    return nullptr;
}

void requestByName(const char* pszName)
{
    if (const SParametersRow* pRow = ParametersRowByName(pszName))
        device()->ParamRequest(pRow->Pid);
}
}  // namespace

void ApplicationConsumeValue(ParameterTypeEnum* pObject)
{
    pObject->lockSending();
    pObject->lockLocalUpdate();
    pObject->OnSetID(99);
    pObject->unlockLocalUpdate();
    pObject->unlockSending();
}

void ApplicationHandshakeRoot::initializeHandshake()
{
    DeviceDeviceClass* pDevice = device();
    pDevice->ParamRequest(EwGetAutoObject(ParametersCORE_IS_STARTED)->Pid);
    pDevice->RootGroup = this;
    pDevice->ScreenSignal = KitSlot(this, &ApplicationHandshakeRoot::updateScreen);
    pDevice->CurrentScreenSignal = KitSlot(this, &ApplicationHandshakeRoot::updateCurrentScreenContainer);
    pDevice->SelectSignal = KitSlot(this, &ApplicationHandshakeRoot::updateSelect);
    pDevice->PopupSignal = KitSlot(this, &ApplicationHandshakeRoot::updatePopup);
    GlobalStateA = EwGetAutoObject(ParametersGLOBAL_STATE_SET_A);
    GlobalStateB = EwGetAutoObject(ParametersGLOBAL_STATE_SET_B);
    EwAttachObjObserver(KitSlot(pDevice, &DeviceDeviceClass::UpdateGlobalStateASlot), GlobalStateA, 0);
    EwAttachObjObserver(KitSlot(pDevice, &DeviceDeviceClass::UpdateGlobalStateBSlot), GlobalStateB, 0);
    CoreIsStarted = EwGetAutoObject(ParametersCORE_IS_STARTED);
    // The service program announces itself with 0, the object's first
    // value: held at "consumed" until then, the announcement is a change.
    ApplicationConsumeValue(CoreIsStarted);
    EwAttachObjObserver(KitSlot(this, &ApplicationHandshakeRoot::onRequestAllParameters), CoreIsStarted, 0);
    ScreenFocusSelect = EwGetAutoObject(ParametersSCREEN_FOCUS_SELECT);
    EwAttachObjObserver(KitSlot(this, &ApplicationHandshakeRoot::onScreenFocusSelect), ScreenFocusSelect, 0);
    // Consumed until the service program reports a scheme: the object's
    // first value is BLACK_DARK, and building its lookup tells the observers.
    ColorScheme = EwGetAutoObject(ParametersAPPERANCE_COLOR_SCHEME);
    ApplicationConsumeValue(ColorScheme);
    EwAttachObjObserver(KitSlot(this, &ApplicationHandshakeRoot::ChangeStyle), ColorScheme, 0);

    CoreStartedTimer = KitNew<CoreTimer>();
    if (CoreStartedTimer)
    {
        CoreStartedTimer->OnTrigger = KitSlot(this, &ApplicationHandshakeRoot::repeatCoreStarted);
        CoreStartedTimer->OnSetPeriod(kCoreStartedRepeatMs);
        CoreStartedTimer->OnSetEnabled(true);
    }
}

void ApplicationHandshakeRoot::onRequestAllParameters(KitObject* /*pSender*/)
{
    const int32_t iAction = CoreIsStarted->ID;
    if (iAction != 0 && iAction != 1)
        return;
    DeviceDeviceClass* pDevice = device();
    pDevice->setDeviceReady(true);
    if (CoreStartedTimer)
        CoreStartedTimer->OnSetEnabled(false);
    // 1 (KEEP_QUIET): a restart of the service program that must not wake
    // the display.
    if (iAction != 1)
        pDevice->BacklightStateSet(true, false);
    // Consumed: the next announcement is a change again, and the scheme
    // asked for below is applied even when it is the one held.
    ApplicationConsumeValue(CoreIsStarted);
    ApplicationConsumeValue(ColorScheme);
    requestByName("APPERANCE_COLOR_SCHEME");
    requestByName("APPERANCE_LANGUAGE");
    requestOwnFirst();
    pDevice->RequestAllRegisteredParameter();
    pDevice->AwaitForPidAnswer(ScreenFocusSelect, KitSlot(this, &ApplicationHandshakeRoot::onUpAndRunning));
}

void ApplicationHandshakeRoot::repeatCoreStarted(KitObject* /*pSender*/)
{
    DeviceDeviceClass* pDevice = device();
    if (pDevice->DeviceReady)
    {
        CoreStartedTimer->OnSetEnabled(false);
        return;
    }
    if (pDevice->Socket != nullptr)
        pDevice->ParamRequest(CoreIsStarted->Pid);
}

void ApplicationHandshakeRoot::ChangeStyle(KitObject* /*pSender*/)
{
    const int32_t iScheme = ColorScheme->ID;
    if (iScheme < 0 || iScheme >= static_cast<int32_t>(std::size(kau32SchemeStyle)))
        return;
    KitSetStyles((KitGetStyles() & ~kSchemeStyleBits) | kau32SchemeStyle[iScheme]);
}

void ApplicationHandshakeRoot::answerUserInteraction(KitObject* pSender, ParameterTypeEnum* pReply)
{
    // 99 is the mark the root leaves after each answer: no question.
    if (pSender == pReply && pReply->ID == 99)
        return;
    DeviceDeviceClass* pDevice = device();
    const int32_t iAnswer = pDevice->UserInteracted ? 1 : 0;
    pDevice->OnSetUserInteracted(false);
    // Not told to the root's own observer: the answer is no question.
    pReply->lockLocalUpdate();
    if (pReply->ID == iAnswer)
        pReply->Publish();
    else
        pReply->OnSetID(iAnswer);
    pReply->unlockLocalUpdate();
    ApplicationConsumeValue(pReply);
}

void ApplicationHandshakeRoot::followWorkingMessage(ParameterTypeUint32* pRequest, bool bShow)
{
    if (pRequest->Value == 99)
        return;
    consumeUint(pRequest);
    UtilsPopupManagerHelperClass* pHelper = EwGetAutoObject(UtilsPopupManagerHelper);
    if (bShow)
        pHelper->OpenPopupByID(kWorkingMessagePopup);
    else
        pHelper->ClosePopupbyID(kWorkingMessagePopup);
}

void ApplicationHandshakeRoot::focusOpenPopup(UtilsPopupManagerClass* pManager, PopupsPopupContainer* pContainer)
{
    if (!pManager->IsPopupOpen())
        return;
    OnSetFocus(pContainer);
    pContainer->OnSetIsModal(true);
}

void ApplicationHandshakeRoot::closeTopPopup(uint16_t u16Id, UtilsPopupManagerClass* pManager,
                                             PopupsPopupContainer* pContainer)
{
    const UtilsPopupData* pCurrent = pManager->GetCurrentPopupData();
    if (!pCurrent)
        return;
    if (pCurrent->PopupId != u16Id)
    {
        EwTrace("%s %i %i", "Popup with the ID Is not the most upper Popup", pCurrent->PopupId, u16Id);
        return;
    }
    pManager->ClosePopup(nullptr);
    if (!pManager->IsPopupOpen())
        OnSetFocus(contentBehind(pContainer));
}

void ApplicationHandshakeRoot::openPopupWindow(StructsS_POPUP_WINDOW* pRecord, UtilsPopupManagerClass* pManager,
                                               PopupsPopupContainer* pContainer, uint32_t& u32Instance)
{
    const int32_t iWindow = pRecord->Window ? pRecord->Window->ID : 0;
    UtilsPopupData* pData = ApplicationNewWindowData(iWindow, pRecord->Instance, ApplicationPopupClasses);
    if (!pData)
        return;
    u32Instance = pRecord->Instance;
    if (!pManager)
        return;
    pManager->Stacking = true;
    pManager->OpenPopup(pData);
    focusOpenPopup(pManager, pContainer);
}

bool ApplicationHandshakeRoot::applyScreenFocusSelect()
{
    if (!ScreenFocusSelect)
        return false;
    DeviceDeviceClass* pDevice = device();
    const uint8_t u8Screen = ScreenFocusSelect->Screen;
    // A busy service program may answer a screen request after the user
    // already asked for the next one: applied, that answer would take the
    // display back to the screen just left, under the user's next tap. The
    // answer to the later request follows. One with a popup command is
    // always applied.
    const StructsS_POPUP* pPopup = ScreenFocusSelect->Popup.get();
    if (pDevice->IsOvertakenScreenAnswer(u8Screen) && (!pPopup || pPopup->Command == 0))
        return false;
    if (u8Screen >= EnumsE_SCREENS::SCREEN_ID_COUNT)
        std::printf("Screen id %u is no screen: ignored\n", static_cast<unsigned>(u8Screen));
    else
        pDevice->OnSetScreen(u8Screen);
    pDevice->OnSetFocus(ScreenFocusSelect->Focus);
    pDevice->OnSetSelect(ScreenFocusSelect->Select);
    return true;
}

void ApplicationHandshakeRoot::applyReceivedPopup(const KitSlot& dispatch)
{
    StructsS_POPUP* pPopup = ScreenFocusSelect ? ScreenFocusSelect->Popup.get() : nullptr;
    if (!pPopup || pPopup->ID == 0)
        return;
    DeviceDeviceClass* pDevice = device();
    const uint16_t u16Pending = pDevice->PopupID;
    const uint8_t u8Pending = pDevice->PopupCommand;
    pDevice->PopupID = pPopup->ID;
    pDevice->PopupCommand = pPopup->Command;
    EwSignal(dispatch, pDevice);
    pDevice->PopupID = u16Pending;
    pDevice->PopupCommand = u8Pending;
}
