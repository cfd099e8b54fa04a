/*
 * Checks the configuration file header in both directions: the JSON text it writes, judged by
 * Python, and the texts it accepts or refuses. A header holds a measurement function, written as a
 * keyword, and a UUID. Parsing gives 0 for a good text, 371 for an empty one and 370 for other bad
 * input. The function is taken over before the UUID is examined, so a failed parse can still
 * change it. The last tests cover the element helpers for text, numbers and unknown kinds.
 */
#include "configfile/ConfigFileHeader.h"
#include "configfile/CfgFileTools.h"
#include "PythonOracle.h"
#include "TempRoot.h"

#include <gtest/gtest.h>

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

namespace config_file_header_test
{

using namespace Qor_Engine;

namespace
{
// Its version digit is 6, yet the parser must accept it: reading checks the length, the dashes and
// the hex digits, not the version. The oracle below demands version 4, which applies to generated
// UUIDs only.
constexpr const char* kpszUuid = "0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0";

// Header texts that Python writes are laid out like RapidJSON's pretty
// writer: json.dumps(..., indent=4) puts one member per line, four spaces
// deep, with ", " and ": " separators and no final line end.
constexpr const char* kpszHeaderOracle = R"PY(
import json, re, sys, uuid
pattern = re.compile(r'^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$')
for name in sys.argv[1:]:
    text = open(name, encoding='utf-8').read()
    pairs = json.loads(text, object_pairs_hook=lambda p: p)
    keys = [k for k, _ in pairs]
    if keys != ['MeasurementID', 'UUID']:
        print('FAIL keys', keys); sys.exit(1)
    if json.dumps(dict(pairs), indent=4) != text:
        print('FAIL layout', repr(text)); sys.exit(1)
    value = dict(pairs)
    if not pattern.match(value['UUID']) or uuid.UUID(value['UUID']).version != 4:
        print('FAIL uuid', value['UUID']); sys.exit(1)
    print(value['MeasurementID'], value['UUID'])
)PY";
}  // namespace

TEST(ConfigFileHeader, SerializesEveryFunctionAsPrettyJsonWithItsKeywordAndAFreshUuid)
{
    zeltest::CTempRoot root;
    // The measurement functions' configuration keywords, in member order.
    const char* const apszKeyword[] = {"SLM", "SI", "RT", "STIPA", "noise_curves"};
    std::vector<std::string> files;
    for (uint32_t u32Function = 0; u32Function < 5; ++u32Function)
    {
        const ConfigFileHeader header(static_cast<CMeasFunction::Enum>(u32Function));
        // The files go to the script in function order, so line n of its output belongs to
        // function n.
        files.push_back((root.path() / ("header" + std::to_string(u32Function))).string());
        std::ofstream(files.back(), std::ios::binary) << header.serializeHeader();
    }
    const zeltest::SPythonResult result = zeltest::runPythonScript(kpszHeaderOracle, files);
    ASSERT_EQ(result.iExitCode, 0) << result.strOutput;

    std::istringstream lines(result.strOutput);
    // Equal UUIDs would collapse into one entry, so the size reaches 5 only if all of them differ.
    std::set<std::string> uuids;
    for (const char* pszKeyword : apszKeyword)
    {
        // Fresh strings for each line: if the output is too short, the keyword stays empty and the
        // comparison fails.
        std::string strKeyword, strUuid;
        lines >> strKeyword >> strUuid;
        EXPECT_EQ(strKeyword, pszKeyword);
        uuids.insert(strUuid);
    }
    EXPECT_EQ(uuids.size(), 5u) << "every header draws its own UUID";
}

TEST(ConfigFileHeader, DefaultsToTheSoundLevelMeter)
{
    const ConfigFileHeader header;
    EXPECT_EQ(header.getMeasurementFunction(), 0u);
    EXPECT_EQ(ConfigFileHeader::getDefaultMeasurementFunction(), 0u);
}

// One header text with the result code and the function that must be found after parsing it.
struct SParseCase
{
    const char* pszName;
    std::string strHeader;
    uint32_t u32Result;
    uint32_t u32Function;  // after the parse; the header starts as SLM (0)
};

TEST(ConfigFileHeader, ParsesValidHeadersAndRefusesInvalidOnes)
{
    const std::string u = kpszUuid;
    std::string strNoDash = u;
    // Dashes belong at 8, 13, 18 and 23. Putting a hex digit at 18 keeps the length at 36, so the
    // missing dash is the only error.
    strNoDash[18] = 'a';
    std::string strNotHex = u;
    // 'g' is the first letter after the hex digits.
    strNotHex[0] = 'g';
    // The last column shows the order of work. Rows with a bad UUID end with 370 but function 2,
    // because "RT" was already taken over; rows with a bad keyword or broken JSON keep 0. Keywords
    // must match in case and full length: "RT" followed by a NUL has three characters and is
    // refused, although a C string comparison would take it for "RT". Further members are ignored,
    // but text after the closing brace is an error.
    const SParseCase aCases[] = {
        {"RT with a third member", R"({"MeasurementID": "RT", "UUID": ")" + u + R"(", "Name": [1, 2]})", 0, 2},
        {"members in the other order", R"({"UUID": ")" + u + R"(", "MeasurementID": "STIPA"})", 0, 3},
        {"noise curves", R"({"MeasurementID": "noise_curves", "UUID": ")" + u + R"("})", 0, 4},
        {"upper-case UUID digits", R"({"MeasurementID": "SI", "UUID": "0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0"})", 0, 1},
        {"keyword in lower case", R"({"MeasurementID": "rt", "UUID": ")" + u + R"("})", 370, 0},
        {"report text instead of keyword", R"({"MeasurementID": "NC", "UUID": ")" + u + R"("})", 370, 0},
        {"number for the function", R"({"MeasurementID": 2, "UUID": ")" + u + R"("})", 370, 0},
        {"keyword with a NUL behind it", std::string(R"({"MeasurementID": "RT\u0000", "UUID": ")") + u + R"("})", 370, 0},
        {"function missing", R"({"UUID": ")" + u + R"("})", 370, 0},
        {"UUID of 35 characters", R"({"MeasurementID": "RT", "UUID": ")" + u.substr(1) + R"("})", 370, 2},
        {"UUID without the dash at 18", R"({"MeasurementID": "RT", "UUID": ")" + strNoDash + R"("})", 370, 2},
        {"UUID with a non-hex digit", R"({"MeasurementID": "RT", "UUID": ")" + strNotHex + R"("})", 370, 2},
        {"UUID as a number", R"({"MeasurementID": "RT", "UUID": 12})", 370, 2},
        {"UUID missing", R"({"MeasurementID": "RT"})", 370, 2},
        {"root is an array", R"([{"MeasurementID": "RT", "UUID": ")" + u + R"("}])", 370, 0},
        {"not JSON", R"({"MeasurementID": "RT", )", 370, 0},
        {"text after the object", R"({"MeasurementID": "RT", "UUID": ")" + u + R"("} x)", 370, 0},
        {"empty", "", 371, 0},
    };
    for (const SParseCase& c : aCases)
    {
        SCOPED_TRACE(c.pszName);
        // A new header for each row, so that an expected 0 means the parse left the function
        // alone.
        ConfigFileHeader header;
        EXPECT_EQ(header.parseAndDeserializeInStream(c.strHeader), c.u32Result);
        EXPECT_EQ(header.getMeasurementFunction(), c.u32Function);
    }
}

TEST(ConfigFileHeader, ParsedUuidIsTheOneWrittenAgain)
{
    ConfigFileHeader written(static_cast<CMeasFunction::Enum>(3));
    written.generateNewUUID();
    const std::string strText = written.serializeHeader();

    ConfigFileHeader read;
    ASSERT_EQ(read.parseAndDeserializeInStream(strText), 0u);
    // Writing must not draw a new UUID, or the two texts would differ.
    EXPECT_EQ(read.serializeHeader(), strText);

    // A new UUID changes the header and nothing else.
    read.generateNewUUID();
    const std::string strRenewed = read.serializeHeader();
    EXPECT_NE(strRenewed, strText);
    // MeasurementID is written before UUID, so the part up to the UUID key covers the other
    // member.
    EXPECT_EQ(strRenewed.substr(0, strRenewed.find("\"UUID\"")), strText.substr(0, strText.find("\"UUID\"")));
}

TEST(ConfigFileHeader, LoadUuidTakesOnlyAValidText)
{
    ConfigFileHeader header;
    ASSERT_TRUE(header.loadUUID(CfgFileTools::getDefaultFullConfigUuid().c_str()));
    EXPECT_NE(header.serializeHeader().find("\"UUID\": \"00000000-0000-0000-0000-000000000000\""), std::string::npos);

    ASSERT_TRUE(header.loadUUID("0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0"));
    const std::string strLoaded = header.serializeHeader();
    // The digits were loaded in upper case and must be written in lower case.
    EXPECT_NE(strLoaded.find(std::string("\"UUID\": \"") + kpszUuid + "\""), std::string::npos) << strLoaded;

    // In order: 35 characters, 37 characters, 36 with the first dash missing, a non-hex last
    // digit, an empty text and a null pointer. The third has the right length, so only a check of
    // the dash positions can refuse it.
    for (const char* pszBad : {"0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f", "0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f00",
                               "0f1e2d3c4b5a-6978-8796-a5b4c3d2e1f00", "0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1fz", "",
                               static_cast<const char*>(nullptr)})
    {
        // A null pointer needs a replacement text here, since a trace message cannot be built from
        // it.
        SCOPED_TRACE(pszBad != nullptr ? pszBad : "(null)");
        EXPECT_FALSE(header.loadUUID(pszBad));
        // A refused text must leave the UUID loaded before in place, not half overwritten.
        EXPECT_EQ(header.serializeHeader(), strLoaded);
    }
}

TEST(CCfgHdrElementBase, TextBufferHoldsAtMost47Characters)
{
    elemdata_t data;
    const std::string strLong(60, 'k');
    // The return value is the number of characters kept, not the length of the source: 60 go in,
    // 47 stay, followed by the terminator.
    EXPECT_EQ(CCfgHdrElementBase::setupTextBuff(data, strLong.c_str()), 47u);
    EXPECT_EQ(std::string(data.szText), strLong.substr(0, 47));
    // Reuses the filled buffer: the short text must end after two characters and show nothing of
    // the long one.
    EXPECT_EQ(CCfgHdrElementBase::setupTextBuff(data, "RT"), 2u);
    EXPECT_EQ(std::string(data.szText), "RT");
}

namespace
{
// Elements of the kinds that the header itself does not carry.
class CNumberElement : public CCfgHdrElementBase
{
public:
    const char* getName() const override { return "Level"; }
    uint32_t getDataType() const override { return DATATYPE_NUMBER; }
    // The kind goes into u32DataType and the value into the member for that kind; the serializer
    // needs both.
    void getData(elemdata_t& data) const override
    {
        data.u32DataType = DATATYPE_NUMBER;
        data.f64Number = 2.5;
    }
    uint32_t putData(const rapidjson::Value&) override { return 0; }
};
class COddElement : public CNumberElement
{
public:
    const char* getName() const override { return "Odd"; }
    // The inherited getDataType still says number. Since the expected output is "unknown", the
    // serializer must go by the kind that getData reports.
    void getData(elemdata_t& data) const override { data.u32DataType = 9; }
};
}  // namespace

TEST(ConfigFileHeader, SerializesNumbersAndUnknownKinds)
{
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    const CNumberElement number;
    const COddElement odd;
    // serializeObjectElement writes one name and its value, so the caller has to open and close
    // the object around the calls.
    writer.StartObject();
    EXPECT_TRUE(ConfigFileHeader::serializeObjectElement(writer, &number));
    EXPECT_TRUE(ConfigFileHeader::serializeObjectElement(writer, &odd));
    // A null element is refused without writing anything; the expected text below has only two
    // members.
    EXPECT_FALSE(ConfigFileHeader::serializeObjectElement(writer, nullptr));
    writer.EndObject();
    EXPECT_EQ(std::string(buffer.GetString()), R"({"Level":2.5,"Odd":"unknown"})");
}
}  // namespace config_file_header_test
