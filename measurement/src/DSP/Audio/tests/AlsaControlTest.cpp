// Mixer controls by ASCII identifier. Neither this machine nor the simulated
// card has the instrument's controls, so these run on the program's own
// mixer layer, which must behave as the card's controls do through
// alsa-lib: same types, same value syntax, same error codes.

#include "Core/tests/CoreTestSupport.h"
#include "DSP/Audio/AlsaControl.h"
#include "DSP/Audio/tests/AlsaSim.h"
#include "LogCapture.h"
#include "TempRoot.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <tuple>

namespace alsa_control_test
{

using namespace Qor_Engine;

namespace
{
class CMixer : public testing::Test
{
protected:
    zeltest::SRestoreProcessRoot m_Restore;  // destroyed last
    zeltest::CTempRoot m_Root;
    zeltest::CAlsaSim m_Sim{m_Root.path() / "alsa"};
};

TEST_F(CMixer, SettingsReadBackByType)
{
    struct SCase
    {
        const char* pszId;
        const char* pszValue;
        long long i64Expected;  // bool 0/1, integer, or enumerated item index
    };
    const SCase kaCases[] = {
        {"name='Pump Freq'", "96kHz", 1},
        {"name='Pump Freq'", "48kHz", 0},
        {"name='Ref->Gnd'", "Pin2+3", 3},
        {"name='Ref->BufAIn'", "Off", 0},
        {"name='TESTMUX'", "S/PDIF", 1},
        {"name='SPKR OUT'", "On", 1},
        {"name='SPKR OUT'", "Off", 0},
        {"name='Master Playback Volume'", "200", 200},
        {"name='Master Playback Volume'", "300", 255},  // limited to the range
        {"name='Master Playback Volume'", "50%", 128},  // 255 * 50 % + 0.5
        {"name='MCLK Tune'", "-12345", -12345},
        {"name='VMic Rate'", "48kHz", 1},  // the voice microphone's rate, set at start
    };
    for (const SCase& c : kaCases)
    {
        SCOPED_TRACE(testing::Message() << c.pszId << " = " << c.pszValue);
        ASSERT_EQ(AlsaControl.set_ctl_value(c.pszId, c.pszValue), 0);
        long long i64Got = -99;
        bool b = false;
        int i = 0;
        unsigned u = 0;
        if (AlsaControl.get_ctl_value(c.pszId, &b) == 0)
            i64Got = b ? 1 : 0;
        else if (AlsaControl.get_ctl_value(c.pszId, &i) == 0)
            i64Got = i;
        else if (AlsaControl.get_ctl_value(c.pszId, &u) == 0)
            i64Got = u;
        EXPECT_EQ(i64Got, c.i64Expected);
    }
}

TEST_F(CMixer, AReadOfTheWrongTypeLeavesTheOutputUntouched)
{
    bool b = true;
    int i = 7;
    long long ll = 8;
    unsigned u = 9;
    double d = 1.5;
    EXPECT_EQ(AlsaControl.get_ctl_value("name='Master Playback Volume'", &b), CAlsaControl::ERR_NOT_BOOLEAN);
    EXPECT_EQ(AlsaControl.get_ctl_value("name='Headphones Jack'", &i), CAlsaControl::ERR_NOT_INTEGER);
    EXPECT_EQ(AlsaControl.get_ctl_value("name='1PPS Ctr'", &ll), CAlsaControl::ERR_NOT_INTEGER64);
    EXPECT_EQ(AlsaControl.get_ctl_value("name='SPKR OUT'", &u), CAlsaControl::ERR_NOT_ENUMERATED);
    EXPECT_EQ(AlsaControl.get_ctl_value("name='Pump Freq'", &d), CAlsaControl::ERR_UNSUPPORTED_TYPE);
    EXPECT_EQ(std::make_tuple(b, i, ll, u, d), std::make_tuple(true, 7, 8LL, 9u, 1.5));
    EXPECT_EQ(AlsaControl.get_ctl_value("name='Headphones Jack'", &b), 0);
    EXPECT_FALSE(b);  // the card-level jack switch: nothing plugged
    EXPECT_EQ(AlsaControl.get_ctl_value("name='1PPS Ctr'", &i), 0);
}

TEST_F(CMixer, ABadIdentifierOrValueWritesNothing)
{
    ASSERT_EQ(AlsaControl.set_ctl_value("name='Ref->Gnd'", "Pin2"), 0);
    EXPECT_EQ(AlsaControl.set_ctl_value("nme='Ref->Gnd'", "Off"), -22);
    EXPECT_EQ(AlsaControl.set_ctl_value(nullptr, "Off"), -22);
    EXPECT_EQ(AlsaControl.set_ctl_value("name='Ref->Gnd'", "Pin4"), -EINVAL);  // no such item
    EXPECT_EQ(AlsaControl.set_ctl_value("name='No Such Control'", "On"), -ENOENT);
    unsigned u = 0;
    EXPECT_EQ(AlsaControl.get_ctl_value("nme='Ref->Gnd'", &u), -22);
    EXPECT_EQ(AlsaControl.get_ctl_value("name='Ref->Gnd'", &u), 0);
    EXPECT_EQ(u, 1u);  // still "Pin2"
}

TEST_F(CMixer, TheMissingCardControlsAreAnnouncedOncePerProcess)
{
    zeltest::CLogCapture logs;
    for (int i = 0; i < 3; ++i)
        AlsaControl.set_ctl_value("name='SPKR OUT'", "On");
    bool b = false;
    AlsaControl.get_ctl_value("name='SPKR OUT'", &b);
    // Exactly one when this is the process's first use; none when an
    // earlier test in the same process used the mixer already.
    const std::size_t uFirst = logs.count(WARNING, "mixer settings are only recorded");
    EXPECT_LE(uFirst, 1u);
    logs.clear();
    AlsaControl.set_ctl_value("name='SPKR OUT'", "Off");
    EXPECT_EQ(logs.count(WARNING, "mixer settings are only recorded"), 0u);
    // Every recorded setting is in the journal, in order.
    EXPECT_EQ(logs.count(INFO, "mixer setting recorded: name='SPKR OUT' = Off"), 1u);
}
}  // namespace
}  // namespace alsa_control_test
