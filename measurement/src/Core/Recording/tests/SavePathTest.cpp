// The save path on the core thread: names and their running index in the
// core database, the prefix rules, screenshots, noise monitoring, the copies
// handed out, the daily clean-up and the handlers of the project name, the
// name prefix and the current name.

#include "Core/Recording/SavePath.h"
#include "Core/GlobalState/GlobalState.h"
#include "Core/ParamMemory/ParamData.h"
#include "Core/Recording/ResultsIndexHelper.h"
#include "Core/Recording/SavePathHandlers.h"
#include "Core/Recording/StorageSelector.h"
#include "Core/RunStatus/RunStatusManager.h"
#include "Core/RunStatus/StartTime.h"
#include "Core/ThreadAccessors.h"
#include "Core/tests/CoreTestSupport.h"
#include "ScopedTz.h"
#include "pevent/PeriodicEvent.h"
#include "time/SystemTime.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace save_path_test
{

using namespace Qor_Engine;
using namespace zeltest;

namespace
{
constexpr int64_t kMay1Noon = 1714557600000;     // 2024-05-01 12:00 in Berlin
constexpr int64_t kMay1LateUtc = 1714606200000;  // 2024-05-01 23:30 UTC, 2024-05-02 in Berlin

// Zeroes the whole record first, so the text stays terminated and no stale bytes follow it. At
// most sizeof(text.String) - 1 bytes are copied, so a longer string is cut silently.
void setText(CString::SData& text, const std::string& str)
{
    std::memset(&text, 0, sizeof(text));
    std::memcpy(text.String, str.data(), std::min(str.size(), sizeof(text.String) - 1));
}

// Copies the bytes out with memcpy instead of casting the pointer, so an offset need not be
// aligned for T. The caller must pick a T that fits the field at that offset: nothing checks type
// or bounds, and a moved field in the record shows up as a wrong value here.
template <class T>
T at(const CRecordingPathSetup::SData& s, std::size_t offset)
{
    T value{};
    std::memcpy(&value, reinterpret_cast<const uint8_t*>(&s) + offset, sizeof(T));
    return value;
}

std::string textAt(const CRecordingPathSetup::SData& s, std::size_t offset)
{
    return reinterpret_cast<const char*>(&s) + offset;
}

// A payload need not be terminated: strnlen stops at the first zero byte or at the payload's size,
// whichever comes first.
std::string textOf(const SSent& sent)
{
    return std::string(reinterpret_cast<const char*>(sent.au8Payload.data()),
                       strnlen(reinterpret_cast<const char*>(sent.au8Payload.data()), sent.au8Payload.size()));
}

// Gives the tests a known start: project "P", stored prefix "myprefix", level meter, assisted
// saving, no series and Berlin time. With these settings the prefix rules refuse the prefix, so
// names count under the key part "default" until a test changes the save mode or function.
class CSavePathTest : public CCoreTest
{
protected:
    CSavePathTest()
    {
        SavePathObj = CSavePath();
        GlobalStateA.setWord(CGlobalStateSetA::INITIAL);
        setStored(CParams::MEAS_FUNCTION, CMeasFunction::SLM);
        setStored(CParams::AUTO_SAVE_MODE, CAutoSaveMode::ASSISTED);
        setStored(CParams::SLM_MEAS_SERIES_ENABLED, 0);
        setStored(CParams::RT60_MEAS_SERIES_ENABLED, 0);
        setPrefix("myprefix");
        watchQueue(m_Recording);
        CStorageDeviceItem::SData item{};
        CStorageDeviceItem::setMountPath(item, "/media/SdCard1");
        StorageSelectorObj.setStorage(&item);
        // Empties the queue after the storage has been set, so that a test reading m_Recording
        // does not find messages left from the set-up.
        m_Recording.drain();
        // Comes after the parameters, the state word and the storage, so the save path starts from
        // settled values; m_Links is cleared afterwards so that tests count just their own
        // messages.
        SavePathObj.init("P");
        m_Links.clear();
    }
    // The save path, state word, storage selection and start time are global objects that outlive
    // the fixture. They are put back here so that a noise-monitoring bit or start time set by one
    // test does not reach the next.
    ~CSavePathTest() override
    {
        CStorageDeviceItem::SData none{};
        StorageSelectorObj.setStorage(&none);
        GlobalStateA.setWord(CGlobalStateSetA::INITIAL);
        StartTime.setInvalid();
        SavePathObj = CSavePath();
    }

    // Writes the prefix straight into the parameter store, past MeasNamePrefixHandler, so the text
    // is neither cleaned nor announced to the displays.
    static void setPrefix(const std::string& strPrefix)
    {
        CString::SData text{};
        setText(text, strPrefix);
        ParamData.setValue(CParams::MEASUREMENT_NAME_PREFIX, &text, sizeof(text));
        ParamData.clearDataBaseChanged();
    }
    // Takes a new index with each call, even for a time used before, because setup() counts up
    // under the key of the date. The time must be set first, since setup() derives the date from
    // it.
    static std::string nameAt(int64_t i64Ms)
    {
        SavePathObj.setCreateTime(i64Ms);
        SavePathObj.setup();
        return SavePathObj.getCurrentMeasName();
    }
    // Reads the last index taken under a key of project, date, function and prefix. A key that was
    // never counted gives NOT_FOUND, while one whose single index was given back gives 0.
    static int indexOf(const char* pszProject, const char* pszDate, const char* pszFunction, const char* pszPrefix)
    {
        return CResultsIndexHelper().GetIndex(
            CResultsIndexHelper::MakeHash(pszProject, pszDate, pszFunction, pszPrefix));
    }

    // Members are built before the constructor body runs, so the Berlin zone is already in force
    // when init() is called there.
    CScopedTz m_Tz{"Europe/Berlin"};
    CQueueReader m_Recording{(ICommQSRecording(), "qorQueueRecording")};
};

TEST_F(CSavePathTest, NamesCountUpPerDayAndADiscardedIndexComesBack)
{
    EXPECT_EQ(nameAt(kMay1Noon), "2024-05-01_SLM_0001");
    EXPECT_EQ(nameAt(kMay1Noon + 3600000), "2024-05-01_SLM_0002");
    // Giving back index 2 leaves the counter at 1 and makes the current setup invalid, so the next
    // setup() on that day hands out 0002 again. Another day has its own counter: 2 May starts at
    // 0001 and the count for 1 May stays at 2.
    SavePathObj.decrMeasIdx();
    EXPECT_FALSE(SavePathObj.isValid());
    EXPECT_EQ(nameAt(kMay1Noon + 7200000), "2024-05-01_SLM_0002");
    EXPECT_EQ(nameAt(kMay1Noon + 86400000), "2024-05-02_SLM_0001");
    EXPECT_EQ(indexOf("P", "2024-05-01", "SLM", "default"), 2);

    // What every writer gets, read at the offsets of the record.
    nameAt(kMay1Noon);
    EXPECT_FALSE(SavePathObj.isInUse());
    CRecordingPathSetup::SData first{};
    // get() is more than a read: the first copy marks the setup as in use, and the field at 392
    // tells that copy (0) from later ones (1). A test must therefore check isInUse() before it
    // takes a copy.
    SavePathObj.get(&first);
    EXPECT_EQ(at<int64_t>(first, 0), kMay1Noon);
    EXPECT_EQ(at<int64_t>(first, 8), 0x7FFFFFFFFFFFFFFF);
    // These fields hold the largest signed 32-bit value, as the one at 8 holds the largest 64-bit
    // one, in a setup that no measurement has filled yet.
    for (std::size_t offset : {16u, 20u, 24u, 396u})
        EXPECT_EQ(at<int32_t>(first, offset), 0x7FFFFFFF) << offset;
    EXPECT_EQ(textAt(first, 28), "/media/SdCard1");
    EXPECT_EQ(textAt(first, 144), "P");
    EXPECT_EQ(textAt(first, 260), "");
    EXPECT_EQ(at<uint32_t>(first, 376), static_cast<uint32_t>(CMeasFunction::SLM));
    // Indices 1 and 2 were held for 1 May, so the repeated noon took 3. The later copies below
    // still show 3: handing out a copy takes no index.
    EXPECT_EQ(at<uint32_t>(first, 384), 3u);
    EXPECT_EQ(at<uint32_t>(first, 388), 4u);
    EXPECT_EQ(at<uint32_t>(first, 392), 0u) << "the first copy";
    EXPECT_TRUE(SavePathObj.isInUse());
    for (int i = 0; i < 2; ++i)
    {
        CRecordingPathSetup::SData later{};
        SavePathObj.get(&later);
        EXPECT_EQ(at<uint32_t>(later, 392), 1u) << "every later copy";
        EXPECT_EQ(at<uint32_t>(later, 384), 3u);
    }

    SavePathObj.setSetupInvalid();
    CRecordingPathSetup::SData none{};
    // Caught by hand because the message text is checked too. ADD_FAILURE() is reached just when
    // get() returns normally.
    try
    {
        SavePathObj.get(&none);
        ADD_FAILURE() << "no exception";
    }
    catch (const CSavePathException& e)
    {
        EXPECT_STREQ(e.what(), "tried to get an invalid PathSetup");
    }
}

TEST_F(CSavePathTest, APrefixEntersKeyAndFolderOnlyWhenTheRulesAllowIt)
{
    // One combination of settings and whether the prefix may be used. The project name also labels
    // the case and gives it an index key of its own, so the expected index is 1 whatever ran
    // before. Noise monitoring replaces the project in the key, so a second such case with the
    // same function and prefix would count to 2.
    struct SCase
    {
        const char* pszProject;
        CMeasFunction::Enum eFunction;
        uint32_t u32AutoSave;
        uint32_t u32SlmSeries;
        uint32_t u32RtSeries;
        bool bNoiseMonitoring;
        bool bAllowed;
    };
    using F = CMeasFunction;
    // The rows come in contrasting groups. The level meter takes the prefix when saving by hand or
    // in an automatic series, but not during noise monitoring, even with both conditions met.
    // Reverberation time looks at its own series switch, so the level meter's does not help it.
    // Sound insulation takes the prefix without a series, and STIPA takes it by hand but not
    // automatically.
    const SCase aCases[] = {
        {"slm manually", F::SLM, CAutoSaveMode::OFF, 0, 0, false, true},
        {"slm assisted", F::SLM, CAutoSaveMode::ASSISTED, 0, 0, false, false},
        {"slm automatic in a series", F::SLM, CAutoSaveMode::ON, 1, 0, false, true},
        {"slm series while noise monitoring", F::SLM, CAutoSaveMode::OFF, 1, 0, true, false},
        {"rt automatic in a series", F::REVERBERATION_TIME, CAutoSaveMode::ON, 0, 1, false, true},
        {"rt assisted, the level meter's series", F::REVERBERATION_TIME, CAutoSaveMode::ASSISTED, 1, 0, false, false},
        {"sound insulation", F::SOUND_INSULATION, CAutoSaveMode::ON, 0, 0, false, true},
        {"stipa manually", F::STIPA, CAutoSaveMode::OFF, 0, 0, false, true},
        {"stipa automatic", F::STIPA, CAutoSaveMode::ON, 0, 0, false, false},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.pszProject);
        setStored(CParams::MEAS_FUNCTION, c.eFunction);
        setStored(CParams::AUTO_SAVE_MODE, c.u32AutoSave);
        setStored(CParams::SLM_MEAS_SERIES_ENABLED, c.u32SlmSeries);
        setStored(CParams::RT60_MEAS_SERIES_ENABLED, c.u32RtSeries);
        GlobalStateA.setWord(CGlobalStateSetA::INITIAL |
                             (c.bNoiseMonitoring ? static_cast<uint32_t>(CGlobalStateSetA::NM_FOLDER_ACTIVE) : 0u));
        SavePathObj.setProjectName(c.pszProject);
        SavePathObj.setCreateTime(kMay1Noon);
        SavePathObj.setup();
        const CRecordingPathSetup::SData& s = SavePathObj.currentSetup();
        // A refused prefix looks different in two places: the field in the record is empty, while
        // the key and getPrefix() use "default".
        EXPECT_EQ(textAt(s, 260), c.bAllowed ? "myprefix" : "");
        const char* pszProject = c.bNoiseMonitoring ? "NoiseMonitoring" : c.pszProject;
        const char* pszFunction = CMeasFunction::m_pi8ReportTextTable[c.eFunction];
        EXPECT_EQ(indexOf(pszProject, "2024-05-01", pszFunction, c.bAllowed ? "myprefix" : "default"), 1);
        // The other key must not exist at all, which shows that the setup did not count under
        // both.
        EXPECT_EQ(indexOf(pszProject, "2024-05-01", pszFunction, c.bAllowed ? "default" : "myprefix"),
                  CResultsIndexHelper::NOT_FOUND);
        EXPECT_EQ(SavePathObj.getPrefix(), c.bAllowed ? "myprefix" : "default");
    }
}

TEST_F(CSavePathTest, ScreenshotsKeyOnScreensWithAnEmptyPrefixField)
{
    // Without this the empty prefix field below would prove nothing, because assisted saving
    // refuses the prefix anyway.
    setStored(CParams::AUTO_SAVE_MODE, CAutoSaveMode::OFF);  // a prefix would be allowed
    SavePathObj.setScreenshot(true);
    CRecordingPathSetup::SData shot{};
    SavePathObj.getNow(&shot);
    EXPECT_EQ(textAt(shot, 260), "");
    EXPECT_EQ(at<uint8_t>(shot, 418), 1u);
    // getNow() uses the present time, so the date is taken from the name it made: the first 10
    // characters, as in "2024-05-01". Asking the clock again could give another day around
    // midnight.
    EXPECT_EQ(indexOf("P", SavePathObj.getCurrentMeasName().substr(0, 10).c_str(), "SLM", "#Screens"), 1);
    // The flag is used once.
    SavePathObj.setCreateTime(kMay1Noon);
    SavePathObj.setup();
    EXPECT_EQ(at<uint8_t>(SavePathObj.currentSetup(), 418), 0u);
    EXPECT_EQ(textAt(SavePathObj.currentSetup(), 260), "myprefix");
}

TEST_F(CSavePathTest, NoiseMonitoringKeysOnItsProjectAndTheUtcDate)
{
    GlobalStateA.setBits(CGlobalStateSetA::NM_FOLDER_ACTIVE);
    // In Berlin this is already 01:30 on 2 May, so a key built from local time would land on the
    // wrong date.
    SavePathObj.setCreateTime(kMay1LateUtc);
    SavePathObj.setup();
    EXPECT_EQ(indexOf("NoiseMonitoring", "2024-05-01", "SLM", "default"), 1);
    EXPECT_EQ(indexOf("NoiseMonitoring", "2024-05-02", "SLM", "default"), CResultsIndexHelper::NOT_FOUND);
    // The two getters differ on purpose: getProjectName() gives the project in effect, while
    // projectName() keeps the user's choice for when noise monitoring ends.
    EXPECT_EQ(SavePathObj.getProjectName(), "NoiseMonitoring");
    EXPECT_EQ(SavePathObj.projectName(), "P");

    // The project the displays show for a start in May 2024.
    StartTime.set(1715774400000);  // 2024-05-15 12:00 UTC
    EXPECT_EQ(CProjectNameHandler::getNoiseMonitoringProject(), "NoiseMonitoring/2024/05/");
    ProjectNameHandler.handleUiRequest(CParams::PROJECT_NAME_SAVE, CLIENT_ID_LOCAL_UI);
    const std::vector<SSent> answers = m_Links.to(LOCALUI);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].u32Id, static_cast<uint32_t>(CParams::PROJECT_NAME_SAVE));
    EXPECT_EQ(textOf(answers[0]), "NoiseMonitoring/2024/05/");
}

TEST_F(CSavePathTest, TheDailyCleanUpRunsAtRegistrationAndAfterTheNextMidnight)
{
    struct SCase
    {
        uint64_t u64NowMs;
        uint32_t u32DelayMs;
    };
    // The delay is the time left to the next UTC midnight plus 20 s. At 10:00, 14 h are left:
    // 50400000 + 20000 = 50420000 ms. At 23:59:50 it is 10000 + 20000 = 30000 ms. Exactly at
    // midnight a full day is counted, not zero.
    const SCase aCases[] = {
        {1714521600000, 86420000},  // midnight UTC: the next one's 20 s
        {1714607990000, 30000},     // 23:59:50
        {1714557600000, 50420000},  // 10:00
    };
    for (const SCase& c : aCases)
        EXPECT_EQ(CSavePath::msUntilNextCleanup(c.u64NowMs), c.u32DelayMs) << c.u64NowMs;

    // A day long gone and today in the index table.
    const time_t now = std::time(nullptr);
    tm today{};
    gmtime_r(&now, &today);
    char szToday[16];
    std::strftime(szToday, sizeof(szToday), "%Y-%m-%d", &today);
    CResultsIndexHelper().IncIndex("P", "2020-01-01", "SLM", "default");
    CResultsIndexHelper().IncIndex("P", szToday, "SLM", "default");

    CPeriodicEvent timers{PEVENT, MFCORE, [](EThreadXID eXid) { return eXid == MFCORE ? ICommQSCore() : nullptr; }};
    setCoreTimers(&timers);
    // The handler reads the clock itself, so its exact delay is unknown. The delay shrinks as time
    // passes: the reading after registration gives the lower bound and the one before it the upper
    // bound, both converted to ticks for the comparison.
    const uint64_t u64Before = CSystemTime::nowSinceEpoch();
    EXPECT_TRUE(CleanUpIndicesHandler.registerObjectToDispatcher());
    const uint64_t u64After = CSystemTime::nowSinceEpoch();
    timers.tick();
    // The timers object is local, so the global pointer to it must be cleared before the test
    // returns.
    setCoreTimers(nullptr);

    EXPECT_EQ(indexOf("P", "2020-01-01", "SLM", "default"), CResultsIndexHelper::NOT_FOUND);
    EXPECT_EQ(indexOf("P", szToday, "SLM", "default"), 1);
    const CPeriodicEvent::STimer* pTimer = timers.getTimer(CParams::MEAS_IDX_CLEAN_UP);
    ASSERT_NE(pTimer, nullptr);
    EXPECT_EQ(pTimer->eType, CPeriodicEvent::TIMER_ONE_SHOT);
    EXPECT_EQ(pTimer->eTargetXid, MFCORE);
    EXPECT_GE(pTimer->u32Delay, CPeriodicEvent::getTicksFromMilliseconds(CSavePath::msUntilNextCleanup(u64After)));
    EXPECT_LE(pTimer->u32Delay, CPeriodicEvent::getTicksFromMilliseconds(CSavePath::msUntilNextCleanup(u64Before)));
}

TEST_F(CSavePathTest, TheProjectNameGoesThroughTheSystemService)
{
    // Plays a display sending a name. The payload lives in a heap object that the sender still
    // frees after handleParam() returns. The sender thread decides the route: from LOCALUI the
    // name is a request to pass on, from PAVOCORE it is the name to apply.
    const auto fromDisplay = [](const char* pszName) {
        CString::SData name{};
        setText(name, pszName);
        const hheapobj_t h = hheapobj_t::alloc(sizeof(name));
        std::memcpy(h.dataptr(), &name, sizeof(name));
        CStdMsg msg(CParams::PROJECT_NAME_SAVE, LOCALUI, h);
        msg.setClient(CLIENT_ID_LOCAL_UI);
        ProjectNameHandler.handleParam(msg);
        msg.freePayload();
    };
    const auto fromSystemService = [](const char* pszName) {
        CString::SData name{};
        setText(name, pszName);
        const hheapobj_t h = hheapobj_t::alloc(sizeof(name));
        std::memcpy(h.dataptr(), &name, sizeof(name));
        CStdMsg msg(CParams::PROJECT_NAME_SAVE, PAVOCORE, h);
        ProjectNameHandler.handleParam(msg);
        msg.freePayload();
    };
    const auto textsTo = [this](EThreadXID eTo) {
        std::vector<std::string> texts;
        for (const SSent& s : m_Links.to(eTo))
            texts.push_back(CParams::m_pi8ParamNameTable[s.u32Id] + std::string("=") + textOf(s));
        return texts;
    };
    // Takes the messages out of the queue, so each call shows what came since the last one.
    // textsTo() reads m_Links without emptying it, which is why the test clears that between
    // steps.
    const auto toRecording = [this] {
        std::vector<std::string> texts;
        for (const SSent& s : m_Recording.takeAll())
            texts.push_back(CParams::m_pi8ParamNameTable[s.u32Id] + std::string("=") + textOf(s));
        return texts;
    };

    // A display's choice goes to the system service, not while noise
    // monitoring runs.
    fromDisplay("Hall");
    EXPECT_EQ(textsTo(PAVOCORE), std::vector<std::string>{"PROJECT_NAME_SAVE=Hall"});
    m_Links.clear();
    GlobalStateA.setBits(CGlobalStateSetA::NM_FOLDER_ACTIVE);
    fromDisplay("Other");
    EXPECT_TRUE(m_Links.all().empty());
    GlobalStateA.clearBits(CGlobalStateSetA::NM_FOLDER_ACTIVE);

    // The first name from the system service initialises the save path.
    SavePathObj = CSavePath();
    fromSystemService("First");
    EXPECT_TRUE(SavePathObj.isInitialized());
    EXPECT_EQ(SavePathObj.projectName(), "First");
    EXPECT_EQ(toRecording(), std::vector<std::string>{"PROJECT_NAME_SAVE=First"});
    EXPECT_TRUE(textsTo(LOCALUI).empty());

    // Later ones change it; the displays are told, with the noise-monitoring
    // project while it runs; the recording thread gets the name unchanged.
    fromSystemService("Hall");
    EXPECT_EQ(SavePathObj.projectName(), "Hall");
    // The order matters: the new measurement name is announced before the project name. The import
    // folder for STIPA ambient noise follows the project as well, as checked below.
    EXPECT_EQ(textsTo(LOCALUI),
              (std::vector<std::string>{"CURRENT_MEASUREMENT_NAME=" + SavePathObj.getCurrentMeasName(),
                                        "PROJECT_NAME_SAVE=Hall"}));
    EXPECT_EQ(toRecording(), std::vector<std::string>{"PROJECT_NAME_SAVE=Hall"});
    CString::SData folder{};
    ParamData.get(CParams::STIPA_AMBIENT_NOISE_IMPORT_FOLDER, &folder, sizeof(folder));
    EXPECT_STREQ(folder.String, "Hall");
    m_Links.clear();
    GlobalStateA.setBits(CGlobalStateSetA::NM_FOLDER_ACTIVE);
    StartTime.set(1715774400000);
    fromSystemService("Yard");
    EXPECT_EQ(SavePathObj.projectName(), "Yard");
    // Looks at the last message because the project name is the one sent last. The displays get
    // the noise-monitoring folder, yet the save path and the recording thread keep "Yard".
    EXPECT_EQ(textsTo(LOCALUI).back(), "PROJECT_NAME_SAVE=NoiseMonitoring/2024/05/");
    EXPECT_EQ(toRecording(), std::vector<std::string>{"PROJECT_NAME_SAVE=Yard"});
}

TEST_F(CSavePathTest, APrefixIsCleanedAndAChangeWhileSavingRenamesTheMeasurement)
{
    const auto prefixFromDisplay = [](const char* pszPrefix) {
        CString::SData text{};
        setText(text, pszPrefix);
        const hheapobj_t h = hheapobj_t::alloc(sizeof(text));
        std::memcpy(h.dataptr(), &text, sizeof(text));
        CStdMsg msg(CParams::MEASUREMENT_NAME_PREFIX, LOCALUI, h);
        msg.setClient(CLIENT_ID_LOCAL_UI);
        MeasNamePrefixHandler.handleParam(msg);
        msg.freePayload();
    };
    const auto stored = [] {
        CString::SData text{};
        ParamData.get(CParams::MEASUREMENT_NAME_PREFIX, &text, sizeof(text));
        return std::string(text.String);
    };
    struct SCase
    {
        const char* pszSent;
        const char* pszStored;
    };
    // Outer spaces go, the colon inside becomes '#', and the '*' at the end leaves nothing behind,
    // so "  Room:1*  " is stored as "Room#1". The display is sent the stored text even when it
    // equals what it sent, as with "plain".
    const SCase aCases[] = {
        {"  Room:1*  ", "Room#1"},
        {"plain", "plain"},
        {" / ", "MyTest"},  // nothing left: the default
        {"", "MyTest"},
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(c.pszSent);
        m_Links.clear();
        prefixFromDisplay(c.pszSent);
        EXPECT_EQ(stored(), c.pszStored);
        const std::vector<SSent> shown = m_Links.to(LOCALUI);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(textOf(shown[0]), c.pszStored);
    }

    // A manual save pending with the measurement's name: a new prefix gives
    // the index back and makes the new name, which the displays are sent.
    setStored(CParams::AUTO_SAVE_MODE, CAutoSaveMode::OFF);
    // Unlike setCreateTime(), this also makes the setup: index 1 is taken under "MyTest", the
    // prefix left by the last case, with no call to setup().
    SavePathObj.setCreateTimeToNow();
    const std::string strDate = SavePathObj.getCurrentMeasName().substr(0, 10);
    ASSERT_EQ(indexOf("P", strDate.c_str(), "SLM", "MyTest"), 1);
    // Without a pending save a new prefix changes no name.
    prefixFromDisplay("Room#1");
    EXPECT_EQ(indexOf("P", strDate.c_str(), "SLM", "MyTest"), 1);
    RunStatusManager = CRunStatusManager{};
    RunStatusManager.handleSaveButtonPressed();  // stopped: the user saves by hand
    ASSERT_TRUE(RunStatusManager.isMeasurementSaving());
    m_Links.clear();
    prefixFromDisplay("new");
    // The stored prefix was already "Room#1" by now, but the index was taken under "MyTest". It
    // must be given back under the prefix the setup was made with, or the count under "MyTest"
    // would stay at 1.
    EXPECT_EQ(indexOf("P", strDate.c_str(), "SLM", "MyTest"), 0) << "given back where it was taken";
    EXPECT_EQ(indexOf("P", strDate.c_str(), "SLM", "new"), 1);
    std::vector<std::string> shown;
    for (const SSent& s : m_Links.to(LOCALUI))
        shown.push_back(CParams::m_pi8ParamNameTable[s.u32Id] + std::string("=") + textOf(s));
    // The prefix is not part of the name: it selects the counter and fills its own field. The
    // number is 0001 again because "new" starts a counter of its own.
    EXPECT_EQ(shown, (std::vector<std::string>{"CURRENT_MEASUREMENT_NAME=" + strDate + "_SLM_0001",
                                               "MEASUREMENT_NAME_PREFIX=new"}));
    EXPECT_EQ(textAt(SavePathObj.currentSetup(), 260), "new");
    // The run status is global and still says a save is pending; the fixture's destructor does not
    // reset it.
    RunStatusManager = CRunStatusManager{};
}
}  // namespace
}  // namespace save_path_test
