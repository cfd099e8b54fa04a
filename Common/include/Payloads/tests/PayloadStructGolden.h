#pragma once
// Golden wire images of payload records and the checks that use them.
//
// An image is a record size and the runs of bytes that are not zero; every
// byte that no run covers is zero. A run is written as hex bytes in wire
// order, optionally repeated. The images are the record as a display program
// receives it (enumerated fields as wire ids, undefined floats as NaN), so the
// display programs' own copies of the records must produce the same bytes.

#include "DataTypeBase.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace zelgolden
{
struct SRun
{
    unsigned u32Offset;
    std::string strHex;  // "00 00 80 7f"
    unsigned u32Repeat = 1;
};

struct SImage
{
    unsigned u32Size;
    std::vector<SRun> runs;
};

inline std::vector<uint8_t> hexBytes(const char* pszHex)
{
    std::vector<uint8_t> bytes;
    unsigned u32Byte = 0;
    int n = 0;
    while (std::sscanf(pszHex, " %2x%n", &u32Byte, &n) == 1)
    {
        bytes.push_back(static_cast<uint8_t>(u32Byte));
        pszHex += n;
    }
    return bytes;
}

// The hex of a text, for runs written from a string.
inline std::string textHex(const char* pszText)
{
    std::string strHex;
    char ai8Byte[4];
    for (const char* p = pszText; *p; ++p)
    {
        std::snprintf(ai8Byte, sizeof(ai8Byte), "%02x ", static_cast<unsigned char>(*p));
        strHex += ai8Byte;
    }
    return strHex;
}

inline std::vector<uint8_t> expand(const SImage& image)
{
    std::vector<uint8_t> bytes(image.u32Size, 0);
    for (const SRun& run : image.runs)
    {
        const std::vector<uint8_t> pattern = hexBytes(run.strHex.c_str());
        std::size_t pos = run.u32Offset;
        for (unsigned r = 0; r < run.u32Repeat; ++r)
            for (uint8_t u8 : pattern)
            {
                EXPECT_LT(pos, bytes.size()) << "golden run beyond the record at offset " << run.u32Offset;
                if (pos < bytes.size())
                    bytes[pos] = u8;
                ++pos;
            }
    }
    return bytes;
}

inline ::testing::AssertionResult sameBytes(const void* pData, std::size_t size, const std::vector<uint8_t>& expected)
{
    if (size != expected.size())
        return ::testing::AssertionFailure() << "size " << size << ", expected " << expected.size();
    const auto* pu8 = static_cast<const uint8_t*>(pData);
    for (std::size_t i = 0; i < size; ++i)
        if (pu8[i] != expected[i])
        {
            char ai8Text[96];
            std::snprintf(ai8Text, sizeof(ai8Text), "first difference at offset %zu: 0x%02x, expected 0x%02x", i,
                          pu8[i], expected[i]);
            return ::testing::AssertionFailure() << ai8Text;
        }
    return ::testing::AssertionSuccess();
}

// The record in internal form goes out the way the display channel sends it
// (enumerated fields, then the float pass) and must give the golden image;
// the image coming back in must give the internal record again, with its
// undefined floats left as the NaN they arrived as.
template <class TStruct>
void expectGolden(const TStruct& type, const typename TStruct::SData& internal, const SImage& image)
{
    SCOPED_TRACE(TStruct::CLASS_NAME);
    const std::vector<uint8_t> golden = expand(image);
    ASSERT_EQ(type.getSizeOfBasicType(), golden.size());

    typename TStruct::SData wire = internal;
    type.getIdFromEnum(&wire, sizeof(wire));
    type.convertFloatUndefToNan(&wire, sizeof(wire));
    EXPECT_TRUE(sameBytes(&wire, sizeof(wire), golden)) << "outgoing";

    typename TStruct::SData received;
    std::memcpy(&received, golden.data(), sizeof(received));
    type.getEnumFromId(&received, sizeof(received));
    typename TStruct::SData back = internal;
    type.convertFloatUndefToNan(&back, sizeof(back));
    const auto* pu8Back = reinterpret_cast<const uint8_t*>(&back);
    EXPECT_TRUE(sameBytes(&received, sizeof(received), std::vector<uint8_t>(pu8Back, pu8Back + sizeof(back))))
        << "incoming";
}

inline std::string errorOf(const std::function<void()>& f)
{
    try
    {
        f();
    }
    catch (const std::exception& e)
    {
        return e.what();
    }
    return "";
}

// What the family says of each converter: a checked one refuses a record one
// byte short or long with "<Class>::<operation>: DataSize is incorrect" and
// touches nothing; an empty one accepts any size and touches nothing either.
enum class EKind
{
    EMPTY,
    CHECKED,
};

struct SConverterKinds
{
    const char* pszClass;
    const Qor_Engine::CDataTypeBase& type;
    EKind eEnums;  // getIdFromEnum and getEnumFromId
    EKind eFloats; // convertFloatUndefToNan
};

inline void expectConverterKinds(const SConverterKinds& row)
{
    SCOPED_TRACE(row.pszClass);
    const unsigned size = row.type.getSizeOfBasicType();
    using FConv = void (Qor_Engine::CDataTypeBase::*)(void*, unsigned int) const;
    const struct
    {
        const char* pszOperation;
        FConv pConv;
        EKind eKind;
    } aOps[] = {
        {"getIdFromEnum", &Qor_Engine::CDataTypeBase::getIdFromEnum, row.eEnums},
        {"getEnumFromId", &Qor_Engine::CDataTypeBase::getEnumFromId, row.eEnums},
        {"convertFloatUndefToNan", &Qor_Engine::CDataTypeBase::convertFloatUndefToNan, row.eFloats},
    };
    for (const auto& op : aOps)
    {
        for (unsigned wrongSize : {size - 1, size + 1})
        {
            // Garbage that no enumerated set accepts: an empty converter that
            // touched it would throw or change it.
            std::vector<uint8_t> buffer(size + 1, 0xA5);
            const std::vector<uint8_t> before = buffer;
            const std::string strError = errorOf([&] { (row.type.*op.pConv)(buffer.data(), wrongSize); });
            if (op.eKind == EKind::CHECKED)
                EXPECT_EQ(strError, std::string(row.pszClass) + "::" + op.pszOperation + ": DataSize is incorrect");
            else
                EXPECT_EQ(strError, "") << op.pszOperation;
            EXPECT_EQ(buffer, before) << op.pszOperation << " with " << wrongSize << " bytes";
        }
        // A zero-filled record holds valid members only and converts whatever the kind.
        std::vector<uint8_t> zeros(size, 0);
        EXPECT_EQ(errorOf([&] { (row.type.*op.pConv)(zeros.data(), size); }), "") << op.pszOperation;
    }
}
}  // namespace zelgolden
