#pragma once
// The JSON header of a configuration file: which measurement function the
// configuration is for and the configuration's UUID. Shared by the system
// service (the configuration explorer reads headers) and the remote service
// (which writes and loads whole configurations).

#include "ValueSets/MeasFunction.h"
#include "files/Uuid.h"

#include <rapidjson/document.h>

#include <cstddef>
#include <cstdint>
#include <string>

namespace Qor_Engine
{
class CDataTypeBase;

// Result codes of the header and file operations; the remote service turns
// them into its own response errors.
enum ECfgFileResult : uint32_t
{
    CFG_OK = 0,
    CFG_HEADER_INVALID = 370,
    CFG_HEADER_EMPTY = 371,
    CFG_FILE_IO_ERROR = 550,
    CFG_FILE_MEMORY_ERROR = 551,
    CFG_FILE_FORMAT_INVALID = 552,
};

// One header member as the writer sees it: its kind, then the value.
struct elemdata_t
{
    static constexpr std::size_t TEXT_SIZE = 48;  // 47 characters and the terminator

    uint32_t u32DataType = 0;
    union
    {
        char szText[TEXT_SIZE];
        double f64Number;
    };
    elemdata_t() : szText{} {}
};

class CCfgHdrElementBase
{
public:
    // Value kinds of getDataType(); any other kind is written as "unknown".
    static constexpr uint32_t DATATYPE_NUMBER = 3;
    static constexpr uint32_t DATATYPE_ENUM = 4;
    static constexpr uint32_t DATATYPE_UUID = 5;

    virtual ~CCfgHdrElementBase() = default;
    virtual const char* getName() const = 0;      // the JSON member name
    virtual uint32_t getDataType() const = 0;
    virtual void getData(elemdata_t& data) const = 0;
    virtual uint32_t putData(const rapidjson::Value& value) = 0;

    // Copies at most 47 characters and terminates; returns the number copied.
    static std::size_t setupTextBuff(elemdata_t& data, const char* pszText);
    // The member of `pType` whose configuration keyword equals the string
    // value exactly, or -1 (also for a value that is not a string).
    static int handleEnumDatatypeElement(const rapidjson::Value& value, const CDataTypeBase* pType);
};

class CCfgHdrMeasIdObj : public CCfgHdrElementBase
{
public:
    explicit CCfgHdrMeasIdObj(CMeasFunction::Enum eFunction) : m_eMeasFunction(eFunction) {}

    const char* getName() const override { return "MeasurementID"; }
    uint32_t getDataType() const override { return DATATYPE_ENUM; }
    void getData(elemdata_t& data) const override;
    uint32_t putData(const rapidjson::Value& value) override;

    CMeasFunction::Enum get() const { return m_eMeasFunction; }

private:
    CMeasFunction::Enum m_eMeasFunction;
};

class CCfgHdrUuidObj : public CCfgHdrElementBase
{
public:
    CCfgHdrUuidObj() { m_Uuid.generateNew(); }

    const char* getName() const override { return "UUID"; }
    uint32_t getDataType() const override { return DATATYPE_UUID; }
    void getData(elemdata_t& data) const override;
    uint32_t putData(const rapidjson::Value& value) override;

    UUID& uuid() { return m_Uuid; }
    const UUID& uuid() const { return m_Uuid; }

private:
    UUID m_Uuid;
};

class ConfigFileHeader
{
public:
    ConfigFileHeader() : ConfigFileHeader(getDefaultMeasurementFunction()) {}
    explicit ConfigFileHeader(CMeasFunction::Enum eFunction);
    virtual ~ConfigFileHeader() = default;
    ConfigFileHeader(const ConfigFileHeader&) = delete;
    ConfigFileHeader& operator=(const ConfigFileHeader&) = delete;

    // The header text as it stands in the file: pretty JSON, four spaces of
    // indentation, no final line end.
    std::string serializeHeader() const;

    // 371 for an empty text, 370 for text that is not JSON or a member that
    // is missing or invalid, else 0. A failure leaves the elements read
    // before it changed.
    uint32_t parseAndDeserializeInStream(const std::string& strHeader);
    uint32_t deserializeHeader();
    // -1 for no element.
    uint32_t deserializeObjectElement(CCfgHdrElementBase* pElement);

    template <class TWriter>
    static bool serializeObjectElement(TWriter& writer, const CCfgHdrElementBase* pElement);

    // False, and the UUID unchanged, when the text is not a UUID.
    bool loadUUID(const char* pszText);
    void generateNewUUID() { m_UuidObj.uuid().generateNew(); }

    CMeasFunction::Enum getMeasurementFunction() const { return m_MeasIdObj.get(); }
    static CMeasFunction::Enum getDefaultMeasurementFunction();

private:
    static constexpr std::size_t PARSE_STACK_CAPACITY = 1024;

    rapidjson::Document m_Document;  // the last parsed header
    CCfgHdrMeasIdObj m_MeasIdObj;
    CCfgHdrUuidObj m_UuidObj;
};

template <class TWriter>
bool ConfigFileHeader::serializeObjectElement(TWriter& writer, const CCfgHdrElementBase* pElement)
{
    if (pElement == nullptr)
        return false;
    elemdata_t data;
    pElement->getData(data);
    writer.Key(pElement->getName());
    switch (data.u32DataType)
    {
    case CCfgHdrElementBase::DATATYPE_ENUM:
    case CCfgHdrElementBase::DATATYPE_UUID:
        writer.String(data.szText);
        break;
    case CCfgHdrElementBase::DATATYPE_NUMBER:
        writer.Double(data.f64Number);
        break;
    default:
        writer.String("unknown");
        break;
    }
    return true;
}
}  // namespace Qor_Engine
