#include "Application/ApplicationRootStandIn.h"

#include "Device/Device.h"
#include "Device/DeviceBuild.h"
#include "Enums/Enums.h"
#include "Parameters/Parameters.h"
#include "Utils/UtilsColors.h"

#include <cstdio>
#include <iterator>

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

void requestByName(const char* pszName)
{
    if (const SParametersRow* pRow = ParametersRowByName(pszName))
        device()->ParamRequest(pRow->Pid);
}
}  // namespace

void ApplicationStandInConsume(ParameterTypeEnum* pAnnouncement)
{
    pAnnouncement->lockSending();
    pAnnouncement->lockLocalUpdate();
    pAnnouncement->OnSetID(99);
    pAnnouncement->unlockLocalUpdate();
    pAnnouncement->unlockSending();
}

CoreRoot* ApplicationRootStandIn::Initialize(KitPoint size)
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

    // The root's share of the start-up handshake.
    DeviceDeviceClass* pDevice = device();
    pDevice->ParamRequest(EwGetAutoObject(ParametersCORE_IS_STARTED)->Pid);
    pDevice->RootGroup = this;
    pDevice->ScreenSignal = KitSlot(this, &ApplicationRootStandIn::updateScreen);
    pDevice->CurrentScreenSignal = KitSlot(this, &ApplicationRootStandIn::updateContent);
    pDevice->SelectSignal = KitSlot(this, &ApplicationRootStandIn::updateSelect);
    pDevice->PopupSignal = KitSlot(this, &ApplicationRootStandIn::updatePopup);
    GlobalStateA = EwGetAutoObject(ParametersGLOBAL_STATE_SET_A);
    GlobalStateB = EwGetAutoObject(ParametersGLOBAL_STATE_SET_B);
    EwAttachObjObserver(KitSlot(pDevice, &DeviceDeviceClass::UpdateGlobalStateASlot), GlobalStateA, 0);
    EwAttachObjObserver(KitSlot(pDevice, &DeviceDeviceClass::UpdateGlobalStateBSlot), GlobalStateB, 0);
    CoreIsStarted = EwGetAutoObject(ParametersCORE_IS_STARTED);
    // The service program announces itself with 0, the object's first
    // value: held at "consumed" until then, the announcement is a change.
    ApplicationStandInConsume(CoreIsStarted);
    EwAttachObjObserver(KitSlot(this, &ApplicationRootStandIn::onRequestAllParameters), CoreIsStarted, 0);
    ScreenFocusSelect = EwGetAutoObject(ParametersSCREEN_FOCUS_SELECT);
    EwAttachObjObserver(KitSlot(this, &ApplicationRootStandIn::onScreenFocusSelect), ScreenFocusSelect, 0);
    // Consumed until the service program reports a scheme: the object's
    // first value is BLACK_DARK, and building its lookup tells the observers.
    ColorScheme = EwGetAutoObject(ParametersAPPERANCE_COLOR_SCHEME);
    ApplicationStandInConsume(ColorScheme);
    EwAttachObjObserver(KitSlot(this, &ApplicationRootStandIn::ChangeStyle), ColorScheme, 0);

    CoreStartedTimer = KitNew<CoreTimer>();
    if (CoreStartedTimer)
    {
        CoreStartedTimer->OnTrigger = KitSlot(this, &ApplicationRootStandIn::repeatCoreStarted);
        CoreStartedTimer->OnSetPeriod(kCoreStartedRepeatMs);
        CoreStartedTimer->OnSetEnabled(true);
    }
    return this;
}

KitObject* ApplicationRootStandIn::HandleEvent(CoreEvent* pEvent)
{
    if (auto* pStyles = EwCastObject<CoreStylesEvent>(pEvent); pStyles && pStyles->OldStyles != pStyles->NewStyles)
    {
        Background->OnSetColor(EwGetVariantOfColor(ResColorScreenBg));
        Title->OnSetColor(EwGetVariantOfColor(ResColorScreenText));
    }
    return CoreRoot::HandleEvent(pEvent);
}

void ApplicationRootStandIn::onRequestAllParameters(KitObject* /*pSender*/)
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
    ApplicationStandInConsume(CoreIsStarted);
    ApplicationStandInConsume(ColorScheme);
    requestByName("APPERANCE_COLOR_SCHEME");
    requestByName("APPERANCE_LANGUAGE");
    requestOwnFirst();
    pDevice->RequestAllRegisteredParameter();
    pDevice->AwaitForPidAnswer(ScreenFocusSelect, KitSlot(this, &ApplicationRootStandIn::onUpAndRunning));
}

void ApplicationRootStandIn::onUpAndRunning(KitObject* pSender)
{
    onScreenFocusSelect(pSender);
}

void ApplicationRootStandIn::onScreenFocusSelect(KitObject* /*pSender*/)
{
    if (!ScreenFocusSelect)
        return;
    const uint8_t u8Screen = ScreenFocusSelect->Screen;
    // An id past the screens names nothing a screen could show: the device
    // keeps what it has.
    if (u8Screen >= EnumsE_SCREENS::SCREEN_ID_COUNT)
    {
        std::printf("Screen id %u is no screen: ignored\n", static_cast<unsigned>(u8Screen));
        return;
    }
    // Screen 0 from the measurement program names no screen; the system
    // service sends it to show none.
    if (u8Screen != 0 || kSystemDisplayBuild)
        device()->OnSetScreen(u8Screen);
}

void ApplicationRootStandIn::repeatCoreStarted(KitObject* /*pSender*/)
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

void ApplicationRootStandIn::updateScreen(KitObject* /*pSender*/)
{
}

void ApplicationRootStandIn::updateContent(KitObject* /*pSender*/)
{
    Title->OnSetString(EwGetAutoObject(DeviceScreenHelper)->ToString(device()->CurrentScreen));
}

void ApplicationRootStandIn::ChangeStyle(KitObject* /*pSender*/)
{
    const int32_t iScheme = ColorScheme->ID;
    if (iScheme < 0 || iScheme >= static_cast<int32_t>(std::size(kau32SchemeStyle)))
        return;
    KitSetStyles((KitGetStyles() & ~kSchemeStyleBits) | kau32SchemeStyle[iScheme]);
}
