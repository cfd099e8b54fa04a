#include "configfile/ConfigFileHeader.h"

#include "DataTypeBase.h"
#include "ZelLog.h"

#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

#include <cstring>
#include <string_view>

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
    // Compared with the value's length, so a text with an embedded NUL never
    // matches a keyword that is its prefix.
    const std::string_view text(value.GetString(), value.GetStringLength());
    for (unsigned int member = 0; member < pType->getNumOfMembers(); ++member)
    {
        if (text == pType->getConfigText(member))
            return static_cast<int>(member);
    }
    return -1;
}

void CCfgHdrMeasIdObj::getData(elemdata_t& data) const
{
    data.u32DataType = getDataType();
    // The keyword table has no range check of its own.
    const bool bMember = m_eMeasFunction < CCfgHdrMeasFunction::ENUM_N;
    ZEL_ASSERT(bMember);
    setupTextBuff(data, bMember ? CfgHdrMeasFunction.getConfigText(m_eMeasFunction) : "");
}

uint32_t CCfgHdrMeasIdObj::putData(const rapidjson::Value& value)
{
    const int iMember = handleEnumDatatypeElement(value, &CfgHdrMeasFunction);
    if (iMember < 0)
        return CFG_HEADER_INVALID;
    m_eMeasFunction = static_cast<MeasFunctionEnum>(iMember);
    return CFG_OK;
}

void CCfgHdrUuidObj::getData(elemdata_t& data) const
{
    data.u32DataType = getDataType();
    setupTextBuff(data, m_Uuid.getText().c_str());
}

uint32_t CCfgHdrUuidObj::putData(const rapidjson::Value& value)
{
    if (!value.IsString() || m_Uuid.parse(value.GetString(), value.GetStringLength()) != 0)
        return CFG_HEADER_INVALID;
    return CFG_OK;
}

ConfigFileHeader::ConfigFileHeader(MeasFunctionEnum eFunction)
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
    const auto member = m_Document.FindMember(pElement->getName());
    if (member == m_Document.MemberEnd())
        return CFG_HEADER_INVALID;
    return pElement->putData(member->value);
}

bool ConfigFileHeader::loadUUID(const char* pszText)
{
    return pszText != nullptr && m_UuidObj.uuid().parse(pszText, std::strlen(pszText)) == 0;
}

MeasFunctionEnum ConfigFileHeader::getDefaultMeasurementFunction()
{
    // The default of the parameter MEAS_FUNCTION is the set's default member.
    return static_cast<MeasFunctionEnum>(CfgHdrMeasFunction.getDefaultValue());
}
}  // namespace Qor_Engine
