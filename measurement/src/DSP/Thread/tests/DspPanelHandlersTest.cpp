// The panels' level types reach the level engine's settings through the
// signal-processing thread's dispatch table.

#include "DSP/SLM/SLMParam.h"
#include "DSP/Thread/DspPanelHandlers.h"
#include "DSP/Thread/SignalProcThread.h"
#include "ValueSets/LevelTypes.h"
#include "ValueSets/SpectrumSelections.h"
#include "testing/LogCapture.h"
#include "threads/StdMsg.h"
#include "ThreadIdsMeasurement.h"

#include <gtest/gtest.h>

namespace dsp_panel_handlers_test
{

using namespace Qor_Engine;

namespace
{
class CDspPanelHandlersTest : public ::testing::Test
{
protected:
    CDspPanelHandlersTest()
    {
        for (CDspSLMPanelSignal& handler : DspSLMPanelSignal)
            handler.registerObjectToDispatcher();
        for (unsigned i = 0; i < CWidebandPanel::PANELS_N; ++i)
            m_aeSaved[i] = SLMParam.m_aPanels[i].getLevelType();
    }
    ~CDspPanelHandlersTest() override
    {
        for (unsigned i = 0; i < CWidebandPanel::PANELS_N; ++i)
            SLMParam.m_aPanels[i].setSignal(m_aeSaved[i]);
    }

    static void dispatch(CParams::Enum eId, uint32_t u32Value)
    {
        CStdMsg msg(eId, MFCORE, u32Value);
        CThrdSignalProc::DispatchTable().handleParam(msg, "test");
    }

    CSlmLevelType::Enum m_aeSaved[CWidebandPanel::PANELS_N]{};
};
}  // namespace

TEST_F(CDspPanelHandlersTest, EachPanelTakesItsOwnSignalOnly)
{
    for (unsigned u32Panel = 0; u32Panel < CWidebandPanel::PANELS_N; ++u32Panel)
    {
        SCOPED_TRACE(u32Panel);
        const CSlmLevelType::Enum eOther = u32Panel == 0 ? SLMParam.m_aPanels[1].getLevelType()
                                                         : SLMParam.m_aPanels[0].getLevelType();
        const CSlmLevelType::Enum eNew =
            SLMParam.m_aPanels[u32Panel].getLevelType() == CSlmLevelType::LAE ? CSlmLevelType::LAEQ
                                                                                : CSlmLevelType::LAE;
        dispatch(CSlmPanel::m_eSignalParamTable[u32Panel], eNew);
        EXPECT_EQ(SLMParam.m_aPanels[u32Panel].getLevelType(), eNew);
        EXPECT_EQ(SLMParam.m_aPanels[u32Panel == 0 ? 1 : 0].getLevelType(), eOther);
    }
}

TEST_F(CDspPanelHandlersTest, ALevelTypeOutsideTheSetIsRefusedAndChangesNothing)
{
    zeltest::CLogCapture log;
    const CSlmLevelType::Enum eBefore = SLMParam.m_aPanels[2].getLevelType();
    dispatch(CSlmPanel::m_eSignalParamTable[2], CSlmLevelType::ENUM_N);
    EXPECT_EQ(SLMParam.m_aPanels[2].getLevelType(), eBefore);
    EXPECT_EQ(log.count(ERROR, "panel 3: level type"), 1u);
}
}  // namespace dsp_panel_handlers_test
