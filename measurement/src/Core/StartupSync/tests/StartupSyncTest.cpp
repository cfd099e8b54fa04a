#include "Core/ClientIds.h"
#include "Core/StartupSync/DisplayTimeout.h"
#include "Core/StartupSync/StartupSync.h"
#include "Core/ThreadAccessors.h"
#include "UIController/UIController.h"
#include "Core/tests/CoreTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace startup_sync_test
{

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

TEST_F(CStartupSyncTest, TheRemoteWebServersStartOpensTheRemoteDisplaysAlone)
{
    UICtrl()->localPair()->disableSending();
    UICtrl()->remotePair()->disableSending();
    CWssIsStartedHandler handler;
    CStdMsg msg = messageFrom(REMOTEUI, CParams::WSS_IS_STARTED, 0, 5);
    handler.handleParam(msg);
    EXPECT_TRUE(UICtrl()->remotePair()->isSendingEnabled());
    EXPECT_FALSE(UICtrl()->localPair()->isSendingEnabled());
    EXPECT_TRUE(m_Links.all().empty());
}

// The backlight of the instrument's display is the system service's to
// decide: the instrument's own display and the software-test tool tell it,
// a remote display cannot, and its decision reaches the instrument's own
// display whatever client it named.
TEST_F(CStartupSyncTest, TheBacklightGoesBetweenTheOwnDisplayAndTheSystemService)
{
    struct SCase
    {
        EThreadXID eFrom;
        uint32_t u32Client;
        EThreadXID eTo;  // UNKNOWN: nowhere
        uint32_t u32ClientSent;
    };
    const SCase kaCases[] = {
        {LOCALUI, CLIENT_ID_LOCAL_UI, PAVOCORE, CLIENT_ID_LOCAL_UI},
        {REMOTEUI, 5, UNKNOWN, 0},
        {SWTEST, 0, PAVOCORE, 0},
        {PAVOCORE, CLIENT_ID_LOCAL_UI, LOCALUI, CLIENT_ID_LOCAL_UI},
        {PAVOCORE, 0, LOCALUI, CLIENT_ID_LOCAL_UI},
    };
    CUiDisplayUnblockHandler handler;
    for (const SCase& c : kaCases)
    {
        for (const uint32_t u32Value : {0u, 1u})
        {
            SCOPED_TRACE(testing::Message() << "from " << c.eFrom << ", client " << c.u32Client << ", value "
                                            << u32Value);
            m_Links.clear();
            CStdMsg msg = messageFrom(c.eFrom, CParams::DISPLAY_BACKLIGHT_ON, u32Value, c.u32Client);
            handler.handleParam(msg);
            const std::vector<SSent> sent = m_Links.all();
            if (c.eTo == UNKNOWN)
            {
                EXPECT_TRUE(sent.empty());
                continue;
            }
            ASSERT_EQ(sent.size(), 1u);
            EXPECT_EQ(sent[0].eTo, c.eTo);
            EXPECT_EQ(sent[0].u32Id, static_cast<uint32_t>(CParams::DISPLAY_BACKLIGHT_ON));
            EXPECT_EQ(sent[0].low(), u32Value);
            EXPECT_EQ(sent[0].u32Client, c.u32ClientSent);
        }
    }
}

// The display's idle time lives in the system service alone: its value
// goes to the display it names, and a display's request goes to the system
// service with the display's client, so that the answer finds that display.
TEST_F(CStartupSyncTest, TheDisplayTimeoutIsRelayedToTheDisplayItNames)
{
    CDisplayTimeOutHandler handler;
    for (const uint32_t u32Client : {CLIENT_ID_ALL_UIS, CLIENT_ID_LOCAL_UI, 7u})
    {
        SCOPED_TRACE(u32Client);
        m_Links.clear();
        CStdMsg msg = messageFrom(PAVOCORE, CParams::DISPLAY_OFF_TIME_VALUE, 1, u32Client);
        handler.handleParam(msg);
        std::vector<std::pair<EThreadXID, uint32_t>> reached;
        for (const SSent& s : m_Links.all())
        {
            EXPECT_EQ(s.u32Id, static_cast<uint32_t>(CParams::DISPLAY_OFF_TIME_VALUE));
            EXPECT_EQ(s.low(), 1u);
            reached.emplace_back(s.eTo, s.u32Client);
        }
        std::sort(reached.begin(), reached.end());
        const std::vector<std::pair<EThreadXID, uint32_t>> expected =
            u32Client == CLIENT_ID_ALL_UIS
                ? std::vector<std::pair<EThreadXID, uint32_t>>{{LOCALUI, CLIENT_ID_LOCAL_UI}, {REMOTEUI, 0}}
                : std::vector<std::pair<EThreadXID, uint32_t>>{{u32Client == CLIENT_ID_LOCAL_UI ? LOCALUI : REMOTEUI,
                                                               u32Client}};
        EXPECT_EQ(reached, expected);
    }

    for (const uint32_t u32Client : {CLIENT_ID_LOCAL_UI, 7u})
    {
        SCOPED_TRACE(u32Client);
        m_Links.clear();
        handler.handleUiRequest(CParams::DISPLAY_OFF_TIME_VALUE, u32Client);
        const std::vector<SSent> sent = m_Links.all();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].eTo, PAVOCORE);
        EXPECT_EQ(sent[0].u32Id, static_cast<uint32_t>(CParams::PARAM_REQUEST));
        EXPECT_EQ(sent[0].low(), static_cast<uint32_t>(CParams::DISPLAY_OFF_TIME_VALUE));
        EXPECT_EQ(sent[0].u32Client, u32Client);
    }
}
}  // namespace
}  // namespace startup_sync_test
