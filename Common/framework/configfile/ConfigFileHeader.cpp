#include "configfile/ConfigFileHeader.h"

#include "DataTypeBase.h"
#include "ValueSets/Keywords/KeywordLookup.h"
#include "ZelLog.h"

#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

#include <cstring>
#include <optional>
#include <string>

namespace Qor_Engine
{
std::size_t CCfgHdrElementBase::setupTextBuff(elemdata_t& data, const char* pszText)
{
    const std::size_t length = pszText == nullptr ? 0 : ::strnlen(pszText, elemdata_t::TEXT_SIZE - 1);
    if (length > 0)
        std::memcpy(data.szText, pszText, length);
    data.szText[length] = '\0';
    return length;
}

int CCfgHdrElementBase::handleEnumDatatypeElement(const rapidjson::Value& value, const CDataTypeBase* pType)
{
    if (pType == nullptr || !value.IsString())
        return -1;
    // A text with an embedded NUL never matches the keyword that is its
    // prefix: the lookup sees the text only up to its first NUL.
    if (std::strlen(value.GetString()) != value.GetStringLength())
        return -1;
    const std::optional<unsigned int> member = findMemberByConfigText(*pType, value.GetString(), EKeywordCase::EXACT);
    return member ? static_cast<int>(*member) : -1;
}

void CCfgHdrMeasIdObj::getData(elemdata_t& data) const
{
    data.u32DataType = getDataType();
    // A value outside the set is a caller's fault; it is written as an empty
    // keyword, which no reader accepts.
    ZEL_ASSERT(m_eMeasFunction < CMeasFunction::ENUM_N);
    setupTextBuff(data, MeasFunction.getConfigText(m_eMeasFunction));
}

uint32_t CCfgHdrMeasIdObj::putData(const rapidjson::Value& value)
{
    const int iMember = handleEnumDatatypeElement(value, &MeasFunction);
    if (iMember < 0)
        return CFG_HEADER_INVALID;
    m_eMeasFunction = static_cast<CMeasFunction::Enum>(iMember);
    return CFG_OK;
}

void CCfgHdrUuidObj::getData(elemdata_t& data) const
{
    data.u32DataType = getDataType();
    setupTextBuff(data, m_Uuid.getText().c_str());
}

uint32_t CCfgHdrUuidObj::putData(const rapidjson::Value& value)
{
    if (!value.IsString() || m_Uuid.parse(std::string(value.GetString(), value.GetStringLength())) != 0)
        return CFG_HEADER_INVALID;
    return CFG_OK;
}

ConfigFileHeader::ConfigFileHeader(CMeasFunction::Enum eFunction)
    : m_Document(nullptr, PARSE_STACK_CAPACITY), m_MeasIdObj(eFunction)
{
}

std::string ConfigFileHeader::serializeHeader() const
{
    rapidjson::StringBuffer buffer(nullptr, 256);
    rapidjson::PrettyWriter<rapidjson::StringBuffer> writer(buffer);
    writer.StartObject();
    serializeObjectElement(writer, &m_MeasIdObj);
    serializeObjectElement(writer, &m_UuidObj);
    writer.EndObject();
    return std::string(buffer.GetString(), buffer.GetSize());
}

uint32_t ConfigFileHeader::parseAndDeserializeInStream(const std::string& strHeader)
{
    if (strHeader.empty())
        return CFG_HEADER_EMPTY;
    m_Document.Parse(strHeader.data(), strHeader.size());
    if (m_Document.HasParseError())
        return CFG_HEADER_INVALID;
    return deserializeHeader();
}

uint32_t ConfigFileHeader::deserializeHeader()
{
    const uint32_t u32Result = deserializeObjectElement(&m_MeasIdObj);
    if (u32Result != CFG_OK)
        return u32Result;
    return deserializeObjectElement(&m_UuidObj);
}

uint32_t ConfigFileHeader::deserializeObjectElement(CCfgHdrElementBase* pElement)
{
    if (pElement == nullptr)
        return static_cast<uint32_t>(-1);
    if (!m_Document.IsObject())
        return CFG_HEADER_INVALID;
    // Through HasMember: comparing the library's member iterators is ambiguous
    // under C++20's reversed operators for some compilers.
    if (!m_Document.HasMember(pElement->getName()))
        return CFG_HEADER_INVALID;
    return pElement->putData(m_Document[pElement->getName()]);
}

bool ConfigFileHeader::loadUUID(const char* pszText)
{
    return pszText != nullptr && m_UuidObj.uuid().parse(pszText) == 0;
}

CMeasFunction::Enum ConfigFileHeader::getDefaultMeasurementFunction()
{
    // The default of the parameter MEAS_FUNCTION is the set's default member.
    return static_cast<CMeasFunction::Enum>(MeasFunction.getDefaultValue());
}
}  // namespace Qor_Engine
