#include "Core/ClientIds.h"
#include "Core/StartupSync/StartupSync.h"
#include "Core/ThreadAccessors.h"
#include "UIController/UIController.h"
#include "Core/tests/CoreTestSupport.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace Qor_Engine;
using namespace zeltest;

namespace
{
// The settings the system service owns, in the order it expects the requests.
const std::vector<CParams::Enum> kaExpectedSync = {
    CParams::STORAGE_DEVICE_CURRENT, CParams::STORAGE_DEVICE_SD_CARD, CParams::FILE_SWITCH,
    CParams::PROJECT_NAME_SAVE, CParams::NM_AVAILABLE, CParams::FW_VERSION, CParams::APPERANCE_COLOR_SCHEME,
    CParams::APPERANCE_LANGUAGE, CParams::KEYBOARD_LAYOUT, CParams::DISPLAY_OFF_TIME_VALUE,
    CParams::DISPLAY_BRIGHTNESS, CParams::CURRENT_CONFIG, CParams::TIME_ZONE, CParams::LOCK_PASSWORD,
    CParams::BATT_STATUS, CParams::SOH_CLOCK_SOURCE_STATUS, CParams::DEVICE_NAME,
    CParams::AUDIO_REC_PERMANENTLY_DISABLED};

using TSent = std::vector<std::pair<uint32_t, uint32_t>>;  // id, value

TSent fullSync(bool bAnswer)
{
    TSent expected;
    if (bAnswer)
        expected.emplace_back(CParams::CORE_IS_STARTED, 1);
    for (CParams::Enum eId : kaExpectedSync)
        expected.emplace_back(CParams::PARAM_REQUEST, eId);
    expected.emplace_back(CParams::MF_CORE_IS_SYNCED, 0);
    return expected;
}

class CStartupSyncTest : public CCoreTest
{
protected:
    TSent sentTo(EThreadXID eTo) const
    {
        TSent result;
        for (const SSent& s : m_Links.to(eTo))
            result.emplace_back(s.u32Id, s.low());
        return result;
    }
    // How often the displays were told that the core has started.
    std::size_t openings() const
    {
        std::size_t uCount = 0;
        for (const SSent& s : m_Links.all())
            if ((s.eTo == LOCALUI || s.eTo == REMOTEUI) && s.u32Id == CParams::CORE_IS_STARTED)
                ++uCount;
        return uCount;
    }
};

TEST_F(CStartupSyncTest, SettingsAreRequestedOnEveryAnnouncementOfTheSystemService)
{
    struct SStep
    {
        uint32_t u32Value;  // CORE_IS_STARTED from the system service
        TSent expected;
    };
    const std::vector<SStep> kaSteps = {
        {1, fullSync(false)},  // it answered our announcement
        {1, {}},               // repeated: nothing
        {0, fullSync(true)},   // it restarted
        {1, {}},
        {0, fullSync(true)},
    };
    CCoreStartedHandler handler;
    for (std::size_t i = 0; i < kaSteps.size(); ++i)
    {
        SCOPED_TRACE(i);
        m_Links.clear();
        CStdMsg msg = messageFrom(PAVOCORE, CParams::CORE_IS_STARTED, kaSteps[i].u32Value);
        handler.handleParam(msg);
        EXPECT_EQ(sentTo(PAVOCORE), kaSteps[i].expected);
        for (const SSent& s : m_Links.to(PAVOCORE))
        {
            if (s.u32Id == CParams::PARAM_REQUEST)
            {
                EXPECT_EQ(s.u32Client, 0u);  // the system service answers every display
            }
        }
    }
}

TEST_F(CStartupSyncTest, DisplaysOpenOnceWhicheverFinishesLast)
{
    setStored(CParams::INPUT_CONTROL_STATUS, 3);
    for (const bool bDspFirst : {true, false})
    {
        SCOPED_TRACE(bDspFirst ? "DSP first" : "system service first");
        m_Links.clear();
        CMfCoreSyncedHandler handler;
        CStdMsg synced = messageFrom(PAVOCORE, CParams::MF_CORE_IS_SYNCED, 0);
        if (bDspFirst)
            handler.setDspInitialized();
        else
            handler.handleParam(synced);
        EXPECT_EQ(openings(), 0u);
        if (bDspFirst)
            handler.handleParam(synced);
        else
            handler.setDspInitialized();
        EXPECT_GT(openings(), 0u);
        const std::size_t uOpenings = openings();
        // The set-up may be finished again (a new measurement function):
        // the displays are not opened again.
        handler.setDspInitialized();
        EXPECT_EQ(openings(), uOpenings);

        bool bInputControlSent = false;
        for (const SSent& s : m_Links.all())
            if (s.u32Id == CParams::INPUT_CONTROL_STATUS)
            {
                EXPECT_EQ(s.low(), 3u);
                bInputControlSent = true;
            }
        EXPECT_TRUE(bInputControlSent);
        EXPECT_TRUE(UICtrl()->localPair()->isReceptionEnabled());
        EXPECT_TRUE(UICtrl()->remotePair()->isReceptionEnabled());
    }
}

TEST_F(CStartupSyncTest, ALateDisplayIsAnsweredAtOnce)
{
    CCoreStartedHandler handler;
    handler.handleUiRequest(CParams::CORE_IS_STARTED, CLIENT_ID_LOCAL_UI);
    EXPECT_TRUE(UICtrl()->localPair()->isSendingEnabled());
    const std::vector<SSent> sent = m_Links.all();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].eTo, LOCALUI);
    EXPECT_EQ(sent[0].u32Id, static_cast<uint32_t>(CParams::CORE_IS_STARTED));
    EXPECT_EQ(sent[0].low(), 0u);
    EXPECT_EQ(sent[0].u32Client, CLIENT_ID_LOCAL_UI);
}

TEST_F(CStartupSyncTest, TheSystemServicesSyncIsReturnedUnchanged)
{
    COsCoreSyncedHandler handler;
    CStdMsg msg = messageFrom(PAVOCORE, CParams::OS_CORE_IS_SYNCED, 7);
    handler.handleParam(msg);
    EXPECT_EQ(sentTo(PAVOCORE), (TSent{{CParams::OS_CORE_IS_SYNCED, 7}}));
}
// The root service learns of the system service's start through the
// measurement program: only the announcement (0) goes on, unchanged; other
// values from the system service, and the message from anyone else, stay.
TEST_F(CStartupSyncTest, OnlyTheSystemServicesAnnouncementGoesOnToTheRootService)
{
    struct SCase
    {
        EThreadXID eFrom;
        uint32_t u32Value;
        TSent expected;
    };
    const SCase kaCases[] = {
        {PAVOCORE, 0, {{CParams::HOST_SERVICE_IS_STARTED, 0}}},
        {PAVOCORE, 1, {}},
        {PAVOCORE, 2, {}},
        {LOCALUI, 0, {}},
    };
    CRootServiceIsStartedHandler handler;
    for (const SCase& c : kaCases)
    {
        SCOPED_TRACE(testing::Message() << "from " << c.eFrom << ", value " << c.u32Value);
        m_Links.clear();
        CStdMsg msg = messageFrom(c.eFrom, CParams::HOST_SERVICE_IS_STARTED, c.u32Value);
        handler.handleParam(msg);
        EXPECT_EQ(sentTo(PAVOCORE), c.expected);
    }
}
}  // namespace
