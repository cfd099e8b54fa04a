#include "Application/ApplicationStandIn.h"

#include "Device/Device.h"
#include "Parameters/Parameters.h"
#include "ShadowFrameBuffer.h"
#include "Utils/UtilsColors.h"

#include <iterator>

ApplicationSlaveView::ApplicationSlaveView()
{
    Handle = SlaveView_GetHandle();
    // The slave reports its changes through the control block; they are
    // looked at a few times a second.
    Timer = KitNew<CoreTimer>();
    if (Timer)
    {
        Timer->OnTrigger = KitSlot(this, &ApplicationSlaveView::UpdateSlave);
        Timer->OnSetPeriod(50);
        Timer->OnSetEnabled(true);
    }
}

void ApplicationSlaveView::Draw(GraphicsCanvas* pCanvas, KitRect clip, KitPoint offset, int32_t iOpacity, bool bBlend)
{
    if (!SlaveView_IsAlive())
        return;
    KitRect dst = Bounds;
    dst.Point1.X += offset.X;
    dst.Point1.Y += offset.Y;
    dst.Point2.X += offset.X;
    dst.Point2.Y += offset.Y;
    SlaveView_Draw(pCanvas, clip, dst, KitPoint{0, 0}, KitColors(KitColor::FromWord(0xFFFFFFFF)).WithOpacity(iOpacity), bBlend);
}

void ApplicationSlaveView::UpdateSlave(KitObject* /*pSender*/)
{
    // A slave that stopped keeps its last frame in the shared object: only
    // a redraw takes it off the screen.
    const bool bAlive = SlaveView_IsAlive();
    if (bAlive != ShownAlive)
    {
        ShownAlive = bAlive;
        InvalidateOwnArea();
    }
    if (!bAlive)
        return;
    const KitRect area = SlaveView_GetUpdateArea(nullptr);
    if (area.Point1.X < area.Point2.X && area.Point1.Y < area.Point2.Y && Owner())
        Owner()->InvalidateArea(EwNewRect(Bounds.Point1.X + area.Point1.X, Bounds.Point1.Y + area.Point1.Y, Bounds.Point1.X + area.Point2.X,
                                          Bounds.Point1.Y + area.Point2.Y));
}

void ApplicationSlaveView::Expand()
{
    if (!SlaveView_IsActive())
        SlaveView_Activate();
    OnSetBounds(Owner() ? Owner()->Bounds : EwNewRect(0, 0, 480, 800));
    InvalidateOwnArea();
}

void ApplicationSlaveView::Collapse()
{
    if (SlaveView_IsActive())
        SlaveView_Deactivate();
    OnSetBounds(kStandInSlaveStrip);
    InvalidateOwnArea();
}

const KitFontResource& kStandInTitleFont = ResFontH2;

namespace
{
constexpr int32_t kCoreStartedRepeatMs = 1000;

// The colour-scheme styles, the low three bits of the kit's style set, by
// scheme id (BLACK_DARK, BLUE_DARK, BLUE_LIGHT).
constexpr uint32_t kSchemeStyleBits = 7;
constexpr uint32_t kau32SchemeStyle[] = {2, 1, 4};

DeviceDeviceClass* device()
{
    return EwGetAutoObject(DeviceDevice);
}

// Sets an announcement (CORE_IS_STARTED, INPUT_CONTROL_STATUS) to 99 without
// sending or telling anyone, so that the next one is a change again.
void consume(ParameterTypeEnum* pAnnouncement)
{
    pAnnouncement->lockSending();
    pAnnouncement->lockLocalUpdate();
    pAnnouncement->OnSetID(99);
    pAnnouncement->unlockLocalUpdate();
    pAnnouncement->unlockSending();
}

// The input-control object of the enumerations once they have it; until
// then an untyped enumeration object on the parameter's id, held by the root.
ParameterTypeEnum* inputControlStatus()
{
    if (auto* pObject = EwCastObject<ParameterTypeEnum>(ParametersObjectByName("INPUT_CONTROL_STATUS")))
        return pObject;
    auto* pObject = KitNew<ParameterTypeEnum>();
    if (const SParametersRow* pRow = ParametersRowByName("INPUT_CONTROL_STATUS"))
        pObject->OnSetPid(pRow->Pid);
    return pObject;
}

void requestByName(const char* pszName)
{
    if (const SParametersRow* pRow = ParametersRowByName(pszName))
        device()->ParamRequest(pRow->Pid);
}
}  // namespace

CoreRoot* ApplicationApplication::Initialize(KitPoint size)
{
    CoreRoot::Initialize(size);
    Background = KitNew<ViewsRectangle>();
    Background->OnSetBounds(EwNewRect(0, 0, size.X, size.Y));
    Background->OnSetColor(EwGetVariantOfColor(ResColorScreenBg));
    Add(Background, 0);
    Title = KitNew<ViewsText>();
    Title->OnSetBounds(kStandInTitleArea);
    Title->OnSetFont(KitLoadFont(kStandInTitleFont));
    Title->OnSetColor(EwGetVariantOfColor(ResColorScreenText));
    Title->OnSetAlignment(KitTextAlignLeft | KitTextAlignVertCenter);
    Add(Title, 0);
    SlaveView = KitNew<ApplicationSlaveView>();
    SlaveView->OnSetBounds(kStandInSlaveStrip);
    Add(SlaveView, 0);

    // The root's share of the start-up handshake.
    DeviceDeviceClass* pDevice = device();
    pDevice->ParamRequest(EwGetAutoObject(ParametersCORE_IS_STARTED)->Pid);
    pDevice->RootGroup = this;
    pDevice->ScreenSignal = KitSlot(this, &ApplicationApplication::updateScreen);
    pDevice->CurrentScreenSignal = KitSlot(this, &ApplicationApplication::updateContent);
    pDevice->SelectSignal = KitSlot(this, &ApplicationApplication::updateSelect);
    pDevice->PopupSignal = KitSlot(this, &ApplicationApplication::updatePopup);
    GlobalStateA = EwGetAutoObject(ParametersGLOBAL_STATE_SET_A);
    GlobalStateB = EwGetAutoObject(ParametersGLOBAL_STATE_SET_B);
    EwAttachObjObserver(KitSlot(pDevice, &DeviceDeviceClass::UpdateGlobalStateASlot), GlobalStateA, 0);
    EwAttachObjObserver(KitSlot(pDevice, &DeviceDeviceClass::UpdateGlobalStateBSlot), GlobalStateB, 0);
    CoreIsStarted = EwGetAutoObject(ParametersCORE_IS_STARTED);
    // The measurement program announces itself with 0, the object's first
    // value: held at "consumed" until then, the announcement is a change.
    consume(CoreIsStarted);
    EwAttachObjObserver(KitSlot(this, &ApplicationApplication::onRequestAllParameters), CoreIsStarted, 0);
    ScreenFocusSelect = EwGetAutoObject(ParametersSCREEN_FOCUS_SELECT);
    EwAttachObjObserver(KitSlot(this, &ApplicationApplication::onScreenFocusSelect), ScreenFocusSelect, 0);
    InputControlStatus = inputControlStatus();
    consume(InputControlStatus);
    EwAttachObjObserver(KitSlot(this, &ApplicationApplication::onInputControlStatus), InputControlStatus, 0);
    // Consumed until the measurement program reports a scheme: the object's
    // first value is BLACK_DARK, and building its lookup tells the observers.
    ColorScheme = EwGetAutoObject(ParametersAPPERANCE_COLOR_SCHEME);
    consume(ColorScheme);
    EwAttachObjObserver(KitSlot(this, &ApplicationApplication::ChangeStyle), ColorScheme, 0);

    CoreStartedTimer = KitNew<CoreTimer>();
    if (CoreStartedTimer)
    {
        CoreStartedTimer->OnTrigger = KitSlot(this, &ApplicationApplication::repeatCoreStarted);
        CoreStartedTimer->OnSetPeriod(kCoreStartedRepeatMs);
        CoreStartedTimer->OnSetEnabled(true);
    }
    return this;
}

KitObject* ApplicationApplication::HandleEvent(CoreEvent* pEvent)
{
    if (auto* pStyles = EwCastObject<CoreStylesEvent>(pEvent); pStyles && pStyles->OldStyles != pStyles->NewStyles)
    {
        Background->OnSetColor(EwGetVariantOfColor(ResColorScreenBg));
        Title->OnSetColor(EwGetVariantOfColor(ResColorScreenText));
    }
    return CoreRoot::HandleEvent(pEvent);
}

void ApplicationApplication::onRequestAllParameters(KitObject* /*pSender*/)
{
    const int32_t iAction = CoreIsStarted->ID;
    if (iAction != 0 && iAction != 1)
        return;
    DeviceDeviceClass* pDevice = device();
    pDevice->setDeviceReady(true);
    if (CoreStartedTimer)
        CoreStartedTimer->OnSetEnabled(false);
    // 1 (KEEP_QUIET): a restart of the measurement program that must not
    // wake the display.
    if (iAction != 1)
        pDevice->BacklightStateSet(true, false);
    // Consumed: the next announcement is a change again, and the scheme
    // asked for below is applied even when it is the one held.
    consume(CoreIsStarted);
    consume(ColorScheme);
    requestByName("APPERANCE_COLOR_SCHEME");
    requestByName("APPERANCE_LANGUAGE");
    requestByName("INPUT_CONTROL_STATUS");
    pDevice->RequestAllRegisteredParameter();
    pDevice->AwaitForPidAnswer(ScreenFocusSelect, KitSlot(this, &ApplicationApplication::onUpAndRunning));
}

void ApplicationApplication::onUpAndRunning(KitObject* pSender)
{
    onScreenFocusSelect(pSender);
}

void ApplicationApplication::onScreenFocusSelect(KitObject* /*pSender*/)
{
    if (ScreenFocusSelect && ScreenFocusSelect->Screen != 0)
        device()->OnSetScreen(ScreenFocusSelect->Screen);
}

void ApplicationApplication::repeatCoreStarted(KitObject* /*pSender*/)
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

void ApplicationApplication::updateScreen(KitObject* /*pSender*/)
{
}

void ApplicationApplication::updateContent(KitObject* /*pSender*/)
{
    Title->OnSetString(EwGetAutoObject(DeviceScreenHelper)->ToString(device()->CurrentScreen));
}

void ApplicationApplication::onInputControlStatus(KitObject* /*pSender*/)
{
    const int32_t iState = InputControlStatus->ID;
    device()->InputControlState = static_cast<uint32_t>(iState);
    if (iState == 1)
        SlaveView->Expand();
    else
        SlaveView->Collapse();
    consume(InputControlStatus);
}

void ApplicationApplication::ChangeStyle(KitObject* /*pSender*/)
{
    const int32_t iScheme = ColorScheme->ID;
    if (iScheme < 0 || iScheme >= static_cast<int32_t>(std::size(kau32SchemeStyle)))
        return;
    KitSetStyles((KitGetStyles() & ~kSchemeStyleBits) | kau32SchemeStyle[iScheme]);
}
