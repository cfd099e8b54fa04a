/*
 * Exercises CfgFileTools on real files below a temporary root: naming, writing, reading back,
 * splitting and refusing. A stored configuration is the header text, a separator line and the JSON
 * document, and the tests check it byte by byte as well as with a Python script that parses it
 * independently. Reads must return 0 and both texts, or 550, 551 or 552 and two empty texts.
 * Writes must replace a file whole or leave the old one untouched. The fixture supplies the root
 * and small file helpers, and log captures check what a failure reports.
 */
#include "configfile/CfgFileTools.h"
#include "configfile/ConfigFileHeader.h"
#include "FileSizeLimit.h"
#include "PythonOracle.h"
#include "LogCapture.h"
#include "TempRoot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <vector>

namespace cfg_file_tools_test
{

using namespace Qor_Engine;
namespace fs = std::filesystem;

namespace
{
class CfgFileToolsTest : public ::testing::Test
{
protected:
    fs::path folder() const { return root / "/media/Configurations"; }

    void putFile(const std::string& strName, const std::string& strBytes) const
    {
        // An ofstream does not create missing folders, and a failed open would go unnoticed here.
        // The temporary stream closes at the end of the next statement, so the bytes are in the
        // file before a test reads it.
        fs::create_directories(folder());
        std::ofstream(folder() / strName, std::ios::binary) << strBytes;
    }
    // A file that cannot be opened gives an empty string rather than an error, so comparisons with
    // non-empty text also prove that the file exists.
    static std::string fileBytes(const fs::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // The order of directory entries is unspecified, so sort the result before comparing more than
    // one name. The iterator throws if the folder does not exist.
    std::vector<std::string> folderEntries() const
    {
        std::vector<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder()))
            names.push_back(entry.path().filename().string());
        return names;
    }

    // GoogleTest builds a new fixture for each test, so this root is set up before the test body
    // calls CfgFileTools and goes away after it.
    zeltest::CTempRoot root;
};

using zeltest::CFileSizeLimit;

// Splits the file the way the format describes it, with Python's own
// string and JSON handling.
constexpr const char* kpszFileOracle = R"PY(
import json, sys
data = open(sys.argv[1], 'rb').read().decode('utf-8')
if not data.endswith('\n'):
    print('FAIL no final line end'); sys.exit(1)
header, separator, document = data.partition('\n##CONFIG:\n')
if not separator:
    print('FAIL no separator'); sys.exit(1)
h = json.loads(header)
d = json.loads(document)
print(h['MeasurementID'], d['Slm']['Title'], len(d['Slm']['Bands']))
)PY";

// Holds non-ASCII letters and escaped quotes to show that the document is stored unchanged. The
// literal is split before the "e" because a hex escape takes every hex digit that follows, so
// "\x9Fe" would be read as one number. The four bands give the 4 in the oracle's output.
const std::string kstrDocument = "{\n    \"Slm\": {\n        \"Title\": \"Gr\xC3\xBC\xC3\x9F" "e\",\n"
                                 "        \"Bands\": [31.5, 63, 125, 250],\n        \"Note\": \"a \\\"quoted\\\" word\"\n"
                                 "    }\n}";
}  // namespace

TEST_F(CfgFileToolsTest, NamesFilesInTheConfigurationFolder)
{
    EXPECT_EQ(CfgFileTools::appendExtensionToConfigname("abc"), "abc.zelcfg");
    // Building the path also creates the folder: nothing before this call made it, and the next
    // check finds it.
    EXPECT_EQ(CfgFileTools::createAndMakeConfigPathName("abc.zelcfg"),
              root.path().string() + "/media/Configurations/abc.zelcfg");
    EXPECT_TRUE(fs::is_directory(folder()));
    EXPECT_EQ(CfgFileTools::getFullConfigDefaultValueDocFilename(), "default.zelcfg");
    EXPECT_EQ(CfgFileTools::getFullTestConfigFilename(), "testconfig.zelcfg");
    EXPECT_EQ(CfgFileTools::getFullConfigDocumentationFilename(), "documentation.txt");
    EXPECT_EQ(CfgFileTools::getDefaultFullConfigUuid(), "00000000-0000-0000-0000-000000000000");
}

TEST_F(CfgFileToolsTest, WrittenFileReadsBackAndParsesWithPython)
{
    // Function 2 has the keyword RT, the first word expected from the oracle below.
    const ConfigFileHeader written(static_cast<CMeasFunction::Enum>(2));
    const std::string strHeader = written.serializeHeader();
    ASSERT_EQ(CfgFileTools::doWriteConfigToFile(kstrDocument, strHeader, "room.zelcfg"), 0u);

    const fs::path file = folder() / "room.zelcfg";
    // The writer adds the separator and one final line end; neither is part of the texts passed
    // in.
    EXPECT_EQ(fileBytes(file), strHeader + "\n##CONFIG:\n" + kstrDocument + "\n");
    // The mode is compared exactly, so a file readable by its owner alone would fail here.
    EXPECT_EQ(fs::status(file).permissions(), fs::perms(0644));

    const zeltest::SPythonResult python = zeltest::runPythonScript(kpszFileOracle, {file.string()});
    ASSERT_EQ(python.iExitCode, 0) << python.strOutput;
    EXPECT_EQ(python.strOutput, "RT Gr\xC3\xBC\xC3\x9F" "e 4\n");

    std::string strConfig, strReadHeader;
    ASSERT_EQ(CfgFileTools::doReadConfigFromFile(strConfig, strReadHeader, "room.zelcfg"), 0u);
    EXPECT_EQ(strReadHeader, strHeader);
    // The final line end added by the writer is not removed on reading, so the document comes back
    // one byte longer than it was passed in.
    EXPECT_EQ(strConfig, kstrDocument + "\n");

    ConfigFileHeader read;
    EXPECT_EQ(read.parseAndDeserializeInStream(strReadHeader), 0u);
    EXPECT_EQ(read.getMeasurementFunction(), 2u);
    // Equal text means that the UUID came through the file too, not just the function.
    EXPECT_EQ(read.serializeHeader(), strHeader);

    // A shorter configuration replaces the longer one whole, no tail left.
    ASSERT_EQ(CfgFileTools::doWriteConfigToFile("{}", strHeader, "room.zelcfg"), 0u);
    EXPECT_EQ(fileBytes(file), strHeader + "\n##CONFIG:\n{}\n");
    // A single entry after two writes shows that no helper file stays behind.
    EXPECT_EQ(folderEntries(), std::vector<std::string>{"room.zelcfg"});
}

TEST_F(CfgFileToolsTest, ReadsAFileThatPythonWrote)
{
    // Compact JSON, the members in the other order, CRLF line ends.
    fs::create_directories(folder());
    const zeltest::SPythonResult python = zeltest::runPythonScript(R"PY(
import json, sys
header = json.dumps({'UUID': '0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0', 'MeasurementID': 'STIPA'})
document = json.dumps({'Stipa': {'Repeats': 3}}, indent=2).replace('\n', '\r\n')
open(sys.argv[1], 'wb').write((header + '\r\n##CONFIG:\r\n' + document + '\r\n').encode())
)PY", {(folder() / "python.zelcfg").string()});
    ASSERT_EQ(python.iExitCode, 0) << python.strOutput;
    // Without this check a script that ended with 0 but wrote nothing would show up only as a
    // confusing read error.
    ASSERT_TRUE(fs::exists(folder() / "python.zelcfg")) << python.strOutput;

    std::string strConfig, strHeader;
    ASSERT_EQ(CfgFileTools::doReadConfigFromFile(strConfig, strHeader, "python.zelcfg"), 0u);
    // Only the separator loses its line ends; the CRLFs inside the document stay as they are.
    EXPECT_EQ(strConfig, "{\r\n  \"Stipa\": {\r\n    \"Repeats\": 3\r\n  }\r\n}\r\n");
    ConfigFileHeader header;
    EXPECT_EQ(header.parseAndDeserializeInStream(strHeader), 0u);
    EXPECT_EQ(header.getMeasurementFunction(), 3u);
}

// One file content and the outcome it must give. For a refused file both expected texts are empty.
struct SReadCase
{
    const char* pszName;
    std::string strBytes;
    uint32_t u32Result;
    std::string strHeader;  // expected texts when the result is 0
    std::string strConfig;
};

TEST_F(CfgFileToolsTest, SplitsAtTheSeparatorAndRefusesBrokenFiles)
{
    const std::string h = "{\n    \"a\": 1\n}";
    const std::string hCrlf = "{\r\n    \"a\": 1\r\n}";
    // The shortest accepted file has 14 bytes: "{}" is 2, the separator with its line ends 11, and
    // one byte of document. At 13 bytes the length alone gives 550, while the 25 bytes of the row
    // with nothing after the separator pass that check and give 552. A brace must stand before the
    // separator; one in the document does not count. An LF separator is preferred even when a CRLF
    // one comes earlier, which then stays in the header text.
    const SReadCase aCases[] = {
        {"LF", h + "\n##CONFIG:\n{}\n", 0, h, "{}\n"},
        {"CRLF", hCrlf + "\r\n##CONFIG:\r\n{}\r\n", 0, hCrlf, "{}\r\n"},
        {"CR", "{\r}\r##CONFIG:\r[]\r", 0, "{\r}", "[]\r"},
        {"byte-order mark first", "\xEF\xBB\xBF" + h + "\n##CONFIG:\n{}\n", 0, h, "{}\n"},
        {"LF separator wins over an earlier CRLF one", "{}\r\n##CONFIG:\r\nx\n##CONFIG:\ny", 0,
         "{}\r\n##CONFIG:\r\nx", "y"},
        {"14 bytes", "{}\n##CONFIG:\nX", 0, "{}", "X"},
        {"13 bytes", "{}\n##CONFIG:\n", 550, "", ""},
        {"empty", "", 550, "", ""},
        {"nothing after the separator", h + "\n##CONFIG:\n", 552, "", ""},
        {"no separator", h + "\n##CONFIG\n{}\n", 552, "", ""},
        {"no brace", "[1, 2, 3]\n##CONFIG:\n[]\n", 552, "", ""},
        {"brace only after the separator", "[1, 2, 3]\n##CONFIG:\n{}\n", 552, "", ""},
    };
    for (const SReadCase& c : aCases)
    {
        SCOPED_TRACE(c.pszName);
        putFile("case.zelcfg", c.strBytes);
        // The preset text shows that a refused read clears both outputs instead of leaving the
        // caller's old values.
        std::string strConfig = "stale", strHeader = "stale";
        EXPECT_EQ(CfgFileTools::doReadConfigFromFile(strConfig, strHeader, "case.zelcfg"), c.u32Result);
        EXPECT_EQ(strHeader, c.strHeader);
        EXPECT_EQ(strConfig, c.strConfig);
    }
    std::string strConfig, strHeader;
    EXPECT_EQ(CfgFileTools::doReadConfigFromFile(strConfig, strHeader, "missing.zelcfg"), 550u);
}

TEST_F(CfgFileToolsTest, RefusesAFileLongerThanTheReadBuffer)
{
    const std::string strHead = "{}\n##CONFIG:\n{\"pad\": \"";
    const std::string strTail = "\"}\n";
    // The document starts at byte 13, after "{}" and the 11 bytes of the separator. With 22 bytes
    // of head and 3 of tail, 16359 padding characters bring the file to exactly 16384, the largest
    // size accepted.
    const std::string strFits = strHead + std::string(16384 - strHead.size() - strTail.size(), 'p') + strTail;
    ASSERT_EQ(strFits.size(), 16384u);
    putFile("fits.zelcfg", strFits);
    // Cut at 16384 bytes, this one would still end in a complete document.
    putFile("long.zelcfg", strFits + "{\"more\": 1}\n");

    zeltest::CLogCapture log;
    std::string strConfig, strHeader;
    EXPECT_EQ(CfgFileTools::doReadConfigFromFile(strConfig, strHeader, "fits.zelcfg"), 0u);
    EXPECT_EQ(strConfig, strFits.substr(13));
    // The outputs still hold the texts of the previous read, so the two checks below also show
    // that they are cleared. The file is 12 bytes over the limit.
    EXPECT_EQ(CfgFileTools::doReadConfigFromFile(strConfig, strHeader, "long.zelcfg"), 551u);
    EXPECT_EQ(strConfig, "");
    EXPECT_EQ(strHeader, "");
    EXPECT_EQ(log.count(ERROR, "long.zelcfg is larger than 16384 bytes"), 1u);
}

TEST_F(CfgFileToolsTest, FailedWriteKeepsThePreviousFile)
{
    const std::string strHeader = ConfigFileHeader(static_cast<CMeasFunction::Enum>(0)).serializeHeader();
    ASSERT_EQ(CfgFileTools::doWriteConfigToFile("{\"v\": 1}", strHeader, "keep.zelcfg"), 0u);
    ASSERT_EQ(CfgFileTools::doWriteConfigDocuToFile("first documentation", "documentation.txt"), 0u);
    const std::string strOld = fileBytes(folder() / "keep.zelcfg");
    const std::string strBig = "{\"v\": \"" + std::string(20000, 'x') + "\"}";

    zeltest::CLogCapture log;
    {
        // Both writes exceed 4096 bytes and so fail partway, after the open has succeeded. The
        // block ends the limit's lifetime before the files are inspected.
        const CFileSizeLimit limit(4096);
        EXPECT_EQ(CfgFileTools::doWriteConfigToFile(strBig, strHeader, "keep.zelcfg"), 550u);
        EXPECT_EQ(CfgFileTools::doWriteConfigDocuToFile(strBig, "documentation.txt"), 550u);
    }
    // The old bytes must survive complete, so a writer that truncated or overwrote the file in
    // place would fail here.
    EXPECT_EQ(fileBytes(folder() / "keep.zelcfg"), strOld);
    EXPECT_EQ(fileBytes(folder() / "documentation.txt"), "first documentation\n");
    // Error 27 is EFBIG on Linux, the result of writing past a file-size limit.
    EXPECT_EQ(log.count(ERROR, "Error (err 27) during write to config file " + (folder() / "keep.zelcfg").string()),
              1u);
    EXPECT_EQ(log.records().size(), 1u) << "the documentation write does not log";
    std::vector<std::string> entries = folderEntries();
    std::sort(entries.begin(), entries.end());
    EXPECT_EQ(entries, (std::vector<std::string>{"documentation.txt", "keep.zelcfg"})) << "no temporary file left";
}

TEST_F(CfgFileToolsTest, FolderThatCannotBeCreatedFailsTheOpen)
{
    // A regular file named "media" makes it impossible to create "media/Configurations" below it.
    std::ofstream(root.path() / "media") << "a file where the folder belongs";
    EXPECT_EQ(CfgFileTools::createAndMakeConfigPathName("abc.zelcfg"), "");

    zeltest::CLogCapture log;
    // The empty path from the failed folder creation must end as an open error, with the same code
    // 550 for both writers and the reader.
    EXPECT_EQ(CfgFileTools::doWriteConfigToFile("{}", "{}", "abc.zelcfg"), 550u);
    EXPECT_EQ(log.count(ERROR, "during open/create config file abc.zelcfg"), 1u);
    std::string strConfig, strHeader;
    EXPECT_EQ(CfgFileTools::doReadConfigFromFile(strConfig, strHeader, "abc.zelcfg"), 550u);
    EXPECT_EQ(CfgFileTools::doWriteConfigDocuToFile("text", "documentation.txt"), 550u);
}

TEST_F(CfgFileToolsTest, NamesThatLeaveTheFolderAreRefused)
{
    // A valid configuration one folder up, where "../" would find it.
    fs::create_directories(folder());
    const std::string strValid = "{}\n##CONFIG:\n{\"x\": 1}\n";
    std::ofstream(root.path() / "media" / "outside.zelcfg", std::ios::binary) << strValid;

    // The explicit length 10 keeps the NUL inside the last name. Passed on as a C string, that
    // name would end at "a" and reach a different file from the one asked for.
    for (const std::string& strName : {std::string("../outside.zelcfg"), std::string("sub/x.zelcfg"),
                                       std::string(".."), std::string("."), std::string(""),
                                       std::string("a\0b.zelcfg", 10)})
    {
        SCOPED_TRACE(strName);
        EXPECT_EQ(CfgFileTools::createAndMakeConfigPathName(strName), "");
        std::string strConfig, strHeader;
        // A valid file does exist at "../outside.zelcfg", so 550 here shows that the name was
        // refused and not merely that nothing was found.
        EXPECT_EQ(CfgFileTools::doReadConfigFromFile(strConfig, strHeader, strName), 550u);
        EXPECT_EQ(CfgFileTools::doWriteConfigToFile("{\"y\": 2}", "{}", strName), 550u);
        EXPECT_EQ(CfgFileTools::doWriteConfigDocuToFile("text", strName), 550u);
    }
    EXPECT_EQ(fileBytes(root.path() / "media" / "outside.zelcfg"), strValid);
    // Also catches a write under a shortened name, such as "a" from the name with the NUL.
    EXPECT_TRUE(folderEntries().empty());
}
}  // namespace cfg_file_tools_test
