/*
 * Checks who answers a request for a parameter's value and on which path the answer leaves. A
 * request is a PARAM_REQUEST message that carries the wanted id as its value; it goes through the
 * dispatch table to ParamRequestHandler, which answers from the parameter memory or lets the
 * parameter's registered handler answer, depending on the sender. Answers to displays, services
 * and remote channels are read from m_Links, those to signal processing and recording from their
 * queues. One parameter without a handler, one with a handler and one with nothing stored cover
 * the different outcomes. The handlers must be registered before the first request.
 */
#include "Core/ClientIds.h"
#include "Core/ParamMemory/ParamRequestHandler.h"
#include "Core/ThreadAccessors.h"
#include "Core/tests/CoreTestSupport.h"
#include "threads/ParamDispatchTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace param_request_test
{

using namespace Qor_Engine;
using namespace zeltest;

namespace
{
// A handler registered for one setting: stores and shows display sets, and
// notes which request operations it was asked for before answering as the
// base does.
class CAnsweringHandler final : public CCoreParamHandler
{
public:
    // No handler of the program takes it (the system service stores it); it
    // has a wire id, so the remote control's socket carries it, and no debug
    // id, so the software-test tool's does not.
    static constexpr CParams::Enum PARAM = CParams::REMOTE_UI_OFF_TIME_VALUE;

    // Registers for the one parameter only, so requests for other ids never reach this object.
    bool registerObjectToDispatcher() override { return registerMyParam(PARAM); }
    void handleUiParam(CStdMsg& msg) override { storeAndSendToAllUis(msg); }

    // Notes the call, then lets the base class answer. The note proves that the request came
    // through the handler, which the answer alone could not show, as a value from memory would
    // look the same.
    void handleUiRequest(CParams::Enum eId, uint32_t u32Client) override
    {
        m_aAsked.push_back("ui");
        CCoreParamHandler::handleUiRequest(eId, u32Client);
    }
    void handleAsciiRemoteCtrlRequest(CParams::Enum eId) override
    {
        m_aAsked.push_back("remote control");
        CCoreParamHandler::handleAsciiRemoteCtrlRequest(eId);
    }
    void handleSwTestRequest(CParams::Enum eId) override
    {
        m_aAsked.push_back("software test");
        CCoreParamHandler::handleSwTestRequest(eId);
    }
    void handleRecordingRequest(CParams::Enum eId) override
    {
        m_aAsked.push_back("recording");
        CCoreParamHandler::handleRecordingRequest(eId);
    }
    // In call order, so a test can compare the whole sequence and notice an extra or missing call.
    std::vector<std::string> m_aAsked;
};
// One object serves all tests here, which is why the fixture empties its list each time.
CAnsweringHandler AnsweringHandler;

constexpr CParams::Enum kUnhandled = CParams::SENSOR_SERIAL_NUMBER;  // no handler
constexpr uint32_t kUnhandledValue = 1234;
// Differs from the value of the parameter without handler, so an answer for the wrong parameter is
// recognised by its value.
constexpr uint32_t kHandledValue = 77;
// Above 414, and its handler takes only the system service's trigger.
constexpr CParams::Enum kBeyondMemory = CParams::TRIGGER_MF_SCREEN_SHOT;

class CParamRequestTest : public CCoreTest
{
protected:
    // Values are stored before any request, since the answers are taken from them. The queue
    // readers are members and therefore already built when this body runs.
    CParamRequestTest()
    {
        ParamRequestHandler.registerObjectToDispatcher();
        AnsweringHandler.registerObjectToDispatcher();
        AnsweringHandler.m_aAsked.clear();
        setStored(kUnhandled, kUnhandledValue);
        setStored(CAnsweringHandler::PARAM, kHandledValue);
        watchQueue(m_Dsp);
        watchQueue(m_Recording);
    }

    // The requested id travels as the message's value, while the message's own id is
    // PARAM_REQUEST. The message enters through the dispatch table, so the routing under test is
    // the registered one.
    void request(EThreadXID eFrom, CParams::Enum eRequested, uint32_t u32Client = 0)
    {
        CStdMsg msg = messageFrom(eFrom, CParams::PARAM_REQUEST, eRequested, u32Client);
        ParamDispatchTabObj.handleParam(msg, "test");
    }

    // The comma expression calls the queue's accessor first and drops its result; only the name is
    // passed on to the reader.
    CQueueReader m_Dsp{(ICommQSDsp(), "qorQueueSignalProc")};
    CQueueReader m_Recording{(ICommQSRecording(), "qorQueueRecording")};
};

// One message expected on the links, compared field by field with what was sent.
struct SAnswer
{
    EThreadXID eTo;
    uint32_t u32Id;
    uint32_t u32Client;
    uint64_t u64Value;
};

// An empty answer list means that the links must stay silent, which is a checked result too. The
// DSP's answer is flagged separately because it goes to a queue.
struct SRequestCase
{
    const char* pszName;
    EThreadXID eFrom;
    CParams::Enum eRequested;
    uint32_t u32Client;
    std::vector<SAnswer> aAnswers;  // on the links, in order
    bool bToDsp;                    // the value in the DSP queue
};

// The refusal a remote channel gets: the error in the high half, the id of the refused message,
// PARAM_REQUEST, in the low half. The id that was asked for is not part of it.
const uint64_t kRemoteForbidden = (uint64_t{CRemoteResponseError::REQUEST_FORBIDDEN} << 32) | CParams::PARAM_REQUEST;

// With nothing stored, displays and the system service get silence, but the remote data and
// configuration channels get a refusal. Software test and recording get nothing without a handler,
// even though the memory holds a value. Asking for PARAM_REQUEST itself must not produce an answer
// either.
const SRequestCase kaRequestCases[] = {
    {"local display, from memory", LOCALUI, kUnhandled, CLIENT_ID_LOCAL_UI,
     {{LOCALUI, kUnhandled, CLIENT_ID_LOCAL_UI, kUnhandledValue}}, false},
    {"remote display, from memory", REMOTEUI, kUnhandled, 5, {{REMOTEUI, kUnhandled, 5, kUnhandledValue}}, false},
    {"display, nothing stored", LOCALUI, kBeyondMemory, CLIENT_ID_LOCAL_UI, {}, false},
    {"system service", PAVOCORE, kUnhandled, 7, {{PAVOCORE, kUnhandled, 7, kUnhandledValue}}, false},
    {"system service, nothing stored", PAVOCORE, kBeyondMemory, 7, {}, false},
    {"signal processing", DSP, kUnhandled, 0, {}, true},
    {"remote data", KOLT, kUnhandled, 0, {{KOLT, kUnhandled, 0, kUnhandledValue}}, false},
    {"remote data, nothing to answer with", KOLT, kBeyondMemory, 0,
     {{KOLT, CParams::REMOTE_SET_RESPONSE, CLIENT_ID_NONE, kRemoteForbidden}}, false},
    {"remote control", KOLTCTL, kUnhandled, 0, {{KOLTCTL, kUnhandled, 0, kUnhandledValue}}, false},
    {"remote configuration, nothing to answer with", KOLTCONFIG, kBeyondMemory, 0,
     {{KOLTCONFIG, CParams::REMOTE_SET_RESPONSE, CLIENT_ID_NONE, kRemoteForbidden}}, false},
    {"software test without handler", SWTEST, kUnhandled, 0, {}, false},
    {"recording without handler", REC, kUnhandled, 0, {}, false},
    {"the request itself", LOCALUI, CParams::PARAM_REQUEST, CLIENT_ID_LOCAL_UI, {}, false},
};
}  // namespace

TEST_F(CParamRequestTest, RoutesEachRequestBySender)
{
    for (const SRequestCase& c : kaRequestCases)
    {
        SCOPED_TRACE(c.pszName);
        m_Links.clear();
        request(c.eFrom, c.eRequested, c.u32Client);

        const std::vector<SSent> sent = m_Links.all();
        // The loop below indexes both lists with the same counter, so a difference in length has
        // to end the test here.
        ASSERT_EQ(sent.size(), c.aAnswers.size());
        for (std::size_t i = 0; i < sent.size(); ++i)
        {
            EXPECT_EQ(sent[i].eTo, c.aAnswers[i].eTo);
            EXPECT_EQ(sent[i].u32Id, c.aAnswers[i].u32Id);
            EXPECT_EQ(sent[i].u32Client, c.aAnswers[i].u32Client);
            EXPECT_EQ(sent[i].u64Value, c.aAnswers[i].u64Value);
            // Another program's socket does not carry the sender.
            if (!isSocketPeer(sent[i].eTo))
            {
                EXPECT_EQ(sent[i].u32Source, static_cast<uint32_t>(MFCORE));
            }
        }
        // Taking the messages out also keeps the DSP case from showing up in the cases after it,
        // which expect an empty queue.
        const std::vector<SSent> toDsp = m_Dsp.takeAll();
        ASSERT_EQ(toDsp.size(), c.bToDsp ? 1u : 0u);
        if (c.bToDsp)
        {
            EXPECT_EQ(toDsp[0].u32Id, static_cast<uint32_t>(c.eRequested));
            EXPECT_EQ(toDsp[0].low(), kUnhandledValue);
        }
        EXPECT_TRUE(m_Recording.takeAll().empty());
    }
    // No case names the handler's parameter, so it must not have been asked at all.
    EXPECT_TRUE(AnsweringHandler.m_aAsked.empty());
}

TEST_F(CParamRequestTest, ARegisteredHandlerAnswersForItsParameter)
{
    request(LOCALUI, CAnsweringHandler::PARAM, CLIENT_ID_LOCAL_UI);
    request(SWTEST, CAnsweringHandler::PARAM);
    request(REC, CAnsweringHandler::PARAM);
    // Each sender reaches its own operation, and the remote control's is absent because it sent no
    // request.
    EXPECT_EQ(AnsweringHandler.m_aAsked, (std::vector<std::string>{"ui", "software test", "recording"}));

    const std::vector<SSent> toDisplay = m_Links.to(LOCALUI);
    ASSERT_EQ(toDisplay.size(), 1u);
    EXPECT_EQ(toDisplay[0].low(), kHandledValue);
    // The tool names parameters by their debug ids; this one has none, so
    // its answer cannot go on the tool's wire.
    EXPECT_TRUE(m_Links.to(SWTEST).empty());
    // The recording's answer arrives in its queue, so the links would not show it.
    const std::vector<SSent> toRecording = m_Recording.takeAll();
    ASSERT_EQ(toRecording.size(), 1u);
    EXPECT_EQ(toRecording[0].low(), kHandledValue);
}

TEST_F(CParamRequestTest, TheRemoteControlChannelIsKeptInformedOfWhatItAskedFor)
{
    // No other test here requests this parameter as the remote control, so mirroring is still off.
    // The request below switches it on as a side effect of being answered.
    EXPECT_FALSE(AnsweringHandler.isMirrored());
    request(KOLTCTL, CAnsweringHandler::PARAM);
    EXPECT_TRUE(AnsweringHandler.isMirrored());
    ASSERT_EQ(m_Links.to(KOLTCTL).size(), 1u);
    // Drops the answer to the request, so that what is found next was sent because of the change.
    m_Links.clear();

    // A display changes it: the displays and, unasked, the remote control.
    CStdMsg set = messageFrom(LOCALUI, CAnsweringHandler::PARAM, 42, CLIENT_ID_LOCAL_UI);
    ParamDispatchTabObj.handleParam(set, "test");
    const std::vector<SSent> mirrored = m_Links.to(KOLTCTL);
    // One message with the new 42, not the 77 stored before, so the mirror carries the value after
    // the change.
    ASSERT_EQ(mirrored.size(), 1u);
    EXPECT_EQ(mirrored[0].u32Id, static_cast<uint32_t>(CAnsweringHandler::PARAM));
    EXPECT_EQ(mirrored[0].low(), 42u);
    EXPECT_FALSE(m_Links.to(REMOTEUI).empty());

    // What the configuration channel sets is not mirrored.
    m_Links.clear();
    // Mirroring is still on from the request above, so silence towards the remote control comes
    // from the sender of this set. The configuration channel itself gets exactly one message back.
    CStdMsg config = messageFrom(KOLTCONFIG, CAnsweringHandler::PARAM, 43);
    ParamDispatchTabObj.handleParam(config, "test");
    EXPECT_TRUE(m_Links.to(KOLTCTL).empty());
    EXPECT_EQ(m_Links.to(KOLTCONFIG).size(), 1u);
}
}  // namespace param_request_test
