#pragma once
// The payload records of the display. A record's wire form is the service
// program's structure of the same record: its fields in order, little-endian,
// no gaps. Each record class is its field list (STRUCTS_S_..._FIELDS); the
// macros below make the fields, their property accessors, Serialize and
// Deserialize from it. A field row is X(kind, name, argument):
//   UINT8, UINT16, UINT32, INT32, FLOAT   a plain value (argument unused)
//   TEXT                                  a text field of `argument` bytes
//   NESTED                                an enumeration or record object of
//                                         class `argument`, inline on the wire
//
// Setters: an equal value changes nothing (a uint8 or uint16 field compares
// the stored value with the whole argument and keeps its low bytes); else the
// field's observers are told, the record's observers unless local updates
// are locked, and the record is published unless the value came in a
// message. A nested object that does not exist is skipped when sending (its
// bytes stay zero) and created when a message brings it.

#include "Device/Device.h"
#include "Enums/Enums.h"
#include "Parameter/Parameter.h"
#include "kit/Kit.h"

#include <cstdint>

// The wire size of a nested field's class.
template <class T>
constexpr int32_t StructsWireSize()
{
    if constexpr (std::is_base_of_v<ParameterTypeEnum, T>)
        return 4;
    else
        return T::WIRE_SIZE;
}

class StructsRecord : public ParameterTypeDataProvider
{
    KIT_CLASS(StructsRecord, ParameterTypeDataProvider, "Structs::Record")
protected:
    DeviceDeviceClass* device() { return EwGetAutoObject(DeviceDevice); }
    // The tail of every field setter.
    template <class V>
    void fieldChanged(const KitPropRef<V>& property)
    {
        EwNotifyRefObservers(property);
        afterValueChange();
    }
    // A nested object that exists is read into in place.
    void nestedUpdated() { notifyThis(); }
};

#define STRUCTS_PLAIN_FIELD(Type, ArgType, Name)                                                  \
public:                                                                                           \
    Type Name = StructsInitial<Type>();                                                           \
    Type OnGet##Name() { return Name; }                                                           \
    void OnSet##Name(ArgType value)                                                               \
    {                                                                                             \
        if (value == static_cast<ArgType>(Name))                                                   \
            return;                                                                               \
        Name = static_cast<Type>(value);                                                          \
        fieldChanged(KitPropRef<Type>(this, &Self::OnGet##Name));                                 \
    }

template <class T>
constexpr T StructsInitial()
{
    if constexpr (std::is_same_v<T, float>)
        return __builtin_nanf("");
    else
        return T{};
}

#define STRUCTS_DECLARE_UINT8(Name, Arg) STRUCTS_PLAIN_FIELD(uint8_t, uint32_t, Name)
#define STRUCTS_DECLARE_UINT16(Name, Arg) STRUCTS_PLAIN_FIELD(uint16_t, uint32_t, Name)
#define STRUCTS_DECLARE_UINT32(Name, Arg) STRUCTS_PLAIN_FIELD(uint32_t, uint32_t, Name)
#define STRUCTS_DECLARE_INT32(Name, Arg) STRUCTS_PLAIN_FIELD(int32_t, int32_t, Name)
#define STRUCTS_DECLARE_FLOAT(Name, Arg) STRUCTS_PLAIN_FIELD(float, float, Name)
#define STRUCTS_DECLARE_TEXT(Name, Arg)                                                           \
public:                                                                                           \
    KitString Name;                                                                               \
    KitString OnGet##Name() { return Name; }                                                      \
    void OnSet##Name(KitString value)                                                             \
    {                                                                                             \
        if (value == Name)                                                                        \
            return;                                                                               \
        Name = value;                                                                             \
        fieldChanged(KitPropRef<KitString>(this, &Self::OnGet##Name));                            \
    }
#define STRUCTS_DECLARE_NESTED(Name, Arg)                                                         \
public:                                                                                           \
    KitRef<Arg> Name;                                                                             \
    Arg* OnGet##Name() { return Name; }                                                           \
    void OnSet##Name(Arg* value)                                                                  \
    {                                                                                             \
        if (value == Name.get())                                                                  \
            return;                                                                               \
        Name = value;                                                                             \
        fieldChanged(KitPropRef<KitObject*>(this, &Self::OnGet##Name));                           \
    }
#define STRUCTS_DECLARE(Kind, Name, Arg) STRUCTS_DECLARE_##Kind(Name, Arg)

#define STRUCTS_SERIALIZE_UINT8(Name, Arg) iOffset = pDevice->SerializeUint8(Name, pHandle, iOffset);
#define STRUCTS_SERIALIZE_UINT16(Name, Arg) iOffset = pDevice->SerializeUint16(Name, pHandle, iOffset);
#define STRUCTS_SERIALIZE_UINT32(Name, Arg) iOffset = pDevice->SerializeUint32(Name, pHandle, iOffset);
#define STRUCTS_SERIALIZE_INT32(Name, Arg) iOffset = pDevice->SerializeInt32(Name, pHandle, iOffset);
#define STRUCTS_SERIALIZE_FLOAT(Name, Arg) iOffset = pDevice->SerializeFloat(Name, pHandle, iOffset);
#define STRUCTS_SERIALIZE_TEXT(Name, Arg) iOffset = pDevice->SerializeString(Name, Arg, pHandle, iOffset);
#define STRUCTS_SERIALIZE_NESTED(Name, Arg) \
    iOffset = Name ? Name->Serialize(pHandle, iOffset) : iOffset + StructsWireSize<Arg>();
#define STRUCTS_SERIALIZE(Kind, Name, Arg) STRUCTS_SERIALIZE_##Kind(Name, Arg)

#define STRUCTS_READ_PLAIN(Method, Type, Name) \
    iOffset = pDevice->Method(KitPropRef<Type>(this, &Self::OnGet##Name, &Self::OnSet##Name), pHandle, iOffset);
#define STRUCTS_DESERIALIZE_UINT8(Name, Arg) STRUCTS_READ_PLAIN(DeserializeUint8, uint8_t, Name)
#define STRUCTS_DESERIALIZE_UINT16(Name, Arg) STRUCTS_READ_PLAIN(DeserializeUint16, uint16_t, Name)
#define STRUCTS_DESERIALIZE_UINT32(Name, Arg) STRUCTS_READ_PLAIN(DeserializeUint32, uint32_t, Name)
#define STRUCTS_DESERIALIZE_INT32(Name, Arg) STRUCTS_READ_PLAIN(DeserializeInt32, int32_t, Name)
#define STRUCTS_DESERIALIZE_FLOAT(Name, Arg) STRUCTS_READ_PLAIN(DeserializeFloat, float, Name)
#define STRUCTS_DESERIALIZE_TEXT(Name, Arg) \
    iOffset = pDevice->DeserializeString(KitPropRef<KitString>(this, &Self::OnGet##Name, &Self::OnSet##Name), Arg, pHandle, iOffset);
#define STRUCTS_DESERIALIZE_NESTED(Name, Arg)                \
    if (!Name)                                               \
    {                                                        \
        OnSet##Name(KitNew<Arg>());                          \
        if (Name)                                            \
            iOffset = Name->Deserialize(pHandle, iOffset);   \
    }                                                        \
    else                                                     \
    {                                                        \
        iOffset = Name->Deserialize(pHandle, iOffset);       \
        nestedUpdated();                                     \
    }
#define STRUCTS_DESERIALIZE(Kind, Name, Arg) STRUCTS_DESERIALIZE_##Kind(Name, Arg)

// The body of a record class: its fields and its wire form.
#define STRUCTS_RECORD_BODY(Cls, WireSize, FIELDS)                                     \
public:                                                                                \
    using Self = Cls;                                                                  \
    static constexpr int32_t WIRE_SIZE = WireSize;                                     \
    Cls() { DataSize = WIRE_SIZE; }                                                    \
    int32_t Serialize(SParamData* pHandle, int32_t iOffset) override                   \
    {                                                                                  \
        [[maybe_unused]] DeviceDeviceClass* pDevice = device();                        \
        FIELDS(STRUCTS_SERIALIZE)                                                      \
        return iOffset;                                                                \
    }                                                                                  \
    int32_t Deserialize(const SParamData* pHandle, int32_t iOffset) override           \
    {                                                                                  \
        [[maybe_unused]] DeviceDeviceClass* pDevice = device();                        \
        FIELDS(STRUCTS_DESERIALIZE)                                                    \
        return iOffset;                                                                \
    }                                                                                  \
    FIELDS(STRUCTS_DECLARE)

// The families of records.
#include "Structs/StructsBasic.h"
#include "Structs/StructsNetwork.h"
