/*
 * Sends single parameter messages through the dispatch table and checks what the registered
 * handlers make of them. The fixture registers four handler objects, and each test then builds a
 * message as if it came from the system service (PAVOCORE) or a display (REMOTEUI, LOCALUI) and
 * dispatches it. The outcome is read in up to four places: the value in ParamData, the messages
 * recorded in m_Links, the log in m_Log and the post-processing queue. Since m_Links and m_Log
 * gather entries across dispatches, a test clears them before a step whose output it counts.
 */
#include "Core/ClientIds.h"
#include "Core/ParamMemory/ParamRequestHandler.h"
#include "Core/SystemService/PavoStoreForwardHandlers.h"
#include "Core/ThreadAccessors.h"
#include "Core/tests/CoreTestSupport.h"
#include "threads/ParamDispatchTable.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace system_service_handlers_test
{

using namespace Qor_Engine;
using namespace zeltest;

namespace
{
class CSystemServiceHandlersTest : public CCoreTest
{
protected:
    // Without these registrations dispatch() would find none of the four handlers. The stored SLM
    // function is what the log text for an empty configuration name ends in.
    CSystemServiceHandlersTest()
    {
        ParamRequestHandler.registerObjectToDispatcher();
        PavoForwardHandler.registerObjectToDispatcher();
        CurrentConfigHandler.registerObjectToDispatcher();
        PavoStoreHandler.registerObjectToDispatcher();
        setStored(CParams::MEAS_FUNCTION, CMeasFunction::SLM);
        watchQueue(m_PostProc);
    }

    // The checks read their results straight after this call, so a handler has to finish its work
    // before it returns.
    static void dispatch(CStdMsg& msg) { ParamDispatchTabObj.handleParam(msg, "test"); }

    // A text message as the system service's pair hands it over.
    static CStdMsg textFromPavoCore(CParams::Enum eId, const char* pszText, uint32_t u32Client)
    {
        // The block holds 116 bytes and at most 115 are copied into zeroed memory, so even a
        // longer text keeps its terminating null.
        const hheapobj_t h = hheapobj_t::alloc(116);
        std::memset(h.dataptr(), 0, 116);
        std::strncpy(static_cast<char*>(h.dataptr()), pszText, 115);
        CStdMsg msg(eId, PAVOCORE, h);
        msg.setClient(u32Client);
        return msg;
    }

    // The comma expression calls ICommQSPostProcedures() before the reader is built from the
    // queue's name. As a member it exists before the constructor body hands it to watchQueue().
    CQueueReader m_PostProc{(ICommQSPostProcedures(), "qorQueuePostProc")};
};
}  // namespace

TEST_F(CSystemServiceHandlersTest, ALanguageChangeReachesTheDisplaysAndThePostProcessing)
{
    struct SCase
    {
        CParams::Enum eId;
        uint32_t u32Client;
        std::vector<std::pair<EThreadXID, uint32_t>> aShownTo;  // link, client
        bool bToPostProc;
    };
    // The client decides who is shown the value: 5 reaches only the remote link,
    // CLIENT_ID_LOCAL_UI only the local one, and 0 both, remote first. Only the language also goes
    // to the post-processing.
    const SCase kaCases[] = {
        {CParams::APPERANCE_LANGUAGE, 5, {{REMOTEUI, 5}}, true},
        {CParams::APPERANCE_LANGUAGE, 0, {{REMOTEUI, 0}, {LOCALUI, CLIENT_ID_LOCAL_UI}}, true},
        {CParams::APPERANCE_COLOR_SCHEME, 0, {{REMOTEUI, 0}, {LOCALUI, CLIENT_ID_LOCAL_UI}}, false},
        {CParams::KEYBOARD_LAYOUT, CLIENT_ID_LOCAL_UI, {{LOCALUI, CLIENT_ID_LOCAL_UI}}, false},
    };
    for (const SCase& c : kaCases)
    {
        SCOPED_TRACE(CParams::m_pi8ParamNameTable[c.eId]);
        // Starting from 0 makes the dispatched 1 a real change, also for the language, which an
        // earlier case has already set to 1.
        setStored(c.eId, 0);
        m_Links.clear();
        CStdMsg msg = messageFrom(PAVOCORE, c.eId, 1, c.u32Client);
        dispatch(msg);

        EXPECT_EQ(ParamData.getValue(c.eId), 1u);
        std::vector<std::pair<EThreadXID, uint32_t>> shownTo;
        for (const SSent& s : m_Links.all())
        {
            EXPECT_EQ(s.u32Id, static_cast<uint32_t>(c.eId));
            EXPECT_EQ(s.low(), 1u);
            shownTo.emplace_back(s.eTo, s.u32Client);
        }
        // Comparing whole vectors checks the order and the number of messages as well as their
        // receivers.
        EXPECT_EQ(shownTo, c.aShownTo);
        const std::vector<SSent> toPostProc = m_PostProc.takeAll();
        // Has to stop the test on a wrong count, because toPostProc[0] is read below.
        ASSERT_EQ(toPostProc.size(), c.bToPostProc ? 1u : 0u);
        if (c.bToPostProc)
        {
            EXPECT_EQ(toPostProc[0].u32Id, static_cast<uint32_t>(CParams::APPERANCE_LANGUAGE));
            EXPECT_EQ(toPostProc[0].low(), 1u);
        }
    }
}

TEST_F(CSystemServiceHandlersTest, ADisplayAsksTheSystemServiceForAForwardedSetting)
{
    // A request carries the wanted parameter's id as its value; the same id comes back in low() of
    // the forwarded message, with the client unchanged.
    CStdMsg ask = messageFrom(LOCALUI, CParams::PARAM_REQUEST, CParams::APPERANCE_LANGUAGE, CLIENT_ID_LOCAL_UI);
    dispatch(ask);
    const std::vector<SSent> sent = m_Links.all();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].eTo, PAVOCORE);
    EXPECT_EQ(sent[0].u32Id, static_cast<uint32_t>(CParams::PARAM_REQUEST));
    EXPECT_EQ(sent[0].low(), static_cast<uint32_t>(CParams::APPERANCE_LANGUAGE));
    EXPECT_EQ(sent[0].u32Client, CLIENT_ID_LOCAL_UI);

    // A display cannot set it.
    m_Links.clear();
    CStdMsg set = messageFrom(LOCALUI, CParams::APPERANCE_LANGUAGE, 2, CLIENT_ID_LOCAL_UI);
    dispatch(set);
    // The refused value is sent to no link and leaves one warning.
    EXPECT_TRUE(m_Links.all().empty());
    EXPECT_EQ(m_Log.count(WARNING, "handleUiParam id not implemented for parameter APPERANCE_LANGUAGE"), 1u);
}

TEST_F(CSystemServiceHandlersTest, TheLoadedConfigurationIsLoggedForAllDisplaysOnly)
{
    struct SCase
    {
        const char* pszName;
        uint32_t u32Client;
        const char* pszLogged;  // nullptr: nothing
    };
    // A single blank stands for no loaded configuration. Only client 0 gets a log line; the name
    // is stored and passed on in all four cases.
    const SCase kaCases[] = {
        {" ", 0, "No Configuration loaded, measurement function is SLM"},
        {" ", 5, nullptr},
        {"Traffic", 0, "Load configuration 'Traffic'"},
        {"Traffic", CLIENT_ID_LOCAL_UI, nullptr},
    };
    for (const SCase& c : kaCases)
    {
        SCOPED_TRACE(std::string("'") + c.pszName + "' for client " + std::to_string(c.u32Client));
        m_Log.clear();
        m_Links.clear();
        CStdMsg msg = textFromPavoCore(CParams::CURRENT_CONFIG, c.pszName, c.u32Client);
        dispatch(msg);
        if (c.pszLogged != nullptr)
        {
            EXPECT_EQ(m_Log.count(INFO, c.pszLogged), 1u);
        }
        else
        {
            // Both spellings are counted because one message writes "configuration" and the other
            // "Configuration".
            EXPECT_EQ(m_Log.count("configuration"), 0u);
            EXPECT_EQ(m_Log.count("Configuration"), 0u);
        }
        char acStored[116] = {};
        ParamData.get(CParams::CURRENT_CONFIG, acStored, sizeof(acStored));
        EXPECT_STREQ(acStored, c.pszName);
        // back() on an empty vector is undefined, so the test has to end here if nothing was sent.
        ASSERT_FALSE(m_Links.all().empty());
        EXPECT_EQ(m_Links.all().back().u32Id, static_cast<uint32_t>(CParams::CURRENT_CONFIG));
        EXPECT_STREQ(reinterpret_cast<const char*>(m_Links.all().back().au8Payload.data()), c.pszName);
    }
}

TEST_F(CSystemServiceHandlersTest, AStoredSettingFromADisplayIsShownEverywhereAndReported)
{
    setStored(CParams::DECIMAL_SEPARATOR, 0);
    CStdMsg set = messageFrom(REMOTEUI, CParams::DECIMAL_SEPARATOR, 1, 5);
    dispatch(set);

    EXPECT_EQ(ParamData.getValue(CParams::DECIMAL_SEPARATOR), 1u);
    std::vector<std::pair<EThreadXID, uint32_t>> sentTo;
    for (const SSent& s : m_Links.all())
    {
        EXPECT_EQ(s.u32Id, static_cast<uint32_t>(CParams::DECIMAL_SEPARATOR));
        EXPECT_EQ(s.low(), 1u);
        sentTo.emplace_back(s.eTo, s.u32Client);
    }
    // Client 5 made the change, yet the remote link gets it with client 0, so it is not limited to
    // the sender; the system service is told last.
    const std::vector<std::pair<EThreadXID, uint32_t>> expected = {
        {REMOTEUI, 0}, {LOCALUI, CLIENT_ID_LOCAL_UI}, {PAVOCORE, 0}};
    EXPECT_EQ(sentTo, expected);

    // Asked for, it is answered from the memory to whoever asked.
    m_Links.clear();
    CStdMsg askUi = messageFrom(LOCALUI, CParams::PARAM_REQUEST, CParams::DECIMAL_SEPARATOR, CLIENT_ID_LOCAL_UI);
    dispatch(askUi);
    // Client 9 differs from the other clients used here, so finding it in the second answer shows
    // that it was taken from this request.
    CStdMsg askPavo = messageFrom(PAVOCORE, CParams::PARAM_REQUEST, CParams::DECIMAL_SEPARATOR, 9);
    dispatch(askPavo);
    const std::vector<SSent> answers = m_Links.all();
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0].eTo, LOCALUI);
    EXPECT_EQ(answers[1].eTo, PAVOCORE);
    EXPECT_EQ(answers[1].u32Client, 9u);
    EXPECT_EQ(answers[0].low(), 1u);
    EXPECT_EQ(answers[1].low(), 1u);
}
}  // namespace system_service_handlers_test
