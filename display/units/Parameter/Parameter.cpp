/*
 * Moves parameter values between the display and the link. Binding an object to an id registers it
 * and posts a request for its value; received data enters through Update, whose Deserialize call
 * ends in the typed setter. That setter stores the value, tells observers and hands over to
 * afterValueChange, which publishes only changes made here, by way of Publish and the typed
 * Serialize. The two locks and the message flag steer this last step, so they have to be set
 * before a setter runs. Enumerations also keep a filtered list of member ids, rebuilt from virtual
 * member queries.
 */
#include "Parameter/Parameter.h"

#include "Device/Device.h"
#include "Enums/Enums.h"
#include "ParamRegistry.h"
#include "SocketDriver.h"
#include "Units/Units.h"
#include "Utils/UtilsMeasValueHelper.h"

#include <cmath>
#include <cstdio>

namespace
{
// SYSTEM_SHUT_DOWN: its locks are traced.
constexpr int32_t kPidSystemShutDown = 188;

DeviceDeviceClass* device()
{
    return EwGetAutoObject(DeviceDevice);
}
}  // namespace

ParameterParameter::~ParameterParameter()
{
    // Only its own registration: an object that lost its id to another
    // must not take that one's slot with it.
    if (Pid >= 0 && I_GetRegisteredParameter(Pid) == this)
        I_UnregisterParameter(Pid);
}

int32_t ParameterParameter::Serialize(SParamData* /*pHandle*/, int32_t iOffset)
{
    return iOffset;
}

// Nothing is put between number and unit, so any gap has to come with the unit text. Both halves
// can change with the class: the number part is virtual and the unit follows GetUnit.
KitString ParameterParameter::GetValueAsString()
{
    return GetValueWithoutUnitAsString() + getUnitAsString();
}

int32_t ParameterParameter::Deserialize(const SParamData* /*pHandle*/, int32_t iOffset)
{
    return iOffset;
}

KitString ParameterParameter::GetValueWithoutUnitAsString()
{
    return KitString();
}

// Moves the object from one registry slot to another. A negative id only unbinds: the old slot is
// freed and nothing is registered or requested.
void ParameterParameter::OnSetPid(int32_t iPid)
{
    if (iPid == Pid)
        return;
    // A slot that still names this object under the old id would outlive it.
    if (Pid >= 0 && I_GetRegisteredParameter(Pid) == this)
        I_UnregisterParameter(Pid);
    // Observers told here already see the new id, but the registry names this object only after
    // the registration below.
    Pid = iPid;
    if (!LocalUpdateLocked)
        EwNotifyObjObservers(this, 0);
    if (iPid >= 0)
    {
        I_RegisterParameter(iPid, this);
        EwPostSignal(KitSlot(this, &ParameterParameter::delayedParamRequest), this);
    }
}

// A unit affects only how the value is shown, so observers are told to read the text again and
// nothing is published.
void ParameterParameter::OnSetParamUnit(ParameterTypeUnitSet* pUnitSet)
{
    if (pUnitSet == ParamUnit.get())
        return;
    ParamUnit = pUnitSet;
    EwNotifyRefObservers(KitPropRef<KitObject*>(this, &ParameterParameter::OnGetParamUnit));
    if (!LocalUpdateLocked)
        EwNotifyObjObservers(this, 0);
}

void ParameterParameter::delayedParamRequest(KitObject* /*pSender*/)
{
    // The id is read when the signal runs, not when it was posted. An object rebound in between
    // asks for its new id, and one unbound in between asks for nothing.
    if (Pid >= 0)
        device()->ParamRequest(Pid);
}

// Builds and sends one message: three header words, then the payload written by the class's
// Serialize. It can be called directly, so it tests the lock and the binding itself.
void ParameterParameter::Publish()
{
    if (SendingLocked || Pid == -1)
        return;
    DeviceDeviceClass* pDevice = device();
    // DataSize has to cover everything Serialize writes, since it alone sets the room behind the
    // header. A single value with DataSize 4 gets 16 bytes: the 12 of the header and its own 4.
    SParamData* pHandle = pDevice->AllocateData(DataSize + kWireHeaderSize);
    if (!pHandle)
        return;
    // serializeMsgHeader: the link writes its own client id and force word.
    int32_t iOffset = pDevice->SerializeInt32(0, pHandle, 0);
    iOffset = pDevice->SerializeInt32(0, pHandle, iOffset);
    // The offset went 0, 4, 8 and is 12 after the id, which is where Update starts reading the
    // payload.
    iOffset = pDevice->SerializeInt32(Pid, pHandle, iOffset);
    Serialize(pHandle, iOffset);
    pDevice->Publish(pHandle);
    // The block belongs to this function from allocation to here, and no path in between returns
    // early.
    pDevice->DeallocateData(pHandle);
}

void ParameterParameter::Update(const SParamData* pHandle)
{
    // A record is taken whole or not at all: the part of a short one read
    // over the old value would mix two records, and a longer one is not
    // this record.
    if (pHandle != nullptr && EwCastObject<ParameterTypeDataProvider>(this) != nullptr &&
        pHandle->iLength != kWireHeaderSize + DataSize)
    {
        SocketDriver_refuse("ERROR: Invalid data size ! Size: %d\n", pHandle->iLength - kWireHeaderSize);
        return;
    }
    // Deserialize ends in the ordinary setter, which would otherwise publish the value back to its
    // sender. Observers are still told. Any other change made to this same object while the flag
    // is up stays unsent as well.
    UpdatingFromMessage = true;
    Deserialize(pHandle, kWireHeaderSize);
    UpdatingFromMessage = false;
}

// The lock is a flag, not a counter: after two calls, a single unlockSending releases it. Changes
// made in the meantime are not sent afterwards unless someone calls Publish.
void ParameterParameter::lockSending()
{
    SendingLocked = true;
    if (Pid == kPidSystemShutDown)
        EwTrace("%s", "Lock");
}

void ParameterParameter::unlockSending()
{
    SendingLocked = false;
    if (Pid == kPidSystemShutDown)
        EwTrace("%s", "Unlock");
}

// Silences the object's observers only; those of the value property are still told. Unlocking does
// not make up for missed notifications, which is what notifyThis can be used for.
void ParameterParameter::lockLocalUpdate()
{
    LocalUpdateLocked = true;
}

void ParameterParameter::unlockLocalUpdate()
{
    LocalUpdateLocked = false;
}

void ParameterParameter::notifyThis()
{
    if (!LocalUpdateLocked)
        EwNotifyObjObservers(this, 0);
}

// A unit set is its own source and answers directly; any other parameter asks the set it refers
// to.
int32_t ParameterParameter::GetUnit()
{
    if (auto* pUnitSet = EwCastObject<ParameterTypeUnitSet>(this))
        return pUnitSet->OnGetUnit();
    return ParamUnit ? ParamUnit->OnGetUnit() : 0;
}

KitString ParameterParameter::getUnitAsString()
{
    std::u16string text(EwGetAutoObject(UnitsUnits)->GetTextByUnit(GetUnit()).View());
    // The no-break space keeps a line break from splitting the unit's text. The change is made on
    // a copy, so the unit table keeps its plain spaces.
    for (char16_t& ch : text)
        if (ch == u' ')
            ch = u'\u00A0';
    return KitString(std::u16string_view(text));
}

// The two steps are independent: a value from a message reaches observers but is not sent, and a
// locally set one is still sent while local updates are locked.
void ParameterParameter::afterValueChange()
{
    if (!LocalUpdateLocked)
        EwNotifyObjObservers(this, 0);
    if (!UpdatingFromMessage && !SendingLocked && Pid != -1)
        Publish();
}

// Scalars.

void ParameterTypeUint32::OnSetValue(uint32_t u32Value)
{
    if (u32Value == Value)
        return;
    // Stored before anyone is told, so an observer that reads the value back gets the new one.
    Value = u32Value;
    EwNotifyRefObservers(KitPropRef<uint32_t>(this, &ParameterTypeUint32::OnGetValue));
    afterValueChange();
}

int32_t ParameterTypeUint32::Serialize(SParamData* pHandle, int32_t iOffset)
{
    return device()->SerializeUint32(Value, pHandle, iOffset);
}

int32_t ParameterTypeUint32::Deserialize(const SParamData* pHandle, int32_t iOffset)
{
    // The property is passed, not the address of Value, so the received number goes through
    // OnSetValue and with it through the comparison and the notifications.
    return device()->DeserializeUint32(KitPropRef<uint32_t>(this, &ParameterTypeUint32::OnGetValue, &ParameterTypeUint32::OnSetValue),
                                       pHandle, iOffset);
}

KitString ParameterTypeUint32::GetValueWithoutUnitAsString()
{
    if (EwGetAutoObject(UtilsValueHelper)->isUintValueNotDefined(Value))
        return KitString("---");
    return KitString(std::to_string(Value).c_str());
}

void ParameterTypeInt32::OnSetValue(int32_t iValue)
{
    if (iValue == Value)
        return;
    Value = iValue;
    EwNotifyRefObservers(KitPropRef<int32_t>(this, &ParameterTypeInt32::OnGetValue));
    afterValueChange();
}

int32_t ParameterTypeInt32::Serialize(SParamData* pHandle, int32_t iOffset)
{
    return device()->SerializeInt32(Value, pHandle, iOffset);
}

int32_t ParameterTypeInt32::Deserialize(const SParamData* pHandle, int32_t iOffset)
{
    return device()->DeserializeInt32(KitPropRef<int32_t>(this, &ParameterTypeInt32::OnGetValue, &ParameterTypeInt32::OnSetValue),
                                      pHandle, iOffset);
}

// There is no not-defined text here, unlike in the unsigned type: every number is shown as it is.
KitString ParameterTypeInt32::GetValueWithoutUnitAsString()
{
    return EwNewStringInt(Value, 1, 10);
}

// Starting at NaN makes the first value count as a change even if it is 0. The integer types start
// at 0, so a first 0 tells nobody.
ParameterTypeFloat::ParameterTypeFloat() : Value(EwNewFloatNaN())
{
    DataSize = 4;
}

void ParameterTypeFloat::OnSetValue(float fValue)
{
    // 0.0 and -0.0 compare equal, so a change of sign alone is dropped.
    if (fValue == Value)
        return;
    Value = fValue;
    EwNotifyRefObservers(KitPropRef<float>(this, &ParameterTypeFloat::OnGetValue));
    afterValueChange();
}

int32_t ParameterTypeFloat::Serialize(SParamData* pHandle, int32_t iOffset)
{
    return device()->SerializeFloat(Value, pHandle, iOffset);
}

int32_t ParameterTypeFloat::Deserialize(const SParamData* pHandle, int32_t iOffset)
{
    return device()->DeserializeFloat(KitPropRef<float>(this, &ParameterTypeFloat::OnGetValue, &ParameterTypeFloat::OnSetValue),
                                      pHandle, iOffset);
}

KitString ParameterTypeFloat::GetValueWithoutUnitAsString()
{
    // Fetched before the NaN test because the not-defined text takes the number of decimals too.
    const int32_t iDecimals = EwGetAutoObject(UnitsUnits)->GetDecimalsByUnit(GetUnit());
    if (std::isnan(Value))
        return EwGetAutoObject(UtilsValueHelper)->getNotDefinedStringFloat(iDecimals);
    return EwNewStringFloat(Value, 1, iDecimals);
}

void ParameterTypeParams::OnSetValue(int32_t iValue)
{
    if (iValue == Value)
        return;
    Value = iValue;
    EwNotifyRefObservers(KitPropRef<int32_t>(this, &ParameterTypeParams::OnGetValue));
    afterValueChange();
}

int32_t ParameterTypeParams::Serialize(SParamData* pHandle, int32_t iOffset)
{
    return device()->SerializeInt32(Value, pHandle, iOffset);
}

int32_t ParameterTypeParams::Deserialize(const SParamData* pHandle, int32_t iOffset)
{
    return device()->DeserializeInt32(KitPropRef<int32_t>(this, &ParameterTypeParams::OnGetValue, &ParameterTypeParams::OnSetValue),
                                      pHandle, iOffset);
}

KitString ParameterTypeParams::GetValueWithoutUnitAsString()
{
    return EwNewStringInt(Value, 1, 10);
}

// Enumerations.

ParameterTypeEnum::ParameterTypeEnum()
{
    DataSize = 4;
    // The lookup needs the members of the derived class: built once the
    // object is complete.
    EwPostSignal(KitSlot(this, &ParameterTypeEnum::initSlot), this);
}

// Any number is accepted, member or not; HoldsMember is there to tell them apart.
void ParameterTypeEnum::OnSetID(int32_t iId)
{
    if (iId == ID)
        return;
    ID = iId;
    EwNotifyRefObservers(KitPropRef<int32_t>(this, &ParameterTypeEnum::OnGetID));
    afterValueChange();
}

int32_t ParameterTypeEnum::Serialize(SParamData* pHandle, int32_t iOffset)
{
    return device()->SerializeInt32(ID, pHandle, iOffset);
}

// Shows the member's text alone, without the unit that the base would append.
KitString ParameterTypeEnum::GetValueAsString()
{
    return GetTextByEnum(ID);
}

int32_t ParameterTypeEnum::Deserialize(const SParamData* pHandle, int32_t iOffset)
{
    return device()->DeserializeInt32(KitPropRef<int32_t>(this, &ParameterTypeEnum::OnGetID, &ParameterTypeEnum::OnSetID), pHandle,
                                      iOffset);
}

KitString ParameterTypeEnum::GetTextByEnum(int32_t iId)
{
    return EwNewStringInt(iId, 1, 10);
}

// The lookup compares this text with the legacy mark. A plain number never matches it, so a class
// that does not override this loses no member that way.
KitString ParameterTypeEnum::GetTypeByEnum(int32_t iId)
{
    return EwNewStringInt(iId, 1, 10);
}

KitString ParameterTypeEnum::GetTextShortByEnum(int32_t iId)
{
    return EwNewStringInt(iId, 1, 10);
}

int32_t ParameterTypeEnum::GetNumbersOfValidEntry()
{
    EwThrow("Needs to be implemented on derived Method");
}

// The lookup calls this and GetIDByIndex. A class with NoOfEntries above 0 therefore has to
// override both before the signal posted by the constructor runs; with 0 entries neither is
// called.
bool ParameterTypeEnum::GetHideByEnum(int32_t /*iId*/)
{
    EwThrow("This needs to be implemented in the Corresponding Implementation");
}

bool ParameterTypeEnum::GetDisableByEnum(int32_t /*iId*/)
{
    EwThrow("This needs to be implemented in the Corresponding Implementation");
}

KitString ParameterTypeEnum::GetEnumName(int32_t /*iId*/)
{
    EwThrow("This needs to be implemented in the Corresponding Implementation");
}

// Relies on the derived GetEnumName returning the not-found name for every id that is no member.
bool ParameterTypeEnum::HoldsMember(int32_t iId)
{
    return GetEnumName(iId) != EnumsNameNotFound();
}

int32_t ParameterTypeEnum::GetIDByIndex(int32_t /*iIndex*/)
{
    EwThrow("This needs to be implemented in the Corresponding Implementation");
}

void ParameterTypeEnum::OnSetManualHideByID(uint32_t u32Mask)
{
    if (u32Mask == ManualHideByID)
        return;
    ManualHideByID = u32Mask;
    // Rebuilt at once, so a new mask takes effect and observers hear of it without another call.
    // Mask 5 hides ids 0 and 2.
    generateLookup();
}

// Rebuilds the list on every call, so that members whose hiding has changed since are counted
// correctly. Observers are kept quiet meanwhile, as one that asks for the count when notified
// would start the next rebuild; the earlier lock state is put back afterwards.
int32_t ParameterTypeEnum::GetNoOfValidElements()
{
    const bool bLocked = LocalUpdateLocked;
    LocalUpdateLocked = true;
    generateLookup();
    LocalUpdateLocked = bLocked;
    return NoOfValidEntries;
}

// Uses the list as last built. A caller that needs the current hiding state calls
// GetNoOfValidElements first.
int32_t ParameterTypeEnum::GetValidIDByIndex(int32_t iIndex)
{
    if (!LookupValid)
        generateLookup();
    if (iIndex < 0 || iIndex >= NoOfValidEntries)
        return -1;
    return ValidIDs[iIndex];
}

int32_t ParameterTypeEnum::GetValidIndexByID(int32_t iId)
{
    if (!LookupValid)
        generateLookup();
    for (int32_t i = 0; i < NoOfValidEntries; ++i)
        if (ValidIDs[i] == iId)
            return i;
    return -1;
}

// Counts hidden members too, unlike GetValidIndexByID. With ids 0, 1, 2 and id 1 hidden, id 2 has
// index 2 here but 1 there.
int32_t ParameterTypeEnum::GetIndexByID(int32_t iId)
{
    for (int32_t i = 0; i < NoOfEntries; ++i)
        if (GetIDByIndex(i) == iId)
            return i;
    return -1;
}

void ParameterTypeEnum::initSlot(KitObject* /*pSender*/)
{
    generateLookup();
}

// Collects the member ids in index order, then removes the ones that must not be shown and fills
// the rest with -1.
void ParameterTypeEnum::generateLookup()
{
    // Indexes without a member (-1) drop out at once; the tables keep them
    // behind the last member.
    NoOfValidEntries = 0;
    for (int32_t i = 0; i < NoOfEntries; ++i)
    {
        const int32_t iId = GetIDByIndex(i);
        if (iId >= 0)
            ValidIDs[KIT_CHECKED_INDEX(NoOfValidEntries++, MAX_ENTRIES)] = static_cast<int16_t>(iId);
    }
    const KitString legacy("MEMBER_LEGACY");
    int32_t i = 0;
    while (i < NoOfValidEntries)
    {
        const int32_t iId = ValidIDs[KIT_CHECKED_INDEX(i, MAX_ENTRIES)];
        // The range test comes first because a shift by 32 or more is undefined; ids above 31
        // cannot be hidden by the mask.
        const bool bManual = iId >= 0 && iId <= 31 && (ManualHideByID >> iId & 1u) != 0;
        // MaxID applies only to ids below the number of entries. With 10 entries and MaxID 5, id 6
        // is removed while id 12 stays.
        if (GetHideByEnum(iId) || GetTypeByEnum(iId) == legacy || iId < MinID || (iId < NoOfEntries && iId > MaxID) || bManual)
        {
            --NoOfValidEntries;
            // Closes the gap and leaves i where it is, since the next id has just moved there.
            // From 0, 1, 2 with 1 hidden the list becomes 0, 2, 2 with two valid entries, and the
            // fill below makes it 0, 2, -1.
            for (int32_t k = i; k + 1 < NoOfEntries; ++k)
                ValidIDs[k] = ValidIDs[k + 1];
        }
        else
            ++i;
    }
    for (int32_t k = NoOfValidEntries; k < NoOfEntries; ++k)
        ValidIDs[KIT_CHECKED_INDEX(k, MAX_ENTRIES)] = -1;
    // Set before observers are told, so that one reading an id by index gets the finished list and
    // does not start another build.
    LookupValid = true;
    if (!LocalUpdateLocked)
        EwNotifyObjObservers(this, 0);
}

// Unit sets.

void ParameterTypeUnitSet::OnSetID(int32_t iId)
{
    // Parameters using this set ask it for the unit each time they build their text, so they pick
    // up the new one by themselves; only the observers of the set are told here.
    if (iId == ID)
        return;
    ID = iId;
    EwNotifyRefObservers(KitPropRef<int32_t>(this, &ParameterTypeUnitSet::OnGetID));
    afterValueChange();
}

int32_t ParameterTypeUnitSet::Serialize(SParamData* pHandle, int32_t iOffset)
{
    return device()->SerializeInt32(ID, pHandle, iOffset);
}

int32_t ParameterTypeUnitSet::Deserialize(const SParamData* pHandle, int32_t iOffset)
{
    return device()->DeserializeInt32(KitPropRef<int32_t>(this, &ParameterTypeUnitSet::OnGetID, &ParameterTypeUnitSet::OnSetID),
                                      pHandle, iOffset);
}

// Payload records.

float ParameterTypeDataProvider::GetFloatData(int32_t /*iRow*/)
{
    // NaN stands for "not defined", which fits a base that reports no rows at all.
    return EwNewFloatNaN();
}
