#pragma once
// The payload records of the display. A record's wire form is the service
// program's structure of the same record: its fields in order, little-endian,
// no gaps. Each record class is its field list (STRUCTS_S_..._FIELDS); the
// macros below make the fields, their property accessors, Serialize and
// Deserialize from it. A field row is X(kind, name, arguments):
//   UINT8, UINT16, UINT32, INT32, FLOAT   a plain value (argument unused)
//   TEXT                                  a text field of `argument` bytes
//   NESTED                                an enumeration or record object of
//                                         class `argument`, inline on the wire
//   ARRAY                                 `rows` x `row size` bytes held as a
//                                         data block (StructsBlock)
//
// Setters: an equal value changes nothing (a uint8 or uint16 field compares
// the stored value with the whole argument and keeps its low bytes); else the
// field's observers are told, the record's observers unless local updates
// are locked, and the record is published unless the value came in a
// message. A nested object that does not exist is skipped when sending (its
// bytes stay zero) and created when a message brings it. An array's block is
// zero-filled when the record is built; a received array arrives as a new
// block, which replaces (and frees) the old one.
//
// Row access (GetNoOfData, Get/SetFloatData, Get/SetInt32Data,
// GetObjectData) is added per record over one of its arrays with the
// STRUCTS_*_ROWS macros; GetNoOfData is the block's capacity in rows, not a
// count of valid ones. A row outside the block prints the size error and
// reads as 0 (an object: its fields' fallbacks); a write there changes
// nothing.
//
// A received record is taken whole or not at all (ParameterParameter::Update).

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

// The data block of an array field: owned by its record from construction
// to destruction.
class StructsBlock
{
public:
    StructsBlock(int32_t iRows, int32_t iRowSize);
    ~StructsBlock();
    StructsBlock(const StructsBlock&) = delete;
    StructsBlock& operator=(const StructsBlock&) = delete;

    SParamData* get() const { return m_pData; }
    int32_t rowSize() const { return m_iRowSize; }
    // Takes the new block over and frees the one it replaces.
    void replace(SParamData* pData);

private:
    SParamData* m_pData;
    const int32_t m_iRowSize;
};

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

    // Row access over a block: int32 and float elements of 4 bytes, signed
    // bytes, whole rows as new objects of an entry class.
    int32_t rowsOf(const StructsBlock& block);
    int32_t int32At(const StructsBlock& block, int32_t iIndex);
    float floatAt(const StructsBlock& block, int32_t iIndex);
    int32_t int8At(const StructsBlock& block, int32_t iIndex);
    KitObject* objectAt(const StructsBlock& block, const KitClass* pClass, int32_t iRow);
    // Writes the element unless it holds the value already; then tells and
    // publishes as the array's setter does.
    void setInt32At(StructsBlock& block, int32_t iIndex, int32_t iValue, const KitPropRef<SParamData*>& property);
    void setFloatAt(StructsBlock& block, int32_t iIndex, float fValue, const KitPropRef<SParamData*>& property);
    // The bytes of a block as a text: up to its first zero byte, never past
    // its end.
    KitString textOf(const StructsBlock& block);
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
#define STRUCTS_DECLARE_ARRAY(Name, Rows, RowSize)                                              \
public:                                                                                           \
    StructsBlock Name{Rows, RowSize};                                                             \
    SParamData* OnGet##Name() { return Name.get(); }                                              \
    void OnSet##Name(SParamData* value)                                                           \
    {                                                                                             \
        if (value == Name.get())                                                                  \
            return;                                                                               \
        Name.replace(value);                                                                      \
        fieldChanged(Name##Property());                                                           \
    }                                                                                             \
    KitPropRef<SParamData*> Name##Property() { return {this, &Self::OnGet##Name, &Self::OnSet##Name}; }
#define STRUCTS_DECLARE(Kind, Name, ...) STRUCTS_DECLARE_##Kind(Name, __VA_ARGS__)

#define STRUCTS_SERIALIZE_UINT8(Name, Arg) iOffset = pDevice->SerializeUint8(Name, pHandle, iOffset);
#define STRUCTS_SERIALIZE_UINT16(Name, Arg) iOffset = pDevice->SerializeUint16(Name, pHandle, iOffset);
#define STRUCTS_SERIALIZE_UINT32(Name, Arg) iOffset = pDevice->SerializeUint32(Name, pHandle, iOffset);
#define STRUCTS_SERIALIZE_INT32(Name, Arg) iOffset = pDevice->SerializeInt32(Name, pHandle, iOffset);
#define STRUCTS_SERIALIZE_FLOAT(Name, Arg) iOffset = pDevice->SerializeFloat(Name, pHandle, iOffset);
#define STRUCTS_SERIALIZE_TEXT(Name, Arg) iOffset = pDevice->SerializeString(Name, Arg, pHandle, iOffset);
#define STRUCTS_SERIALIZE_NESTED(Name, Arg) \
    iOffset = Name ? Name->Serialize(pHandle, iOffset) : iOffset + StructsWireSize<Arg>();
// An array advances by its size even without a block, so the fields behind
// it keep their offsets.
#define STRUCTS_SERIALIZE_ARRAY(Name, Rows, RowSize)                 \
    pDevice->SerializeArray(Name.get(), RowSize, Rows, pHandle, iOffset); \
    iOffset += (Rows) * (RowSize);
#define STRUCTS_SERIALIZE(Kind, Name, ...) STRUCTS_SERIALIZE_##Kind(Name, __VA_ARGS__)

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
#define STRUCTS_DESERIALIZE_ARRAY(Name, Rows, RowSize) \
    iOffset = pDevice->DeserializeArray(Name##Property(), RowSize, Rows, pHandle, iOffset);
#define STRUCTS_DESERIALIZE(Kind, Name, ...) STRUCTS_DESERIALIZE_##Kind(Name, __VA_ARGS__)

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

// Row access over an array field Name: its capacity in rows and its int32 or
// float elements.
#define STRUCTS_INT32_ROWS(Name)                                                                   \
public:                                                                                            \
    int32_t GetNoOfData() override { return rowsOf(Name); }                                        \
    int32_t GetInt32Data(int32_t iRow) override { return int32At(Name, iRow); }                    \
    void SetInt32Data(int32_t iRow, int32_t iValue) override { setInt32At(Name, iRow, iValue, Name##Property()); }
#define STRUCTS_FLOAT_ROWS(Name)                                                                   \
public:                                                                                            \
    int32_t GetNoOfData() override { return rowsOf(Name); }                                        \
    float GetFloatData(int32_t iRow) override { return floatAt(Name, iRow); }                      \
    void SetFloatData(int32_t iRow, float fValue) override { setFloatAt(Name, iRow, fValue, Name##Property()); }
// Rows of Name as new, unbound objects of class Entry, which the caller
// keeps.
#define STRUCTS_OBJECT_ROWS(Name, Entry)                                                           \
public:                                                                                            \
    int32_t GetNoOfData() override { return rowsOf(Name); }                                        \
    KitObject* GetObjectData(int32_t iRow) override { return objectAt(Name, Entry::Class(), iRow); }

// The list form of the system's lists: the entries the block holds
// (ListOfEntries, `Capacity` rows of Entry's wire form), then the number of
// entries the service program holds in all. A paged list adds the window:
// ViewPanStart and ViewPanStop, counted over all entries, are the first and
// the last entry held, row r holding entry ViewPanStart + r. The record
// never sorts, filters or counts; a window that reaches past the block
// leaves rows that read as empty entries. List-specific fields follow.
#define STRUCTS_LIST_FIELDS(X, Entry, Capacity)        \
    X(ARRAY, ListOfEntries, Capacity, Entry::WIRE_SIZE) \
    X(UINT32, NumOfAllEntries, 0)
#define STRUCTS_PAGED_LIST_FIELDS(X, Entry, Capacity) \
    STRUCTS_LIST_FIELDS(X, Entry, Capacity)            \
    X(INT32, ViewPanStart, 0)                          \
    X(INT32, ViewPanStop, 0)
#define STRUCTS_LIST_ROWS(Entry) STRUCTS_OBJECT_ROWS(ListOfEntries, Entry)

// The families of records.
#include "Structs/StructsBasic.h"
#include "Structs/StructsStorage.h"
#include "Structs/StructsNetwork.h"
#include "Structs/StructsAcoustics.h"
