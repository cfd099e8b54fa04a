// The STIPA ambient-noise files of the recording thread on real files under
// the test's root: the export's text, the overwrite question, the reader's
// rules for text and binary files, the list of a project's files and the
// import of one of them, with the answers read from the core's queue and
// the displays' links.

#include "Core/tests/CoreTestSupport.h"
#include "recording/AcousticsRecordingServices.h"
#include "recording/RecordingPath.h"
#include "recording/StipaANExport.h"
#include "recording/StipaANImport.h"

#include "threads/ThreadQueueDispatch.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace stipa_ambient_noise_files_test
{

using namespace Qor_Engine;
using namespace zeltest;
namespace fs = std::filesystem;

namespace
{
constexpr const char* kMount = "/media/SdCard1";

// Clears the whole record first and copies one character less than the field holds, so the text is
// terminated and longer text is cut. The cleared rest also means that records compared or copied
// as bytes have defined content.
void setText(CString::SData& text, const std::string& str)
{
    std::memset(&text, 0, sizeof(text));
    std::strncpy(text.String, str.c_str(), sizeof(text.String) - 1);
}

class CStipaAmbientNoiseFilesTest : public CCoreTest
{
protected:
    // The volume exists under the test root before the recording root is initialised. The core's
    // queue is then watched and the links are emptied, so a test sees the messages it caused
    // itself.
    CStipaAmbientNoiseFilesTest()
    {
        fs::create_directories(m_Root / kMount);
        CRecordingPath::initializeRootFolder();
        watchQueue(m_Core);
        m_Links.clear();
    }

    // Builds the folder in which a project's files are expected: volume, recording root, project,
    // then the fixed sub-folder. The root folder is appended without a separator, so its text has
    // to bring its own leading slash.
    fs::path folderOf(const std::string& strProject) const
    {
        return m_Root / (std::string(kMount) + CRecordingPath::getRootFolder() + "/" + strProject + "/STIPA-Ambient-Noise");
    }
    // Binary mode keeps CR LF as it is in the file. A file that cannot be opened gives an empty
    // string, so a comparison with expected text fails instead of throwing.
    static std::string readFile(const fs::path& file)
    {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // Creates missing parent folders and replaces an existing file, so each case can write its
    // bytes without preparation.
    static void writeFile(const fs::path& file, const std::string& strBytes)
    {
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << strBytes;
    }

    // Sends an export as the display would. bAsk sets the Overwrite field, whose 1 means that the
    // user has to be asked before a file is replaced and whose 0 means that it may be replaced.
    // The levels run from 125 Hz up to 8 kHz; bands not given stay 0, and there may be no more
    // values than the record has bands.
    void exportLevels(const std::string& strProject, const std::string& strName, bool bAsk,
                      std::initializer_list<float> levels, const std::string& strVolume = kMount)
    {
        CStipaAmbientNoiseExport::SData e{};
        setText(e.DrivePath, strVolume);
        setText(e.ProjectName, strProject);
        setText(e.FileName, strName);
        e.Overwrite = bAsk ? 1 : 0;
        unsigned i = 0;
        for (float f : levels)
            e.Bands[i++] = f;
        send(CParams::STIPA_AMBIENT_NOISE_EXPORT, e);
    }
    // Delivers a record the way a message does, as a copy in a heap object, and calls the handler
    // directly, so its effects can be checked as soon as this returns. The payload is released
    // here after the handler. The function returns void because ASSERT_NE needs that.
    template <class TRecord>
    void send(CParams::Enum eId, const TRecord& record)
    {
        const hheapobj_t h = hheapobj_t::alloc(sizeof(TRecord));
        ASSERT_NE(h.dataptr(), nullptr);
        std::memcpy(h.dataptr(), &record, sizeof(TRecord));
        CStdMsg msg(eId, MFCORE, h);
        m_Services.handle(handlerOf(eId), msg);
        msg.freePayload();
    }
    // The value travels inside the message itself, so there is no payload to release.
    void sendValue(CParams::Enum eId, uint32_t u32Value)
    {
        CStdMsg msg(eId, MFCORE, u32Value);
        m_Services.handle(handlerOf(eId), msg);
    }
    // Gives the handler name that goes with a message, since the services are called by name. The
    // default stands for the selection of an entry, so another message needs its own case or it
    // would end there.
    static const char* handlerOf(CParams::Enum eId)
    {
        switch (eId)
        {
        case CParams::STIPA_AMBIENT_NOISE_EXPORT:
            return "onStipaANExport";
        case CParams::STIPA_AMBIENT_NOISE_IMPORT:
            return "onStipaANImportList";
        case CParams::STIPA_AMBIENT_NOISE_LIST_SCROLL_IDX:
            return "onStipaScrollImportList";
        default:
            return "onStipaSelectEntry";
        }
    }
    void listProject(const std::string& strProject)
    {
        CStipaAmbientNoiseImport::SData imp{};
        setText(imp.DrivePath, kMount);
        setText(imp.ImportFolder, strProject);
        send(CParams::STIPA_AMBIENT_NOISE_IMPORT, imp);
    }
    // Collects the lists sent to the local display, in the order of sending, and skips its other
    // messages. Each payload is copied into a record of its own, so the result stays valid when
    // the links are cleared.
    std::vector<CStipaAmbientNoiseEntriesList::SData> lists()
    {
        std::vector<CStipaAmbientNoiseEntriesList::SData> v;
        // Client 0: every display gets it; the local one is looked at.
        for (const SSent& s : m_Links.to(LOCALUI))
        {
            if (s.u32Id != CParams::STIPA_AMBIENT_NOISE_LIST)
                continue;
            CStipaAmbientNoiseEntriesList::SData l{};
            // The size is checked before the copy. It has to be an EXPECT, because ASSERT cannot
            // be used in a function that returns a value.
            EXPECT_EQ(s.au8Payload.size() >= sizeof(l), true);
            std::memcpy(&l, s.au8Payload.data(), sizeof(l));
            v.push_back(l);
        }
        return v;
    }

    CAcousticsRecordingServices m_Services;
    // The comma expression calls ICommQSCore() first and then yields the queue name, so the call
    // has been made before the reader is constructed with that name.
    CQueueReader m_Core{(ICommQSCore(), "qorQueueMfCore")};
};
}  // namespace

TEST_F(CStipaAmbientNoiseFilesTest, ExportWritesNineLinesAndAsksBeforeReplacing)
{
    // The levels are chosen to show the rounding to one decimal: 45.26 becomes 45.3, 38.04 becomes
    // 38.0 and 30.56 becomes 30.6.
    exportLevels("P", "room", true, {45.26f, 50.0f, 38.04f, 40.1f, 35.0f, 30.56f, 25.0f});
    const fs::path file = folderOf("P") / "room.txt";
    EXPECT_EQ(readFile(file), "STIPA-Ambient-Noise\r\nV1\r\n"
                              "45.3 # dB, 125 Hz\r\n50.0 # dB, 250 Hz\r\n38.0 # dB, 500 Hz\r\n40.1 # dB, 1 kHz\r\n"
                              "35.0 # dB, 2 kHz\r\n30.6 # dB, 4 kHz\r\n25.0 # dB, 8 kHz\r\n");
    EXPECT_EQ((fs::status(file).permissions() & fs::perms::all), fs::perms(0644));
    // Although the export asked for the question, none is sent, because there was no file to
    // replace.
    EXPECT_TRUE(m_Core.takeAll().empty());

    // The same name with the question: nothing written, the core asked.
    exportLevels("P", "room", true, {1, 2, 3, 4, 5, 6, 7});
    // The two header lines take 21 + 4 characters, so 29 reach just past the first level. 45.3
    // shows that the old file is still there, where the new levels would give 1.0.
    EXPECT_EQ(readFile(file).substr(0, 29), "STIPA-Ambient-Noise\r\nV1\r\n45.3");
    // The question is a single message to the core, sent in the name of the recording thread and
    // carrying the value 0.
    const std::vector<SSent> core = m_Core.takeAll();
    ASSERT_EQ(core.size(), 1u);
    EXPECT_EQ(core[0].u32Id, CParams::STIPA_AN_FILE_OVERWRITE_REQUEST);
    EXPECT_EQ(core[0].u32Source, REC);
    EXPECT_EQ(core[0].low(), 0u);
    // The answer of the user comes back without the question.
    exportLevels("P", "room", false, {1, 2, 3, 4, 5, 6, 7});
    EXPECT_EQ(readFile(file).substr(0, 33), "STIPA-Ambient-Noise\r\nV1\r\n1.0 # dB");
}

TEST_F(CStipaAmbientNoiseFilesTest, ExportRefusesMissingVolumesAndForeignFolders)
{
    struct SCase
    {
        const char* pszVolume;
        const char* pszProject;
        const char* pszLog;
    };
    // The first two cases fail on the volume, the last two on project names that climb out of the
    // projects folder. The messages are matched as parts of the log text, so the refused path
    // itself is not compared.
    const SCase kaCases[] = {
        {"", "P", "Error while exporting STIPA ambient noise: volume path is not defined"},
        {"/media/SdCard9", "P", "Error while exporting STIPA ambient noise: volume path does not exist"},
        {kMount, "../../etc", "is not inside the projects folder"},
        {kMount, "..", "is not inside the projects folder"},
    };
    for (const SCase& c : kaCases)
    {
        SCOPED_TRACE(c.pszProject);
        m_Log.clear();
        exportLevels(c.pszProject, "room", false, {1, 2, 3, 4, 5, 6, 7}, c.pszVolume);
        EXPECT_EQ(m_Log.count(ERROR, c.pszLog), 1u);
    }
    EXPECT_FALSE(fs::exists(m_Root / "etc"));
    // A refused export ends with its log entry and does not put the overwrite question to the
    // core.
    EXPECT_TRUE(m_Core.takeAll().empty());
}

// The reader on a table of files.
TEST_F(CStipaAmbientNoiseFilesTest, ParserReadsTextAndBinaryFiles)
{
    const std::string strHead = "STIPA-Ambient-Noise\r\nV1\r\n";
    // The binary form is the four letters AMNS, a 32-bit version and seven floats, 36 bytes in
    // all, appended here in the byte order of the machine.
    std::string strBinary = "AMNS";
    const uint32_t u32Version = 100;
    strBinary.append(reinterpret_cast<const char*>(&u32Version), 4);
    for (float f : {80.0f, 70.0f, 60.0f, 50.0f, 40.0f, 300.0f, -70.0f})  // 8 kHz first
        strBinary.append(reinterpret_cast<const char*>(&f), 4);
    // The NaN goes to byte 20, behind the 8 bytes of header and three floats. That is the fourth
    // value, 1 kHz, so a check of the first or last value alone would miss it.
    std::string strNan = strBinary;
    const float f32Nan = std::nanf("");
    std::memcpy(&strNan[8 + 12], &f32Nan, 4);

    // One file and what the reader should make of it: either the seven levels from 125 Hz up, or
    // the exact text of the exception.
    struct SCase
    {
        const char* pszWhat;
        const char* pszName;
        std::string strBytes;
        const char* pszError;  // nullptr: read
        std::array<float, 7> af32Levels;
    };
    // Text levels are limited to -50 to 200, so 300 becomes 200 and -70.5 becomes -50, while the
    // binary file keeps 300 and -70. Binary values come highest band first and are turned round:
    // the leading 80 ends in Bands[6]. The last text value may lack its line end, but a file that
    // stops one value early is an error. The other binary version, 0x65 = 101, is built with an
    // explicit length, because its zero bytes would otherwise end the string.
    const SCase kaCases[] = {
        {"CR LF", "a.txt", strHead + "1.5 # x\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7 # 8k\r\n", nullptr, {1.5f, 2, 3, 4, 5, 6, 7}},
        {"LF only", "a.txt", "STIPA-Ambient-Noise\nV1\n1.5\n2\n3\n4\n5\n6\n7\n", nullptr, {1.5f, 2, 3, 4, 5, 6, 7}},
        {"CR only", "a.txt", "STIPA-Ambient-Noise\rV1\r1.5\r2\r3\r4\r5\r6\r7\r", nullptr, {1.5f, 2, 3, 4, 5, 6, 7}},
        {"clamped, -.5", "a.txt", strHead + "300\r\n-70.5\r\n-.5\r\n.5\r\n0\r\n200\r\n-50\r\n", nullptr,
         {200, -50, -0.5f, 0.5f, 0, 200, -50}},
        {"letter", "a.txt", strHead + "1\r\n2\r\nx3\r\n4\r\n5\r\n6\r\n7\r\n", "invalid spectrum value", {}},
        {"V2", "a.txt", "STIPA-Ambient-Noise\r\nV2\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n", "unsupported file version", {}},
        {"blank after the title", "a.txt", "STIPA-Ambient-Noise \r\nV1\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n",
         "invalid file format", {}},
        {"last value without line end", "a.txt", strHead + "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7", nullptr, {1, 2, 3, 4, 5, 6, 7}},
        {"ends after 4 kHz", "a.txt", strHead + "1\r\n2\r\n3\r\n4\r\n5\r\n6", "missing new line", {}},
        {"upper-case TXT is binary", "a.TXT", strHead + "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n", "invalid file format", {}},
        {"binary", "b.bin", strBinary, nullptr, {-70.0f, 300.0f, 40, 50, 60, 70, 80}},
        {"binary of another version", "b.bin", std::string("AMNS\x65\0\0\0", 8) + std::string(28, '\0'),
         "unsupported file version", {}},
        {"short binary", "b.bin", strBinary.substr(0, 20), "invalid file format", {}},
        {"binary NaN", "b.bin", strNan, "invalid spectrum value", {}},
        {"no extension", "noext", strBinary, "invalid file name", {}},
    };
    for (const SCase& c : kaCases)
    {
        SCOPED_TRACE(c.pszWhat);
        // The parser is given the path as the device knows it, while the file is written under the
        // test root; the two have to name the same file.
        const std::string strSystem = std::string(kMount) + "/t/" + c.pszName;
        writeFile(m_Root / strSystem, c.strBytes);
        try
        {
            // Parsing happens in the constructor, so an object that exists holds a complete
            // spectrum and each failure arrives as an exception.
            const CStipaANParser parser(strSystem);
            ASSERT_EQ(c.pszError, nullptr) << "read although it should fail";
            for (unsigned i = 0; i < 7; ++i)
                EXPECT_EQ(parser.spectrum().Bands[i], c.af32Levels[i]) << i;
            // The files hold band levels alone; the reader leaves LAeq at 0 and does not derive it
            // from them.
            EXPECT_EQ(parser.spectrum().LAeq, 0.0f);
        }
        catch (const CAmbientNoiseParserException& ex)
        {
            ASSERT_NE(c.pszError, nullptr) << ex.what();
            // The whole text is compared, so a file that is refused for a different reason than
            // intended fails the case.
            EXPECT_STREQ(ex.what(), c.pszError);
        }
        fs::remove(m_Root / strSystem);
    }
    // A file that cannot be opened is reported with the same exception type as bad content, so a
    // caller needs one handler for both.
    EXPECT_THROW(CStipaANParser(std::string(kMount) + "/t/missing.txt"), CAmbientNoiseParserException);
}

// The list: sub-folders and ".txt" files, ten at a time; an import of one
// entry sends its levels, a bad file the error trigger.
TEST_F(CStipaAmbientNoiseFilesTest, ListAndImportOfAProjectsFiles)
{
    const fs::path folder = folderOf("Q");
    // The names n10 to n21 have two digits, so their alphabetical order is also the order of
    // creation. The first level of each file is its number i, which tells later which file was
    // imported.
    for (int i = 0; i < 12; ++i)
        writeFile(folder / ("n" + std::to_string(10 + i) + ".txt"),
                  "STIPA-Ambient-Noise\r\nV1\r\n" + std::to_string(i) + "\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n");
    // This file and n10.txt.bak must not be listed: the name has to end in ".txt", and containing
    // it is not enough.
    writeFile(folder / "other.csv", "x");
    fs::create_directories(folder / "sub");
    writeFile(folder / "n10.txt.bak", "x");

    listProject("Q");
    std::vector<CStipaAmbientNoiseEntriesList::SData> v = lists();
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].NumOfAllEntries, 13u);  // the folder and the twelve files
    // Start and stop are both included, so 0 to 9 are ten entries. The folder comes first although
    // "sub" sorts behind the names of the files.
    EXPECT_EQ(v[0].ViewPanStart, 0);
    EXPECT_EQ(v[0].ViewPanStop, 9);
    EXPECT_STREQ(v[0].ListOfEntries[0].Name.String, "sub");
    EXPECT_STREQ(v[0].ListOfEntries[1].Name.String, "n10.txt");

    // A window past the end is moved back to end at the last entry.
    m_Links.clear();
    // The 13 entries have the indices 0 to 12. A window from 8 would reach 17, so it is moved to
    // end at 12 and starts at 12 - 9 = 3.
    sendValue(CParams::STIPA_AMBIENT_NOISE_LIST_SCROLL_IDX, 8);
    v = lists();
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].ViewPanStart, 3);
    EXPECT_EQ(v[0].ViewPanStop, 12);
    // ListOfEntries counts within the window: its element 9 is entry 3 + 9 = 12 of the whole list,
    // the last file.
    EXPECT_STREQ(v[0].ListOfEntries[9].Name.String, "n21.txt");

    // Entry 2 is n11.txt.
    sendValue(CParams::STIPA_AMBIENT_NOISE_SELECTED, 2);
    // The selection counts in the whole list and not in the window, which still starts at 3: entry
    // 0 is the folder, 1 is n10.txt and 2 is n11.txt.
    std::vector<SSent> core = m_Core.takeAll();
    ASSERT_EQ(core.size(), 1u);
    EXPECT_EQ(core[0].u32Id, CParams::STIPA_AN_SET_SPECTRUM);
    EXPECT_EQ(core[0].u32Source, REC);
    CStipaAmbientNoiseSpectrum::SData s{};
    std::memcpy(&s, core[0].au8Payload.data(), sizeof(s));
    // n11.txt was written with i = 1 as its first level, so this value shows that the right file
    // was read.
    EXPECT_EQ(s.Bands[0], 1.0f);
    EXPECT_EQ(s.Bands[6], 7.0f);
    // Comparing the bits demands a positive zero; a plain comparison would also accept -0.0f,
    // which means a missing value elsewhere.
    EXPECT_EQ(std::bit_cast<uint32_t>(s.LAeq), 0u);

    // The folder entry is no file: the error popup.
    sendValue(CParams::STIPA_AMBIENT_NOISE_SELECTED, 0);
    // The failed import sends the trigger for the popup in place of a spectrum, so the core gets
    // exactly one message either way.
    core = m_Core.takeAll();
    ASSERT_EQ(core.size(), 1u);
    EXPECT_EQ(core[0].u32Id, CParams::STIPA_TRIGGER_IMPORT_ERROR_POPUP);
    EXPECT_EQ(m_Log.count(ERROR, "Error while parsing STIPA ambient noise file:"), 1u);

    // An index beyond the list imports nothing.
    sendValue(CParams::STIPA_AMBIENT_NOISE_SELECTED, 13);
    // 13 is the number of entries and so the first index that is not valid. Neither a spectrum nor
    // the error trigger is sent for it.
    EXPECT_TRUE(m_Core.takeAll().empty());
}

// Both folders give one error and no list, but for different reasons, which the checks after the
// loop tell apart.
TEST_F(CStipaAmbientNoiseFilesTest, ListOfAMissingOrForeignFolderIsNotSent)
{
    for (const char* pszProject : {"NoSuchProject", "../.."})
    {
        SCOPED_TRACE(pszProject);
        m_Log.clear();
        m_Links.clear();
        listProject(pszProject);
        EXPECT_TRUE(lists().empty());
        EXPECT_EQ(m_Log.count(ERROR, "Error while creating STIPA ambient noise list:"), 1u);
    }
    // The log was cleared at the start of each pass, so it now holds what "../.." caused. The scan
    // error is absent, so that folder was refused before any scan.
    EXPECT_EQ(m_Log.count(ERROR, "Error while creating STIPA ambient noise list: Error while scanning directory"), 0u);
    m_Log.clear();
    // A project inside the root that does not exist passes that check and fails in the scan
    // itself, which the longer message shows.
    listProject("NoSuchProject");
    EXPECT_EQ(m_Log.count(ERROR, "Error while creating STIPA ambient noise list: Error while scanning directory"), 1u);
}

// The acoustics services are the last of the recording thread's: a handler
// that none of them knows is an error that names it, not a quiet success.
TEST_F(CStipaAmbientNoiseFilesTest, AHandlerNoServiceKnowsIsAnErrorThatNamesIt)
{
    // The handler name is one that the acoustics services do not have. The message id matters as
    // well, because its name has to appear in the log next to that of the handler.
    CStdMsg msg(CParams::STIPA_REPORT_SETUP, MFCORE, 0u);
    EXPECT_EQ(m_Services.handle("onStipaReportSetup", msg), CThreadQueueDispatch::DISPATCH_NO_HANDLER);
    EXPECT_EQ(m_Log.count(ERROR, "no recording service onStipaReportSetup for STIPA_REPORT_SETUP"), 1u);
}
}  // namespace stipa_ambient_noise_files_test
