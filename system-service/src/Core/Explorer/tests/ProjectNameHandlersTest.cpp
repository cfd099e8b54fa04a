// The project name on the core thread: the checks of a display's name, the
// refusal during a measurement series, the routes to the file explorer and
// the measurement program, and the noise-monitoring folder as the project.

#include "Core/Explorer/ProjectNameHandlers.h"
#include "Core/tests/CoreHandlerFixture.h"
#include "DefaultValue.h"
#include "GlobalStateBits.h"

namespace project_name_handlers_test
{
namespace
{
using namespace Qor_Engine;

// Client number the tests put on a display's message by default; the answer to a display's request
// is expected to carry it back.
constexpr uint32_t LOCAL = 0x10000;

// A clock that stands still, so the month in an expected folder name does not depend on the day
// the test runs. Both readings name the same moment: 1715000000000 ms is 6 May 2024, 12:53:20 UTC,
// and the local time is given without an offset.
class CMay2024 final : public IClockSource
{
public:
    int64_t nowSinceEpochMs() const override { return 1715000000000; }
    SLocalTime localTime() const override { return {2024, 5, 6, 12, 53, 20}; }
};

class CProjectNameHandlersTest : public zeltest::CCoreHandlerFixture
{
protected:
    // Starts each test in a state in which a display's name is accepted: no bit in either state
    // word, auto save on, run status 0. clearAll() comes last, so that messages caused by the
    // setup itself are not counted by the tests.
    void SetUp() override
    {
        setStored("Stored");
        ParamData.setValue(CParams::GLOBAL_STATE_SET_A, 0u);
        ParamData.setValue(CParams::GLOBAL_STATE_SET_B, 0u);
        ParamData.setValue(CParams::AUTO_SAVE_MODE, 1u);
        ParamData.setValue(CParams::RUN_STATUS, 0u);
        clearAll();
    }
    void TearDown() override
    {
        ParamData.setValue(CParams::GLOBAL_STATE_SET_A, 0u);
        ParamData.setValue(CParams::GLOBAL_STATE_SET_B, 0u);
        // A test's clock is a local object of the test body and is gone by now, so the handler
        // must drop its pointer before anything asks for the time again.
        ProjectNameHandler.setClockSource(nullptr);
        zeltest::restoreDefaults({CParams::PROJECT_NAME_SAVE, CParams::AUTO_SAVE_MODE, CParams::RUN_STATUS});
    }
    static void setStored(const std::string& strName)
    {
        CString::SData text{};
        // Copies one character less than the field holds; the zeroed struct then supplies the
        // terminator even for a name that is too long.
        std::strncpy(text.String, strName.c_str(), sizeof(text.String) - 1);
        ParamData.setValue(CParams::PROJECT_NAME_SAVE, &text);
    }
    static std::string stored()
    {
        CString::SData text{};
        ParamData.getValue(CParams::PROJECT_NAME_SAVE, &text, sizeof(text));
        return text.String;
    }
    // Plays an incoming text message from the given source. The payload has 116 zeroed bytes of
    // which the text may fill 115, so the handler finds a terminated string. It is released after
    // dispatchMessage() has returned, because the handler reads the text from it.
    void dispatchText(Enum eId, uint32_t u32Source, const std::string& strText, uint32_t u32Client = LOCAL)
    {
        const hheapobj_t h = hheapobj_t::alloc(116);
        std::memset(h.dataptr(), 0, 116);
        std::memcpy(h.dataptr(), strText.data(), std::min<std::size_t>(strText.size(), 115));
        CStdMsg msg(eId, static_cast<EThreadXID>(u32Source), h);
        msg.setClient(u32Client);
        CCoreParamHandler::dispatchMessage(msg);
        msg.freePayload();
    }
    static std::string textOf(const zeltest::SSeenMsg& m) { return reinterpret_cast<const char*>(m.payload.data()); }
    // Takes the expected text from the table of defaults, so the test still holds when the default
    // name is changed.
    static std::string defaultName()
    {
        CString::SData text{};
        CDefaultValue::get(CParams::PROJECT_NAME_SAVE, &text, sizeof(text));
        return text.String;
    }
};

// Sends one name per row as a display would and follows it to its receivers: the file explorer,
// the stored parameter, the measurement program and the displays.
TEST_F(CProjectNameHandlersTest, ADisplaysNameIsCheckedMadeAFolderAndDistributed)
{
    struct SCase
    {
        const char* pszSent;
        const char* pszFolder;  // the name the file explorer gets
        const char* pszStored;
    };
    // The rows below keep c_str() pointers into this string, so it has to outlive the table.
    const std::string strDefault = defaultName();
    ASSERT_FALSE(strDefault.empty());
    // "  a/b:c  " loses its outer blanks, and the slash and colon become '#', giving "a#b#c". The
    // noise-monitoring name is refused in any mix of capitals and the stored name is used instead.
    // Text made of nothing but blanks and forbidden characters gives the default, not "####"; so
    // do "." and "..".
    const SCase aCases[] = {
        {"Hall 3", "Hall 3", "Hall 3"},
        {"  a/b:c  ", "a#b#c", "a#b#c"},
        {"noisemonitoring", "Stored", "Stored"},
        {"NOISEMonitoring", "Stored", "Stored"},
        {" \t::// ", strDefault.c_str(), strDefault.c_str()},
        {".", strDefault.c_str(), strDefault.c_str()},
        {"..", strDefault.c_str(), strDefault.c_str()},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.pszSent);
        // Earlier rows overwrite the stored name, and the noise-monitoring rows need to find
        // "Stored" again.
        setStored("Stored");
        clearAll();
        dispatchText(CParams::PROJECT_NAME_SAVE, LOCALUI, c.pszSent);
        const auto toExpl = toExplorer(CParams::PROJECT_NAME_SAVE);
        ASSERT_EQ(toExpl.size(), 1u);
        EXPECT_EQ(textOf(toExpl[0]), c.pszFolder);
        EXPECT_EQ(stored(), c.pszStored);
        const auto mf = toMf(CParams::PROJECT_NAME_SAVE);
        ASSERT_EQ(mf.size(), 1u);
        EXPECT_EQ(textOf(mf[0]), c.pszStored);
        const auto shown = toDisplays(CParams::PROJECT_NAME_SAVE);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(textOf(shown[0]), c.pszStored);
        // The name goes to all displays, the sender included, since the accepted name can differ
        // from the one typed.
        EXPECT_EQ(m_Displays.sent.back().eWay, zeltest::CRecordingDisplays::TO_ALL);
    }
}

TEST_F(CProjectNameHandlersTest, DuringASeriesOrAMeasurementTheStoredNameStays)
{
    struct SCase
    {
        const char* pszCase;
        uint32_t u32WordA;
        uint32_t u32WordB;
        uint32_t u32SaveMode;
        uint32_t u32RunStatus;
        bool bRefused;
    };
    // With auto save (mode 1) the running bit of word B decides and run status 10 is ignored. With
    // manual save (mode 0) it is the reverse: run status 10 refuses, while 0, 14 and 16 accept,
    // even with the bit set. An active series or partition refuses although no measurement runs.
    constexpr SCase aCases[] = {
        {"series active", CGlobalStateSetA::MEAS_SERIES_ACTIVE, 0, 1, 0, true},
        {"partition active", CGlobalStateSetA::SI_PARTITION_ACTIVE, 0, 1, 0, true},
        {"auto save, running bit", 0, CGlobalStateSetB::MEAS_RUNNING, 1, 0, true},
        {"auto save, idle", 0, 0, 1, 10, false},
        {"manual save, running", 0, 0, 0, 10, true},
        {"manual save, stopped", 0, CGlobalStateSetB::MEAS_RUNNING, 0, 0, false},
        {"manual save, frozen", 0, 0, 0, 14, false},
        {"manual save, saving", 0, 0, 0, 16, false},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.pszCase);
        setStored("Stored");
        ParamData.setValue(CParams::GLOBAL_STATE_SET_A, c.u32WordA);
        ParamData.setValue(CParams::GLOBAL_STATE_SET_B, c.u32WordB);
        ParamData.setValue(CParams::AUTO_SAVE_MODE, c.u32SaveMode);
        ParamData.setValue(CParams::RUN_STATUS, c.u32RunStatus);
        clearAll();
        dispatchText(CParams::PROJECT_NAME_SAVE, LOCALUI, "NewOne");
        // The folder is made either way.
        ASSERT_EQ(toExplorer(CParams::PROJECT_NAME_SAVE).size(), 1u);
        EXPECT_EQ(textOf(toExplorer(CParams::PROJECT_NAME_SAVE)[0]), "NewOne");
        EXPECT_EQ(stored(), c.bRefused ? "Stored" : "NewOne");
        ASSERT_EQ(toDisplays(CParams::PROJECT_NAME_SAVE).size(), 1u);
        // After a refusal the display is sent "Stored", which replaces the "NewOne" it had asked
        // for.
        EXPECT_EQ(textOf(toDisplays(CParams::PROJECT_NAME_SAVE)[0]), stored());
    }
}

// Covers the names that do not come from a display: the measurement program's, the file explorer's
// and the one restored on a resume.
TEST_F(CProjectNameHandlersTest, TheMeasurementProgramsNameGoesThroughTheFileExplorerTagged)
{
    dispatchText(CParams::PROJECT_NAME_SAVE, MFCORECTL, "  Mf*Project ", 3);
    const auto toExpl = toExplorer(CParams::PROJECT_NAME_SAVE);
    ASSERT_EQ(toExpl.size(), 1u);
    // The client is 3 with the tag 0x20000 added, which marks the message as the measurement
    // program's on its way through the file explorer. The name is cleaned as a display's would be,
    // but nothing is stored or shown at this point.
    EXPECT_EQ(toExpl[0].u32Client, 0x20003u);
    EXPECT_EQ(textOf(toExpl[0]), "Mf#Project");
    EXPECT_EQ(stored(), "Stored");
    EXPECT_TRUE(m_Displays.sent.empty());

    // The file explorer's selection is stored and distributed.
    dispatchText(CParams::PROJECT_NAME_SAVE, FILEEXPL, "Picked", 0);
    EXPECT_EQ(stored(), "Picked");
    EXPECT_EQ(toMf(CParams::PROJECT_NAME_SAVE).size(), 1u);

    // A resume's project is taken as it is, during a series too.
    ParamData.setValue(CParams::GLOBAL_STATE_SET_A, CGlobalStateSetA::MEAS_SERIES_ACTIVE);
    // Drops the messages caused by "Picked", so the counts below belong to the resume alone.
    clearAll();
    // A display could not set this name, both because of the active series and because it is the
    // reserved folder name. From a resume it is stored unchanged, capitals included.
    dispatchText(CParams::SET_PROJECT_NAME_ON_RESUME, MFCORECTL, "NoiseMonitoring", 0);
    EXPECT_EQ(stored(), "NoiseMonitoring");
    ASSERT_EQ(toDisplays(CParams::PROJECT_NAME_SAVE).size(), 1u);
    EXPECT_EQ(toMf(CParams::PROJECT_NAME_SAVE).size(), 1u);

    // The STIPA import folder chosen in the file explorer.
    dispatchText(CParams::STIPA_AMBIENT_NOISE_IMPORT_FOLDER, FILEEXPL, "Ambient", 0);
    ASSERT_EQ(toMf(CParams::STIPA_AMBIENT_NOISE_IMPORT_FOLDER).size(), 1u);
}

// Shows that the answer to a name request depends on who asks once the noise-monitoring folder is
// active.
TEST_F(CProjectNameHandlersTest, RequestsGetTheStoredNameOrTheNoiseMonitoringMonth)
{
    CMay2024 may;
    ProjectNameHandler.setClockSource(&may);
    request(CParams::PROJECT_NAME_SAVE, LOCALUI, LOCAL);
    ASSERT_EQ(toDisplays(CParams::PROJECT_NAME_SAVE).size(), 1u);
    EXPECT_EQ(textOf(toDisplays(CParams::PROJECT_NAME_SAVE)[0]), "Stored");

    // From here on a display gets a path built from the clock: May 2024 becomes
    // "NoiseMonitoring/2024/05/", with a two-digit month and a closing slash. The stored name is
    // not changed by this.
    ParamData.setValue(CParams::GLOBAL_STATE_SET_A, CGlobalStateSetA::NM_FOLDER_ACTIVE);
    clearAll();
    request(CParams::PROJECT_NAME_SAVE, LOCALUI, LOCAL);
    const auto shown = toDisplays(CParams::PROJECT_NAME_SAVE);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(textOf(shown[0]), "NoiseMonitoring/2024/05/");
    EXPECT_EQ(shown[0].u32Client, LOCAL);

    // The measurement program and the file explorer get the stored name.
    request(CParams::PROJECT_NAME_SAVE, MFCORECTL, 4);
    ASSERT_EQ(toMf(CParams::PROJECT_NAME_SAVE).size(), 1u);
    EXPECT_EQ(textOf(toMf(CParams::PROJECT_NAME_SAVE)[0]), "Stored");
    EXPECT_EQ(toMf(CParams::PROJECT_NAME_SAVE)[0].u32Client, 4u);
    request(CParams::PROJECT_NAME_SAVE, FILEEXPL);
    ASSERT_EQ(toExplorer(CParams::PROJECT_NAME_SAVE).size(), 1u);
    EXPECT_EQ(textOf(toExplorer(CParams::PROJECT_NAME_SAVE)[0]), "Stored");
}
}  // namespace
}  // namespace project_name_handlers_test
