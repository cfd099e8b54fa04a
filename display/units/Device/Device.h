#pragma once
// The device object: the display's one gateway to the measurement program.
// Every parameter object sends through it; it asks for values, and its
// typed methods are the only way generated classes reach the wire form.

#include "WireForm.h"
#include "kit/Kit.h"

#include <cstdint>

struct sUDPSocketPair;

class CoreGroup;
class ParameterParameter;
class EnumsE_OFF_ON;
class EnumsE_SCREENS;
class StructsS_TIMER;

// What the device needs of the blocking tooltip of the popups unit: a group
// over the whole screen that takes a message and the touch position, and
// takes itself away again. That class derives from this one.
class DeviceTooltip : public CoreGroup
{
    KIT_CLASS(DeviceTooltip, CoreGroup, "Device::Tooltip")
public:
    virtual void OnSetTooltipMessage(const KitString& /*text*/) {}
    virtual void OnSetTouchPosition(KitPoint /*position*/) {}
};

// The class of the device's tooltip, chosen where the program is wired,
// before the device is first used; null: the device shows no tooltip.
extern const KitClass* DeviceTooltipClass;

// Empty helpers the gateway carries.
class DeviceDataList : public KitObject
{
    KIT_CLASS(DeviceDataList, KitObject, "Device::DataList")
};
class DeviceDataSource : public DeviceDataList
{
    KIT_CLASS(DeviceDataSource, DeviceDataList, "Device::DataSource")
};
class DeviceRTADataSource : public DeviceDataSource
{
    KIT_CLASS(DeviceRTADataSource, DeviceDataSource, "Device::RTADataSource")
};

// Start-up: until the measurement program has answered CORE_IS_STARTED, the
// only thing that leaves is the request for it. Screen, focus, selection
// and popup requests leave as one record per event; the streams of the shown
// screen run, the others are switched off.
class DeviceDeviceClass : public TemplatesDeviceClass
{
    KIT_CLASS(DeviceDeviceClass, TemplatesDeviceClass, "Device::DeviceClass")
public:
    static constexpr int32_t STREAM_PARAM_COUNT = 15;

    KitRef<CoreGroup> RootGroup;
    KitRef<ParameterParameter> AwaitedObject;
    KitRef<EnumsE_OFF_ON> StreamParams[STREAM_PARAM_COUNT];
    KitRef<DeviceTooltip> Tooltip;
    KitRef<StructsS_TIMER> SystemTime;
    KitSlot ScreenSignal;
    KitSlot SelectSignal;
    KitSlot PopupSignal;
    KitSlot CurrentScreenSignal;
    KitSlot AnswerSlot;
    KitRef<DeviceRTADataSource> DataSource;
    uint32_t GlobalStateA = 0;
    uint32_t GlobalStateB = 0;
    sUDPSocketPair* Socket = nullptr;   // null: no link
    int32_t LastSeconds = -1;
    int32_t CurrentScreen = 0;
    uint16_t PopupID = 0;
    bool TimeDrivenToggle = false;
    bool UserInteracted = false;
    bool FirstActivation = true;
    bool RequestingCoreStarted = false;
    bool DeviceReady = false;
    bool FlagPopupCommandSent = false;
    uint8_t Screen = 0;
    uint8_t PopupCommand = 0;
    uint8_t Select = 0;
    uint8_t Focus = 0;
    uint32_t InputControlState = 0;
    // The screens asked for whose answers have not come back, oldest first;
    // the service program answers every request, in order. Past the limit
    // the oldest is forgotten.
    static constexpr int32_t PENDING_SCREEN_LIMIT = 8;
    uint8_t PendingScreens[PENDING_SCREEN_LIMIT] = {};
    int32_t PendingScreenCount = 0;

    // Link and requests.
    void __UpdateSocket(sUDPSocketPair* pSocket) { Socket = pSocket; }
    // Asks the measurement program for the value of the parameter; before
    // the device is ready only CORE_IS_STARTED may be asked for.
    void ParamRequest(int32_t iId);
    // Sends a datagram built by a parameter object, once the device is ready.
    void Publish(SParamData* pHandle);
    void setDeviceReady(bool bReady);
    void RequestAllRegisteredParameter();
    // Signals the slot once, at the next change of the object.
    void AwaitForPidAnswer(ParameterParameter* pObject, const KitSlot& slot);
    void pidAwaitingCallback(KitObject* pSender);
    // Called before each received message is applied; nothing to do.
    void KickOutMessage() {}

    // Screens, focus, selection and popups.
    uint8_t OnGetScreen() { return Screen; }
    void OnSetScreen(uint8_t u8Id);
    void OnSetSelect(uint8_t u8Index);
    void OnSetFocus(uint8_t u8Index) { Focus = u8Index; }
    // The screen whose streams run: stored, told, streams switched.
    void OnSetCurrentScreen(int32_t iScreen);
    void SetPopup(uint16_t u16PopupId, uint8_t u8Command);
    void SetPopupWithTabSelection(uint16_t u16PopupId, uint8_t u8Command, uint8_t u8Tab);
    void SendScreenFocusSelect(KitObject* pSender);
    bool OnGetFlagPopupCommandSent() { return FlagPopupCommandSent; }
    // Whether a received record naming the screen answers a screen request
    // of this display that a later request has overtaken; the requests it
    // answers are forgotten.
    bool IsOvertakenScreenAnswer(uint8_t u8Screen);

    // Streams.
    void ActivateStreaming(bool bAllScreens, bool bForce);
    void StopRunningStreamsExcept(EnumsE_SCREENS* pScreen);

    // Global state.
    void UpdateGlobalStateASlot(KitObject* pSender);
    void UpdateGlobalStateBSlot(KitObject* pSender);
    uint32_t OnGetGlobalStateA() { return GlobalStateA; }
    uint32_t OnGetGlobalStateB() { return GlobalStateB; }
    void OnSetGlobalStateA(uint32_t u32Value);
    void OnSetGlobalStateB(uint32_t u32Value);

    // Time: a tick for blinking icons and clocks, once per new second.
    void SystemTimeCallback(KitObject* pSender);
    bool OnGetTimeDrivenToggle() { return TimeDrivenToggle; }

    // Board services.
    void TouchScreenLock(bool bLocked);
    bool isTouchScreenLocked();
    void BacklightStateSet(bool bOn, bool bForce);
    bool isBacklightOn();
    void GlobalShutdown(KitObject* pSender);
    // Shows the message beside the touch point, in front of the root group;
    // nothing for a negative x.
    void EventuallyShowTooltip(const KitString& message, int32_t iX, int32_t iY);
    void OnSetUserInteracted(bool bFlag) { UserInteracted = bFlag; }

    // Wire form.
    int32_t SerializeUint8(uint8_t u8Value, SParamData* pHandle, int32_t iOffset);
    int32_t SerializeUint16(uint16_t u16Value, SParamData* pHandle, int32_t iOffset);
    int32_t SerializeInt32(int32_t iValue, SParamData* pHandle, int32_t iOffset);
    int32_t SerializeUint32(uint32_t u32Value, SParamData* pHandle, int32_t iOffset);
    int32_t SerializeFloat(float fValue, SParamData* pHandle, int32_t iOffset);
    int32_t SerializeString(const KitString& text, int32_t iSize, SParamData* pHandle, int32_t iOffset);
    int32_t SerializeArray(const SParamData* pArray, int32_t iElementSize, int32_t iCount, SParamData* pHandle,
                           int32_t iOffset);
    // Each reads one value and hands it to the property's setter, also when
    // the read failed: the setter then gets -1 (int32), 0xFFFF (uint16), 0
    // (uint8, uint32), 0.0 (float) or an empty text.
    int32_t DeserializeUint8(const KitPropRef<uint8_t>& property, const SParamData* pHandle, int32_t iOffset);
    int32_t DeserializeUint16(const KitPropRef<uint16_t>& property, const SParamData* pHandle, int32_t iOffset);
    int32_t DeserializeInt32(const KitPropRef<int32_t>& property, const SParamData* pHandle, int32_t iOffset);
    int32_t DeserializeUint32(const KitPropRef<uint32_t>& property, const SParamData* pHandle, int32_t iOffset);
    int32_t DeserializeFloat(const KitPropRef<float>& property, const SParamData* pHandle, int32_t iOffset);
    int32_t DeserializeString(const KitPropRef<KitString>& property, int32_t iSize, const SParamData* pHandle,
                              int32_t iOffset);
    // A new zeroed array of iElementSize x iCount bytes, filled and handed to
    // the setter, which takes it over.
    int32_t DeserializeArray(const KitPropRef<SParamData*>& property, int32_t iElementSize, int32_t iCount,
                             const SParamData* pHandle, int32_t iOffset);
    SParamData* AllocateData(int32_t iSize) { return I_AllocateData(iSize); }
    void DeallocateData(SParamData* pHandle) { I_DeallocateData(pHandle); }
    int32_t GetNoOfDataRows(const SParamData* pHandle, int32_t iRowSize);
    int8_t GetInt8ValueByRow(const SParamData* pHandle, int32_t iIndex);
    int32_t GetInt32ValueByRow(const SParamData* pHandle, int32_t iIndex);
    float GetFloatValueByRow(const SParamData* pHandle, int32_t iIndex);
    bool SetInt32ValueByRow(SParamData* pHandle, int32_t iIndex, int32_t iValue);
    bool SetFloatValueByRow(SParamData* pHandle, int32_t iIndex, float fValue);
    // A new object of the class; a parameter object reads itself from row
    // iRow of the handle.
    KitObject* GetObjectDataByRow(const SParamData* pHandle, int32_t iRowSize, const KitClass* pClass, int32_t iRow);
};

// Base of the menu providers: the entries of a menu by index.
class DeviceMenuProvider : public KitObject
{
    KIT_CLASS(DeviceMenuProvider, KitObject, "Device::MenuProvider")
public:
    int32_t ID = 0;
    void OnSetID(int32_t iId) { ID = iId; }

    // 0: enabled; d > 0: global-state bit d disables the entry.
    virtual int32_t OnGetDisable() { return 0; }
    virtual KitString OnGetText() { return GetTextByEnum(ID); }
    virtual int32_t OnGetScreen() { return 0; }
    virtual KitString OnGetSubTitleText() { return OnGetText(); }
    virtual ParameterParameter* OnGetMenuParameter() { return nullptr; }
    virtual ParameterParameter* OnGetMenuParameter1() { return nullptr; }
    virtual KitString GetTextByEnum(int32_t iId) { return EwNewStringInt(iId, 1, 10); }
    virtual int32_t OnGetPopup() { return 0; }
    virtual KitString OnGetDisabledText() { return KitString(); }
    virtual int32_t OnGetSubMeasFunction() { return 4; }
    virtual bool OnGetHide() { return false; }

    // The entries before the first "Name Not Found", at most 501.
    int32_t GetNumbersOfEntries();
};

// What a screen id stands for.
class DeviceScreenHelperClass : public KitObject
{
    KIT_CLASS(DeviceScreenHelperClass, KitObject, "Device::ScreenHelperClass")
public:
    KitString ToString(int32_t iScreenId);
    int32_t ToScreenType(int32_t iScreenId);
    int32_t ToMeasFunction(int32_t iScreenId);
};

class DeviceMeasFunctionHelperClass : public KitObject
{
    KIT_CLASS(DeviceMeasFunctionHelperClass, KitObject, "Device::MeasFunctionHelperClass")
public:
    // The tab menu provider of the screen's measurement function (a new one
    // on every call), null where that function has none yet.
    DeviceMenuProvider* GetMenuProvider(int32_t iScreenId);
    // The text of the screen's measurement function.
    KitString GetScreenCaption(int32_t iScreenId);
};

extern const KitAutoObject<DeviceScreenHelperClass> DeviceScreenHelper;
extern const KitAutoObject<DeviceMeasFunctionHelperClass> DeviceMeasFunctionHelper;

// The one device object, created at first use.
extern const KitAutoObject<DeviceDeviceClass> DeviceDevice;
