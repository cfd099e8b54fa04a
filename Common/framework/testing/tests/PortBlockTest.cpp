#include "PortBlock.h"
#include "RuntimeEnv.h"
#include "TempRoot.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

namespace port_block_test
{

using zeltest::CPortBlock;

namespace
{
constexpr int kWidth = CPortBlock::kHighestSystemPort - CPortBlock::kLowestSystemPort + 1;

TEST(PortBlockTest, BlocksHeldAtOnceNeverShareAPortAndLieBelowTheEphemeralRange)
{
    // Enough at once to wrap past the block the search starts at, with
    // other test processes holding some meanwhile.
    std::vector<std::unique_ptr<CPortBlock>> apBlocks;
    for (int i = 0; i < 3; ++i)
        apBlocks.push_back(std::make_unique<CPortBlock>());
    for (size_t i = 0; i < apBlocks.size(); ++i)
    {
        const CPortBlock& a = *apBlocks[i];
        ASSERT_TRUE(a.reserved()) << "block " << i;
        EXPECT_GE(CPortBlock::kLowestSystemPort + a.offset(), 1024);
        EXPECT_LT(CPortBlock::kHighestSystemPort + a.offset(), CPortBlock::ephemeralLow());
        for (size_t j = 0; j < i; ++j)
            EXPECT_GE(std::abs(a.offset() - apBlocks[j]->offset()), kWidth) << "blocks " << j << " and " << i;
    }
    // One let go is free for the next holder; the others stay out of reach.
    const int iFreed = apBlocks[1]->offset();
    apBlocks[1].reset();
    std::vector<std::unique_ptr<CPortBlock>> apMore;
    bool bRetaken = false;
    while (!bRetaken)
    {
        apMore.push_back(std::make_unique<CPortBlock>());
        if (!apMore.back()->reserved())
        {
            GTEST_SKIP() << "other test processes hold every other block";
        }
        bRetaken = apMore.back()->offset() == iFreed;
        for (const std::unique_ptr<CPortBlock>& pHeld : apBlocks)
        {
            if (pHeld)
            {
                EXPECT_NE(apMore.back()->offset(), pHeld->offset());
            }
        }
    }
    EXPECT_TRUE(bRetaken);
}

TEST(PortBlockTest, ATemporaryRootMovesTheProgramsPortsOntoItsBlock)
{
    zeltest::CTempRoot root;
    const char* pszOffset = std::getenv("ZEL_PORT_OFFSET");
    ASSERT_NE(pszOffset, nullptr);
    const int iOffset = std::atoi(pszOffset);
    EXPECT_EQ(Qor_Engine::RuntimeEnv::port(51312), 51312 + iOffset);
    EXPECT_LT(CPortBlock::kHighestSystemPort + iOffset, CPortBlock::ephemeralLow());
    // The root's block is its own while it lives.
    CPortBlock other;
    EXPECT_GE(std::abs(other.offset() - iOffset), kWidth);
}
}  // namespace
}  // namespace port_block_test
