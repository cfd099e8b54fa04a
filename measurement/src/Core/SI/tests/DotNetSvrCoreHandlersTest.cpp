// The calculation server's state on the core, through the core's dispatch
// table: what the post-processing passes on is kept and reaches every
// display, a display's request goes to the post-processing, and a status the
// displays could not show stops here.

#include "Core/ClientIds.h"
#include "Core/ParamMemory/ParamData.h"
#include "Core/SI/DotNetSvrCoreHandlers.h"
#include "Core/ThreadAccessors.h"
#include "Core/tests/CoreTestSupport.h"
#include "Payloads/TextTimeNetwork.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace dot_net_svr_core_handlers_test
{

using namespace Qor_Engine;
using namespace zeltest;

namespace
{
class CDotNetSvrCoreHandlersTest : public CCoreTest
{
protected:
    CDotNetSvrCoreHandlersTest()
    {
        for (CCoreParamHandler* p = CCoreParamHandler::firstObj(); p != nullptr; p = p->nextObj())
            p->registerObjectToDispatcher();
        EXPECT_EQ(ParamDispatchTabObj.getObj(CParams::DOTNETSVR_STATUS), &DotNetSvrStatusCoreHandler);
        EXPECT_EQ(ParamDispatchTabObj.getObj(CParams::DOTNETSVR_NXR_CALC_STATUS), &DotNetSvrNXRCalcStatusCoreHandler);
        EXPECT_EQ(ParamDispatchTabObj.getObj(CParams::DOTNETSVR_NXR_STATUS_STRING),
                  &DotNetSvrNXRStatusStringCoreHandler);
        // Sound insulation is not measured: the statuses still reach every
        // display.
        setStored(CParams::MEAS_FUNCTION, CMeasFunction::SLM);
        watchQueue(m_PostProc);
        m_Links.clear();
        m_Log.clear();
    }

    static void fromPostProc(CParams::Enum eId, uint32_t u32Value)
    {
        CStdMsg msg(eId, POSTPROC, u32Value);
        msg.setClient(0);
        msg.setForced(true);
        ParamDispatchTabObj.handleParam(msg, "test");
    }
    static void textFromPostProc(const std::string& strText)
    {
        const hheapobj_t h = hheapobj_t::alloc(sizeof(CLongString::SData));
        ASSERT_NE(h.dataptr(), nullptr);
        std::memset(h.dataptr(), 0, sizeof(CLongString::SData));
        std::memcpy(h.dataptr(), strText.data(), strText.size());
        CStdMsg msg(CParams::DOTNETSVR_NXR_STATUS_STRING, POSTPROC, h);
        msg.setClient(0);
        ParamDispatchTabObj.handleParam(msg, "test");
        msg.freePayload();
    }
    // What each display got of the parameter: its values, in order.
    std::vector<uint32_t> shown(EThreadXID eDisplay, CParams::Enum eId) const
    {
        std::vector<uint32_t> values;
        for (const SSent& s : m_Links.to(eDisplay))
            if (s.u32Id == static_cast<uint32_t>(eId))
                values.push_back(s.low());
        return values;
    }

    CQueueReader m_PostProc{(ICommQSPostProcedures(), "qorQueuePostProc")};
};
}  // namespace

// The statuses as the post-processing passes them on: kept, and on both
// displays in the order they came.
TEST_F(CDotNetSvrCoreHandlersTest, EveryStatusIsKeptAndShownOnEveryDisplayInOrder)
{
    struct SCase
    {
        CParams::Enum eId;
        std::vector<uint32_t> au32Values;
    };
    const SCase kaCases[] = {
        {CParams::DOTNETSVR_STATUS, {CDotNetSvrStatus::WAIT_FOR_CORE, CDotNetSvrStatus::READY, CDotNetSvrStatus::BUSY}},
        {CParams::DOTNETSVR_NXR_CALC_STATUS,
         {CDotNetSvrNXRCalcStatus::READY, CDotNetSvrNXRCalcStatus::SETUP_OK, CDotNetSvrNXRCalcStatus::CALC_OK,
          CDotNetSvrNXRCalcStatus::ERROR}},
    };
    for (const SCase& c : kaCases)
    {
        SCOPED_TRACE(CParams::m_pi8ParamNameTable[c.eId]);
        m_Links.clear();
        for (uint32_t u32Value : c.au32Values)
            fromPostProc(c.eId, u32Value);
        EXPECT_EQ(shown(LOCALUI, c.eId), c.au32Values);
        EXPECT_EQ(shown(REMOTEUI, c.eId), c.au32Values);
        EXPECT_EQ(ParamData.getValue(c.eId), c.au32Values.back());
    }

    m_Links.clear();
    textFromPostProc("Nxr: the spectrum lacks the 50 Hz band");
    const std::vector<SSent> local = m_Links.to(LOCALUI);
    ASSERT_EQ(local.size(), 1u);
    EXPECT_EQ(local[0].u32Id, static_cast<uint32_t>(CParams::DOTNETSVR_NXR_STATUS_STRING));
    EXPECT_STREQ(recordOf<CLongString::SData>(local[0]).String, "Nxr: the spectrum lacks the 50 Hz band");
    EXPECT_EQ(m_Links.to(REMOTEUI).size(), 1u);
}

// A display asks; the post-processing, which knows the server's latest
// state, answers it: the request goes there with the display's client,
// whatever is measured.
TEST_F(CDotNetSvrCoreHandlersTest, ADisplaysRequestGoesToThePostProcessing)
{
    for (CParams::Enum eId :
         {CParams::DOTNETSVR_STATUS, CParams::DOTNETSVR_NXR_CALC_STATUS, CParams::DOTNETSVR_NXR_STATUS_STRING})
    {
        SCOPED_TRACE(CParams::m_pi8ParamNameTable[eId]);
        static_cast<CCoreParamHandler*>(ParamDispatchTabObj.getObj(eId))->handleUiRequest(eId, CLIENT_ID_LOCAL_UI);
        const std::vector<SSent> sent = m_PostProc.takeAll();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].u32Id, static_cast<uint32_t>(CParams::PARAM_REQUEST));
        EXPECT_EQ(sent[0].low(), static_cast<uint32_t>(eId));
        EXPECT_EQ(sent[0].u32Client, CLIENT_ID_LOCAL_UI);
        EXPECT_EQ(sent[0].u32Source, static_cast<uint32_t>(MFCORE));
        EXPECT_TRUE(m_Links.all().empty());
    }
}

// The displays look a status's text up by its value: one outside its set,
// or a message text without its payload, is logged and goes nowhere, and the
// status kept before stays.
TEST_F(CDotNetSvrCoreHandlersTest, AStatusTheDisplaysCannotShowIsLoggedAndDropped)
{
    fromPostProc(CParams::DOTNETSVR_STATUS, CDotNetSvrStatus::READY);
    fromPostProc(CParams::DOTNETSVR_NXR_CALC_STATUS, CDotNetSvrNXRCalcStatus::CALC_OK);
    struct SCase
    {
        CParams::Enum eId;
        uint32_t u32Value;
        uint32_t u32Kept;
        const char* pszLog;
    };
    const SCase kaCases[] = {
        {CParams::DOTNETSVR_STATUS, CDotNetSvrStatus::ENUM_N, CDotNetSvrStatus::READY,
         "DOTNETSVR_STATUS from POSTPROC: 5 is no CDotNetSvrStatus, dropped"},
        {CParams::DOTNETSVR_NXR_CALC_STATUS, 0xFFFFFFFFu, CDotNetSvrNXRCalcStatus::CALC_OK,
         "DOTNETSVR_NXR_CALC_STATUS from POSTPROC: 4294967295 is no CDotNetSvrNXRCalcStatus, dropped"},
    };
    for (const SCase& c : kaCases)
    {
        SCOPED_TRACE(c.pszLog);
        m_Links.clear();
        m_Log.clear();
        fromPostProc(c.eId, c.u32Value);
        EXPECT_TRUE(m_Links.all().empty());
        EXPECT_EQ(ParamData.getValue(c.eId), c.u32Kept);
        EXPECT_EQ(m_Log.count(WARNING, c.pszLog), 1u);
    }

    m_Links.clear();
    m_Log.clear();
    CStdMsg bare(CParams::DOTNETSVR_NXR_STATUS_STRING, POSTPROC, 0u);
    ParamDispatchTabObj.handleParam(bare, "test");
    EXPECT_TRUE(m_Links.all().empty());
    EXPECT_EQ(m_Log.count(WARNING, "DOTNETSVR_NXR_STATUS_STRING from POSTPROC without its text, dropped"), 1u);
}
}  // namespace dot_net_svr_core_handlers_test
