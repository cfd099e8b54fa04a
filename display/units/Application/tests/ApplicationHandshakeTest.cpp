// The measurement display root's share of the start-up handshake, against a raw peer
// on the measurement program's path.
#include "Application/ApplicationApplication.h"
#include "Application/ApplicationContentContainer.h"
#include "DisplayLinkFixture.h"
#include "ParamRegistry.h"
#include "Parameters/Parameters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

namespace application_handshake_test
{
namespace
{
using namespace displaytest;

class ApplicationHandshakeTest : public DisplayLinkFixture
{
protected:
    void SetUp() override
    {
        DisplayLinkFixture::SetUp();
        m_Root = KitNew<ApplicationApplication>();
        m_Root->Initialize(KitPoint{480, 800});
    }
    static bool contains(const std::vector<Bytes>& all, const Bytes& one)
    {
        return std::find(all.begin(), all.end(), one) != all.end();
    }

    KitRef<ApplicationApplication> m_Root;
};

TEST_F(ApplicationHandshakeTest, AsksEverySecondUntilAnsweredThenAsksForEverything)
{
    // Here the link existed before the root (in the program it comes after):
    // the root's request, and the new object's own, leave at once.
    const std::vector<Bytes> first = sent(true);
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(std::count(first.begin(), first.end(), request(228)), static_cast<long>(first.size()));
    m_Kit.RunFor(2100, 50);
    EXPECT_EQ(sent(true), (std::vector<Bytes>{request(228), request(228)}));

    receive(228, le32(0));
    EXPECT_TRUE(device()->DeviceReady);
    const std::vector<Bytes> asked = sent(true);
    for (const char* pszName : {"APPERANCE_COLOR_SCHEME", "APPERANCE_LANGUAGE", "INPUT_CONTROL_STATUS", "SCREEN_FOCUS_SELECT",
                                "GLOBAL_STATE_SET_A", "SLM_PANEL_1_VISIBLE"})
        EXPECT_TRUE(contains(asked, request(static_cast<uint32_t>(ParametersRowByName(pszName)->Pid)))) << pszName;
    EXPECT_FALSE(contains(asked, request(228)));
    // The scheme, the language and who has the input are the first requests
    // (the backlight's switch-on may leave before them): the first frame is
    // drawn in them.
    std::vector<Bytes> requests;
    std::copy_if(asked.begin(), asked.end(), std::back_inserter(requests),
                 [](const Bytes& datagram) { return datagram.size() >= 12 && datagram[8] == 7 && datagram[9] == 0; });
    ASSERT_GE(requests.size(), 3u);
    const std::vector<Bytes> first3(requests.begin(), requests.begin() + 3);
    for (const char* pszName : {"APPERANCE_COLOR_SCHEME", "APPERANCE_LANGUAGE", "INPUT_CONTROL_STATUS"})
        EXPECT_TRUE(contains(first3, request(static_cast<uint32_t>(ParametersRowByName(pszName)->Pid)))) << pszName;
    // Consumed: a later announcement is a change again.
    EXPECT_EQ(EwGetAutoObject(ParametersCORE_IS_STARTED)->ID, 99);
    // Not answered yet: only the screen focus is asked for again.
    m_Kit.RunFor(2100, 50);
    EXPECT_EQ(sent(true), (std::vector<Bytes>{request(6), request(6)}));

    // The answered screen is shown in the level meter's frame, its stream
    // switched on.
    receive(6, Bytes{1, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(device()->CurrentScreen, 1);
    ASSERT_NE(m_Root->ContentContainer.get(), nullptr);
    EXPECT_EQ(m_Root->ContentContainer->GetClass(), ApplicationContentContainerWithSLMControlBar::Class());
    EXPECT_TRUE(contains(sent(), message(42, le32(1))));
}

// With objects for 3, 7 (the request itself), 228 (the announcement) and 500,
// the announcement 0 makes the display ask for 3, then 500, and for neither
// of the other two; the global-state words reach the device from then on.
TEST_F(ApplicationHandshakeTest, TheAnnouncementAsksForTheRegisteredObjectsInIdOrder)
{
    std::vector<KitRef<ParameterTypeUint32>> aKeep;
    for (int32_t iPid : {500, 3})
    {
        aKeep.push_back(KitNew<ParameterTypeUint32>());
        aKeep.back()->OnSetPid(iPid);
    }
    ASSERT_NE(I_GetRegisteredParameter(7), nullptr);
    ASSERT_NE(I_GetRegisteredParameter(228), nullptr);
    sent(true);

    receive(228, le32(0));
    const std::vector<Bytes> asked = sent(true);
    const auto at = [&](uint32_t u32Id) { return std::find(asked.begin(), asked.end(), request(u32Id)); };
    ASSERT_NE(at(3), asked.end());
    ASSERT_NE(at(500), asked.end());
    EXPECT_LT(at(3), at(500));
    EXPECT_EQ(std::count(asked.begin(), asked.end(), request(3)), 1);
    EXPECT_EQ(std::count(asked.begin(), asked.end(), request(500)), 1);
    EXPECT_EQ(at(7), asked.end());
    EXPECT_EQ(at(228), asked.end());

    // The root made the device mirror both global-state words.
    receive(8, le32(0x8000));
    receive(9, le32(0x4001));
    EXPECT_EQ(device()->GlobalStateA, 0x8000u);
    EXPECT_EQ(device()->GlobalStateB, 0x4001u);
}

TEST_F(ApplicationHandshakeTest, OtherAnnouncementsAreIgnored)
{
    receive(228, le32(5));
    EXPECT_FALSE(device()->DeviceReady);
    receive(228, le32(1));
    EXPECT_TRUE(device()->DeviceReady);
}
}  // namespace
}  // namespace application_handshake_test
