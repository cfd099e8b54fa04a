#include "sensor/SensorDataFile.h"

#include "RuntimeEnv.h"
#include "ZelLog.h"

#include <yaml-cpp/yaml.h>

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <exception>
#include <stdexcept>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Qor_Engine
{
namespace
{
std::string utcText(int64_t i64Seconds)
{
    const time_t t = static_cast<time_t>(i64Seconds);
    tm utc{};
    if (gmtime_r(&t, &utc) == nullptr)
        return "invalid";
    return TEDS::strsprintf("%04u-%02u-%02u %02u:%02u:%02u UTC", static_cast<unsigned>(utc.tm_year + 1900),
                            static_cast<unsigned>(utc.tm_mon + 1), static_cast<unsigned>(utc.tm_mday),
                            static_cast<unsigned>(utc.tm_hour), static_cast<unsigned>(utc.tm_min),
                            static_cast<unsigned>(utc.tm_sec));
}

int64_t floorDiv(int64_t a, int64_t b)
{
    return a >= 0 ? a / b : (a - b + 1) / b;
}

// One page under the keys "00", "08", "10", "18". The keys are quoted:
// unquoted, a YAML reader takes "00", "10" and "18" for numbers.
void emitPage(YAML::Emitter& out, const char* pszKey, const uint8_t* pu8Page)
{
    static constexpr const char* kapszOffsets[] = {"00", "08", "10", "18"};
    out << YAML::Key << pszKey << YAML::Value << YAML::BeginMap;
    for (std::size_t i = 0; i < 4; ++i)
    {
        char szRow[32];
        VMDDBG::str8hexrow(pu8Page + 8 * i, 8, szRow, sizeof(szRow));
        out << YAML::Key << YAML::DoubleQuoted << kapszOffsets[i] << YAML::Value << szRow;
    }
    out << YAML::EndMap;
}

const char* typeName(char cCapsuleType)
{
    switch (cCapsuleType)
    {
    case 'A': return "ACO";
    case 'M': return "MTG";
    default: return "BSWA";
    }
}
}  // namespace

std::string SensorDataFile::modelText(uint32_t u32ModelNumber)
{
    if (u32ModelNumber < 100 || u32ModelNumber > 10999)
        return "unknown";
    if (u32ModelNumber < 1000)
        return TEDS::strsprintf("PX%u", u32ModelNumber);
    if (u32ModelNumber < 10000)
        return TEDS::strsprintf("K%u", u32ModelNumber);
    return TEDS::strsprintf("VD%03u", u32ModelNumber - 10000);
}

void SensorDataFile::createSensordataOutstream(YAML::Emitter& out, const CTedsTools& record)
{
    const bool bValid = record.bTemplateValid;
    const bool bUserCal = record.UserData.u8Marker == TMicUserData::MARKER;
    const bool bCicRef = record.CicRef.u8Marker == TCicRefData::MARKER;

    out << YAML::BeginMap << YAML::Key << "SENSOR-DATA" << YAML::Value << YAML::BeginMap;
    out << YAML::Key << "DATE" << YAML::Value << utcText(static_cast<int64_t>(std::time(nullptr)));
    out << YAML::Key << "SENSORDATA" << YAML::Value << (bValid ? "valid" : "invalid");

    out << YAML::Key << "RAWDATA" << YAML::Value << YAML::BeginMap;
    emitPage(out, "PAGE0", record.Stream.au8Bytes);
    emitPage(out, "PAGE1", record.au8Page1Raw);
    emitPage(out, "PAGE2", record.au8Page2Raw);
    out << YAML::EndMap;

    const uint32_t u32CalStatus =
        !bValid ? 0u : (bUserCal ? record.UserData.u8StatusLetter : record.Template.u32StatusLetter);
    out << YAML::Key << "VMDDATA" << YAML::Value << YAML::BeginMap;
    out << YAML::Key << "Model" << YAML::Value << (bValid ? modelText(record.Basic.u32ModelNumber) : "invalid");
    out << YAML::Key << "SerialNum" << YAML::Value
        << (bValid ? std::to_string(record.Basic.u32SerialNumber) : std::string("invalid"));
    out << YAML::Key << "TypeName" << YAML::Value
        << (bValid ? typeName(record.Template.acCalInitials[3]) : "invalid");
    out << YAML::Key << "CalStatus" << YAML::Value << u32CalStatus;
    out << YAML::Key << "TemplateMicSensitivity" << YAML::Value
        << TEDS::strsprintf("%.1f mV", bValid ? static_cast<double>(record.Template.f32Sensitivity) : 0.0);
    out << YAML::Key << "UserMicSensitivity" << YAML::Value
        << TEDS::strsprintf("%.1f mV", bValid ? static_cast<double>(record.UserData.f32Sensitivity) : 0.0);
    out << YAML::Key << "TemplateCalDate" << YAML::Value << utcText(floorDiv(record.Template.i64CalTimeMs, 1000));
    out << YAML::Key << "UserCalDate" << YAML::Value << utcText(TEDS::unpackUserCalDate(record.UserData.u32PackedDate));
    if (bCicRef)
    {
        out << YAML::Key << "CicReferenceDate" << YAML::Value << utcText(record.cicReferenceSeconds());
        out << YAML::Key << "CicReferenceLevelF1" << YAML::Value
            << TEDS::strsprintf("%.1f dBSPL", static_cast<double>(record.CicRef.f32LevelF1));
        out << YAML::Key << "CicReferenceLevelF2" << YAML::Value
            << TEDS::strsprintf("%.1f dBSPL", static_cast<double>(record.CicRef.f32LevelF2));
    }
    else
    {
        out << YAML::Key << "CicReference" << YAML::Value << "n/a";
    }
    out << YAML::EndMap;
    out << YAML::EndMap << YAML::EndMap;
}

std::string SensorDataFile::debugMsgVmdData(const CTedsTools& record)
{
    try
    {
        YAML::Emitter out;
        createSensordataOutstream(out, record);
        return out.good() ? std::string(out.c_str()) : std::string();
    }
    catch (const std::exception& ex)
    {
        ZEL_LOG(ERROR, "exception while creating msg trace config outstream: %s", ex.what());
        return {};
    }
}

void SensorDataFile::logVmdData(const CTedsTools& record)
{
    std::string strText;
    try
    {
        YAML::Emitter out;
        createSensordataOutstream(out, record);
        if (!out.good())
            throw std::runtime_error(out.GetLastError());
        strText = out.c_str();
        strText += '\n';
    }
    catch (const std::exception& ex)
    {
        ZEL_LOG(ERROR, "exception while creating msg trace config outstream: %s", ex.what());
        return;
    }
    try
    {
        const std::string strDir = RuntimeEnv::pathForCreate(m_pszDirectory);
        struct stat st{};
        if (::stat(strDir.c_str(), &st) != 0)
            ::mkdir(strDir.c_str(), 0750);
        const std::string strFile = RuntimeEnv::path(m_pszFileName);
        const int fd = ::open(strFile.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd < 0)
        {
            ZEL_LOG(ERROR, "Failed to open sensor vmd data log file: %d!", errno);
            return;
        }
        const ssize_t iWritten = ::write(fd, strText.data(), strText.size());
        if (iWritten < 0)
            ZEL_LOG(ERROR, "Failed to write to sensor vmd data log file!: %d!", errno);
        else if (static_cast<std::size_t>(iWritten) < strText.size())
            ZEL_LOG(ERROR, "Too less bytes written to sensor vmd data log file!");
        ::fsync(fd);
        ::close(fd);
    }
    catch (const std::exception& ex)
    {
        ZEL_LOG(ERROR, "exception while saving sensor vmd data outstream: %s", ex.what());
    }
}

namespace VMDDBG
{
void str8hexrow(const uint8_t* pu8Bytes, std::size_t count, char* pszBuffer, std::size_t size)
{
    if (size == 0)
        return;
    pszBuffer[0] = '\0';
    std::size_t uPos = 0;
    for (std::size_t i = 0; i < count && i < 8; ++i)
    {
        const int iLen = std::snprintf(pszBuffer + uPos, size - uPos, i == 0 ? "%02X" : " %02X", pu8Bytes[i]);
        if (iLen < 0 || static_cast<std::size_t>(iLen) >= size - uPos)
            return;
        uPos += static_cast<std::size_t>(iLen);
    }
}

std::string str8hex(const uint8_t* pu8Bytes, std::size_t count)
{
    std::string str;
    for (std::size_t i = 0; i < count; ++i)
    {
        char sz[4];
        std::snprintf(sz, sizeof(sz), "%02X", pu8Bytes[i]);
        if (i > 0)
            str += (i % 16 == 0) ? "\n" : " ";
        str += sz;
    }
    return str;
}
}  // namespace VMDDBG
}  // namespace Qor_Engine
