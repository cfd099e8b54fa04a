#pragma once
// The shape shared by every payload structure: a constant singleton whose
// nested plain record SData travels as a parameter's payload, and which
// converts the record's enumerated fields and undefined floats in place.
//
// A structure is   class CName : public TPayloadStruct<CName>   with
//   struct SData { ... };                         static_assert'ed size and offsets
//   static constexpr const char* CLASS_NAME = "CName";
// and overrides only the converters it has, using the helpers below:
//
//   void getIdFromEnum(void* p, unsigned size) const override
//   {
//       SData& d = record(p, size, "getIdFromEnum");      // size check
//       toWire(Screens, d.Screen);                        // enumerated field
//       Popup.getIdFromEnum(&d.Popup, sizeof(d.Popup));   // nested record
//   }
//
// A converter a structure does not override is the empty one inherited from
// CValue32: it checks nothing and accepts any size. A size-check-only
// converter calls record() and nothing else.

#include "BasicDataTypes.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>

namespace Qor_Engine
{
template <class TStruct>
class TPayloadStruct : public CValue32
{
public:
    using CValue32::getEnumFromId;
    using CValue32::getIdFromEnum;

    void getEnumFromId(void*, unsigned int) const override {}
    void getIdFromEnum(void*, unsigned int) const override {}

    unsigned int getSizeOfBasicType() const override
    {
        static_assert(std::is_trivially_copyable_v<typename TStruct::SData>);
        return static_cast<unsigned int>(sizeof(typename TStruct::SData));
    }

protected:
    TPayloadStruct() = default;

    // The record behind p after the size check; throws
    // "<Class>::<operation>: DataSize is incorrect" and touches nothing when
    // the caller's size is not the record's.
    template <class TSelf = TStruct>
    typename TSelf::SData& record(void* p, unsigned int size, const char* pszOperation) const
    {
        if (size != getSizeOfBasicType())
            throw CDataTypeException(std::string(TStruct::CLASS_NAME) + "::" + pszOperation +
                                     ": DataSize is incorrect");
        return *static_cast<typename TSelf::SData*>(p);
    }

    // One enumerated field of any width, through its set.
    template <class TSet, class TField>
    static void toWire(const TSet& set, TField& field)
    {
        field = static_cast<TField>(set.getIdFromEnum(static_cast<unsigned int>(field)));
    }
    template <class TSet, class TField>
    static void fromWire(const TSet& set, TField& field)
    {
        field = static_cast<TField>(set.getEnumFromId(static_cast<unsigned int>(field)));
    }
    template <class TSet, class TField, std::size_t N>
    static void toWire(const TSet& set, TField (&aField)[N])
    {
        for (TField& f : aField)
            toWire(set, f);
    }
    template <class TSet, class TField, std::size_t N>
    static void fromWire(const TSet& set, TField (&aField)[N])
    {
        for (TField& f : aField)
            fromWire(set, f);
    }

    // Undefined floats (-0.0) become NaN for the peers that read NaN.
    static void undefToNan(float& f)
    {
        uint32_t u32;
        std::memcpy(&u32, &f, 4);
        if (u32 == FLOAT_UNDEF_BITS)
            std::memcpy(&f, &NanValue, 4);
    }
    template <std::size_t N>
    static void undefToNan(float (&af)[N])
    {
        for (float& f : af)
            undefToNan(f);
    }
};

inline bool isValueUndefined(float f)
{
    uint32_t u32;
    std::memcpy(&u32, &f, 4);
    return u32 == FLOAT_UNDEF_BITS;
}
}  // namespace Qor_Engine
