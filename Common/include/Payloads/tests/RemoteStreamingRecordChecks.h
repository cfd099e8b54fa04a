#pragma once
// Checks shared by the tests of the record files of this folder: the wire
// image of a filled record, the converter kinds and the float fields that
// each converter reaches.

#include "DataTypeBase.h"
#include "DataTypeChecks.h"
#include "HexBytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <set>
#include <string>
#include <vector>

namespace zeltest
{
using Bytes = std::vector<uint8_t>;

// "01 0a ff" -> {0x01, 0x0a, 0xff}
inline Bytes hex(const char* psz)
{
    return hexBytes(psz);
}

struct SRun
{
    std::size_t offset;
    Bytes bytes;
};

// A wire image: zeros except the listed runs.
inline Bytes image(std::size_t size, std::initializer_list<SRun> runs)
{
    Bytes v(size, 0);
    for (const SRun& r : runs)
    {
        EXPECT_LE(r.offset + r.bytes.size(), size) << "run at " << r.offset;
        if (r.offset + r.bytes.size() <= size)
            std::memcpy(v.data() + r.offset, r.bytes.data(), r.bytes.size());
    }
    return v;
}

template <class T>
Bytes bytesOf(const T& rec)
{
    Bytes v(sizeof(T));
    std::memcpy(v.data(), &rec, sizeof(T));
    return v;
}

inline std::string dump(const Bytes& v)
{
    return toHex(v, true);
}

// The record leaves the program as exactly the expected bytes, and the
// received bytes convert back to the record as it was.
template <class T>
void expectWireForm(const Qor_Engine::CDataTypeBase& type, const T& rec, const Bytes& expected)
{
    ASSERT_EQ(type.getSizeOfBasicType(), sizeof(T));
    ASSERT_EQ(expected.size(), sizeof(T));
    T wire = rec;
    type.getIdFromEnum(&wire, sizeof(T));
    EXPECT_EQ(dump(bytesOf(wire)), dump(expected));
    T back{};
    std::memcpy(&back, expected.data(), sizeof(T));
    type.getEnumFromId(&back, sizeof(T));
    EXPECT_EQ(dump(bytesOf(back)), dump(bytesOf(rec)));
}

// Converter kinds with the record size, as the tables of this folder give them.
inline constexpr EConverterKind EMPTY = EConverterKind::EMPTY;
inline constexpr EConverterKind CHECKS = EConverterKind::CHECKED;

struct SKindRow
{
    const Qor_Engine::CDataTypeBase* pType;
    const char* pszClass;
    unsigned int u32Size;
    EConverterKind eEnumKind;   // both getIdFromEnum and getEnumFromId
    EConverterKind eFloatKind;  // convertFloatUndefToNan
};

inline void expectConverterKinds(const SKindRow& row)
{
    expectConverterKinds(SConverterKinds{row.pszClass, *row.pType, row.eEnumKind, row.eFloatKind, row.u32Size});
}

// Word offsets that convertFloatUndefToNan turns from -0.0 into NaN when
// every aligned word of the record holds -0.0.
inline std::set<std::size_t> nanWords(const Qor_Engine::CDataTypeBase& type)
{
    const unsigned int u32Size = type.getSizeOfBasicType();
    std::vector<uint32_t> words((u32Size + 3) / 4, 0x80000000u);
    type.convertFloatUndefToNan(words.data(), u32Size);
    std::set<std::size_t> offsets;
    for (std::size_t i = 0; i < u32Size / 4; ++i)
    {
        if (words[i] == 0x7FFFFFFFu)
            offsets.insert(i * 4);
        else
            EXPECT_EQ(words[i], 0x80000000u) << "word at " << i * 4 << " changed to something else";
    }
    return offsets;
}

// Offsets of `count` consecutive floats from `first`.
inline std::set<std::size_t> floats(std::initializer_list<std::pair<std::size_t, std::size_t>> runs)
{
    std::set<std::size_t> s;
    for (const auto& [first, count] : runs)
        for (std::size_t i = 0; i < count; ++i)
            s.insert(first + 4 * i);
    return s;
}
}  // namespace zeltest
