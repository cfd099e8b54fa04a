#pragma once
// Parameter objects: the display's copy of one parameter of the measurement
// program. An object holds the last value, tells its observers when it
// changes, sends a value changed here and takes over received values without
// sending them back. ParameterParameter is the base; the typed classes add
// the value and its wire form (one 4-byte little-endian value each), the
// enumeration base its valid-id lookup, the unit-set base its unit.
//
// Value setters follow one rule: an equal value changes nothing (floats
// compare as IEEE values, so NaN always counts as a change); otherwise the
// value is stored, the value property's observers are told, the object's
// observers too unless local updates are locked, and, unless the value came
// in a message, the object publishes itself (nothing while sending is
// locked or the object is unbound, pid -1).
//
// GUI thread only.

#include "WireForm.h"
#include "kit/Kit.h"

#include <cstdint>

class ParameterTypeUnitSet;

class ParameterParameter : public KitObject
{
    KIT_CLASS(ParameterParameter, KitObject, "Parameter::Parameter")
public:
    ParameterParameter() = default;
    // A bound object gives its registry slot back.
    ~ParameterParameter() override;

    KitRef<ParameterTypeUnitSet> ParamUnit;   // null: no unit
    int32_t Pid = -1;                         // wire id; -1 unbound
    int32_t DataSize = 0;                     // payload bytes
    bool SendingLocked = false;
    bool LocalUpdateLocked = false;
    bool UpdatingFromMessage = false;

    // Slots. The base writes and reads nothing and returns the offset.
    virtual int32_t Serialize(SParamData* pHandle, int32_t iOffset);
    virtual KitString GetValueAsString();
    virtual int32_t Deserialize(const SParamData* pHandle, int32_t iOffset);
    virtual KitString GetValueWithoutUnitAsString();

    int32_t OnGetPid() { return Pid; }
    // Binds the object: registers it under the id and posts the request of
    // its value, which runs once the object is complete.
    void OnSetPid(int32_t iPid);
    ParameterTypeUnitSet* OnGetParamUnit() { return ParamUnit; }
    void OnSetParamUnit(ParameterTypeUnitSet* pUnitSet);

    void delayedParamRequest(KitObject* pSender);
    void Publish();
    // Applies a received datagram (payload from byte 12) without sending. A
    // record (data provider) whose payload is not its size prints the size
    // error and keeps what it had.
    void Update(const SParamData* pHandle);
    void lockSending();
    void unlockSending();
    void lockLocalUpdate();
    void unlockLocalUpdate();
    void notifyThis();
    // The unit of the value (a unit of UnitsCUnits); 0 without a unit set.
    int32_t GetUnit();
    // The unit's text with every space a no-break space.
    KitString getUnitAsString();

protected:
    // The tail of every value setter, after the value was stored and its
    // property's observers were told.
    void afterValueChange();
};

class ParameterTypeUint32 : public ParameterParameter
{
    KIT_CLASS(ParameterTypeUint32, ParameterParameter, "Parameter::TypeUint32")
public:
    ParameterTypeUint32() { DataSize = 4; }
    uint32_t Value = 0;
    uint32_t OnGetValue() { return Value; }
    void OnSetValue(uint32_t u32Value);
    int32_t Serialize(SParamData* pHandle, int32_t iOffset) override;
    int32_t Deserialize(const SParamData* pHandle, int32_t iOffset) override;
    // "---" for the not-defined 0x7FFFFFFF.
    KitString GetValueWithoutUnitAsString() override;
};

class ParameterTypeInt32 : public ParameterParameter
{
    KIT_CLASS(ParameterTypeInt32, ParameterParameter, "Parameter::TypeInt32")
public:
    ParameterTypeInt32() { DataSize = 4; }
    int32_t Value = 0;
    int32_t OnGetValue() { return Value; }
    void OnSetValue(int32_t iValue);
    int32_t Serialize(SParamData* pHandle, int32_t iOffset) override;
    int32_t Deserialize(const SParamData* pHandle, int32_t iOffset) override;
    KitString GetValueWithoutUnitAsString() override;
};

class ParameterTypeFloat : public ParameterParameter
{
    KIT_CLASS(ParameterTypeFloat, ParameterParameter, "Parameter::TypeFloat")
public:
    ParameterTypeFloat();
    float Value;   // NaN: not defined
    float OnGetValue() { return Value; }
    void OnSetValue(float fValue);
    int32_t Serialize(SParamData* pHandle, int32_t iOffset) override;
    int32_t Deserialize(const SParamData* pHandle, int32_t iOffset) override;
    // With the decimals of the unit; the not-defined text for NaN.
    KitString GetValueWithoutUnitAsString() override;
};

// A parameter whose value is another parameter's wire id.
class ParameterTypeParams : public ParameterParameter
{
    KIT_CLASS(ParameterTypeParams, ParameterParameter, "Parameter::TypeParams")
public:
    ParameterTypeParams() { DataSize = 4; }
    int32_t Value = 0;
    int32_t OnGetValue() { return Value; }
    void OnSetValue(int32_t iValue);
    int32_t Serialize(SParamData* pHandle, int32_t iOffset) override;
    int32_t Deserialize(const SParamData* pHandle, int32_t iOffset) override;
    KitString GetValueWithoutUnitAsString() override;
};

// Base of the enumerations: the current member id and the list of the ids
// that may be shown, in index order, built from the class's members.
class ParameterTypeEnum : public ParameterParameter
{
    KIT_CLASS(ParameterTypeEnum, ParameterParameter, "Parameter::TypeEnum")
public:
    static constexpr int32_t MAX_ENTRIES = 512;

    ParameterTypeEnum();

    int32_t ID = 0;
    int32_t NoOfEntries = 0;
    int32_t NoOfValidEntries = 0;
    int32_t MinID = -1;
    int32_t MaxID = 1024;
    uint32_t ManualHideByID = 0;   // bit n hides id n (ids 0..31)
    int16_t ValidIDs[MAX_ENTRIES] = {};
    bool LookupValid = false;

    int32_t Serialize(SParamData* pHandle, int32_t iOffset) override;
    KitString GetValueAsString() override;
    int32_t Deserialize(const SParamData* pHandle, int32_t iOffset) override;
    virtual KitString GetTextByEnum(int32_t iId);
    virtual KitString GetTypeByEnum(int32_t iId);
    virtual KitString GetTextShortByEnum(int32_t iId);
    virtual int32_t GetNumbersOfValidEntry();
    virtual bool GetHideByEnum(int32_t iId);
    virtual bool GetDisableByEnum(int32_t iId);
    virtual KitString GetEnumName(int32_t iId);
    virtual int32_t GetIDByIndex(int32_t iIndex);
    // Whether the id is one of the class's members (a peer may send any
    // number); without an id, the current one.
    bool HoldsMember(int32_t iId);
    bool HoldsMember() { return HoldsMember(ID); }

    int32_t OnGetID() { return ID; }
    void OnSetID(int32_t iId);
    KitString OnGetText() { return GetTextByEnum(ID); }
    KitString OnGetTextShort() { return GetTextShortByEnum(ID); }
    // Stores the id without telling anyone or sending.
    void SetIDPure(int32_t iId) { ID = iId; }
    uint32_t OnGetManualHideByID() { return ManualHideByID; }
    void OnSetManualHideByID(uint32_t u32Mask);

    int32_t GetNoOfValidElements();
    int32_t GetValidIDByIndex(int32_t iIndex);
    int32_t GetValidIndexByID(int32_t iId);
    int32_t GetIndexByID(int32_t iId);
    void initSlot(KitObject* pSender);

private:
    void generateLookup();
};

// Base of the unit sets: the current member of the set as the measurement
// program sends it; OnGetUnit maps it to a unit of UnitsCUnits.
class ParameterTypeUnitSet : public ParameterParameter
{
    KIT_CLASS(ParameterTypeUnitSet, ParameterParameter, "Parameter::TypeUnitSet")
public:
    ParameterTypeUnitSet() { DataSize = 4; }

    int32_t ID = 0;
    int32_t NoOfEntries = 0;

    int32_t Serialize(SParamData* pHandle, int32_t iOffset) override;
    int32_t Deserialize(const SParamData* pHandle, int32_t iOffset) override;
    virtual int32_t OnGetUnit() { return 0; }

    int32_t OnGetID() { return ID; }
    void OnSetID(int32_t iId);
    int32_t GetNumbersOfEntries() { return NoOfEntries; }
};

// Base of the payload records; the descendants add their fields.
class ParameterTypeDataProvider : public ParameterParameter
{
    KIT_CLASS(ParameterTypeDataProvider, ParameterParameter, "Parameter::TypeDataProvider")
public:
    virtual float GetFloatData(int32_t iRow);
    virtual int32_t GetNoOfData() { return 0; }
    virtual int32_t GetInt32Data(int32_t /*iRow*/) { return 0; }
    virtual KitObject* GetObjectData(int32_t /*iRow*/) { return nullptr; }
    virtual void SetFloatData(int32_t /*iRow*/, float /*fValue*/) {}
    virtual void SetInt32Data(int32_t /*iRow*/, int32_t /*iValue*/) {}
};

// The kit's names of the operations that generated code calls.
inline void ParameterParameter_OnSetPid(ParameterParameter* p, int32_t iPid)
{
    p->OnSetPid(iPid);
}
inline void ParameterParameter_OnSetParamUnit(ParameterParameter* p, ParameterTypeUnitSet* pUnitSet)
{
    p->OnSetParamUnit(pUnitSet);
}
inline void ParameterParameter__Update(ParameterParameter* p, const SParamData* pHandle)
{
    p->Update(pHandle);
}
inline void ParameterTypeEnum_OnSetID(ParameterTypeEnum* p, int32_t iId)
{
    p->OnSetID(iId);
}
