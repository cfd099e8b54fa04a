#include "Utils/UtilsPopup.h"

#include "Configs/ConfigsPresets.h"
#include "Device/Device.h"
#include "Enums/Enums.h"
#include "Parameter/Parameter.h"

namespace
{
constexpr int32_t POPUP_ID_BASE = 180;
constexpr int32_t BUTTON_CANCEL = 1;

void unlock(ParameterParameter* pParameter)
{
    if (pParameter)
        pParameter->unlockSending();
}
}  // namespace

UtilsPopupData::UtilsPopupData()
    : PresentTransition(EwGetAutoObject(ConfigsShowPopup)), DismissTransition(EwGetAutoObject(ConfigsHidePopup))
{
}

UtilsPopup::UtilsPopup()
{
    OnSetBounds(ConfigsContentScreenSize);
    IDCounter = POPUP_ID_BASE;

    EscapeKeyHandler.Filter = KEYCODE_ESCAPE;
    EscapeKeyHandler.OnRelease = KitSlot(this, &UtilsPopup::onCancel);
    EscapeKeyHandler.OnSetOwner(this);
    EnterKeyHandler.Filter = KEYCODE_ENTER;
    EnterKeyHandler.OnRelease = KitSlot(this, &UtilsPopup::onOk);
    EnterKeyHandler.OnSetOwner(this);

    // The bottom-most child: a touch no widget of the popup takes cancels it.
    OutsideTouchHandler.OnSetPoint1(KitPoint{0, 800});
    OutsideTouchHandler.OnSetPoint2(KitPoint{480, 800});
    OutsideTouchHandler.OnSetPoint3(KitPoint{480, 0});
    OutsideTouchHandler.OnSetPoint4(KitPoint{0, 0});
    OutsideTouchHandler.OnPress = KitSlot(this, &UtilsPopup::onCancel);
    Add(&OutsideTouchHandler, 0);

    OkKeyHandler.Filter = KEYCODE_OK;
    OkKeyHandler.OnRelease = KitSlot(this, &UtilsPopup::onOk);
    OkKeyHandler.OnSetOwner(this);
}

void UtilsPopup::UpdateLayout(KitPoint size)
{
    ComponentsView::UpdateLayout(size);
    OutsideTouchHandler.SetArea(EwNewRect(0, 0, size.X, size.Y));
}

void UtilsPopup::initSlot(KitObject* pSender)
{
    ComponentsView::initSlot(pSender);
    if (PopupData)
        EwAttachObjObserver(KitSlot(this, &UtilsPopup::onUpdatePopup), PopupData, 0);
    EwPostSignal(KitSlot(this, &UtilsPopup::onUpdatePopup), this);
    OnSetFocus(nullptr);
}

void UtilsPopup::lockSlot(ParameterParameter* pParameter)
{
    if (pParameter)
        pParameter->lockSending();
}

void UtilsPopup::UpdateParameterData(KitObject*) { lockSlot(Parameter); }
void UtilsPopup::UpdateParameterData1(KitObject*) { lockSlot(Parameter1); }
void UtilsPopup::UpdateParameterData2(KitObject*) { lockSlot(Parameter2); }
void UtilsPopup::UpdateParameterData3(KitObject*) { lockSlot(Parameter3); }
// The live slot: its changes go out at once.
void UtilsPopup::UpdateParameterData4(KitObject*) {}
void UtilsPopup::UpdateParameterData5(KitObject*) { lockSlot(Parameter5); }
void UtilsPopup::UpdateParameterData6(KitObject*) { lockSlot(Parameter6); }
void UtilsPopup::UpdateParameterData7(KitObject*) { lockSlot(Parameter7); }

void UtilsPopup::OnSetParameter10(ParameterParameter*)
{
    EwThrow("Cannot set this parameter for a popup");
}

void UtilsPopup::OnSetPopupData(UtilsPopupData* pData)
{
    if (PopupData.get() == pData)
        return;
    const KitSlot update(this, &UtilsPopup::onUpdatePopup);
    if (PopupData)
        EwDetachObjObserver(update, PopupData, 0);
    PopupData = pData;
    if (pData)
        EwAttachObjObserver(update, pData, 0);
    EwPostSignal(update, this);
}

void UtilsPopup::OnSetCaption(const KitString& caption)
{
    if (Caption == caption)
        return;
    Caption = caption;
}

void UtilsPopup::OnSetColorAccent(const KitPropRef<KitColor>& color)
{
    if (ColorAccent == color)
        return;
    ColorAccent = color;
}

void UtilsPopup::onUpdatePopup(KitObject*)
{
    UtilsPopupData* pData = PopupData;
    if (!pData)
        return;
    OnSetCaption(pData->Caption);
    OnSetOnExit(pData->OnExit);
    if (pData->PopupParameter)
        OnSetParameter(pData->PopupParameter);
    if (pData->PopupParameter1)
        OnSetParameter1(pData->PopupParameter1);
    if (pData->PopupParameter2)
        OnSetParameter2(pData->PopupParameter2);
    if (pData->PopupParameter3)
        OnSetParameter3(pData->PopupParameter3);
    if (pData->PopupParameter4)
        OnSetParameter4(pData->PopupParameter4);
    if (pData->PopupParameter5)
        OnSetParameter5(pData->PopupParameter5);
    if (pData->PopupParameter6)
        OnSetParameter6(pData->PopupParameter6);
    if (pData->PopupParameter7)
        OnSetParameter7(pData->PopupParameter7);
}

void UtilsPopup::onOk(KitObject*)
{
    m_bEditsPending = false;
    EwSignal(KitSlot(this, &UtilsPopup::onExit), this);
    // After the exit: the close request goes out before the edited values.
    EwIdleSignal(KitSlot(this, &UtilsPopup::ConfirmAllParameters), this);
    EwIdleSignal(KitSlot(this, &UtilsPopup::onOkDelayed), this);
}

void UtilsPopup::onCancel(KitObject*)
{
    if (m_bEditsPending)
        EwSignal(KitSlot(this, &UtilsPopup::RestoreAllParameters), this);
    EwSignal(KitSlot(this, &UtilsPopup::onExit), this);
    unlock(Parameter);
    unlock(Parameter1);
    unlock(Parameter2);
    unlock(Parameter3);
    EwIdleSignal(KitSlot(this, &UtilsPopup::onCancelDelayed), this);
}

void UtilsPopup::onOkDelayed(KitObject*) {}
void UtilsPopup::onCancelDelayed(KitObject*) {}

void UtilsPopup::onExit(KitObject*)
{
    unlock(Parameter5);
    unlock(Parameter6);
    unlock(Parameter7);
    if (UtilsPopupData* pData = PopupData)
    {
        EwGetAutoObject(UtilsPopupManagerHelper)->ClosePopupbyID(pData->PopupId);
        EwSignal(OnExit, this);
    }
}

void UtilsPopup::ConfirmAllParameters(KitObject*)
{
    for (ParameterParameter* pParameter : {Parameter.get(), Parameter1.get(), Parameter2.get(), Parameter3.get()})
    {
        if (!pParameter)
            continue;
        pParameter->unlockSending();
        pParameter->Publish();
    }
    m_bEditsPending = false;
}

void UtilsPopup::RestoreAllParameters(KitObject*)
{
    struct SSlot
    {
        ParameterParameter* pParameter;
        void (ComponentsGroup::*update)(KitObject*);
    };
    const SSlot aSlots[] = {{Parameter, &ComponentsGroup::UpdateParameterData},
                            {Parameter1, &ComponentsGroup::UpdateParameterData1},
                            {Parameter2, &ComponentsGroup::UpdateParameterData2},
                            {Parameter3, &ComponentsGroup::UpdateParameterData3}};
    for (const SSlot& slot : aSlots)
    {
        if (!slot.pParameter)
            continue;
        EwSignal(KitSlot(slot.pParameter, &ParameterParameter::delayedParamRequest), this);
        EwDetachObjObserver(KitSlot(static_cast<ComponentsGroup*>(this), slot.update), slot.pParameter, 0);
    }
    m_bEditsPending = false;
}

UtilsPopupView::UtilsPopupView()
{
    OnSetBounds(ConfigsScreenSize);
    Background.OnSetBounds(EwNewRect(MARGIN, 110, 480 - MARGIN, 460));
    Background.OnSetonButton1(KitSlot(this, &UtilsPopupView::onButtonOk));
    Background.OnSetonButton2(KitSlot(this, &UtilsPopupView::onButtonCancel));
    Add(&Background, 0);
}

void UtilsPopupView::UpdateLayout(KitPoint size)
{
    UtilsPopup::UpdateLayout(size);
    const KitRect bounds = Background.Bounds;
    Background.OnSetBounds(EwNewRect(MARGIN, bounds.Point1.Y, size.X - MARGIN, bounds.Point2.Y));
}

void UtilsPopupView::initSlot(KitObject* pSender)
{
    UtilsPopup::initSlot(pSender);
    EwSignal(KitSlot(this, &UtilsPopupView::CenterPopupContent), this);
}

void UtilsPopupView::onUpdatePopup(KitObject* pSender)
{
    UtilsPopup::onUpdatePopup(pSender);
    UtilsPopupData* pData = PopupData;
    if (!pData)
        return;
    Background.OnSetTitle(Caption);
    Background.OnSetButton1(pData->Button1);
    Background.OnSetButton2(pData->Button2);
    if (pData->Button1 && pData->Button2 &&
        (pData->Button1->ID == BUTTON_CANCEL || pData->Button2->ID == BUTTON_CANCEL))
    {
        // An edit popup: only its buttons end it.
        OutsideTouchHandler.MaxStrikeCount = 99;
        OutsideTouchHandler.OnPress = KitSlot();
        m_bEditsPending = true;
    }
}

void UtilsPopupView::onCancel(KitObject* pSender) { UtilsPopup::onCancel(pSender); }
void UtilsPopupView::onOk(KitObject* pSender) { UtilsPopup::onOk(pSender); }
void UtilsPopupView::onFinishedAnimation(KitObject*) {}

void UtilsPopupView::onButtonOk(KitObject* pSender)
{
    if (Background.Enabled)
        onOk(pSender);
}

void UtilsPopupView::onButtonCancel(KitObject* pSender)
{
    if (Background.Enabled)
        onCancel(pSender);
}

void UtilsPopupView::ChangeHeightTo(int32_t iHeight)
{
    const KitRect bounds = Background.Bounds;
    Background.OnSetBounds(EwNewRect(bounds.Point1.X, bounds.Point1.Y, bounds.Point2.X, bounds.Point1.Y + iHeight));
    EwPostSignal(KitSlot(this, &UtilsPopupView::CenterPopupContent), this);
    EwPostSignal(KitSlot(this, &UtilsPopupView::onFinishedAnimation), this);
}

void UtilsPopupView::CenterPopupContent(KitObject*)
{
    if (!CenterContent)
        return;
    const KitRect bounds = Background.Bounds;
    const int32_t iHeight = bounds.Point2.Y - bounds.Point1.Y;
    const int32_t iDy = (Bounds.Point2.Y - Bounds.Point1.Y - iHeight) / 2 - bounds.Point1.Y;
    if (iDy == 0)
        return;
    Background.OnSetBounds(EwNewRect(bounds.Point1.X, bounds.Point1.Y + iDy, bounds.Point2.X, bounds.Point2.Y + iDy));
    for (CoreView* pView = Background.Next(); pView; pView = pView->Next())
    {
        if (CoreRectView* pRect = EwCastObject<CoreRectView>(pView))
        {
            const KitRect r = pRect->Bounds;
            pRect->OnSetBounds(EwNewRect(r.Point1.X, r.Point1.Y + iDy, r.Point2.X, r.Point2.Y + iDy));
        }
        else if (CoreLineView* pLine = EwCastObject<CoreLineView>(pView))
        {
            pLine->OnSetPoint1(KitPoint{pLine->Point1.X, pLine->Point1.Y + iDy});
            pLine->OnSetPoint2(KitPoint{pLine->Point2.X, pLine->Point2.Y + iDy});
        }
        else if (CoreQuadView* pQuad = EwCastObject<CoreQuadView>(pView))
        {
            pQuad->OnSetPoint1(KitPoint{pQuad->Point1.X, pQuad->Point1.Y + iDy});
            pQuad->OnSetPoint2(KitPoint{pQuad->Point2.X, pQuad->Point2.Y + iDy});
            pQuad->OnSetPoint3(KitPoint{pQuad->Point3.X, pQuad->Point3.Y + iDy});
            pQuad->OnSetPoint4(KitPoint{pQuad->Point4.X, pQuad->Point4.Y + iDy});
        }
    }
}

UtilsPopupContainer::UtilsPopupContainer()
{
    OnSetBounds(ConfigsScreenSize);
    ModalTouchHandler.SetArea(ConfigsScreenSize);
    ModalTouchHandler.MaxStrikeCount = 999;
    Add(&ModalTouchHandler, 0);
    OnSetEnabled(false);
}

void UtilsPopupContainer::OnSetIsModal(bool bModal)
{
    if (IsModal == bModal)
        return;
    IsModal = bModal;
    ModalTouchHandler.OnSetEnabled(bModal);
}

void UtilsPopupManagerClass::OnSetcurrentPopup(UtilsPopup* pPopup)
{
    if (currentPopup.get() == pPopup)
        return;
    currentPopup = pPopup;
    EwNotifyRefObservers(KitPropRef<UtilsPopup*>(this, &UtilsPopupManagerClass::OnGetcurrentPopup,
                                                 &UtilsPopupManagerClass::OnSetcurrentPopup));
}

UtilsPopup* UtilsPopupManagerClass::OpenPopup(UtilsPopupData* pData)
{
    UtilsPopupContainer* pContainer = PopupContainer;
    if (!pContainer || !pData || !pData->PopupClass)
        return nullptr;
    if (currentPopup && currentPopup->PopupData.get() == pData)
    {
        EwTrace("Same Popup already open, so no Popup will be opened");
        return nullptr;
    }
    if (currentPopup && !Stacking)
        ClosePopup(nullptr);
    UtilsPopup* pPopup = EwCastObject<UtilsPopup>(EwNewObjectIndirect(pData->PopupClass, 0));
    if (!pPopup)
        return nullptr;
    pPopup->OnSetPopupData(pData);
    pContainer->OnSetEnabled(true);
    pContainer->PresentDialog(pPopup, pData->PresentTransition, pData->DismissTransition, pData->OverlayTransition,
                              pData->RestoreTransition, nullptr, nullptr, KitSlot(), KitSlot(), false);
    OnSetcurrentPopup(pPopup);
    return pPopup;
}

void UtilsPopupManagerClass::ClosePopup(UtilsPopup* pPopup)
{
    if (!pPopup)
        pPopup = currentPopup;
    UtilsPopupContainer* pContainer = PopupContainer;
    if (!pContainer || !pPopup)
        return;
    if (pPopup->EditsPending())
        EwSignal(KitSlot(pPopup, &UtilsPopup::RestoreAllParameters), this);
    pContainer->DismissDialog(pPopup, nullptr, nullptr, nullptr, KitSlot(), KitSlot(), false);
    if (Stacking)
    {
        UtilsPopup* pTop = nullptr;
        for (int32_t i = 0; i < pContainer->CountDialogs() && !pTop; ++i)
        {
            CoreGroup* pDialog = pContainer->GetDialogAtIndex(i);
            if (pDialog != pPopup)
                pTop = EwCastObject<UtilsPopup>(pDialog);
        }
        OnSetcurrentPopup(pTop);
    }
    else
    {
        OnSetcurrentPopup(nullptr);
    }
    if (!currentPopup)
        pContainer->OnSetEnabled(false);
}

void UtilsPopupManagerClass::CloseCurrentPopup()
{
    UtilsPopup* pPopup = currentPopup;
    if (!pPopup || !pPopup->PopupData)
        return;
    EwGetAutoObject(DeviceDevice)->SetPopup(pPopup->PopupData->PopupId, 2);
}

UtilsPopupData* UtilsPopupManagerClass::GetCurrentPopupData()
{
    return currentPopup ? currentPopup->PopupData.get() : nullptr;
}

void UtilsPopupManagerHelperClass::OpenPopupByID(uint16_t u16Id)
{
    EwGetAutoObject(DeviceDevice)->SetPopup(u16Id, 1);
}

void UtilsPopupManagerHelperClass::ClosePopupbyID(uint16_t u16Id)
{
    EwGetAutoObject(DeviceDevice)->SetPopup(u16Id, 2);
}

void UtilsPopupManagerHelperClass::OpenPopupByIDandTab(uint16_t u16Id, uint8_t u8Tab)
{
    EwGetAutoObject(DeviceDevice)->SetPopupWithTabSelection(u16Id, 1, u8Tab);
}

const KitAutoObject<UtilsPopupManagerClass> UtilsPopupManager_MF_TA{{"UtilsPopupManager_MF_TA"}, nullptr};
const KitAutoObject<UtilsPopupManagerClass> UtilsPopupManager_PAVO{{"UtilsPopupManager_PAVO"}, nullptr};
const KitAutoObject<UtilsPopupManagerHelperClass> UtilsPopupManagerHelper{{"UtilsPopupManagerHelper"}, nullptr};
