// The result data managers: the dispatcher by mapped function, the valid
// flags and their state bit, the kept sound-insulation top menu and the
// report comment.

#include "Core/Recording/ResultDataManager.h"
#include "Core/GlobalState/GlobalState.h"
#include "Core/ParamMemory/ParamData.h"
#include "Core/tests/CoreTestSupport.h"
#include "Payloads/TextTimeNetwork.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace result_data_manager_test
{

using namespace Qor_Engine;
using namespace zeltest;

namespace
{
// A manager that answers yes to everything and counts its resets.
class CYesManager final : public CResultDataManagerBase
{
public:
    bool isRecordingData() override { return true; }
    bool isFinalReportAllowed() override { return true; }
    // Ignores its argument: the tests ask only whether the call reached this manager, not what it
    // carried.
    void sendResultToRecording(bool) override { ++m_iSent; }
    void resetResult() override { ++m_iResets; }
    bool isAlreadyStoredToReport() override { return true; }
    int m_iSent = 0;
    int m_iResets = 0;
};

// Puts the global parameters and the state word into one known start: level meter selected, top
// menu L1_1, result valid. The destructor restores them, since they outlive the test.
class CResultDataManagerTest : public CCoreTest
{
protected:
    CResultDataManagerTest()
    {
        setStored(CParams::MEAS_FUNCTION, CMeasFunction::SLM);
        setStored(CParams::SI_TOP_MENU_SELECT, CSiTopMenuSelect::L1_1);
        GlobalStateB.setWord(CGlobalStateSetB::INITIAL);
        GlobalStateB.publish();
        // Comes last because publish sends the state word; the tests then count only the messages
        // they cause themselves.
        m_Links.clear();
    }
    ~CResultDataManagerTest() override
    {
        setStored(CParams::MEAS_FUNCTION, CMeasFunction::SLM);
        GlobalStateB.setWord(CGlobalStateSetB::INITIAL);
        ReportComment.clear();
    }

    // GLOBAL_STATE_SET_B words sent to one receiver.
    std::vector<uint32_t> stateWordsTo(EThreadXID eTo) const
    {
        // Collects the words in the order sent, so a test can check both their values and that
        // there was no second one.
        std::vector<uint32_t> au32;
        for (const SSent& s : m_Links.to(eTo))
            if (s.u32Id == CParams::GLOBAL_STATE_SET_B)
                au32.push_back(s.low());
        return au32;
    }
};

TEST_F(CResultDataManagerTest, TheDispatcherAsksTheManagerOfTheMappedFunction)
{
    CResultDataManager dispatcher;
    CYesManager slm;
    CYesManager other;
    // The functions count from 0 to 4, so 5 is the first number outside the table. It has to be
    // refused before it is used as an index.
    EXPECT_FALSE(dispatcher.registerObject(&slm, static_cast<CMeasFunction::Enum>(5)));
    EXPECT_FALSE(dispatcher.registerObject(nullptr, CMeasFunction::SLM));
    EXPECT_TRUE(dispatcher.registerObject(&slm, CMeasFunction::SLM));
    // A slot is never overwritten: the first manager stays, and the refused one is still free to
    // take another slot, as it does below with STIPA.
    EXPECT_FALSE(dispatcher.registerObject(&other, CMeasFunction::SLM)) << "the slot is taken";
    EXPECT_EQ(dispatcher.manager(CMeasFunction::SLM), &slm);
    EXPECT_TRUE(dispatcher.registerObject(&other, CMeasFunction::STIPA));

    // The fixture selected SLM, so these calls without a function go to slm. The answers come from
    // the manager; the dispatcher holds none of its own.
    EXPECT_TRUE(dispatcher.isRecordingData());
    EXPECT_TRUE(dispatcher.isFinalReportAllowed());
    EXPECT_TRUE(dispatcher.isAlraedyStoredToReport());
    dispatcher.sendResultToRecording(true);
    dispatcher.resetResult();
    EXPECT_EQ(slm.m_iSent, 1);
    EXPECT_EQ(slm.m_iResets, 1);
    // With the function named, the reset goes to that manager although SLM is still the selected
    // one.
    dispatcher.resetResult(CMeasFunction::STIPA);
    EXPECT_EQ(other.m_iResets, 1);

    // Noise curves have no manager: every question is no, a reset does
    // nothing.
    setStored(CParams::MEAS_FUNCTION, CMeasFunction::NOISE_CURVES);
    EXPECT_FALSE(dispatcher.isRecordingData());
    EXPECT_FALSE(dispatcher.isFinalReportAllowed());
    EXPECT_FALSE(dispatcher.isAlraedyStoredToReport());
    EXPECT_FALSE(dispatcher.isResultValid());
    dispatcher.resetResult();
    dispatcher.sendResultToRecording(true);
    // The sums are those from before: one reset of each manager makes 2, and one send to slm makes
    // 1.
    EXPECT_EQ(slm.m_iResets + other.m_iResets, 2);
    EXPECT_EQ(slm.m_iSent + other.m_iSent, 1);
}

TEST_F(CResultDataManagerTest, TheValidFlagsOfSoundInsulationAndTheOthersStayApart)
{
    CResultDataManagerBase manager;
    manager.setResultValid();
    EXPECT_TRUE(manager.isResultValid());
    // The bit has the opposite sense of the flag: it is set while there is no valid result.
    EXPECT_FALSE(GlobalStateB.isSet(CGlobalStateSetB::NO_VALID_RESULT));
    setStored(CParams::MEAS_FUNCTION, CMeasFunction::SOUND_INSULATION);
    EXPECT_FALSE(manager.isResultValid()) << "sound insulation has a flag of its own";
    manager.setResultValid();
    manager.setResultInvalid();
    EXPECT_FALSE(manager.isResultValid());
    setStored(CParams::MEAS_FUNCTION, CMeasFunction::REVERBERATION_TIME);
    // This function shares its flag with SLM, under which it was set valid at the top. Only the
    // sound insulation was made invalid in between.
    EXPECT_TRUE(manager.isResultValid()) << "untouched by the sound insulation";
}

TEST_F(CResultDataManagerTest, AChangeOfValidityIsSentOnceToTheSystemServiceAndTheDisplays)
{
    CResultDataManagerBase manager;
    const uint32_t u32Valid = CGlobalStateSetB::INITIAL;
    // 0x8 is the NO_VALID_RESULT bit. INITIAL has it clear, so the first setResultInvalid is a
    // real change and must be sent.
    const uint32_t u32Invalid = CGlobalStateSetB::INITIAL | 0x8;
    manager.setResultInvalid();
    manager.setResultInvalid();  // unchanged: not sent again
    EXPECT_EQ(stateWordsTo(PAVOCORE), std::vector<uint32_t>{u32Invalid});
    EXPECT_EQ(stateWordsTo(LOCALUI), std::vector<uint32_t>{u32Invalid});
    m_Links.clear();
    manager.setResultValid();
    manager.setResultValid();
    EXPECT_EQ(stateWordsTo(PAVOCORE), std::vector<uint32_t>{u32Valid});
    EXPECT_EQ(stateWordsTo(LOCALUI), std::vector<uint32_t>{u32Valid});
}

TEST_F(CResultDataManagerTest, TheTopMenuIsKeptAsideWithoutTellingAnyone)
{
    // The buffer takes the current menu when it is built, so SI_TOP_MENU_SELECT must hold the
    // wanted value by then.
    CTopMenuBuffer buffer;
    EXPECT_EQ(buffer.saved(), static_cast<uint32_t>(CSiTopMenuSelect::L1_1));
    // Cleared first, so that the flag checked after the loop can only come from setNew.
    ParamData.clearDataBaseChanged();
    // Two changes in a row before the restore: the second must not replace the kept menu, or
    // restore would end at the menu for T2 instead of L1_1.
    for (const CSiBaseMeasurement::Enum eBase : {CSiBaseMeasurement::T2, CSiBaseMeasurement::L2_3})
    {
        buffer.setNew(eBase);
        const uint32_t u32Menu = ParamData.getValue(CParams::SI_TOP_MENU_SELECT);
        // Guards the table access in the next line, which would read outside the table for a
        // number that is not a menu.
        ASSERT_LT(u32Menu, CSiTopMenuSelect::ENUM_N);
        EXPECT_EQ(CSiTopMenuSelect::m_eBaseMeasurementTable[u32Menu], eBase);
    }
    EXPECT_TRUE(ParamData.isDataBaseChanged()) << "persisted with the next save";
    buffer.restore();
    EXPECT_EQ(ParamData.getValue(CParams::SI_TOP_MENU_SELECT), static_cast<uint32_t>(CSiTopMenuSelect::L1_1));
    // Covers both setNew and restore, as the links were last cleared in the fixture.
    EXPECT_TRUE(m_Links.all().empty());
}

TEST_F(CResultDataManagerTest, TheReportCommentIsKeptWithinItsField)
{
    // A display's text that does not end within the field: only the field
    // is taken.
    const hheapobj_t h = hheapobj_t::alloc(400);
    // 200 characters with the terminator behind them, in a buffer of 400: the text is longer than
    // the comment's field, yet reading it stays within the allocation.
    std::memset(h.dataptr(), 'c', 200);
    static_cast<char*>(h.dataptr())[200] = '\0';
    CStdMsg set(CParams::REPORT_COMMENT, LOCALUI, h);
    set.setClient(CLIENT_ID_LOCAL_UI);
    ReportComment.handleParam(set);
    // The handler keeps a copy and leaves the buffer to its caller, so the test has to free it.
    set.freePayload();
    EXPECT_FALSE(m_Links.to(REMOTEUI).empty()) << "on to every display";

    m_Links.clear();
    ReportComment.handleUiRequest(CParams::REPORT_COMMENT, CLIENT_ID_LOCAL_UI);
    const std::vector<SSent> answers = m_Links.to(LOCALUI);
    ASSERT_EQ(answers.size(), 1u);
    ASSERT_GE(answers[0].au8Payload.size(), sizeof(CString::SData));
    const char* pszAnswer = reinterpret_cast<const char*>(answers[0].au8Payload.data());
    // Of the 200 characters 115 come back. strnlen keeps the check within the field even if the
    // answer had no terminator.
    EXPECT_EQ(std::string(pszAnswer, strnlen(pszAnswer, sizeof(CString::SData))), std::string(115, 'c'));

    char szShort[20];
    // Filled with x, so that a missing terminator would show: a buffer of 20 takes 19 characters
    // and the 0.
    std::memset(szShort, 'x', sizeof(szShort));
    ReportComment.getString(szShort, sizeof(szShort));
    EXPECT_EQ(std::string(szShort), std::string(19, 'c'));
    ReportComment.setString("short");
    ReportComment.getString(szShort, sizeof(szShort));
    EXPECT_STREQ(szShort, "short");
}
}  // namespace
}  // namespace result_data_manager_test
