// The top line of a sound-insulation spectrum, as a table of cases over the
// third octave: adjacent-band jumps on the source level (status 12 on the
// higher band) and distances to the background noise on the receiving-room
// level (14 and 13), and nothing at all for the level meter.

#include "DSP/SLM/SLMParam.h"
#include "DSP/SLM/tests/WidebandTestTools.h"
#include "DSP/Spectrum/ComSpectrum.h"
#include "DSP/Spectrum/TopLineStat.h"
#include "ThreadIdsMeasurement.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace top_line_stat_test
{

using namespace Qor_Engine;

namespace
{
using Sig = CSlmSpectrumSignalSelect;
using Base = CSiBaseMeasurement;

// One row of the table: the sound-insulation settings and levels that go in, and the status words
// that must come out. Both maps hold only the exceptions, so a row stays short.
struct SCase
{
    const char* pszName;
    bool bActive;
    Base::Enum eBase;
    CSiStandard::Enum eStandard;
    Sig::Enum eSignal;
    std::map<unsigned, float> levels;  // display band -> dB; the rest 60 dB
    std::map<unsigned, uint32_t> expected;  // display band -> status; the rest 0
};

// The background is 40 dB in every band. With ISO_16283 on the receiving level, 45 dB is 5 above
// it and gives 14, 48 is 8 above and gives 13, 52 is 12 above and gives nothing; band 8 lies below
// the wideband start, 9, and stays 0. In the first row, 70 between neighbours at 60 makes the
// steps 19 to 20 and 20 to 21, hence marks on 20 and 21. Row order matters: the inactive L2_3 row
// follows one that expects marks, so it shows that they do not linger.
const SCase kaCases[] = {
    {"jump of 10 dB marks both higher bands", true, Base::L1_2, CSiStandard::ISO_16283, Sig::LIVE, {{20, 70.0f}},
     {{20, 12}, {21, 12}}},
    {"7 dB passes ISO 16283", true, Base::L1_2, CSiStandard::ISO_16283, Sig::EQ, {{20, 67.0f}}, {}},
    {"7 dB exceeds the 6 dB of another standard", true, Base::L1_1, CSiStandard::DOC_E, Sig::EQ, {{20, 67.0f}},
     {{20, 12}, {21, 12}}},
    {"jumps outside 100 Hz .. 4 kHz do not count", true, Base::L1_2, CSiStandard::ISO_16283, Sig::LIVE,
     {{11, 75.0f}, {30, 75.0f}}, {}},
    {"maximum spectra are not checked", true, Base::L1_2, CSiStandard::ISO_16283, Sig::MAX, {{20, 70.0f}}, {}},
    {"background noise 5 dB and 8 dB below", true, Base::L2_1, CSiStandard::ISO_16283, Sig::EQ,
     {{15, 45.0f}, {16, 48.0f}, {17, 52.0f}, {8, 45.0f}}, {{15, 14}, {16, 13}}},
    {"4 and 12 dB with the 5 and 15 dB of ASTM", true, Base::L2_2, CSiStandard::ASTM, Sig::LIVE,
     {{15, 44.0f}, {16, 52.0f}}, {{15, 14}, {16, 13}}},
    {"a sound insulation no longer shown leaves the level meter's zeros", false, Base::L2_3,
     CSiStandard::ISO_16283, Sig::EQ, {{15, 45.0f}}, {}},
    {"level meter shows nothing", false, Base::L1_2, CSiStandard::ISO_16283, Sig::LIVE, {{20, 70.0f}}, {}},
};
}  // namespace

TEST(CTopLineStat, MarksJumpsAndBackgroundDistancesOfTheBaseMeasurement)
{
    wbtest::CFakeContext context;
    CSL_Wideband::SetContext(&context);
    SLMParam.SetMeasFunction(CMeasFunction::SLM);
    auto bank = std::make_unique<CCom_Spectrum>(DSP);
    bank->SetSpectrumResolution(CTwelfthSpectrumOctRes::OCT_1_3, true);
    // The band numbers in the table rest on these limits; if they moved, the rows would test other
    // frequencies, so the test stops here.
    ASSERT_EQ(bank->GetSIValidBandIdx().StartBand, 12u);  // 100 Hz
    ASSERT_EQ(bank->GetSIValidBandIdx().StopBand, 28u);   // 4 kHz
    ASSERT_EQ(bank->GetWideBandIdx().StartBand, 9u);      // 50 Hz
    // SIIndication is global; this copy is put back after the last row so that the rows' settings
    // do not reach other tests.
    const CSIIndication saved = SIIndication;
    CTopLineStat topLine(*bank);

    CSiSpectrumData::SData b2{};
    for (float& f : b2.Spectrum.Band)
        f = 40.0f;
    for (const SCase& c : kaCases)
    {
        SCOPED_TRACE(c.pszName);
        SIIndication.m_u32Word = c.bActive ? 1 : 0;
        SIIndication.m_eBaseMeasurement = c.eBase;
        SIIndication.m_eStandard = c.eStandard;
        SIIndication.m_ePartitionType = CSiPartitionType::IMPACT;
        float af32Levels[144];
        for (float& f : af32Levels)
            f = 60.0f;
        for (const auto& [band, level] : c.levels)
            af32Levels[band] = level;
        topLine.Update(c.eSignal, af32Levels, b2, 36);
        uint32_t au32Status[144] = {};
        unsigned n = 0;
        topLine.GetStatus(au32Status, &n);
        EXPECT_EQ(n, 36u);
        for (unsigned k = 0; k < 36; ++k)
        {
            // A band missing from the map must read 0, so a mark too many fails just as a missing
            // one does.
            const auto it = c.expected.find(k);
            EXPECT_EQ(au32Status[k], it == c.expected.end() ? 0u : it->second) << "band " << k;
        }
    }
    SIIndication = saved;
    CSL_Wideband::SetContext(nullptr);
}
}  // namespace top_line_stat_test
