// The fractional-octave design against its known row and its band-pass
// response, the decimation low pass, and the multirate bank: per-block sample
// counts, settling, time weighting, paused live levels and steady sines read
// through the whole cascade against the class 1 relative-attenuation limits.

#include "DSP/SLM/tests/WidebandTestTools.h"
#include "DSP/Spectrum/FractOctFilterBank.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <memory>
#include <numbers>
#include <vector>

namespace fract_oct_filter_bank_test
{

using namespace Qor_Engine;
using wbtest::CFakeContext;
using wbtest::isUndef;

namespace
{
using Res = CTwelfthSpectrumOctRes;
const double G = std::pow(10.0, 0.3);

// Steady-state response of the lattice recursion, run in double precision on
// a complex exponential so that the stop band far below float resolution
// can be read.
double latticeGainDb(unsigned N, const float* k, const float* v, double f, double fs, unsigned nSamples)
{
    std::vector<std::complex<double>> d(N, 0.0);
    std::complex<double> x, y;
    for (unsigned n = 0; n < nSamples; ++n)
    {
        x = std::polar(1.0, 2.0 * std::numbers::pi * f / fs * n);
        std::complex<double> fw = x;
        y = 0.0;
        std::vector<std::complex<double>> e(N + 1);
        for (unsigned j = 0; j < N; ++j)
        {
            const std::complex<double> fNext = fw - static_cast<double>(k[j]) * d[j];
            const std::complex<double> g = static_cast<double>(k[j]) * fNext + d[j];
            y += static_cast<double>(v[N - j]) * g;
            e[j] = g;
            fw = fNext;
        }
        y += static_cast<double>(v[0]) * fw;
        e[N] = fw;
        for (unsigned j = 0; j < N; ++j)
            d[j] = e[j + 1];
    }
    return 20.0 * std::log10(std::abs(y / x));
}

double bandGainDb(Res::Enum eRes, unsigned band, double f)
{
    const double fs = FractOct::BandRateHz(eRes, band);
    // The narrow low bands ring for a few thousand samples at their rate.
    return latticeGainDb(8, FractOct::CoefK(eRes) + 8 * band, FractOct::CoefV(eRes) + 9 * band, f, fs, 60000);
}
}  // namespace

TEST(FractOctDesign, ReproducesTheStoredOctaveRow)
{
    const float kaK[8] = {0.14059986f, -0.26329222f, 0.59321690f, -0.51607752f,
                          0.81663835f, -0.47710648f, 0.90575850f, -0.64263074f};
    const float kaV[9] = {-0.021828225f, -0.034466080f, 0.064589955f,   0.10781724f,  -0.045086257f,
                          -0.089739889f, -0.0062270639f, 0.023842389f, 0.0080351299f};
    const float* k = FractOct::CoefK(Res::OCT_1_1);
    const float* v = FractOct::CoefV(Res::OCT_1_1);
    for (unsigned i = 0; i < 8; ++i)
        EXPECT_NEAR(k[i], kaK[i], 4.0f * std::nextafter(std::fabs(kaK[i]), 2.0f) - 4.0f * std::fabs(kaK[i]))
            << "k" << i;
    for (unsigned i = 0; i < 9; ++i)
        EXPECT_NEAR(v[i], kaV[i], 4.0f * std::nextafter(std::fabs(kaV[i]), 1.0f) - 4.0f * std::fabs(kaV[i]))
            << "v" << i;
    EXPECT_NEAR(FractOct::MidBandHz(Res::OCT_1_1, 0), 15848.93, 0.01);
}

TEST(FractOctDesign, BandsHaveUnityGainAtMidBandAndHalfPowerAtTheirEdges)
{
    struct SCase
    {
        Res::Enum eRes;
        unsigned band;  // bank order
        double fsHz;
        double fmHz;  // about
    };
    const SCase kaCases[] = {
        {Res::OCT_1_1, 0, 96000, 15849},  {Res::OCT_1_1, 7, 750, 125},     {Res::OCT_1_1, 11, 375, 7.9},
        {Res::OCT_1_3, 0, 96000, 19953},  {Res::OCT_1_3, 13, 6000, 1000},  {Res::OCT_1_3, 25, 375, 63},
        {Res::OCT_1_3, 35, 375, 6.3},     {Res::OCT_1_6, 1, 96000, 18836}, {Res::OCT_1_6, 26, 6000, 1059},
        {Res::OCT_1_6, 65, 375, 11.9},    {Res::OCT_1_12, 3, 96000, 18302}, {Res::OCT_1_12, 53, 3000, 1029},
        {Res::OCT_1_12, 131, 375, 11.5},
    };
    for (const SCase& c : kaCases)
    {
        const unsigned b = Res::m_u32NumBandsTable[c.eRes] == 12 ? 1 : Res::m_u32NumBandsTable[c.eRes] == 36 ? 3
                           : Res::m_u32NumBandsTable[c.eRes] == 66                                         ? 6
                                                                                                          : 12;
        const double fm = FractOct::MidBandHz(c.eRes, c.band);
        SCOPED_TRACE(testing::Message() << "resolution " << c.eRes << " band " << c.band << " at " << fm << " Hz");
        ASSERT_NEAR(fm, c.fmHz, c.fmHz * 0.01);
        ASSERT_EQ(FractOct::BandRateHz(c.eRes, c.band), c.fsHz);
        const double edge = std::pow(G, 1.0 / (2.0 * b));
        // Single-precision coefficients lift the narrowest band (11.5 Hz
        // at 375 Hz) by 0.10 dB at its centre.
        EXPECT_NEAR(bandGainDb(c.eRes, c.band, fm), 0.0, 0.11);
        EXPECT_NEAR(bandGainDb(c.eRes, c.band, fm / edge), -3.01, 0.1);
        EXPECT_NEAR(bandGainDb(c.eRes, c.band, fm * edge), -3.01, 0.1);
    }
}

TEST(FractOctDesign, DecimatorIsFlatInItsPassBandAndDeepInItsStopBand)
{
    for (double f = 0.0; f <= 0.18; f += 0.01)
    {
        SCOPED_TRACE(testing::Message() << f << " fs");
        EXPECT_NEAR(latticeGainDb(9, FractOct::DecimatorCoef_K, FractOct::DecimatorCoef_V, f, 1.0, 4000), 0.0,
                    0.012);
    }
    for (double f = 0.312; f <= 0.5; f += 0.004)
    {
        SCOPED_TRACE(testing::Message() << f << " fs");
        EXPECT_LT(latticeGainDb(9, FractOct::DecimatorCoef_K, FractOct::DecimatorCoef_V, f, 1.0, 4000), -129.5);
    }
}

namespace
{
// Exact steady-state response of the lattice recursion at f: with the input
// z^n the delay line settles to D z^n, and one step of the recursion, which
// is linear in (x, d), gives z D = M D + b and y = c D + c0 for z = e^(j2pi f/fs).
std::complex<double> latticeResponse(unsigned N, const float* k, const float* v, double f, double fs)
{
    auto step = [&](double x, const std::vector<double>& d, std::vector<double>& e) {
        double fw = x, y = 0.0;
        for (unsigned j = 0; j < N; ++j)
        {
            const double fNext = fw - k[j] * d[j];
            const double g = k[j] * fNext + d[j];
            y += v[N - j] * g;
            e[j] = g;
            fw = fNext;
        }
        y += v[0] * fw;
        e[N] = fw;
        return y;
    };
    using cd = std::complex<double>;
    const cd z = std::polar(1.0, 2.0 * std::numbers::pi * f / fs);
    std::vector<std::vector<cd>> a(N, std::vector<cd>(N + 1));  // [zI - M | b]
    std::vector<double> c(N), e(N + 1), d(N, 0.0);
    const double c0 = step(1.0, d, e);
    for (unsigned r = 0; r < N; ++r)
        a[r][N] = e[r + 1];
    for (unsigned i = 0; i < N; ++i)
    {
        std::fill(d.begin(), d.end(), 0.0);
        d[i] = 1.0;
        c[i] = step(0.0, d, e);
        for (unsigned r = 0; r < N; ++r)
            a[r][i] = (r == i ? z : 0.0) - e[r + 1];
    }
    for (unsigned col = 0; col < N; ++col)
    {
        unsigned piv = col;
        for (unsigned r = col + 1; r < N; ++r)
            if (std::abs(a[r][col]) > std::abs(a[piv][col]))
                piv = r;
        std::swap(a[col], a[piv]);
        for (unsigned r = 0; r < N; ++r)
            if (r != col)
            {
                const cd q = a[r][col] / a[col][col];
                for (unsigned i = col; i <= N; ++i)
                    a[r][i] -= q * a[col][i];
            }
    }
    cd y = c0;
    for (unsigned i = 0; i < N; ++i)
        y += c[i] * (a[i][N] / a[i][i]);
    return y;
}

// What a sine at f meets on its way to a bank band: the decimation low pass
// of every stage above the band's rate, then the band filter.
double cascadeGainDb(Res::Enum eRes, unsigned band, double f)
{
    const double fs = FractOct::BandRateHz(eRes, band);
    double db = 20.0 * std::log10(std::abs(latticeResponse(8, FractOct::CoefK(eRes) + 8 * band,
                                                           FractOct::CoefV(eRes) + 9 * band, f, fs)));
    for (double stageIn = FractOct::FULL_RATE_HZ; stageIn > fs; stageIn /= 2.0)
        db += 20.0 * std::log10(
            std::abs(latticeResponse(9, FractOct::DecimatorCoef_K, FractOct::DecimatorCoef_V, f, stageIn)));
    return db;
}
}  // namespace

// Every band of every resolution is 3.01 dB down at both of its edges, the
// decimators in front included: a band too close to the edge of the low pass
// that made its rate loses its upper edge.
TEST(FractOctDesign, EveryBandThroughTheCascadeIsHalfPowerAtBothEdges)
{
    for (const auto& [eRes, b] : {std::pair{Res::OCT_1_1, 1.0}, std::pair{Res::OCT_1_3, 3.0},
                                  std::pair{Res::OCT_1_6, 6.0}, std::pair{Res::OCT_1_12, 12.0}})
    {
        const double edge = std::pow(G, 1.0 / (2.0 * b));
        for (unsigned band = 0; band < Res::m_u32NumBandsTable[eRes]; ++band)
        {
            const double fm = FractOct::MidBandHz(eRes, band);
            SCOPED_TRACE(testing::Message() << "resolution " << eRes << " band " << band << " at " << fm << " Hz");
            EXPECT_NEAR(cascadeGainDb(eRes, band, fm / edge), -3.01, 0.1);
            EXPECT_NEAR(cascadeGainDb(eRes, band, fm * edge), -3.01, 0.1);
        }
    }
}

TEST(FractOctDecimation, CascadeCarriesOddSamplesIntoTheNextBlock)
{
    std::vector<CDecimationFilterLattice> stages(FractOct::N_DECIMATION_STAGES);
    std::vector<float> in(960, 0.25f);
    std::vector<std::vector<unsigned>> counts(FractOct::N_DECIMATION_STAGES);
    for (int block = 0; block < 8; ++block)
    {
        unsigned n = 0;
        stages[0].Run(in.data(), 960, CTempBuffer::GetTmpBuffer(), &n);
        counts[0].push_back(n);
        for (unsigned s = 1; s < FractOct::N_DECIMATION_STAGES; ++s)
        {
            stages[s].Run(CTempBuffer::GetTmpBuffer(), n, CTempBuffer::GetTmpBuffer(), &n);
            counts[s].push_back(n);
        }
    }
    const unsigned kaFixed[] = {480, 240, 120, 60, 30, 15};
    for (unsigned s = 0; s < 6; ++s)
        EXPECT_EQ(counts[s], std::vector<unsigned>(8, kaFixed[s])) << "stage " << s;
    EXPECT_EQ(counts[6], (std::vector<unsigned>{7, 8, 7, 8, 7, 8, 7, 8}));
    unsigned total = 0;
    for (unsigned c : counts[7])
    {
        EXPECT_TRUE(c == 3 || c == 4) << c;
        total += c;
    }
    EXPECT_EQ(total, 30u);  // 8 blocks of 10 ms at 375 Hz
}

namespace
{
class CFractOctBankTest : public testing::Test
{
protected:
    void SetUp() override
    {
        CNSamples::SetNSamples(960);
        CSL_Wideband::SetContext(&m_Context);
        m_Bank = std::make_unique<CFractOctFilterBank>();
    }
    void TearDown() override
    {
        m_Bank.reset();
        CSL_Wideband::SetContext(nullptr);
    }

    // n blocks of a steady sine (amplitude 1), 10 ms each.
    void run(double f, unsigned nBlocks)
    {
        std::vector<float> block(960);
        for (unsigned b = 0; b < nBlocks; ++b)
        {
            for (unsigned i = 0; i < 960; ++i)
                block[i] = static_cast<float>(std::sin(m_Phase + 2.0 * std::numbers::pi * f * i / 96000.0));
            m_Phase = std::fmod(m_Phase + 2.0 * std::numbers::pi * f * 960.0 / 96000.0, 2.0 * std::numbers::pi);
            m_Bank->Run(block.data());
            m_Context.m_u64NowMs += 10;
        }
    }

    // Band level relative to the sine's level, from the mean squares of the
    // blocks after settling.
    double bandLevelDb(double f, unsigned bankBand, unsigned nSettle = 150, unsigned nMeasure = 100)
    {
        run(f, nSettle);
        double sum = 0.0;
        for (unsigned b = 0; b < nMeasure; ++b)
        {
            run(f, 1);
            sum += CFractOctLattice::m_f32Eq_dt[bankBand];
        }
        return 10.0 * std::log10(sum / nMeasure / 0.5);
    }

    CFakeContext m_Context;
    std::unique_ptr<CFractOctFilterBank> m_Bank;
    double m_Phase = 0.0;
};

// Class 1 acceptance limits on the relative attenuation at the octave-band
// breakpoints G^x (the same for G^-x). A 1/b-octave band scales the distance
// of a breakpoint from 1 by the ratio of the half bandwidths.
double breakpoint(double x, double b)
{
    const double omega1 = std::pow(G, std::fabs(x));
    const double omegaB = 1.0 + (std::pow(G, 1.0 / (2.0 * b)) - 1.0) / (std::pow(G, 0.5) - 1.0) * (omega1 - 1.0);
    return x < 0 ? 1.0 / omegaB : omegaB;
}

struct SLimit
{
    double x;
    double minDb;
    double maxDb;
};
const SLimit kaClass1[] = {
    {0.0, -0.4, 0.4},      {0.125, -0.4, 0.4},    {0.25, -0.4, 0.6},     {0.375, -0.4, 1.3},  {0.5, 1.2, 5.0},
    {0.625, 4.5, 1000.0},  {0.75, 7.5, 1000.0},   {0.875, 12.5, 1000.0}, {1.0, 16.6, 1000.0}, {2.0, 40.5, 1000.0},
    {3.0, 60.0, 1000.0},   {4.0, 70.0, 1000.0},
};
}  // namespace

TEST_F(CFractOctBankTest, SettleTimesGrowTowardsTheLowBands)
{
    struct SCase
    {
        Res::Enum eRes;
        uint32_t firstMs, lastMs;
    };
    for (const SCase& c : {SCase{Res::OCT_1_1, 100, 501}, SCase{Res::OCT_1_3, 100, 1688},
                           SCase{Res::OCT_1_6, 202, 3765}, SCase{Res::OCT_1_12, 1504, 9054}})
    {
        m_Bank->SetResolution(c.eRes);
        const unsigned n = m_Bank->GetNumBands();
        EXPECT_EQ(CFractOctFilterBank::m_FractOctBand[0].GetSettleTimeMs(), c.firstMs) << c.eRes;
        EXPECT_EQ(CFractOctFilterBank::m_FractOctBand[n - 1].GetSettleTimeMs(), c.lastMs) << c.eRes;
    }
}

TEST_F(CFractOctBankTest, SettlingReportsTheLaterOfReadyAndLastBandPlusMargin)
{
    m_Bank->SetResolution(Res::OCT_1_12);
    EXPECT_EQ(m_Bank->GetActualSettlingTimeMs(), 9054u + 1000u);
    m_Context.m_u64NowMs += 9000;
    EXPECT_EQ(m_Bank->GetActualSettlingTimeMs(), 1054u);
    m_Bank->ResetOnAnalogHWChange(5000);  // resets the bands too
    EXPECT_EQ(m_Bank->GetActualSettlingTimeMs(), 10054u);
    m_Bank->SetResolution(Res::OCT_1_1);
    m_Context.m_u64NowMs += 3000;
    EXPECT_EQ(m_Bank->GetActualSettlingTimeMs(), 2000u);  // the ready deadline now
    m_Context.m_u64NowMs += 2000;
    EXPECT_EQ(m_Bank->GetActualSettlingTimeMs(), 0u);
}

TEST_F(CFractOctBankTest, OneKilohertzReadsTheInputLevelThroughTheCascade)
{
    EXPECT_NEAR(bandLevelDb(1000.0, 13), 0.0, 0.1);
}

TEST_F(CFractOctBankTest, SweepsStayInsideClassOneLimits)
{
    struct SBand
    {
        Res::Enum eRes;
        unsigned bankBand;
        double b;
    };
    for (const SBand& band : {SBand{Res::OCT_1_3, 13, 3}, SBand{Res::OCT_1_3, 25, 3}, SBand{Res::OCT_1_1, 7, 1}})
    {
        m_Bank->SetResolution(band.eRes);
        const double fm = FractOct::MidBandHz(band.eRes, band.bankBand);
        for (const SLimit& lim : kaClass1)
            for (double sign : {-1.0, 1.0})
            {
                if (lim.x == 0.0 && sign < 0)
                    continue;
                const double f = fm * breakpoint(sign * lim.x, band.b);
                const double att = -bandLevelDb(f, band.bankBand, 100, 100);
                SCOPED_TRACE(testing::Message() << fm << " Hz band at " << f << " Hz");
                EXPECT_GE(att, lim.minDb);
                EXPECT_LE(att, lim.maxDb);
            }
    }
}

TEST_F(CFractOctBankTest, TimeWeightChangeOnlyRestartsTheWeightedEnergies)
{
    run(1000.0, 60);
    ASSERT_TRUE(CFractOctFilterBank::m_FractOctBand[13].IsSettled());
    m_Bank->SetTimeWeight(1);
    EXPECT_TRUE(isUndef(CFractOctLattice::m_RMSWeighted[13]));
    EXPECT_TRUE(CFractOctFilterBank::m_FractOctBand[13].IsSettled());
    run(1000.0, 1);
    // Slow from zero: one block brings 1 - exp(-1/100) of the level.
    EXPECT_NEAR(CFractOctLattice::m_RMSWeighted[13] / CFractOctLattice::m_f32Eq_dt[13], 1.0 - std::exp(-0.01), 1e-4);
}

TEST_F(CFractOctBankTest, PausedOrFrozenLiveLevelsStandStillWhileTheBlockEnergiesGoOn)
{
    run(1000.0, 60);
    for (uint32_t state : {WB_STATE_PAUSED, WB_STATE_FREEZE})
    {
        m_Context.m_u32State = state;
        const float live = CFractOctLattice::m_f32live[13];
        run(500.0, 30);  // another band now
        EXPECT_EQ(CFractOctLattice::m_f32live[13], live) << state;
        EXPECT_LT(CFractOctLattice::m_f32Eq_dt[13], 0.5f * live) << state;
        m_Context.m_u32State = WB_STATE_RUNNING;
        run(1000.0, 60);
    }
}

TEST_F(CFractOctBankTest, NothingIsProducedBeforeTheBankIsReadyAndTheBandsSettled)
{
    run(1000.0, 10);  // 100 ms: the bank's ready deadline
    EXPECT_TRUE(isUndef(CFractOctLattice::m_f32Eq_dt[13]));
    run(1000.0, 12);  // the 1 kHz band settles after 110 ms
    EXPECT_FALSE(isUndef(CFractOctLattice::m_f32Eq_dt[13]));
    EXPECT_TRUE(isUndef(CFractOctLattice::m_f32Eq_dt[35]));  // 6.3 Hz settles after 1688 ms
}

namespace
{
// The bank as the cascade describes it, one filter at a time: every band its
// own lattice at its stage's rate, the decimators between the stages.
class CReferenceCascade
{
public:
    explicit CReferenceCascade(Res::Enum eRes) : m_eRes(eRes), m_Res(FractOct::Resolution(eRes))
    {
        m_States.assign(m_Res.u32Bands, std::vector<float>(FractOct::N_BAND_STAGES, 0.0f));
        m_Lattices.resize(m_Res.u32Bands);
        Reset();
    }
    void Reset()
    {
        for (unsigned b = 0; b < m_Res.u32Bands; ++b)
            FilterLib::iirLatticeInit(m_Lattices[b], FractOct::N_BAND_STAGES,
                                      FractOct::CoefK(m_eRes) + b * FractOct::N_BAND_K,
                                      FractOct::CoefV(m_eRes) + b * FractOct::N_BAND_V, m_States[b].data());
        for (CDecimationFilterLattice& stage : m_Stages)
            stage.Reset();
    }
    // One block; the mean square of every band, NaN for a band without samples.
    std::vector<double> Run(const float* pf32Block)
    {
        std::vector<double> ms(m_Res.u32Bands);
        unsigned b = 0;
        auto bands = [&](const float* src, unsigned n, unsigned count) {
            std::vector<float> out(std::max(n, 1u));
            for (unsigned i = 0; i < count && b < m_Res.u32Bands; ++i, ++b)
            {
                FilterLib::iirLattice(m_Lattices[b], src, out.data(), n);
                double sum = 0.0;
                for (unsigned s = 0; s < n; ++s)
                    sum += static_cast<double>(out[s]) * out[s];
                ms[b] = n > 0 ? sum / n : std::nan("");
            }
        };
        bands(pf32Block, 960, m_Res.u32BandsAtFullRate);
        unsigned n = 0;
        m_Stages[0].Run(pf32Block, 960, CTempBuffer::GetTmpBuffer(), &n);
        for (unsigned s = 1; s < FractOct::N_DECIMATION_STAGES; ++s)
        {
            bands(CTempBuffer::GetTmpBuffer(), n, m_Res.u32BandsPerOctave);
            m_Stages[s].Run(CTempBuffer::GetTmpBuffer(), n, CTempBuffer::GetTmpBuffer(), &n);
        }
        bands(CTempBuffer::GetTmpBuffer(), n, m_Res.u32Bands);
        return ms;
    }

private:
    Res::Enum m_eRes;
    const FractOct::SResolution& m_Res;
    std::vector<std::vector<float>> m_States;
    std::vector<FilterLib::SIirLatticeInstance> m_Lattices;
    CDecimationFilterLattice m_Stages[FractOct::N_DECIMATION_STAGES];
};
}  // namespace

// The bank runs each octave group's bands and its decimator side by side in
// vector lanes; the energies must be those of the filters run one by one,
// also across a reset that meets a decimator holding an odd sample.
TEST_F(CFractOctBankTest, LanesGiveTheEnergiesOfTheFiltersRunOneByOne)
{
    std::vector<float> noise(960);
    uint32_t seed = 12345;
    for (Res::Enum eRes : {Res::OCT_1_1, Res::OCT_1_3, Res::OCT_1_6, Res::OCT_1_12})
    {
        SCOPED_TRACE(testing::Message() << "resolution " << eRes);
        m_Bank->SetResolution(eRes);
        m_Bank->ResetFilterbank();
        CReferenceCascade reference(eRes);
        // Far past every deadline: a block that only finds the bank ready
        // (it filters nothing), then the first block settles the bands.
        m_Context.m_u64NowMs += 20000;
        if (!m_Bank->IsReady())
            m_Bank->Run(noise.data());
        unsigned compared = 0;
        for (unsigned block = 0; block < 40; ++block)
        {
            if (block == 21)  // stage 6 holds a carried sample after an odd number of blocks
            {
                m_Bank->ResetFilterbank();
                reference.Reset();
                m_Context.m_u64NowMs += 20000;
            }
            for (float& x : noise)
            {
                seed = seed * 1664525u + 1013904223u;
                x = static_cast<float>(seed >> 8) / 16777216.0f - 0.5f;
            }
            m_Bank->Run(noise.data());
            const std::vector<double> expected = reference.Run(noise.data());
            if (block == 0 || block == 21)
                continue;  // the bands only settle in this block
            for (unsigned b = 0; b < expected.size(); ++b)
            {
                if (std::isnan(expected[b]))
                    continue;
                ASSERT_FALSE(isUndef(CFractOctLattice::m_f32Eq_dt[b])) << "band " << b << " block " << block;
                EXPECT_NEAR(CFractOctLattice::m_f32Eq_dt[b] / expected[b], 1.0, 1e-4)
                    << "band " << b << " block " << block;
                ++compared;
            }
        }
        EXPECT_GT(compared, 30u * m_Bank->GetNumBands() / 2);
    }
}
}  // namespace fract_oct_filter_bank_test
