// The bytes of every wire and file record, made from the same values on the
// desktop and on the board's 32-bit ARM. The host build writes them into its
// build folder (ZEL_RECORD_BYTES_WRITE); the armhf build, run under qemu-arm,
// reads that file (ZEL_RECORD_BYTES_COMPARE) and names the first record and
// offset that differ. The static_asserts fix sizes and the offsets they name;
// this sees what they do not: padding, a field that moved between two checked
// ones, a converter that reads a field through a type of another width or
// signedness on one of the two.

#include "DataTypeBase.h"
#include "ParamDataTypes.h"
#include "BatteryStatus/MspBatteryStatus.h"
#include "files/Directory.h"
#include "threads/msgtrace/TraceMsg.h"
#include "pevent/RoundTripTimingInfo.h"
#include "threads/sockets/CtrlDatagramHeader.h"
#include "time/SystemTime.h"

#include <gtest/gtest.h>

#include <cxxabi.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <typeinfo>
#include <vector>

namespace record_bytes_test
{

using namespace Qor_Engine;

namespace
{
using Bytes = std::vector<uint8_t>;
using RecordBytes = std::map<std::string, Bytes>;

// A refused conversion is a result too: both architectures must refuse it.
const Bytes kRefused = {'r', 'e', 'f', 'u', 's', 'e', 'd'};

template <class T>
Bytes bytesOf(const T& record)
{
    const auto* p = reinterpret_cast<const uint8_t*>(&record);
    return Bytes(p, p + sizeof(T));
}

void putU32(Bytes& bytes, uint32_t u32)
{
    for (int i = 0; i < 4; ++i)
        bytes.push_back(static_cast<uint8_t>(u32 >> (8 * i)));
}

std::string typeName(const CDataTypeBase& type)
{
    int iStatus = 0;
    std::unique_ptr<char, decltype(&std::free)> pName(
        abi::__cxa_demangle(typeid(type).name(), nullptr, nullptr, &iStatus), &std::free);
    return iStatus == 0 && pName ? pName.get() : typeid(type).name();
}

// Every payload record and value set of the data model through its own
// converters: which bytes the enumerated fields and the undefined floats
// occupy is the record's layout as its converters see it.
void addDataTypes(RecordBytes& out)
{
    for (uint32_t u32 = 0; u32 < CParamDataTypes::ENUM_N; ++u32)
    {
        const CDataTypeBase* pType = CParamDataTypes::getpDataTypeObj(static_cast<CParamDataTypes::Enum>(u32));
        if (pType == nullptr)
            continue;
        const std::string strName = "data type " + std::to_string(u32) + " " + typeName(*pType);
        const unsigned u32Size = pType->getSizeOfBasicType();
        Bytes size;
        putU32(size, u32Size);
        putU32(size, pType->getNumOfData());
        out[strName + ": size"] = size;

        // Wire id 0 in every field: each enumerated field becomes its member.
        Bytes members(u32Size, 0);
        try
        {
            pType->getEnumFromId(members.data(), u32Size);
        }
        catch (const std::exception&)
        {
            members = kRefused;
        }
        out[strName + ": wire ids 0 as members"] = members;

        // The undefined float in every word: each float field becomes NaN.
        Bytes floats(u32Size, 0);
        for (unsigned i = 0; i + 4 <= u32Size; i += 4)
            std::memcpy(&floats[i], &FLOAT_UNDEF_BITS, 4);
        pType->convertFloatUndefToNan(floats.data(), u32Size);
        out[strName + ": undefined floats as NaN"] = floats;

        // A value set's wire ids, and each id back to its member.
        if (pType->getNumOfMembers() > 0)
        {
            Bytes ids;
            for (unsigned m = 0; m < pType->getNumOfMembers(); ++m)
            {
                try
                {
                    const unsigned u32Id = pType->getIdFromEnum(m);
                    putU32(ids, u32Id);
                    putU32(ids, pType->getEnumFromId(u32Id));
                }
                catch (const std::exception&)
                {
                    ids.insert(ids.end(), kRefused.begin(), kRefused.end());
                }
            }
            out[strName + ": member ids"] = ids;
        }
    }
}

// The framework's own records, each field given a value of its own, the
// padding zero.
template <class T>
T zeroed()
{
    T record;
    std::memset(static_cast<void*>(&record), 0, sizeof(T));
    return record;
}

CSystemTime sampleTime()
{
    CSystemTime time = zeroed<CSystemTime>();
    time.m_u16Year = 2026;
    time.m_u16Month = 12;
    time.m_u16DayOfWeek = 3;
    time.m_u16Day = 29;
    time.m_u16Hour = 23;
    time.m_u16Minute = 59;
    time.m_u16Second = 60;
    time.m_u16Milliseconds = 999;
    time.m_u16DaylightSaving = 1;
    return time;
}

void addFrameworkRecords(RecordBytes& out)
{
    {
        Bytes bytes(CtrlDatagramHeader::SIZE, 0);
        CtrlDatagramHeader{0x11223344u, 1u, 0x80000001u}.store(bytes.data());
        out["CtrlDatagramHeader"] = bytes;
    }
    {
        CTraceMsg msg = zeroed<CTraceMsg>();
        msg.m_u64Timestamp = 0x0102030405060708ull;
        msg.m_u32Value0 = 0x11111111u;
        msg.m_u32Value1 = 0x22222222u;
        msg.m_u64Data = 0xF0E0D0C0B0A09080ull;
        msg.m_u32Cmd = CTraceMsg::CMD_CONSOLE_REQUEST;
        msg.m_u32Target = 7;
        msg.m_u32Id = 0x33333333u;
        msg.m_u32Ctrl = 0x44444444u;
        msg.m_u32Source = 9;
        msg.m_u32Client = 10;
        msg.m_u32Handle = 0xFFFFFFFEu;
        msg.m_i32Result = -2;
        msg.m_i32Depth = CTraceMsg::NOT_GIVEN;
        msg.m_u32Reserved = 0;
        out["CTraceMsg"] = bytesOf(msg);
    }
    out["CSystemTime"] = bytesOf(sampleTime());
    {
        DirListEntry entry = zeroed<DirListEntry>();
        entry.m_LocalModTime = sampleTime();
        entry.m_u32Mode = 0x41EDu;
        entry.m_u64Size = 0x0000000123456789ull;
        entry.m_u32Links = 2;
        entry.m_u8Type = 4;
        entry.m_u8IsParent = 1;
        entry.m_u32CallerWord = 0xCAFEu;
        entry.m_s32CallerIndex = -1;
        // A name with bytes above 0x7F: char is signed on one side only.
        static const char kName[] = "Mess\xc3\xbcng_\xff.wav";
        std::memcpy(entry.m_szName, kName, sizeof(kName));
        entry.m_AccessTime = {-1, 999999999u};
        entry.m_ModificationTime = {0x7FFFFFFF, 1u};
        entry.m_StatusChangeTime = {INT32_MIN, 0u};
        out["DirListEntry"] = bytesOf(entry);
    }
    {
        CRoundTripTimingInfo info = zeroed<CRoundTripTimingInfo>();
        info.u32Count = CRoundTripTimingInfo::TIMESTAMP_N;
        for (unsigned i = 0; i < CRoundTripTimingInfo::TIMESTAMP_N; ++i)
            info.au64Timestamps[i] = 0x0100000000ull * (i + 1) + i;
        out["CRoundTripTimingInfo"] = bytesOf(info);
    }
    {
        auto status = zeroed<Qor_msp_battery::qoraudio_msp_battery_xchg_status>();
        status.u32StatusLength = 192;
        status.u32DriverVersion = 0x00010203u;
        status.u32StatusValid = 1;
        status.u32EventFlags = 0x80000000u;
        status.au32DriverWord[0] = 1;
        status.au32DriverWord[1] = 2;
        status.au32DriverWord[2] = 3;
        for (unsigned i = 0; i < 192; ++i)
            status.au8Status[i] = static_cast<uint8_t>(255 - i);
        out["qoraudio_msp_battery_xchg_status"] = bytesOf(status);
    }
}

RecordBytes allRecordBytes()
{
    RecordBytes out;
    addDataTypes(out);
    addFrameworkRecords(out);
    return out;
}

// One record a line: its name, a tab, its bytes in hex.
std::string toLine(const std::string& strName, const Bytes& bytes)
{
    static const char kHex[] = "0123456789abcdef";
    std::string str = strName + '\t';
    for (uint8_t u8 : bytes)
    {
        str += kHex[u8 >> 4];
        str += kHex[u8 & 15];
    }
    return str;
}

bool fromLine(const std::string& strLine, std::string& strName, Bytes& bytes)
{
    const std::size_t tab = strLine.rfind('\t');
    if (tab == std::string::npos || (strLine.size() - tab - 1) % 2 != 0)
        return false;
    strName = strLine.substr(0, tab);
    bytes.clear();
    for (std::size_t i = tab + 1; i < strLine.size(); i += 2)
        bytes.push_back(static_cast<uint8_t>(std::stoul(strLine.substr(i, 2), nullptr, 16)));
    return true;
}

// Where the two differ: the first offset, or the sizes.
std::string difference(const Bytes& host, const Bytes& here)
{
    for (std::size_t i = 0; i < host.size() && i < here.size(); ++i)
        if (host[i] != here[i])
        {
            std::ostringstream s;
            s << "first differing offset " << i << ": 0x" << std::hex << unsigned(here[i]) << " here, 0x"
              << unsigned(host[i]) << " on the host";
            return s.str();
        }
    if (host.size() != here.size())
        return "size " + std::to_string(here.size()) + " here, " + std::to_string(host.size()) + " on the host";
    return "";
}
}  // namespace

TEST(RecordBytesAcrossArchitectures, AreTheHostsBytes)
{
    const RecordBytes here = allRecordBytes();
    ASSERT_FALSE(here.empty());
    if (const char* pszWrite = std::getenv("ZEL_RECORD_BYTES_WRITE"); pszWrite != nullptr && *pszWrite != '\0')
    {
        std::ofstream file(pszWrite, std::ios::trunc);
        for (const auto& [strName, bytes] : here)
            file << toLine(strName, bytes) << '\n';
        file.close();
        ASSERT_TRUE(file) << "cannot write " << pszWrite;
        // What the other side will read must be what was written.
        std::ifstream back(pszWrite);
        std::string strLine, strName;
        Bytes bytes;
        std::size_t n = 0;
        while (std::getline(back, strLine))
        {
            ASSERT_TRUE(fromLine(strLine, strName, bytes)) << strLine;
            ASSERT_EQ(here.count(strName), 1u) << strName;
            EXPECT_EQ(bytes, here.at(strName)) << strName;
            ++n;
        }
        EXPECT_EQ(n, here.size());
        return;
    }
    const char* pszCompare = std::getenv("ZEL_RECORD_BYTES_COMPARE");
    if (pszCompare == nullptr || *pszCompare == '\0')
        GTEST_SKIP() << "neither ZEL_RECORD_BYTES_WRITE nor ZEL_RECORD_BYTES_COMPARE is set";
    std::ifstream file(pszCompare);
    ASSERT_TRUE(file) << "no host bytes at " << pszCompare << ": run the host build's record_bytes_tests first";
    RecordBytes host;
    std::string strLine, strName;
    Bytes bytes;
    while (std::getline(file, strLine))
    {
        ASSERT_TRUE(fromLine(strLine, strName, bytes)) << "bad line in " << pszCompare << ": " << strLine;
        host[strName] = bytes;
    }
    for (const auto& [strRecord, hostBytes] : host)
    {
        const auto it = here.find(strRecord);
        if (it == here.end())
        {
            ADD_FAILURE() << strRecord << ": only on the host";
            continue;
        }
        const std::string strDifference = difference(hostBytes, it->second);
        EXPECT_EQ(strDifference, "") << strRecord;
    }
    for (const auto& [strRecord, hereBytes] : here)
        EXPECT_EQ(host.count(strRecord), 1u) << strRecord << ": not on the host";
}

// The comparison itself: a moved byte is named by its offset, a shorter
// record by its sizes.
TEST(RecordBytesAcrossArchitectures, NameTheFirstDifference)
{
    struct SCase
    {
        Bytes host, here;
        const char* pszExpected;
    };
    const SCase aCases[] = {
        {{1, 2, 3}, {1, 2, 3}, ""},
        {{1, 2, 3}, {1, 9, 3}, "first differing offset 1: 0x9 here, 0x2 on the host"},
        {{1, 2, 3}, {1, 2}, "size 2 here, 3 on the host"},
        {{}, {0}, "size 1 here, 0 on the host"},
    };
    for (const SCase& c : aCases)
        EXPECT_EQ(difference(c.host, c.here), c.pszExpected);

    std::string strName;
    Bytes bytes;
    ASSERT_TRUE(fromLine(toLine("data type 7 Qor_Engine::CX: size", {0, 0xff, 0x10}), strName, bytes));
    EXPECT_EQ(strName, "data type 7 Qor_Engine::CX: size");
    EXPECT_EQ(bytes, (Bytes{0, 0xff, 0x10}));
    EXPECT_FALSE(fromLine("no tab", strName, bytes));
    EXPECT_FALSE(fromLine("odd\tabc", strName, bytes));
}
}  // namespace record_bytes_test
