/*
 * Holds the display's central state (readiness, shown screen, focus, selection, popup, global
 * state, time) and passes changes to the peer through parameter records. Setters store a value,
 * signal local listeners and post SendScreenFocusSelect, which gathers the pending values into one
 * record and publishes it once. DeviceReady gates outgoing data: until it is set, Publish lets
 * through only the core-started request made by ParamRequest. Screen changes also drive
 * ActivateStreaming, which turns off streams the new screen does not own before starting its own.
 * The remainder reads and writes wire values at running offsets and looks up screen names, types
 * and menus through short-lived enum objects.
 */
#include "Device/Device.h"

#include "Device/DeviceBuild.h"

#include "BoardSupport.h"
#include "DeviceDriver.h"
#include "Enums/Enums.h"
#include "ParamRegistry.h"
#include "Parameter/Parameter.h"
#include "Parameters/Parameters.h"
#include "Structs/Structs.h"

#include <algorithm>

namespace
{
constexpr int32_t kPidParamRequest = 7;
// The one id that may be asked for before the device is ready. The bulk request leaves it out.
constexpr int32_t kPidCoreIsStarted = 228;
// Screen ids the stream walk goes round (0..46).
constexpr int32_t kScreenWalk = 47;

// The references the device keeps from its creation on; made after the
// device is entered as the auto-object, since creating them may reach it.
void initDevice(DeviceDeviceClass* pDevice)
{
    // The table holds addresses of the auto-objects, so nothing is created until the loop fetches
    // them. The null slots at the end stay null in StreamParams, which is why
    // StopRunningStreamsExcept tests an entry before using it.
    const KitAutoObject<EnumsE_OFF_ON>* const apStreams[DeviceDeviceClass::STREAM_PARAM_COUNT] = {
        &ParametersSLM_PANEL_1_VISIBLE, &ParametersSLM_SPECTRUM_VISIBLE, &ParametersSLM_XT_CHART_VISIBLE,
        &ParametersRT60_LIVE_VISIBLE,   &ParametersRT60_TIME_VISIBLE,    &ParametersRT60_TABLE_VISIBLE,
        &ParametersSI_RATING_VISIBLE,   &ParametersSI_SPECTRUM_VISIBLE,  &ParametersSLM_XT_CHART_VISIBLE,
        &ParametersSTIPA_NUMERIC_SCREEN_VISIBLE, &ParametersSTIPA_MTF_SCREEN_VISIBLE,
        &ParametersSTIPA_AMBIENT_NOISE_SCREEN_VISIBLE, nullptr, nullptr, nullptr};
    for (int32_t i = 0; i < DeviceDeviceClass::STREAM_PARAM_COUNT; ++i)
        pDevice->StreamParams[i] = apStreams[i] ? EwGetAutoObject(*apStreams[i]) : nullptr;
    // The class pointer starts as null and is read here only once. It has to be set before the
    // device is created, otherwise Tooltip stays null and EventuallyShowTooltip does nothing.
    if (DeviceTooltipClass)
        pDevice->Tooltip = EwCastObject<DeviceTooltip>(EwNewObjectIndirect(DeviceTooltipClass, 0));
    pDevice->SystemTime = EwGetAutoObject(ParametersSYSTEM_TIME);
    pDevice->DataSource = KitNew<DeviceRTADataSource>();
}
}  // namespace

const KitClass* DeviceTooltipClass = nullptr;

const KitAutoObject<DeviceDeviceClass> DeviceDevice{{"DeviceDevice"}, &initDevice};
const KitAutoObject<DeviceScreenHelperClass> DeviceScreenHelper{{"DeviceScreenHelper"}, nullptr};
const KitAutoObject<DeviceMeasFunctionHelperClass> DeviceMeasFunctionHelper{{"DeviceMeasFunctionHelper"}, nullptr};

// Link and requests.

void DeviceDeviceClass::ParamRequest(int32_t iId)
{
    if (iId == kPidParamRequest)
        return;
    // Before readiness 228 passes and any other id is dropped, not queued, so the caller has to
    // ask again once the device is ready.
    if (!DeviceReady && iId != kPidCoreIsStarted)
        return;
    ParameterTypeParams* pRequest = EwGetAutoObject(ParametersPARAM_REQUEST);
    if (pRequest == nullptr)
        return;
    // Publish reads this flag, so it must be up before the record below is set or published. For
    // any id but 228 it is false and DeviceReady alone decides.
    RequestingCoreStarted = iId == kPidCoreIsStarted;
    // Asking twice for the same id sends twice.
    if (pRequest->Value == iId)
        pRequest->Publish();
    else
        pRequest->OnSetValue(iId);
    // The exception covers this request only: a value changed locally in the
    // meantime must not slip out before the device is ready.
    RequestingCoreStarted = false;
}

// Gate for outgoing parameter data: a handle offered before the device is ready is silently
// dropped, with no retry, unless it belongs to the core-started request.
void DeviceDeviceClass::Publish(SParamData* pHandle)
{
    if (DeviceReady || RequestingCoreStarted)
        I_SocketSend(Socket, pHandle);
}

void DeviceDeviceClass::setDeviceReady(bool bReady)
{
    // Both flags must be set before ActivateStreaming runs below. DeviceReady lets its messages
    // pass Publish, and FirstActivation makes it resend a stream that already reads as on, which a
    // plain set to the same value would not be relied on to do.
    DeviceReady = bReady;
    FirstActivation = bReady;
    // A service program that starts again answers nothing it was asked before.
    PendingScreenCount = 0;
    // Nor does it know which values the shown screen streams: with the
    // screen unchanged no screen change would tell it again, and its live
    // spectra stayed empty.
    if (bReady && CurrentScreen != 0)
        ActivateStreaming(false, false);
    if (SystemTime)
        EwAttachObjObserver(KitSlot(this, &DeviceDeviceClass::SystemTimeCallback), SystemTime, 0);
}

// Asks for the registered ids from 0 up to, but not including, I_GetMaxParameters(). ParamRequest
// itself refuses id 7, and before readiness it refuses the whole series.
void DeviceDeviceClass::RequestAllRegisteredParameter()
{
    for (int32_t iId = 0; iId < I_GetMaxParameters(); ++iId)
        if (iId != kPidCoreIsStarted && I_CheckIfParameterIsRegistered(iId))
            ParamRequest(iId);
}

// Waits for the next change of one object and then signals the slot once. There is a single
// waiting place: a second call replaces the first, whose slot is then never signalled. A null
// object ends the wait without starting another.
void DeviceDeviceClass::AwaitForPidAnswer(ParameterParameter* pObject, const KitSlot& slot)
{
    if (AwaitedObject)
        EwDetachObjObserver(KitSlot(this, &DeviceDeviceClass::pidAwaitingCallback), AwaitedObject, 0);
    AwaitedObject = pObject;
    AnswerSlot = slot;
    if (pObject)
        EwAttachObjObserver(KitSlot(this, &DeviceDeviceClass::pidAwaitingCallback), pObject, 0);
}

void DeviceDeviceClass::pidAwaitingCallback(KitObject* /*pSender*/)
{
    if (!AnswerSlot)
        return;
    // The slot is copied and the waiting place emptied before the signal goes out, so the receiver
    // may call AwaitForPidAnswer again from inside its handler. Clearing afterwards would wipe out
    // that new wait.
    const KitSlot slot = AnswerSlot;
    if (AwaitedObject)
        EwDetachObjObserver(KitSlot(this, &DeviceDeviceClass::pidAwaitingCallback), AwaitedObject, 0);
    AwaitedObject = nullptr;
    AnswerSlot = KitSlot();
    EwSignal(slot, this);
}

// Screens, focus, selection and popups.

void DeviceDeviceClass::OnSetScreen(uint8_t u8Id)
{
    if (u8Id == Screen)
        return;
    // Screen is the screen asked for, while CurrentScreen is the one shown, and they can differ.
    // On the measurement display, going 5, 0, 5 leaves CurrentScreen at 5 throughout: the 0 sends
    // nothing, and the second 5 signals and posts again but does not restart the streams.
    Screen = u8Id;
    // The measurement display keeps the screen it shows; the system display
    // is told to show none.
    if (u8Id == 0 && !kSystemDisplayBuild)
        return;
    if (u8Id != CurrentScreen)
    {
        // CurrentScreen has to be stored before ActivateStreaming, which reads it to find the
        // stream to start.
        CurrentScreen = u8Id;
        EwSignal(CurrentScreenSignal, this);
        ActivateStreaming(false, false);
    }
    EwSignal(ScreenSignal, this);
    EwPostSignal(KitSlot(this, &DeviceDeviceClass::SendScreenFocusSelect), this);
}

void DeviceDeviceClass::OnSetSelect(uint8_t u8Index)
{
    if (u8Index == Select)
        return;
    Select = u8Index;
    EwSignal(SelectSignal, this);
    EwPostSignal(KitSlot(this, &DeviceDeviceClass::SendScreenFocusSelect), this);
}

// Changes only the shown screen and its streams. Unlike OnSetScreen it leaves Screen alone and
// posts nothing to the peer.
void DeviceDeviceClass::OnSetCurrentScreen(int32_t iScreen)
{
    if (iScreen == CurrentScreen)
        return;
    CurrentScreen = iScreen;
    EwSignal(CurrentScreenSignal, this);
    ActivateStreaming(false, false);
}

void DeviceDeviceClass::SetPopup(uint16_t u16PopupId, uint8_t u8Command)
{
    SetPopupWithTabSelection(u16PopupId, u8Command, 0);
}

void DeviceDeviceClass::SetPopupWithTabSelection(uint16_t u16PopupId, uint8_t u8Command, uint8_t u8Tab)
{
    // Id 0 means that no popup is pending, so it cannot be requested. The same id and command are
    // ignored only while the earlier request still waits, because SendScreenFocusSelect resets
    // PopupID to 0. A different popup requested before then replaces the waiting one.
    if (u16PopupId == 0 || (u16PopupId == PopupID && u8Command == PopupCommand))
        return;
    PopupCommand = u8Command;
    // The tab travels in the Focus field, so SetPopup, which passes tab 0, also resets the focus
    // to 0.
    Focus = u8Tab;
    PopupID = u16PopupId;
    EwSignal(PopupSignal, this);
    EwPostSignal(KitSlot(this, &DeviceDeviceClass::SendScreenFocusSelect), this);
}

void DeviceDeviceClass::SendScreenFocusSelect(KitObject* /*pSender*/)
{
    StructsS_SCREEN_FOCUS_SELECT_POPUP* pRecord = EwGetAutoObject(ParametersSCREEN_FOCUS_SELECT);
    // With both locks held the setters below neither send nor notify one by one, so the peer gets
    // a single record with the fields in agreement. Both locks must be released before the Publish
    // further down.
    pRecord->lockSending();
    pRecord->lockLocalUpdate();
    bool bDiffers = false;
    bool bScreenAsked = false;
    // The measurement display never asks for screen 0. If Screen is 0 there, the record keeps its
    // former screen while focus, selection and popup can still go out.
    if ((Screen != 0 || kSystemDisplayBuild) && pRecord->Screen != Screen)
    {
        pRecord->OnSetScreen(Screen);
        bDiffers = true;
        bScreenAsked = true;
    }
    if (pRecord->Focus != Focus)
    {
        pRecord->OnSetFocus(Focus);
        bDiffers = true;
    }
    if (pRecord->Select != Select)
    {
        pRecord->OnSetSelect(Select);
        bDiffers = true;
    }
    // A popup request is a command: it goes out even when the record already
    // names the same popup, so asking again after it went asks again.
    if (PopupID != 0)
    {
        // The popup part of the record is created on first use. If that fails, the rest of the
        // record is still sent.
        if (!pRecord->Popup)
            pRecord->OnSetPopup(KitNew<StructsS_POPUP>());
        if (pRecord->Popup)
        {
            pRecord->Popup->OnSetID(PopupID);
            pRecord->Popup->OnSetCommand(PopupCommand);
        }
        bDiffers = true;
    }
    pRecord->unlockLocalUpdate();
    pRecord->unlockSending();
    if (bDiffers && DeviceReady)
    {
        // Only screens that are really sent are noted, since IsOvertakenScreenAnswer matches
        // answers against this list, oldest first.
        if (bScreenAsked)
        {
            if (PendingScreenCount == PENDING_SCREEN_LIMIT)
            {
                // A full list drops its oldest entry. Copying towards the front is allowed for
                // overlapping ranges because the destination starts before the source.
                std::copy(PendingScreens + 1, PendingScreens + PENDING_SCREEN_LIMIT, PendingScreens);
                --PendingScreenCount;
            }
            PendingScreens[PendingScreenCount++] = Screen;
        }
        pRecord->Publish();
        EwNotifyRefObservers(KitPropRef<bool>(this, &DeviceDeviceClass::OnGetFlagPopupCommandSent));
    }
    // Cleared whether or not anything was sent, so a popup requested before the device is ready is
    // not repeated later.
    PopupID = 0;
    PopupCommand = 0;
}

// Tells whether an answer belongs to a screen request that a later one has replaced. The answered
// entry and those before it are removed. With 3, 5, 8 pending, answer 5 leaves 8 and returns true;
// answer 8 then empties the list and returns false. A screen that is not pending returns false and
// leaves the list as it was.
bool DeviceDeviceClass::IsOvertakenScreenAnswer(uint8_t u8Screen)
{
    uint8_t* pEnd = PendingScreens + PendingScreenCount;
    uint8_t* pAnswered = std::find(PendingScreens, pEnd, u8Screen);
    if (pAnswered == pEnd)
        return false;
    std::copy(pAnswered + 1, pEnd, PendingScreens);
    PendingScreenCount = static_cast<int32_t>(pEnd - pAnswered - 1);
    return PendingScreenCount > 0;
}

// Streams.

void DeviceDeviceClass::ActivateStreaming(bool bAllScreens, bool bForce)
{
    // The system display shows no measured values: it never asks for a stream.
    if constexpr (kSystemDisplayBuild)
        return;
    // The first activation after the device becomes ready is forced, whatever the caller passed,
    // and the flag is used up by it.
    if (FirstActivation)
    {
        bForce = true;
        FirstActivation = false;
    }
    if (CurrentScreen == 0)
        return;
    const KitRef<EnumsE_SCREENS> current = KitNew<EnumsE_SCREENS>();
    const KitRef<EnumsE_SCREENS> other = KitNew<EnumsE_SCREENS>();
    if (!current || !other)
        return;
    current->OnSetID(CurrentScreen);
    // Stopping comes before starting. With bAllScreens set, a running stream of a related screen
    // is therefore switched off here and on again in the walk.
    StopRunningStreamsExcept(current);
    const int32_t iFunction = current->OnGetMeasFunction();
    const int32_t iSub = current->OnGetSubMeasFunction();
    int32_t iId = CurrentScreen;
    do
    {
        // The walk starts at the shown screen, which matches itself, so without bAllScreens it
        // ends after that one. Otherwise it goes round the ids and picks those with the same
        // function and subfunction: from 45 it visits 46, 0, 1 and so on up to 44.
        other->OnSetID(iId);
        if (other->OnGetMeasFunction() == iFunction && other->OnGetSubMeasFunction() == iSub)
        {
            if (EnumsE_OFF_ON* pStream = other->OnGetStreamData())
            {
                // A stream that is off is started by changing its value. One already on has no
                // change to report, so it is published again only when forced.
                if (pStream->ID == 0)
                    pStream->OnSetID(1);
                else if (bForce)
                    pStream->Publish();
            }
            if (!bAllScreens)
                break;
        }
        // The loop ends when the walk returns to its starting id, so CurrentScreen must lie within
        // 0..46. Raise kScreenWalk when screen ids are added.
        iId = (iId + 1) % kScreenWalk;
    } while (iId != CurrentScreen);
}

void DeviceDeviceClass::StopRunningStreamsExcept(EnumsE_SCREENS* pScreen)
{
    // The stream to spare is recognised by address, so the screen must return the same object that
    // StreamParams holds. With a null screen, or one without a stream, every running stream in the
    // list is stopped.
    EnumsE_OFF_ON* pOwn = pScreen ? pScreen->OnGetStreamData() : nullptr;
    for (const KitRef<EnumsE_OFF_ON>& stream : StreamParams)
        if (stream && stream.get() != pOwn && stream->ID == 1)
            stream->OnSetID(0);
}

// Global state.

void DeviceDeviceClass::UpdateGlobalStateASlot(KitObject* /*pSender*/)
{
    // Takes the value over from the record, the opposite direction to OnSetGlobalStateA. An
    // unchanged value ends here, so observers hear about real changes only.
    const uint32_t u32Value = EwGetAutoObject(ParametersGLOBAL_STATE_SET_A)->Value;
    if (u32Value == GlobalStateA)
        return;
    GlobalStateA = u32Value;
    EwNotifyRefObservers(KitPropRef<uint32_t>(this, &DeviceDeviceClass::OnGetGlobalStateA));
}

void DeviceDeviceClass::UpdateGlobalStateBSlot(KitObject* /*pSender*/)
{
    const uint32_t u32Value = EwGetAutoObject(ParametersGLOBAL_STATE_SET_B)->Value;
    if (u32Value == GlobalStateB)
        return;
    GlobalStateB = u32Value;
    EwNotifyRefObservers(KitPropRef<uint32_t>(this, &DeviceDeviceClass::OnGetGlobalStateB));
}

void DeviceDeviceClass::OnSetGlobalStateA(uint32_t u32Value)
{
    if (u32Value == GlobalStateA)
        return;
    // Stored before the record is written: if that write leads back to UpdateGlobalStateASlot, the
    // slot finds equal values and returns, and observers are not told twice.
    GlobalStateA = u32Value;
    EwGetAutoObject(ParametersGLOBAL_STATE_SET_A)->OnSetValue(u32Value);
    EwNotifyRefObservers(KitPropRef<uint32_t>(this, &DeviceDeviceClass::OnGetGlobalStateA));
}

void DeviceDeviceClass::OnSetGlobalStateB(uint32_t u32Value)
{
    if (u32Value == GlobalStateB)
        return;
    // Same order as for state A, and for the same reason.
    GlobalStateB = u32Value;
    EwGetAutoObject(ParametersGLOBAL_STATE_SET_B)->OnSetValue(u32Value);
    EwNotifyRefObservers(KitPropRef<uint32_t>(this, &DeviceDeviceClass::OnGetGlobalStateB));
}

// Time.

void DeviceDeviceClass::SystemTimeCallback(KitObject* /*pSender*/)
{
    if (!SystemTime)
        return;
    // Marks the record as seen without telling anyone or sending it.
    SystemTime->lockSending();
    SystemTime->lockLocalUpdate();
    SystemTime->OnSetDefined(69);
    SystemTime->unlockLocalUpdate();
    SystemTime->unlockSending();
    // True when the seconds differ from those of the previous call, rather than flipping each
    // time. After a 12, the readings 12, 13 give false, then true. Observers are notified in both
    // cases.
    TimeDrivenToggle = SystemTime->Seconds != LastSeconds;
    LastSeconds = SystemTime->Seconds;
    EwNotifyRefObservers(KitPropRef<bool>(this, &DeviceDeviceClass::OnGetTimeDrivenToggle));
}

// Board services.

void DeviceDeviceClass::TouchScreenLock(bool bLocked)
{
    DeviceScreenLock_set(bLocked ? 1 : 0);
}

bool DeviceDeviceClass::isTouchScreenLocked()
{
    return DeviceScreenLock_get() != 0;
}

void DeviceDeviceClass::BacklightStateSet(bool bOn, bool bForce)
{
    // An unforced change of state is also reported to the peer, with the setter's own sending
    // locked so that the explicit Publish is the one message. A forced call, or one that repeats
    // the current state, only sets the board's backlight.
    if (!bForce && (DeviceBacklight_get() != 0) != bOn)
    {
        EnumsE_OFF_ON* pBacklight = EwGetAutoObject(ParametersDISPLAY_BACKLIGHT_ON);
        pBacklight->lockSending();
        pBacklight->OnSetID(bOn ? 1 : 0);
        pBacklight->unlockSending();
        pBacklight->Publish();
    }
    DeviceBacklight_set(bOn ? 1 : 0);
}

bool DeviceDeviceClass::isBacklightOn()
{
    return DeviceBacklight_get() != 0;
}

void DeviceDeviceClass::GlobalShutdown(KitObject* /*pSender*/)
{
    EwTrace("%s", "Restarting the UIs via key combination");
    SetGlobalShutdown();
}

void DeviceDeviceClass::EventuallyShowTooltip(const KitString& message, int32_t iX, int32_t iY)
{
    // A negative x suppresses the tooltip; y is not checked.
    if (iX < 0 || !Tooltip)
        return;
    Tooltip->OnSetTooltipMessage(message);
    Tooltip->OnSetTouchPosition(KitPoint{iX, iY});
    // The single tooltip object is reused, so it leaves its present group before being added to
    // the root. Without a root group it ends up removed and not shown.
    if (CoreGroup* pOwner = Tooltip->Owner())
        pOwner->Remove(Tooltip);
    if (RootGroup)
        RootGroup->Add(Tooltip, 0);
}

// Wire form.

int32_t DeviceDeviceClass::SerializeUint8(uint8_t u8Value, SParamData* pHandle, int32_t iOffset)
{
    return I_SerializeUint8(u8Value, pHandle, iOffset);
}
int32_t DeviceDeviceClass::SerializeUint16(uint16_t u16Value, SParamData* pHandle, int32_t iOffset)
{
    return I_SerializeUint16(u16Value, pHandle, iOffset);
}
int32_t DeviceDeviceClass::SerializeInt32(int32_t iValue, SParamData* pHandle, int32_t iOffset)
{
    return I_SerializeInt32(iValue, pHandle, iOffset);
}
int32_t DeviceDeviceClass::SerializeUint32(uint32_t u32Value, SParamData* pHandle, int32_t iOffset)
{
    return I_SerializeUint32(u32Value, pHandle, iOffset);
}
int32_t DeviceDeviceClass::SerializeFloat(float fValue, SParamData* pHandle, int32_t iOffset)
{
    // The handle and offset come before the value here, unlike in the other serialize calls.
    return I_SerializeFloat(pHandle, iOffset, fValue);
}
int32_t DeviceDeviceClass::SerializeString(const KitString& text, int32_t iSize, SParamData* pHandle, int32_t iOffset)
{
    return I_SerializeString(text, iSize, pHandle, iOffset);
}
int32_t DeviceDeviceClass::SerializeArray(const SParamData* pArray, int32_t iElementSize, int32_t iCount,
                                          SParamData* pHandle, int32_t iOffset)
{
    return I_SerializeArray(pArray, iElementSize, iCount, pHandle, iOffset);
}

// The typed readers share one pattern: read into a local, set the property, return the new offset
// for the next field. The property is set even if the read fails, so the local's starting value is
// what it receives when the read leaves it untouched. That value differs by type: 0 here, 0xFFFF
// for 16 bits, -1 for signed 32 bits.
int32_t DeviceDeviceClass::DeserializeUint8(const KitPropRef<uint8_t>& property, const SParamData* pHandle, int32_t iOffset)
{
    uint8_t u8Value = 0;
    iOffset = I_DeserializeUint8(&u8Value, pHandle, iOffset);
    property.Set(u8Value);
    return iOffset;
}
int32_t DeviceDeviceClass::DeserializeUint16(const KitPropRef<uint16_t>& property, const SParamData* pHandle, int32_t iOffset)
{
    uint16_t u16Value = 0xFFFF;
    iOffset = I_DeserializeUint16(&u16Value, pHandle, iOffset);
    property.Set(u16Value);
    return iOffset;
}
int32_t DeviceDeviceClass::DeserializeInt32(const KitPropRef<int32_t>& property, const SParamData* pHandle, int32_t iOffset)
{
    int32_t iValue = -1;
    iOffset = I_DeserializeInt32(&iValue, pHandle, iOffset);
    property.Set(iValue);
    return iOffset;
}
int32_t DeviceDeviceClass::DeserializeUint32(const KitPropRef<uint32_t>& property, const SParamData* pHandle, int32_t iOffset)
{
    uint32_t u32Value = 0;
    iOffset = I_DeserializeUint32(&u32Value, pHandle, iOffset);
    property.Set(u32Value);
    return iOffset;
}
int32_t DeviceDeviceClass::DeserializeFloat(const KitPropRef<float>& property, const SParamData* pHandle, int32_t iOffset)
{
    float fValue = 0.0f;
    iOffset = I_DeserializeFloat(&fValue, pHandle, iOffset);
    property.Set(fValue);
    return iOffset;
}
int32_t DeviceDeviceClass::DeserializeString(const KitPropRef<KitString>& property, int32_t iSize, const SParamData* pHandle,
                                             int32_t iOffset)
{
    KitString text;
    iOffset = I_DeserializeString(&text, iSize, pHandle, iOffset);
    property.Set(text);
    return iOffset;
}
int32_t DeviceDeviceClass::DeserializeArray(const KitPropRef<SParamData*>& property, int32_t iElementSize, int32_t iCount,
                                            const SParamData* pHandle, int32_t iOffset)
{
    // A new buffer of element size times count is allocated for each call and its pointer is
    // handed to the property. It is not released here.
    SParamData* pArray = I_AllocateData(iElementSize * iCount);
    iOffset = I_DeserializeArray(pArray, iElementSize, iCount, pHandle, iOffset);
    property.Set(pArray);
    return iOffset;
}

int32_t DeviceDeviceClass::GetNoOfDataRows(const SParamData* pHandle, int32_t iRowSize)
{
    return I_DataProvider_GetNoOfData(pHandle, iRowSize);
}
int8_t DeviceDeviceClass::GetInt8ValueByRow(const SParamData* pHandle, int32_t iIndex)
{
    return I_DataProvider_GetInt8Data(pHandle, iIndex);
}
int32_t DeviceDeviceClass::GetInt32ValueByRow(const SParamData* pHandle, int32_t iIndex)
{
    return I_DataProvider_GetInt32Data(pHandle, iIndex);
}
float DeviceDeviceClass::GetFloatValueByRow(const SParamData* pHandle, int32_t iIndex)
{
    return I_DataProvider_GetFloatData(pHandle, iIndex);
}
bool DeviceDeviceClass::SetInt32ValueByRow(SParamData* pHandle, int32_t iIndex, int32_t iValue)
{
    return I_DataProvider_SetInt32Data(pHandle, iIndex, iValue);
}
bool DeviceDeviceClass::SetFloatValueByRow(SParamData* pHandle, int32_t iIndex, float fValue)
{
    return I_DataProvider_SetFloatData(pHandle, iIndex, fValue);
}

// Creates an object of the given class and fills it from one row. With a row size of 20 and a
// length of 100, row 3 is read at 60, while row 6 would start at 120 and is read at 100. A class
// that is not a parameter comes back without being filled.
KitObject* DeviceDeviceClass::GetObjectDataByRow(const SParamData* pHandle, int32_t iRowSize, const KitClass* pClass,
                                                 int32_t iRow)
{
    KitObject* pObject = EwNewObjectIndirect(pClass, 0);
    if (auto* pParameter = EwCastObject<ParameterParameter>(pObject))
    {
        // Rows come from a peer's list window and may lie anywhere: one
        // outside the handle is read at its end, where every field fails,
        // never at whatever row x size would wrap around to.
        const int64_t i64Offset = static_cast<int64_t>(iRow) * iRowSize;
        // A null handle counts as length 0. The product stays in 64 bits until it is known to fit:
        // 70000 x 70000 is 4900000000, which 32 bits would turn into 605032704.
        const int32_t iLength = pHandle != nullptr ? pHandle->iLength : 0;
        pParameter->Deserialize(pHandle, i64Offset >= 0 && i64Offset <= iLength ? static_cast<int32_t>(i64Offset) : iLength);
    }
    return pObject;
}

// Menu providers.

int32_t DeviceMenuProvider::GetNumbersOfEntries()
{
    constexpr int32_t kMaxEntries = 501;
    const KitString notFound = EnumsNameNotFound();
    int32_t iCount = 0;
    // Counts up to the first id without a text, so ids must run from 0 without gaps: texts for 0,
    // 1, 2 and 4 give 3. The limit ends the search for a provider that has a text for every id.
    while (iCount < kMaxEntries && GetTextByEnum(iCount) != notFound)
        ++iCount;
    if (iCount >= 499)
        EwTrace("%s%i", "Not All Entrys Covered Increase For Loop", iCount);
    return iCount;
}

// Screen helpers.

KitString DeviceScreenHelperClass::ToString(int32_t iScreenId)
{
    const KitRef<EnumsE_SCREENS> screen = KitNew<EnumsE_SCREENS>();
    return screen ? screen->GetTextByEnum(iScreenId) : KitString();
}

int32_t DeviceScreenHelperClass::ToScreenType(int32_t iScreenId)
{
    const KitRef<EnumsE_SCREENS> screen = KitNew<EnumsE_SCREENS>();
    if (!screen)
        return 9;
    // The enum object derives the type from its id, so the id has to be set before the type is
    // read. The 9 above is returned only when no object could be created.
    screen->OnSetID(iScreenId);
    return screen->OnGetScreenType();
}

int32_t DeviceScreenHelperClass::ToMeasFunction(int32_t iScreenId)
{
    const KitRef<EnumsE_SCREENS> screen = KitNew<EnumsE_SCREENS>();
    if (!screen)
        return 4;
    screen->OnSetID(iScreenId);
    return screen->OnGetMeasFunction();
}

DeviceMenuProvider* DeviceMeasFunctionHelperClass::GetMenuProvider(int32_t iScreenId)
{
    const KitRef<EnumsE_MEAS_FUNCTION> function = KitNew<EnumsE_MEAS_FUNCTION>();
    if (!function)
        return nullptr;
    // Goes from screen to measurement function to that function's tab menu. The caller must expect
    // null when the function object cannot be created.
    function->OnSetID(EwGetAutoObject(DeviceScreenHelper)->ToMeasFunction(iScreenId));
    return function->OnGetTabMenuProvider();
}

KitString DeviceMeasFunctionHelperClass::GetScreenCaption(int32_t iScreenId)
{
    const KitRef<EnumsE_MEAS_FUNCTION> function = KitNew<EnumsE_MEAS_FUNCTION>();
    // The caption is the name of the measurement function, so screens of the same function share
    // it. DeviceScreenHelper's ToString gives the screen's own name.
    return function ? function->GetTextByEnum(EwGetAutoObject(DeviceScreenHelper)->ToMeasFunction(iScreenId)) : KitString();
}
