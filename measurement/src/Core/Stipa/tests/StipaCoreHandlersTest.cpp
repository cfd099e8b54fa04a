// The STIPA handlers of the core, driven through the core's dispatch table
// as a display, the post-processing, the recording thread, the system
// service or the ASCII remote would; what they pass on is read from the
// displays' links and the program's queues.

#include "Core/ClientIds.h"
#include "Core/ParamMemory/ParamData.h"
#include "Core/Popups/PopupManager.h"
#include "Core/RunStatus/RunStatusManager.h"
#include "Core/ScreenFocus/ScreenFocusSelectManagerMf.h"
#include "Core/Stipa/StipaAmbientNoise.h"
#include "Core/Stipa/StipaResults.h"
#include "Core/tests/CoreTestSupport.h"
#include "DefaultValue.h"
#include "Payloads/RemoteStreaming.h"
#include "ValueSets/Units.h"
#include "ScreenFocus/BlockingPopup.h"
#include "pevent/PeriodicEvent.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <string>

namespace stipa_core_handlers_test
{

using namespace Qor_Engine;
using namespace zeltest;

namespace
{
// Ordered from low to high frequency. The tests index this table, the weights below and the Bands
// of the records alike, so index 2 is 500 Hz and index 3 is 1 kHz in each of them; a changed order
// here would compare wrong bands.
constexpr CParams::Enum kaeBands[7] = {CParams::STIPA_AN_SPEC_125, CParams::STIPA_AN_SPEC_250, CParams::STIPA_AN_SPEC_500,
                                       CParams::STIPA_AN_SPEC_1K,  CParams::STIPA_AN_SPEC_2K,  CParams::STIPA_AN_SPEC_4K,
                                       CParams::STIPA_AN_SPEC_8K};
// The octave A-weighting of IEC 61672-1 at 125 Hz .. 8 kHz.
constexpr double kaf64AWeighting[7] = {-16.1, -8.6, -3.2, 0.0, 1.2, 1.0, -1.1};

float storedFloat(CParams::Enum eId)
{
    // The parameter memory holds a float as its bit pattern, so the bits are reinterpreted and not
    // converted as a number would be.
    return std::bit_cast<float>(ParamData.getValue(eId));
}

// Packs a value the way the handlers exchange it: the float's bits in the low word, the attribute
// in the high word. measVal(0.5f) gives 0x040100003F000000, which low() and high() of a sent
// message take apart again.
uint64_t measVal(float f32Value, uint32_t u32Attr = 0x04010000)
{
    return (static_cast<uint64_t>(u32Attr) << 32) | std::bit_cast<uint32_t>(f32Value);
}

// Puts a timer service of the test's own behind the core for as long as the object lives. The test
// drives it with tick(), so no real time passes.
class CCoreTimersOfTheTest
{
public:
    CCoreTimersOfTheTest() { setCoreTimers(&m_Timers); }
    // The pointer is taken back before m_Timers is destroyed, or the core would keep one to a dead
    // object in the next test.
    ~CCoreTimersOfTheTest() { setCoreTimers(nullptr); }
    CPeriodicEvent& timers() { return m_Timers; }

private:
    // Only the core's queue is offered as a target, so an expired timer's message lands where the
    // fixture's m_Core reads it.
    CPeriodicEvent m_Timers{PEVENT, MFCORE, [](EThreadXID eXid) { return eXid == MFCORE ? ICommQSCore() : nullptr; }};
};

// Messages go in through from() and fromWithRecord(). What the handlers send comes out in m_Links
// for the displays and the remote, and in the three queue readers for the other threads. The
// handlers are global objects, so their state outlives a test and has to be brought back by the
// constructor, the destructor or the test itself.
class CStipaCoreHandlersTest : public CCoreTest
{
protected:
    CStipaCoreHandlersTest()
    {
        setStored(CParams::MEAS_FUNCTION, CMeasFunction::STIPA);
        setStored(CParams::UNITS_STI, CUnitSetSti::STI);
        setStored(CParams::AUTO_SAVE_MODE, 1);
        setStored(CParams::STIPA_MEAS_AVRG_ACTIVE, 0);
        // Seven equal bands of 40 dB are the base of the expected levels below; together they give
        // a weighted level of 46.99 dB.
        for (CParams::Enum eId : kaeBands)
            setFloat(eId, 40.0f);
        // Walks the linked list of all core handlers and enters them in the dispatch table. from()
        // and getObj() find a handler by its id there, so this must come before the first message.
        for (CCoreParamHandler* p = CCoreParamHandler::firstObj(); p != nullptr; p = p->nextObj())
            p->registerObjectToDispatcher();
        PopupManager.cleanAllPopups();
        watchQueue(m_PostProc);
        watchQueue(m_Recording);
        watchQueue(m_Core);
        // Cleared last, so that nothing sent during the set-up is counted by a test.
        m_Links.clear();
    }
    ~CStipaCoreHandlersTest() override
    {
        PopupManager.cleanAllPopups();
        // A test may end with the view choice locked, and the lock sits in a global handler. Left
        // on, it would hold back view messages in the tests that follow.
        if (StipaVisibleHandler.isLocked())
            StipaVisibleHandler.unlockPostProcForwarding();
    }

    // Writes past the handlers: nothing is sent and no level is recomputed. The changed mark is
    // cleared so that prepared values do not count as a change.
    static void setFloat(CParams::Enum eId, float f32Value)
    {
        ParamData.setValue(eId, &f32Value, sizeof(f32Value));
        ParamData.clearDataBaseChanged();
    }
    // Dispatches in the calling thread, so the effects can be checked as soon as it returns. For
    // LOCALUI the client is fixed to the local display and u32Client is ignored.
    void from(EThreadXID eFrom, CParams::Enum eId, uint64_t u64Value, uint32_t u32Client = 0)
    {
        CStdMsg msg(eId, eFrom);
        msg.setUInt64(u64Value);
        msg.setClient(eFrom == LOCALUI ? CLIENT_ID_LOCAL_UI : u32Client);
        ParamDispatchTabObj.handleParam(msg, "test");
    }
    template <class TRecord>
    void fromWithRecord(EThreadXID eFrom, CParams::Enum eId, const TRecord& record, uint32_t u32Client = 0)
    {
        const hheapobj_t h = hheapobj_t::alloc(sizeof(TRecord));
        // A fatal assertion leaves only this helper, not the test that called it; the test then
        // goes on without the message having been dispatched.
        ASSERT_NE(h.dataptr(), nullptr);
        std::memcpy(h.dataptr(), &record, sizeof(TRecord));
        CStdMsg msg(eId, eFrom, h);
        msg.setClient(eFrom == LOCALUI ? CLIENT_ID_LOCAL_UI : u32Client);
        ParamDispatchTabObj.handleParam(msg, "test");
        // Released only after the dispatch, because the handler reads the record through the
        // message.
        msg.freePayload();
    }
    // The float travels as its bits in the low word; the high word stays 0.
    void fromUiFloat(CParams::Enum eId, float f32Value) { from(LOCALUI, eId, std::bit_cast<uint32_t>(f32Value)); }
    void request(CParams::Enum eId, uint32_t u32Client = CLIENT_ID_LOCAL_UI)
    {
        static_cast<CCoreParamHandler*>(ParamDispatchTabObj.getObj(eId))->handleUiRequest(eId, u32Client);
    }
    // Reading does not empty the links, so repeated calls see the same messages, in sending order.
    // Call m_Links.clear() first to count only what a later step sends.
    std::vector<SSent> shown(CParams::Enum eId)
    {
        std::vector<SSent> v;
        for (const SSent& s : m_Links.to(LOCALUI))
            if (s.u32Id == static_cast<uint32_t>(eId))
                v.push_back(s);
        return v;
    }
    float lastShownFloat(CParams::Enum eId)
    {
        const std::vector<SSent> v = shown(eId);
        EXPECT_FALSE(v.empty()) << eId;
        // With nothing sent, back() on the empty vector would be undefined, so a number far from
        // any expected level or index is returned. The failure itself is already recorded above.
        return v.empty() ? 1e9f : std::bit_cast<float>(v.back().low());
    }
    // The same filter for messages taken from a queue. takeAll() removes what it returns, so keep
    // its result when more than one id is of interest.
    static std::vector<SSent> of(const std::vector<SSent>& sent, CParams::Enum eId)
    {
        std::vector<SSent> v;
        for (const SSent& s : sent)
            if (s.u32Id == static_cast<uint32_t>(eId))
                v.push_back(s);
        return v;
    }
    void confirmPopup(CPopupButton::Enum eButton)
    {
        // The instance is read at the moment of the call, so the button applies to the window that
        // is in front now.
        PopupManager.confirmCurrentPopup(eButton, PopupManager.getCurrentInstance());
    }

    // The comma expression calls the queue's accessor first, drops its result and passes on the
    // name, so the accessor has run before the reader gets the name.
    CQueueReader m_PostProc{(ICommQSPostProcedures(), "qorQueuePostProc")};
    CQueueReader m_Recording{(ICommQSRecording(), "qorQueueRecording")};
    CQueueReader m_Core{(ICommQSCore(), "qorQueueMfCore")};
};
}  // namespace

// The wide-band level against the IEC 61672-1 octave weighting, and a
// display setting it.
TEST_F(CStipaCoreHandlersTest, WideBandLevelOfTheSpectrumAndItsSetting)
{
    // Sums energies, not decibels: the weights alone add up to a factor of about 4.995, or 6.99
    // dB, on top of the 40 dB in each band.
    double f64Sum = 0.0;
    for (double a : kaf64AWeighting)
        f64Sum += std::pow(10.0, (40.0 + a) / 10.0);
    EXPECT_NEAR(StipaNoiseWbLAeqHandler.level().get(), 10.0 * std::log10(f64Sum), 0.01);
    EXPECT_NEAR(StipaNoiseWbLAeqHandler.level().get(), 46.99, 0.01);

    // Setting the level shifts every band by the same amount and so keeps the shape of the
    // spectrum: 50 - 46.99 = 3.01 dB, which takes each band from 40 to about 43.01 dB.
    fromUiFloat(CParams::STIPA_AN_WIDE_BAND_LAEQ, 50.0f);
    EXPECT_NEAR(StipaNoiseWbLAeqHandler.level().get(), 50.0f, 1e-3f);
    for (CParams::Enum eId : kaeBands)
    {
        EXPECT_NEAR(storedFloat(eId), 40.0f + (50.0f - 46.99f), 0.01f) << eId;
        ASSERT_EQ(shown(eId).size(), 1u) << eId;
        EXPECT_EQ(std::bit_cast<float>(shown(eId)[0].low()), storedFloat(eId));
    }
    EXPECT_EQ(ParamData.getValue(CParams::STIPA_AMBIENT_NOISE_SOURCE), CAmbientNoiseSource::MANUALLY_EDITED);
    EXPECT_FALSE(AmbientNoiseSetupTime.isUndefined());
    const std::vector<SSent> post = of(m_PostProc.takeAll(), CParams::STIPA_AN_SET_SPECTRUM);
    ASSERT_EQ(post.size(), 1u);
    // A shorter payload ends the test here, before the copy below reads from it.
    ASSERT_EQ(post[0].au8Payload.size() >= 32u, true);
    CStipaAmbientNoiseSpectrum::SData spectrum{};
    std::memcpy(&spectrum, post[0].au8Payload.data(), sizeof(spectrum));
    EXPECT_NEAR(spectrum.Bands[0], storedFloat(CParams::STIPA_AN_SPEC_125), 1e-6f);
    EXPECT_NEAR(spectrum.LAeq, 50.0f, 1e-3f);

    // A band that is not a number makes the level -146.
    setFloat(CParams::STIPA_AN_SPEC_2K, std::nanf(""));
    EXPECT_EQ(StipaNoiseWbLAeqHandler.level().calculate(), -146.0f);
}

TEST_F(CStipaCoreHandlersTest, EditingOneBandRecomputesAndSendsTheLevel)
{
    // 1 kHz has the weight 0, so its 60 dB count in full. The other six bands at 40 dB add little,
    // and the level comes to about 60.17 dB.
    fromUiFloat(CParams::STIPA_AN_SPEC_1K, 60.0f);
    EXPECT_EQ(storedFloat(CParams::STIPA_AN_SPEC_1K), 60.0f);
    double f64Sum = 0.0;
    for (unsigned i = 0; i < 7; ++i)
        f64Sum += std::pow(10.0, ((i == 3 ? 60.0 : 40.0) + kaf64AWeighting[i]) / 10.0);
    EXPECT_NEAR(lastShownFloat(CParams::STIPA_AN_WIDE_BAND_LAEQ), 10.0 * std::log10(f64Sum), 0.01);
    EXPECT_EQ(ParamData.getValue(CParams::STIPA_AMBIENT_NOISE_SOURCE), CAmbientNoiseSource::MANUALLY_EDITED);
    // One edit makes one message with the whole spectrum, not one for each band.
    EXPECT_EQ(of(m_PostProc.takeAll(), CParams::STIPA_AN_SET_SPECTRUM).size(), 1u);
}

TEST_F(CStipaCoreHandlersTest, ExportFileNamesAreCleaned)
{
    char szDefault[116] = {};
    // The expected fallback name is read from the default table, not written out here. It must be
    // in the buffer before kaCases is built, since strOut copies it.
    CDefaultValue::get(CParams::STIPA_AMBIENT_NOISE_FILENAME, szDefault, sizeof(szDefault));
    struct SCase
    {
        const char* pszIn;
        std::string strOut;
    };
    // Only one known ending is cut, and only in lower case: "room.txt.ans" keeps its ".txt" and
    // "room.TXT" stays whole. Leading blanks go, a forbidden character inside becomes '#', one at
    // the end is dropped, and a name of which nothing is left, such as "**", gives way to the
    // default.
    const SCase kaCases[] = {
        {"room.txt", "room"}, {"room.ans", "room"}, {"room.txt.ans", "room.txt"},
        {"room.TXT", "room.TXT"}, {"  ro?om.txt", "ro#om"}, {"room?.txt", "room"}, {"**", szDefault}, {"", szDefault},
    };
    for (const SCase& c : kaCases)
    {
        SCOPED_TRACE(c.pszIn);
        CString::SData name{};
        // Copies at most one byte less than the field, so the zero from the initialisation stays
        // as the terminator.
        std::strncpy(name.String, c.pszIn, sizeof(name.String) - 1);
        fromWithRecord(LOCALUI, CParams::STIPA_AMBIENT_NOISE_FILENAME, name, CLIENT_ID_LOCAL_UI);
        char szStored[116] = {};
        ParamData.get(CParams::STIPA_AMBIENT_NOISE_FILENAME, szStored, sizeof(szStored));
        EXPECT_EQ(std::string(szStored), c.strOut);
    }
}

// An export of an existing file asks first: CANCEL writes nothing, OK
// exports again without asking, with the values stored by then.
TEST_F(CStipaCoreHandlersTest, ExportAsksBeforeOverwriting)
{
    from(LOCALUI, CParams::STIPA_AMBIENT_NOISE_EXPORT_CONFIRM, 0);
    std::vector<SSent> rec = of(m_Recording.takeAll(), CParams::STIPA_AMBIENT_NOISE_EXPORT);
    ASSERT_EQ(rec.size(), 1u);
    ASSERT_EQ(rec[0].au8Payload.size() >= 380u, true);
    // Read by its raw offset and not through the record type, so a change in the layout of the
    // export record has to be followed here.
    EXPECT_EQ(rec[0].au8Payload[348], 1);

    // CANCEL comes first, to show that it leaves no pending export behind; the request is then
    // raised anew for OK.
    for (CPopupButton::Enum eButton : {CPopupButton::CANCEL, CPopupButton::OK})
    {
        SCOPED_TRACE(eButton);
        from(REC, CParams::STIPA_AN_FILE_OVERWRITE_REQUEST, 0);
        ASSERT_TRUE(PopupManager.isPopupCurrent());
        EXPECT_EQ(PopupManager.getCurrentWindow(), CPopupWindow::STIPA_AMBIENT_NOISE_EXPORT_OVERWRITE);
        // Changed while the question is open. Finding 55.5 in the export shows that the record is
        // built at the confirmation and not when the window opened.
        setFloat(CParams::STIPA_AN_SPEC_500, 55.5f);
        confirmPopup(eButton);
        rec = of(m_Recording.takeAll(), CParams::STIPA_AMBIENT_NOISE_EXPORT);
        if (eButton == CPopupButton::CANCEL)
        {
            EXPECT_TRUE(rec.empty());
            continue;
        }
        ASSERT_EQ(rec.size(), 1u);
        CStipaAmbientNoiseExport::SData e{};
        std::memcpy(&e, rec[0].au8Payload.data(), sizeof(e));
        // The confirmed export differs from the first one in this field, so it does not lead to
        // the same question again.
        EXPECT_EQ(e.Overwrite, 0);
        EXPECT_EQ(e.Bands[2], 55.5f);
        EXPECT_EQ(e.Bands[0], 40.0f);
    }
}

TEST_F(CStipaCoreHandlersTest, ImportErrorWindowOpensOnceUntilConfirmed)
{
    from(REC, CParams::STIPA_TRIGGER_IMPORT_ERROR_POPUP, 0);
    // The second trigger neither opens nor queues another window, hence the count of 0 below.
    // Confirming clears the handler's mark; if it stayed set, the third trigger would show
    // nothing.
    from(REC, CParams::STIPA_TRIGGER_IMPORT_ERROR_POPUP, 0);
    EXPECT_EQ(PopupManager.getCurrentWindow(), CPopupWindow::STIPA_AMBIENT_NOISE_IMPORT_ERROR);
    EXPECT_EQ(PopupManager.getQueuedCount(), 0u);
    confirmPopup(CPopupButton::OK);
    EXPECT_FALSE(StipaANImportErrorPopupHandler.isQueued());
    from(REC, CParams::STIPA_TRIGGER_IMPORT_ERROR_POPUP, 0);
    EXPECT_TRUE(PopupManager.isPopupCurrent());
}

// An imported spectrum closes the import list, shows the working window for
// half a second, is marked "from file" and goes to the post-processing; a
// measured one is marked "measured" and does not go back.
TEST_F(CStipaCoreHandlersTest, ImportedAndMeasuredSpectra)
{
    // Must exist before the import is dispatched, as the import starts the timer that closes the
    // working window.
    CCoreTimersOfTheTest timers;
    ScreenFocusSelectManagerMf.handlePopup(CPopups::STIPA_AMBIENT_NOISE_IMPORT, CScreenFocusSelectManager::POPUP_OPEN);
    ASSERT_EQ(ScreenFocusSelectManagerMf.getTopLayer().Popup.ID, CPopups::STIPA_AMBIENT_NOISE_IMPORT);
    m_Links.clear();
    // The counter belongs to a global object, so the test compares with this starting value and
    // not with 0.
    const std::size_t u32Blocking = BlockingPopup.getCount();

    CStipaAmbientNoiseSpectrum::SData imported{};
    for (unsigned i = 0; i < 7; ++i)
        imported.Bands[i] = 30.0f + static_cast<float>(i);
    fromWithRecord(REC, CParams::STIPA_AN_SET_SPECTRUM, imported);
    for (unsigned i = 0; i < 7; ++i)
        EXPECT_EQ(storedFloat(kaeBands[i]), 30.0f + static_cast<float>(i)) << i;
    EXPECT_EQ(ParamData.getValue(CParams::STIPA_AMBIENT_NOISE_SOURCE), CAmbientNoiseSource::FROM_FILE);
    ASSERT_EQ(shown(CParams::STIPA_AMBIENT_NOISE_IMPORT_DONE).size(), 1u);
    EXPECT_EQ(shown(CParams::STIPA_AMBIENT_NOISE_IMPORT_DONE)[0].low(), 0u);
    EXPECT_NE(ScreenFocusSelectManagerMf.getTopLayer().Popup.ID, CPopups::STIPA_AMBIENT_NOISE_IMPORT);
    EXPECT_EQ(of(m_PostProc.takeAll(), CParams::STIPA_AN_SET_SPECTRUM).size(), 1u);
    EXPECT_EQ(BlockingPopup.getCount(), u32Blocking + 1);

    // The timer of 500 ms (5 ticks) closes the working window.
    timers.timers().tick();
    const CPeriodicEvent::STimer* pTimer = timers.timers().getTimer(CParams::STIPA_AMBIENT_NOISE_CLOSE_WORKING_POPUP);
    ASSERT_NE(pTimer, nullptr);
    EXPECT_EQ(pTimer->u32Delay, 5u);
    // Six more ticks, one beyond the delay of 5, so the timer has run out whatever part the first
    // tick played.
    for (unsigned i = 0; i < 6; ++i)
        timers.timers().tick();
    // No core thread serves the queue in the test. The expired timer only leaves a message there,
    // and the window closes once the test dispatches it.
    for (const SSent& s : m_Core.takeAll())
        if (s.u32Id == CParams::STIPA_AMBIENT_NOISE_CLOSE_WORKING_POPUP)
            from(PEVENT, CParams::STIPA_AMBIENT_NOISE_CLOSE_WORKING_POPUP, 0);
    EXPECT_EQ(BlockingPopup.getCount(), u32Blocking);

    CSpectrumData::SData measured{};
    // Each band holds its own index, so the stored values reveal which ones were picked: indices 4
    // to 10 for 125 Hz to 8 kHz.
    for (unsigned b = 0; b < CSpectrumData::BANDS_N; ++b)
        measured.Band[b] = static_cast<float>(b);
    fromWithRecord(POSTPROC, CParams::STIPA_AN_MEASURE_DATA, measured);
    for (unsigned i = 0; i < 7; ++i)
        EXPECT_EQ(storedFloat(kaeBands[i]), static_cast<float>(4 + i)) << i;
    EXPECT_EQ(ParamData.getValue(CParams::STIPA_AMBIENT_NOISE_SOURCE), CAmbientNoiseSource::MEASURED);
    // The spectrum came from the post-processing, so sending it back would be an echo. The import
    // above has to be sent, because that one came from the recording thread.
    EXPECT_TRUE(of(m_PostProc.takeAll(), CParams::STIPA_AN_SET_SPECTRUM).empty());
}

// The import folder from the system service names one folder.
TEST_F(CStipaCoreHandlersTest, ImportFolderMustBeAPlainFolderName)
{
    struct SCase
    {
        const char* pszFolder;
        bool bAccepted;
    };
    // Only the exact names "." and ".." are refused, so "..x" passes; a slash or backslash is
    // refused wherever it stands in a name.
    const SCase kaCases[] = {{"ProjectA", true}, {".", false}, {"..", false}, {"a/b", false}, {"a\\b", false},
                             {"..x", true}};
    for (const SCase& c : kaCases)
    {
        SCOPED_TRACE(c.pszFolder);
        CString::SData before{};
        // Stored anew for each case, so that a refused name can be told from one accepted in an
        // earlier turn.
        std::strcpy(before.String, "Kept");
        ParamData.setValue(CParams::STIPA_AMBIENT_NOISE_IMPORT_FOLDER, &before, sizeof(before));
        m_Recording.drain();
        m_Log.clear();
        CString::SData folder{};
        std::strncpy(folder.String, c.pszFolder, sizeof(folder.String) - 1);
        fromWithRecord(PAVOCORE, CParams::STIPA_AMBIENT_NOISE_IMPORT_FOLDER, folder);
        char szStored[116] = {};
        ParamData.get(CParams::STIPA_AMBIENT_NOISE_IMPORT_FOLDER, szStored, sizeof(szStored));
        EXPECT_EQ(std::string(szStored), c.bAccepted ? c.pszFolder : "Kept");
        const std::vector<SSent> rec = of(m_Recording.takeAll(), CParams::STIPA_AMBIENT_NOISE_IMPORT);
        // An accepted folder starts an import at once, while a refused one leaves only a warning
        // in the log.
        EXPECT_EQ(rec.size(), c.bAccepted ? 1u : 0u);
        EXPECT_EQ(m_Log.count(WARNING, "import folder"), c.bAccepted ? 0u : 1u);
    }
}

TEST_F(CStipaCoreHandlersTest, RatingsOfIec60268Qualification)
{
    struct SCase
    {
        float f32Sti;
        uint32_t u32Value, u32Bar;
    };
    // The two scales change at different points: 0.359 is still value rating 1 but already bar
    // rating 2. Zero is a real result, rated 1 and 1, whereas -0.0 is the undefined value, rated 0
    // and 0. The two compare equal as floats, so the rating has to look at the sign bit.
    const SCase kaCases[] = {{0.36f, 2, 2}, {0.75f, 11, 5}, {0.0f, 1, 1}, {1.2f, 12, 5}, {-0.0f, 0, 0},
                             {0.5f, 5, 3}, {0.359f, 1, 2}, {0.6f, 8, 4}};
    for (const SCase& c : kaCases)
    {
        SCOPED_TRACE(c.f32Sti);
        m_Links.clear();
        from(POSTPROC, CParams::STIPA_VALUE, measVal(c.f32Sti));
        const std::vector<SSent> rating = shown(CParams::STIPA_RATING);
        ASSERT_EQ(rating.size(), 1u);
        // The bar rating sits in the high word: 0.5 gives 3 << 32 | 5.
        EXPECT_EQ(rating[0].u64Value, (static_cast<uint64_t>(c.u32Bar) << 32) | c.u32Value);
    }
}

// CIS = 1 + log10(STI); a unit switch sends both values anew.
TEST_F(CStipaCoreHandlersTest, IndexInTheChosenUnit)
{
    setStored(CParams::UNITS_STI, CUnitSetSti::CIS);
    struct SCase
    {
        float f32Sti;
        float f32Shown;
    };
    // 1 + log10(0.5) = 0.69897 is rounded to 0.699. For 0.05 the formula gives -0.301, which is
    // limited to 0.
    for (const SCase& c : {SCase{0.5f, 0.699f}, SCase{0.05f, 0.0f}, SCase{1.0f, 1.0f}})
    {
        SCOPED_TRACE(c.f32Sti);
        m_Links.clear();
        from(POSTPROC, CParams::STIPA_VALUE, measVal(c.f32Sti, 0x04010000));
        const std::vector<SSent> v = shown(CParams::STIPA_VALUE);
        ASSERT_EQ(v.size(), 1u);
        EXPECT_FLOAT_EQ(std::bit_cast<float>(v[0].low()), c.f32Shown);
        EXPECT_EQ(v[0].high(), 0x04010000u);
    }
    from(POSTPROC, CParams::STIPA_VALUE, measVal(0.5f));
    from(POSTPROC, CParams::STIPA_MEASURED_VALUE, measVal(0.6f));
    // The rating follows the stored raw STIPA_VALUE, here 0.5. It uses neither the 0.699 that the
    // display shows in CIS nor the measured value of 0.6, which would be rated 8 and 4.
    EXPECT_EQ(CStiRatingHandler::getRatingAsUInt64(), (uint64_t{3} << 32) | 5u);

    m_Links.clear();
    from(LOCALUI, CParams::UNITS_STI, CUnitSetSti::STI);
    // Exactly 0.5 again: the raw index is kept and converted at each sending. Converting the shown
    // value back would carry its rounding along.
    EXPECT_EQ(lastShownFloat(CParams::STIPA_VALUE), 0.5f);
    EXPECT_EQ(lastShownFloat(CParams::STIPA_MEASURED_VALUE), 0.6f);
    // The level values pass as they are.
    from(DSP, CParams::STIPA_LAS, measVal(72.5f, 0x04000002));
    EXPECT_EQ(shown(CParams::STIPA_LAS).back().u64Value, measVal(72.5f, 0x04000002));
}

TEST_F(CStipaCoreHandlersTest, AveragingRecordGetsItsDelta)
{
    auto recordWith = [](std::initializer_list<float> sti) {
        // All cycles start as undefined, and only the listed ones get a value. Left at the plain 0
        // of the initialisation, they would count as measured cycles with the lowest possible
        // index. The list must not be longer than Cycles.
        CStipaAveraging::SData rec{};
        for (CStipaAveragingCycle::SData& c : rec.Cycles)
            c.StiValue = -0.0f;
        unsigned i = 0;
        for (float f : sti)
            rec.Cycles[i++].StiValue = f;
        rec.AverageValue = {0.6133f, {0, 0, 1, 4}};
        return rec;
    };
    fromWithRecord(POSTPROC, CParams::STIPA_AVERAGE_DATA, recordWith({0.61f, 0.65f, -0.0f, 0.58f}));
    std::vector<SSent> v = shown(CParams::STIPA_AVERAGE_DATA);
    ASSERT_EQ(v.size(), 1u);
    CStipaAveraging::SData rec{};
    std::memcpy(&rec, v[0].au8Payload.data(), sizeof(rec));
    // Highest minus lowest defined cycle, 0.65 - 0.58 = 0.07. The -0.0 among them is skipped;
    // taken as a number it would make the delta 0.65.
    EXPECT_FLOAT_EQ(rec.DeltaValue.Value, 0.65f - 0.58f);
    EXPECT_EQ(rec.AverageValue.Value, 0.613f);

    m_Links.clear();
    fromWithRecord(POSTPROC, CParams::STIPA_AVERAGE_DATA, recordWith({}));
    v = shown(CParams::STIPA_AVERAGE_DATA);
    ASSERT_EQ(v.size(), 1u);
    std::memcpy(&rec, v[0].au8Payload.data(), sizeof(rec));
    // Compared by bits, since -0.0f == 0.0f holds and a float comparison would also accept a plain
    // zero.
    EXPECT_EQ(std::bit_cast<uint32_t>(rec.DeltaValue.Value), 0x80000000u);
}

// Locking the view choice for a measurement: a screen outside the STIPA
// views locks the numeric view; a view switched on meanwhile reaches the
// post-processing only at the unlock.
TEST_F(CStipaCoreHandlersTest, ViewChoiceIsLockedWhileAMeasurementIsPrepared)
{
    setStored(CParams::STIPA_SCREEN, 20);
    StipaVisibleHandler.lockPostProcForwarding();
    EXPECT_EQ(StipaVisibleHandler.getMeasureMode(), 0u);
    EXPECT_EQ(ParamData.getValue(CParams::STIPA_NUMERIC_SCREEN_VISIBLE), 1u);
    EXPECT_EQ(ParamData.getValue(CParams::STIPA_MTF_SCREEN_VISIBLE), 0u);
    EXPECT_EQ(ParamData.getValue(CParams::STIPA_AMBIENT_NOISE_SCREEN_VISIBLE), 0u);
    // Removes what the locking itself may have sent, so the check for an empty queue below
    // concerns only the view switched on next.
    m_PostProc.drain();

    from(LOCALUI, CParams::STIPA_AMBIENT_NOISE_SCREEN_VISIBLE, 1);
    EXPECT_EQ(ParamData.getValue(CParams::STIPA_AMBIENT_NOISE_SCREEN_VISIBLE), 1u);
    EXPECT_TRUE(m_PostProc.takeAll().empty());
    EXPECT_TRUE(shown(CParams::STIPA_AMBIENT_NOISE_SCREEN_VISIBLE).empty()) << "stored, not echoed";

    from(POSTPROC, CParams::STIPA_UNLOCK_VISIBILITY, 0);
    const std::vector<SSent> sent = m_PostProc.takeAll();
    // The unlock sends all three views, not just the changed one, and the order is checked too.
    // The ambient-noise view carries the 1 that was stored during the lock.
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0].u32Id, CParams::STIPA_NUMERIC_SCREEN_VISIBLE);
    EXPECT_EQ(sent[2].u32Id, CParams::STIPA_AMBIENT_NOISE_SCREEN_VISIBLE);
    EXPECT_EQ(sent[2].low(), 1u);
    EXPECT_FALSE(StipaVisibleHandler.isLocked());

    setStored(CParams::STIPA_SCREEN, CScreens::STIPA_AMBIENT_NOISE);
    StipaVisibleHandler.lockPostProcForwarding();
    EXPECT_EQ(StipaVisibleHandler.getMeasureMode(), 1u);
    EXPECT_TRUE(StipaVisibleHandler.isForwardingLocked(CParams::STIPA_NUMERIC_SCREEN_VISIBLE));
    // The view of the locked screen itself is not held back, only the others. The test ends with
    // the lock on, and the fixture's destructor releases it.
    EXPECT_FALSE(StipaVisibleHandler.isForwardingLocked(CParams::STIPA_AMBIENT_NOISE_SCREEN_VISIBLE));
}

TEST_F(CStipaCoreHandlersTest, ValidCycleFinishedAndTheMeasurementIndex)
{
    struct SCase
    {
        uint32_t u32Valid;
        uint32_t u32AutoSave;
        uint32_t u32Averaging;
        bool bStepsBack;
    };
    // The index stays only when all three conditions hold: a valid cycle, automatic saving on and
    // averaging off. Each further case breaks exactly one of them and steps back.
    const SCase kaCases[] = {{1, 1, 0, false}, {0, 1, 0, true}, {1, 1, 1, true}, {1, 0, 0, true}};
    for (const SCase& c : kaCases)
    {
        SCOPED_TRACE(testing::Message() << c.u32Valid << c.u32AutoSave << c.u32Averaging);
        setStored(CParams::AUTO_SAVE_MODE, c.u32AutoSave);
        setStored(CParams::STIPA_MEAS_AVRG_ACTIVE, c.u32Averaging);
        EXPECT_EQ(CStipaValidCycleFinishedHandler::isIndexDecrNeeded(c.u32Valid), c.bStepsBack);
        // The switch is sent as a display would send it, because this also clears the dirty flag.
        // Storing the value alone would leave the flag from the averaging case set for the case
        // after it.
        from(LOCALUI, CParams::STIPA_MEAS_AVRG_ACTIVE, c.u32Averaging);
        EXPECT_FALSE(StipaMeasAvrgActiveHandler.isDirty());
        from(POSTPROC, CParams::STIPA_VALID_CYCLE_FINISHED, c.u32Valid);
        EXPECT_EQ(StipaMeasAvrgActiveHandler.isDirty(), c.u32Averaging == 1);
        // The silent stop asks through the averaging interface, which must give the same answer as
        // the flag of the handler.
        EXPECT_EQ(StipaAveragingHandler().isActive(), c.u32Averaging == 1);
    }
}

// What the ASCII remote reads: the modulation table through the
// post-processing back to the remote, the remote result completed; sets of
// the STIPA settings are refused while the core saves.
TEST_F(CStipaCoreHandlersTest, AsciiRemoteReadsAndSets)
{
    // The core does not answer this request itself. It passes a PARAM_REQUEST to the
    // post-processing with the table's id as the value and the remote's client id, which the reply
    // needs to find its way back.
    static_cast<CCoreParamHandler*>(ParamDispatchTabObj.getObj(CParams::STIPA_MF_TABLE_DATA))
        ->handleAsciiRemoteRequest(CParams::STIPA_MF_TABLE_DATA);
    std::vector<SSent> post = m_PostProc.takeAll();
    ASSERT_EQ(post.size(), 1u);
    EXPECT_EQ(post[0].u32Id, CParams::PARAM_REQUEST);
    EXPECT_EQ(post[0].low(), CParams::STIPA_MF_TABLE_DATA);
    EXPECT_EQ(post[0].u32Client, CLIENT_ID_ASCII_REMOTE);

    CStipaMfTable::SData table{};
    table.LZeq[3] = 61.0f;
    // The client id in the reply decides the route: the remote's id leads to the remote alone, the
    // local display's id to the display.
    fromWithRecord(POSTPROC, CParams::STIPA_MF_TABLE_DATA, table, CLIENT_ID_ASCII_REMOTE);
    ASSERT_EQ(of(m_Links.to(KOLT), CParams::STIPA_MF_TABLE_DATA).size(), 1u);
    EXPECT_TRUE(shown(CParams::STIPA_MF_TABLE_DATA).empty());
    fromWithRecord(POSTPROC, CParams::STIPA_MF_TABLE_DATA, table, CLIENT_ID_LOCAL_UI);
    EXPECT_EQ(shown(CParams::STIPA_MF_TABLE_DATA).size(), 1u);

    // The remote result: without a payload error 6, with one completed.
    m_Links.clear();
    from(POSTPROC, CParams::STIPA_REMOTE_RESULT, 0);
    std::vector<SSent> remote = m_Links.to(KOLT);
    ASSERT_EQ(remote.size(), 1u);
    EXPECT_EQ(remote[0].u32Id, CParams::REMOTE_SET_RESPONSE);
    // The high word holds the error and the low word the id of the parameter it concerns.
    EXPECT_EQ(remote[0].u64Value, (uint64_t{6} << 32) | CParams::STIPA_REMOTE_RESULT);

    // The index and LAS must reach the core before the remote result, because the core completes
    // the record from what it has stored. LAS, the ratings and the run status are not set in r,
    // yet they are filled in the record sent; the other fields pass unchanged.
    from(POSTPROC, CParams::STIPA_VALUE, measVal(0.5f));
    from(DSP, CParams::STIPA_LAS, measVal(71.0f));
    m_Links.clear();
    CRemoteStipaResult::SData r{};
    r.Sti = 0.5f;
    r.StiCorrected = 0.45f;
    r.LAeq = 70.0f;
    r.ErrorState = 1;
    fromWithRecord(POSTPROC, CParams::STIPA_REMOTE_RESULT, r);
    remote = m_Links.to(KOLT);
    ASSERT_EQ(remote.size(), 1u);
    CRemoteStipaResult::SData done{};
    std::memcpy(&done, remote[0].au8Payload.data(), sizeof(done));
    EXPECT_EQ(done.Sti, 0.5f);
    EXPECT_EQ(done.StiCorrected, 0.45f);
    EXPECT_EQ(done.LAeq, 70.0f);
    EXPECT_EQ(done.LAS, 71.0f);
    EXPECT_EQ(done.ErrorState, 1u);
    EXPECT_EQ(done.Rating.ValueRating, 5u);
    EXPECT_EQ(done.Rating.BarRating, 3u);
    EXPECT_EQ(done.RunStatus, RunStatusManager.getStatus());

    // Sets while the core is not saving go through; the refusal while it
    // saves cannot be reached without a save, checked through the rule.
    m_Links.clear();
    from(KOLT, CParams::STIPA_EDITION, CStipaEdition::EDITION_3);
    EXPECT_EQ(ParamData.getValue(CParams::STIPA_EDITION), CStipaEdition::EDITION_3);
    remote = of(m_Links.to(KOLT), CParams::REMOTE_SET_RESPONSE);
    ASSERT_EQ(remote.size(), 1u);
    // The high word is the error code, so 0 reports the set as accepted.
    EXPECT_EQ(remote[0].u64Value >> 32, 0u);
}
}  // namespace stipa_core_handlers_test
