// The octave band passes of the speech-intelligibility bank run as a
// wavefront over vector lanes: outputs and delay line are the same to the
// last bit as the one-filter-at-a-time lattice, block after block, for the
// block lengths the bank hands them (the pipeline is deeper than the
// shortest of them), also with the decimation low pass in the same loop;
// the sum of the squared outputs that the bank's energy takes is the sum of
// the lattice's, summed in the same order.

#include "DSP/Filters/FilterLib.h"
#include "DSP/Filters/LatticeWavefront.h"
#include "DSP/STIPA/STIPAFilterDesign.h"
#include "DSP/Spectrum/FractOctDesign.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <random>
#include <vector>

namespace lattice_wavefront_test
{

using namespace Qor_Engine;

namespace
{
uint32_t bits(float f)
{
    uint32_t u;
    std::memcpy(&u, &f, sizeof u);
    return u;
}
}  // namespace

TEST(LatticeWavefront, MatchesTheLatticeBitForBitAcrossBlocks)
{
    struct SCase
    {
        unsigned u32Lattice;
        std::vector<uint32_t> blocks;
    };
    const SCase cases[] = {
        {0, {960, 960, 960}},             // the full-rate lattice
        {1, {480, 1, 480, 0, 479}},       // a single sample and an empty block between
        {6, {15, 15, 16, 14}},            // shorter than two pipeline depths
        {8, {7, 8, 7, 8, 3, 2, 9}},       // shorter than the pipeline
        {11, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
    };
    std::mt19937 rng(122);
    std::normal_distribution<float> noise(0.0f, 0.3f);
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "lattice " << c.u32Lattice);
        const float* pK = StipaDesign::LatticeCoefK(c.u32Lattice);
        const float* pV = StipaDesign::LatticeCoefV(c.u32Lattice);
        FilterLib::SIirLatticeInstance reference;
        float af32State[StipaDesign::LATTICE_ORDER];
        ASSERT_EQ(FilterLib::iirLatticeInit(reference, StipaDesign::LATTICE_ORDER, pK, pV, af32State),
                  FilterLib::OK);
        CLatticeWavefront16 lanes;
        lanes.Init(pK, pV);
        for (size_t b = 0; b < c.blocks.size(); ++b)
        {
            const uint32_t n = c.blocks[b];
            std::vector<float> x(n + 1), expected(n + 1, 7.0f), got(n + 1, 7.0f);
            for (float& f : x)
                f = noise(rng);
            FilterLib::iirLattice(reference, x.data(), expected.data(), n);
            const float f32SumSquares = lanes.Run(x.data(), got.data(), n);
            float f32Expected = 0.0f;
            for (uint32_t i = 0; i < n; ++i)
                f32Expected += expected[i] * expected[i];
            ASSERT_EQ(bits(f32SumSquares), bits(f32Expected)) << "block " << b << ": sum of squares";
            for (uint32_t i = 0; i <= n; ++i)  // the sample past the block is left alone
                ASSERT_EQ(bits(got[i]), bits(expected[i])) << "block " << b << " sample " << i;
            for (unsigned j = 0; j < StipaDesign::LATTICE_ORDER; ++j)
                ASSERT_EQ(bits(lanes.State(j)), bits(af32State[j])) << "block " << b << " delay value " << j;
        }
    }
}

// Filtering in place, as a caller with one buffer does.
TEST(LatticeWavefront, FiltersInPlace)
{
    const float* pK = StipaDesign::LatticeCoefK(3);
    const float* pV = StipaDesign::LatticeCoefV(3);
    std::vector<float> x(120);
    for (size_t i = 0; i < x.size(); ++i)
        x[i] = (i % 7 == 0 ? 1.0f : 0.0f) - 0.25f;
    CLatticeWavefront16 separate, inPlace;
    separate.Init(pK, pV);
    inPlace.Init(pK, pV);
    std::vector<float> y(x.size());
    separate.Run(x.data(), y.data(), static_cast<uint32_t>(x.size()));
    inPlace.Run(x.data(), x.data(), static_cast<uint32_t>(x.size()));
    for (size_t i = 0; i < x.size(); ++i)
        ASSERT_EQ(bits(x[i]), bits(y[i])) << i;
}

// The decimation low pass run in the wavefront's loop gives, block after
// block, what the two filters give one after the other: the band pass's
// outputs, and the low pass's outputs of every other sample, with both delay
// lines, whether the low pass has fewer samples than the band pass (shorter
// than the pipeline, or none), as many, or one more (a carried sample).
TEST(LatticeWavefront, RunsTheLowPassBesideToTheBit)
{
    struct SBlock
    {
        uint32_t u32Band;
        uint32_t u32LowPass;
    };
    const SBlock blocks[] = {{480, 480}, {15, 16}, {15, 14}, {8, 2}, {7, 8}, {1, 0}, {3, 10}, {960, 960}};
    const float* pK = StipaDesign::LatticeCoefK(2);
    const float* pV = StipaDesign::LatticeCoefV(2);
    constexpr unsigned LP = CLatticeWavefront16::SBeside::STAGES;
    static_assert(LP == FractOct::N_DECIMATOR_STAGES);

    FilterLib::SIirLatticeInstance bandRef, lowRef;
    float af32BandState[StipaDesign::LATTICE_ORDER], af32LowRefState[LP], af32LowState[LP];
    ASSERT_EQ(FilterLib::iirLatticeInit(bandRef, StipaDesign::LATTICE_ORDER, pK, pV, af32BandState), FilterLib::OK);
    ASSERT_EQ(FilterLib::iirLatticeInit(lowRef, LP, FractOct::DecimatorCoef_K, FractOct::DecimatorCoef_V,
                                        af32LowRefState),
              FilterLib::OK);
    std::fill(std::begin(af32LowState), std::end(af32LowState), 0.0f);
    CLatticeWavefront16 lanes;
    lanes.Init(pK, pV);
    std::mt19937 rng(1220);
    std::normal_distribution<float> noise(0.0f, 0.3f);
    for (size_t b = 0; b < std::size(blocks); ++b)
    {
        SCOPED_TRACE(testing::Message() << "block " << b);
        const SBlock& blk = blocks[b];
        std::vector<float> x(blk.u32Band + 1), xLow(blk.u32LowPass + 1);
        for (float& f : x)
            f = noise(rng);
        for (float& f : xLow)
            f = noise(rng);
        std::vector<float> bandExpected(blk.u32Band + 1, 7.0f), bandGot(blk.u32Band + 1, 7.0f);
        std::vector<float> lowAll(blk.u32LowPass + 1), lowGot(blk.u32LowPass / 2 + 1, 7.0f);
        FilterLib::iirLattice(bandRef, x.data(), bandExpected.data(), blk.u32Band);
        FilterLib::iirLattice(lowRef, xLow.data(), lowAll.data(), blk.u32LowPass);

        const CLatticeWavefront16::SBeside beside{FractOct::DecimatorCoef_K, FractOct::DecimatorCoef_V, af32LowState,
                                                  xLow.data(), blk.u32LowPass, lowGot.data()};
        const float f32SumSquares = lanes.Run(x.data(), bandGot.data(), blk.u32Band, beside);
        float f32Expected = 0.0f;
        for (uint32_t i = 0; i < blk.u32Band; ++i)
            f32Expected += bandExpected[i] * bandExpected[i];
        ASSERT_EQ(bits(f32SumSquares), bits(f32Expected)) << "sum of squares";
        for (uint32_t i = 0; i <= blk.u32Band; ++i)
            ASSERT_EQ(bits(bandGot[i]), bits(bandExpected[i])) << "band pass sample " << i;
        for (uint32_t i = 0; i < blk.u32LowPass / 2; ++i)
            ASSERT_EQ(bits(lowGot[i]), bits(lowAll[2 * i])) << "low pass output " << i;
        EXPECT_EQ(lowGot[blk.u32LowPass / 2], 7.0f);  // nothing past the kept outputs
        for (unsigned j = 0; j < StipaDesign::LATTICE_ORDER; ++j)
            ASSERT_EQ(bits(lanes.State(j)), bits(af32BandState[j])) << "band pass delay value " << j;
        for (unsigned j = 0; j < LP; ++j)
            ASSERT_EQ(bits(af32LowState[j]), bits(af32LowRefState[j])) << "low pass delay value " << j;
    }
}
}  // namespace lattice_wavefront_test
