// Pavo's stand-in root against a raw peer playing the system service: the
// handshake opens the device without asking for any stream, the title
// follows the requested screen, screen 0 is taken like any other, and a bad
// record from the peer changes nothing.
#include "Application/ApplicationRootStandIn.h"
#include "DisplayLinkFixture.h"
#include "Parameters/Parameters.h"
#include "Structs/Structs.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
using namespace displaytest;

constexpr uint32_t kScreenFocusSelect = 6;

class PavoStandInTest : public DisplayLinkFixture
{
protected:
    void SetUp() override
    {
        DisplayLinkFixture::SetUp();
        m_Root = KitNew<ApplicationRootStandIn>();
        m_Root->Initialize(KitPoint{480, 800});
    }
    void screen(uint8_t u8Screen) { receive(kScreenFocusSelect, Bytes{u8Screen, 0, 0, 0, 0, 0, 0, 0}); }

    KitRef<ApplicationRootStandIn> m_Root;
};

TEST_F(PavoStandInTest, TheTitleFollowsTheRequestedScreenAndNoStreamIsAskedFor)
{
    receive(228, le32(0));
    ASSERT_TRUE(device()->DeviceReady);
    sent(true);

    screen(29);
    EXPECT_EQ(device()->CurrentScreen, 29);
    EXPECT_EQ(m_Root->Title->String, EwGetAutoObject(DeviceScreenHelper)->ToString(29));
    EXPECT_FALSE(m_Root->Title->String.IsEmpty());
    // The record already says what is shown; no stream is asked for.
    EXPECT_TRUE(sent().empty());

    // Out of the screens' range, or a record of the wrong size: dropped.
    screen(48);
    receive(kScreenFocusSelect, Bytes{11, 0, 0, 0});
    EXPECT_EQ(device()->Screen, 29);
    EXPECT_EQ(m_Root->Title->String, EwGetAutoObject(DeviceScreenHelper)->ToString(29));
    EXPECT_TRUE(sent().empty());

    // Screen 0 (onboarding completed): no screen.
    screen(0);
    EXPECT_EQ(device()->Screen, 0);
    EXPECT_EQ(device()->CurrentScreen, 0);
    EXPECT_EQ(m_Root->Title->String, EwGetAutoObject(DeviceScreenHelper)->ToString(0));
    EXPECT_TRUE(sent().empty());
}
}  // namespace
