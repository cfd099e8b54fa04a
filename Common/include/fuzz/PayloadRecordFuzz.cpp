// libFuzzer target: every payload record and value set of the data model
// converted from its wire form, the record chosen by the first two bytes of
// the input and the rest being its wire bytes (cut or padded with zeros to
// the record's size, as the socket pairs hand them over after their size
// check). A record from a peer must convert or be refused, never read or
// write outside its bytes.

#include "DataTypeBase.h"
#include "ParamDataTypes.h"

#include <cstdint>
#include <cstring>
#include <exception>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t uSize)
{
    using namespace Qor_Engine;
    if (uSize < 2)
        return 0;
    const uint32_t u32Type = (pData[0] | (uint32_t(pData[1]) << 8)) % CParamDataTypes::ENUM_N;
    const CDataTypeBase* pType = CParamDataTypes::getpDataTypeObj(static_cast<CParamDataTypes::Enum>(u32Type));
    if (pType == nullptr)
        return 0;
    const unsigned u32Size = pType->getSizeOfBasicType();
    // Exactly the record's bytes: reading past them is a report.
    std::vector<uint8_t> record(u32Size);
    std::memcpy(record.data(), pData + 2, std::min<std::size_t>(uSize - 2, u32Size));
    try
    {
        pType->getEnumFromId(record.data(), u32Size);
        // What came in converts back to wire form.
        pType->getIdFromEnum(record.data(), u32Size);
    }
    catch (const std::exception&)
    {
        // Refused: what a peer's bad record must come to.
    }
    pType->convertFloatUndefToNan(record.data(), u32Size);
    return 0;
}
