#pragma once
// Checks that every data-type test needs: the text of the error a data-type
// operation throws, and how a record's converters treat a wrong size.

#include "DataTypeBase.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace zeltest
{
// The text of the data-type error that f throws; empty when it throws none.
// Any other exception goes on to the test, which then fails.
inline std::string errorOf(const std::function<void()>& f)
{
    try
    {
        f();
    }
    catch (const Qor_Engine::CDataTypeException& e)
    {
        return e.what();
    }
    return "";
}

// How a converter treats a record of the wrong size.
enum class EConverterKind
{
    EMPTY,    // accepts any size and changes nothing
    CHECKED,  // refuses it with "<Class>::<operation>: DataSize is incorrect" and changes nothing
};

struct SConverterKinds
{
    const char* pszClass;
    const Qor_Engine::CDataTypeBase& type;
    EConverterKind eEnums;   // getIdFromEnum and getEnumFromId
    EConverterKind eFloats;  // convertFloatUndefToNan
    unsigned u32Size = 0;    // the record size when the row states it
};

inline void expectConverterKinds(const SConverterKinds& row)
{
    SCOPED_TRACE(row.pszClass);
    const unsigned size = row.type.getSizeOfBasicType();
    if (row.u32Size != 0)
    {
        EXPECT_EQ(size, row.u32Size);
    }
    using FConv = void (Qor_Engine::CDataTypeBase::*)(void*, unsigned int) const;
    const struct
    {
        const char* pszOperation;
        FConv pConv;
        EConverterKind eKind;
    } aOps[] = {
        {"getIdFromEnum", &Qor_Engine::CDataTypeBase::getIdFromEnum, row.eEnums},
        {"getEnumFromId", &Qor_Engine::CDataTypeBase::getEnumFromId, row.eEnums},
        {"convertFloatUndefToNan", &Qor_Engine::CDataTypeBase::convertFloatUndefToNan, row.eFloats},
    };
    for (const auto& op : aOps)
    {
        for (unsigned wrongSize : {size - 1, size + 1})
        {
            SCOPED_TRACE(std::string(op.pszOperation) + " with " + std::to_string(wrongSize) + " bytes");
            // Garbage that no enumerated set accepts, and room behind the
            // wrong size: a converter that went past the check would throw,
            // or change the buffer.
            std::vector<uint8_t> buffer(size + 8, 0xA5);
            const std::vector<uint8_t> before = buffer;
            const std::string strError = errorOf([&] { (row.type.*op.pConv)(buffer.data(), wrongSize); });
            const std::string strExpected =
                op.eKind == EConverterKind::CHECKED
                    ? std::string(row.pszClass) + "::" + op.pszOperation + ": DataSize is incorrect"
                    : "";
            EXPECT_EQ(strError, strExpected);
            EXPECT_EQ(buffer, before);
        }
        // A zero-filled record holds valid members only and converts whatever the kind.
        std::vector<uint8_t> zeros(size, 0);
        EXPECT_EQ(errorOf([&] { (row.type.*op.pConv)(zeros.data(), size); }), "") << op.pszOperation;
    }
}
}  // namespace zeltest
