#pragma once
// Helpers for the tests of the set-up, result and report records. Records
// are built and compared as byte images at the offsets of their layouts,
// written as numbers and never through the record's own field names, so a
// field at a wrong offset shows. The images live on the heap: some records
// are too large for a thread's stack.

#include "DataTypeBase.h"
#include "Payloads/tests/PayloadStructGolden.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace zeltest::payload
{
using zelgolden::errorOf;

// One little-endian value of 1, 2, 4 or 8 bytes at a byte offset.
struct SPatch
{
    uint32_t u32Offset;
    uint8_t u8Width;
    uint64_t u64Value;
};

constexpr uint64_t UNDEF32 = 0x80000000u;  // -0.0 inside the programs
constexpr uint64_t NAN32 = 0x7FFFFFFFu;    // what the converting peers read
constexpr uint64_t FLOAT_1_5 = 0x3FC00000u;

// The patches of a run of 32-bit words from u32Offset on, each u64Value.
inline std::vector<SPatch> words(uint32_t u32Offset, unsigned uCount, uint64_t u64Value)
{
    std::vector<SPatch> v;
    for (unsigned i = 0; i < uCount; ++i)
        v.push_back({u32Offset + 4 * i, 4, u64Value});
    return v;
}

// The bytes of a text from u32Offset on, without a terminator.
inline std::vector<SPatch> text(uint32_t u32Offset, const std::string& str)
{
    std::vector<SPatch> v;
    for (std::size_t i = 0; i < str.size(); ++i)
        v.push_back({static_cast<uint32_t>(u32Offset + i), 1, static_cast<uint8_t>(str[i])});
    return v;
}

inline std::vector<SPatch> operator+(std::vector<SPatch> a, const std::vector<SPatch>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A record image: zeros with the patches written in order.
inline std::vector<uint8_t> image(std::size_t size, const std::vector<SPatch>& patches)
{
    std::vector<uint8_t> v(size, 0);
    for (const SPatch& p : patches)
        for (unsigned i = 0; i < p.u8Width; ++i)
            v.at(p.u32Offset + i) = static_cast<uint8_t>(p.u64Value >> (8 * i));
    return v;
}

// A record in internal form and the wire form it must have. The reverse
// conversion must give the internal form back, so the internal patches use
// members whose wire id maps back to them.
struct SGolden
{
    const char* pszName;
    const Qor_Engine::CDataTypeBase* pType;
    std::size_t size;
    std::vector<SPatch> internal;
    std::vector<SPatch> wire;
};

inline void expectGolden(const SGolden& g)
{
    SCOPED_TRACE(g.pszName);
    ASSERT_EQ(g.pType->getSizeOfBasicType(), g.size);
    std::vector<uint8_t> buf = image(g.size, g.internal);  // heap, whatever the size
    g.pType->getIdFromEnum(buf.data(), static_cast<unsigned>(g.size));
    EXPECT_EQ(buf, image(g.size, g.wire));
    g.pType->getEnumFromId(buf.data(), static_cast<unsigned>(g.size));
    EXPECT_EQ(buf, image(g.size, g.internal));
}

// Undefined floats on their way to a peer that reads NaN.
inline void expectFloatPass(const SGolden& g)
{
    SCOPED_TRACE(g.pszName);
    std::vector<uint8_t> buf = image(g.size, g.internal);
    g.pType->convertFloatUndefToNan(buf.data(), static_cast<unsigned>(g.size));
    EXPECT_EQ(buf, image(g.size, g.wire));
}

// An enumerated field holding a value beyond its set: the outward conversion
// names the field's set, and the field keeps its value.
struct SFieldCase
{
    uint32_t u32Offset;
    uint8_t u8Width;
    const char* pszError;
};

inline void expectFieldsNameTheirSets(const char* pszName, const Qor_Engine::CDataTypeBase& type, std::size_t size,
                                      const std::vector<SFieldCase>& cases)
{
    SCOPED_TRACE(pszName);
    for (const SFieldCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "offset " << c.u32Offset);
        const uint64_t u64Bad = c.u8Width == 1 ? 0xFFu : 0xFFFFFFFFu;
        std::vector<uint8_t> buf = image(size, {{c.u32Offset, c.u8Width, u64Bad}});
        EXPECT_EQ(errorOf([&] { type.getIdFromEnum(buf.data(), static_cast<unsigned>(size)); }), c.pszError);
        for (unsigned i = 0; i < c.u8Width; ++i)
            EXPECT_EQ(buf[c.u32Offset + i], static_cast<uint8_t>(u64Bad >> (8 * i)));
    }
}
}  // namespace zeltest::payload
