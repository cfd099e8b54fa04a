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
//
// Most structures are better written as
//   class CName : public TFieldStruct<CName, EConv::FIELDS, EConv::EMPTY>
// which lists the record's fields once, in offset order,
//   template <class TVisit> static void fields(SData& d, const TVisit& v)
//   {
//       v.member(Screens, d.Screen);      // enumerated field or array of them
//       v.record(Popup, d.Popup);         // nested record or array of them
//       v.undefined(d.Value);             // float that may be undefined, or array
//       v.memberOrUndefined(Set, d.Word);  // enumerated word that may hold UNDEF_WORD
//   }
// and derives the three converters from that list: the two enumerated ones
// from the first EConv, the float one from the second. A FIELDS converter
// checks the size and then visits every field of its kind (with none it is a
// size check only); an EMPTY one checks nothing and accepts any size.

#include "BasicDataTypes.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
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

// An undefined 32-bit integer in a record.
constexpr uint32_t UNDEF_WORD = 0x7FFFFFFFu;

// What one kind of converter of a TFieldStruct does.
enum class EConv
{
    EMPTY,   // nothing at all, any size accepted
    FIELDS,  // size check, then the fields of its kind in offset order
};

template <class TStruct, EConv eEnumConv, EConv eFloatConv>
class TFieldStruct : public TPayloadStruct<TStruct>
{
    using TBase = TPayloadStruct<TStruct>;

public:
    using CValue32::getEnumFromId;
    using CValue32::getIdFromEnum;

    void getIdFromEnum(void* p, unsigned int size) const override
    {
        if constexpr (eEnumConv == EConv::FIELDS)
            TStruct::fields(this->record(p, size, "getIdFromEnum"), SToWire{});
    }
    void getEnumFromId(void* p, unsigned int size) const override
    {
        if constexpr (eEnumConv == EConv::FIELDS)
            TStruct::fields(this->record(p, size, "getEnumFromId"), SFromWire{});
    }
    void convertFloatUndefToNan(void* p, unsigned int size) const override
    {
        if constexpr (eFloatConv == EConv::FIELDS)
            TStruct::fields(this->record(p, size, "convertFloatUndefToNan"), SUndefToNan{});
    }

protected:
    TFieldStruct() = default;

    // The three passes over a field list. Each ignores the kinds of field it
    // has nothing to do with; a nested record always goes to its own class,
    // which repeats its size check.
    struct SToWire
    {
        template <class TSet, class TField>
        void member(const TSet& set, TField& field) const
        {
            TBase::toWire(set, field);
        }
        // A setting that could not be read passes as it is, in both directions.
        template <class TSet>
        void memberOrUndefined(const TSet& set, uint32_t& u32Field) const
        {
            if (u32Field != UNDEF_WORD)
                TBase::toWire(set, u32Field);
        }
        template <class TSet, std::size_t N>
        void memberOrUndefined(const TSet& set, uint32_t (&au32Field)[N]) const
        {
            for (uint32_t& u32 : au32Field)
                memberOrUndefined(set, u32);
        }
        template <class TNested>
        void record(const TNested& nested, typename TNested::SData& field) const
        {
            nested.getIdFromEnum(&field, sizeof(field));
        }
        template <class TNested, std::size_t N>
        void record(const TNested& nested, typename TNested::SData (&aField)[N]) const
        {
            for (auto& field : aField)
                record(nested, field);
        }
        template <class TField>
        void undefined(TField&) const
        {
        }
    };
    struct SFromWire
    {
        template <class TSet, class TField>
        void member(const TSet& set, TField& field) const
        {
            TBase::fromWire(set, field);
        }
        // A setting that could not be read passes as it is, in both directions.
        template <class TSet>
        void memberOrUndefined(const TSet& set, uint32_t& u32Field) const
        {
            if (u32Field != UNDEF_WORD)
                TBase::fromWire(set, u32Field);
        }
        template <class TSet, std::size_t N>
        void memberOrUndefined(const TSet& set, uint32_t (&au32Field)[N]) const
        {
            for (uint32_t& u32 : au32Field)
                memberOrUndefined(set, u32);
        }
        template <class TNested>
        void record(const TNested& nested, typename TNested::SData& field) const
        {
            nested.getEnumFromId(&field, sizeof(field));
        }
        template <class TNested, std::size_t N>
        void record(const TNested& nested, typename TNested::SData (&aField)[N]) const
        {
            for (auto& field : aField)
                record(nested, field);
        }
        template <class TField>
        void undefined(TField&) const
        {
        }
    };
    struct SUndefToNan
    {
        template <class TSet, class TField>
        void member(const TSet&, TField&) const
        {
        }
        template <class TSet, class TField>
        void memberOrUndefined(const TSet&, TField&) const
        {
        }
        template <class TNested>
        void record(const TNested& nested, typename TNested::SData& field) const
        {
            nested.convertFloatUndefToNan(&field, sizeof(field));
        }
        template <class TNested, std::size_t N>
        void record(const TNested& nested, typename TNested::SData (&aField)[N]) const
        {
            for (auto& field : aField)
                record(nested, field);
        }
        template <class TField>
        void undefined(TField& field) const
        {
            TBase::undefToNan(field);
        }
    };
};

// Text fields: zero-terminated inside a fixed array. A writer cuts the text
// so that the terminator always fits; a reader stops at the terminator or at
// the end of the array, so a received array without one is never overrun.
template <std::size_t N>
void setPayloadText(char (&ai8Text)[N], std::string_view strText)
{
    static_assert(N > 0);
    const std::size_t len = strText.size() < N - 1 ? strText.size() : N - 1;
    std::memcpy(ai8Text, strText.data(), len);
    ai8Text[len] = '\0';
}
template <std::size_t N>
std::string_view payloadText(const char (&ai8Text)[N])
{
    const void* pEnd = std::memchr(ai8Text, '\0', N);
    return {ai8Text, pEnd ? static_cast<std::size_t>(static_cast<const char*>(pEnd) - ai8Text) : N};
}

inline bool isValueUndefined(float f)
{
    uint32_t u32;
    std::memcpy(&u32, &f, 4);
    return u32 == FLOAT_UNDEF_BITS;
}
}  // namespace Qor_Engine
