/*
 * Compares the CRC-32 class and its table with published values.
 */
#include "codec/CRC32.h"

#include <gtest/gtest.h>

namespace crc32_test
{

using namespace Qor_Engine;

TEST(Crc32, CheckValueAndTableEntriesAreTheStandardOnes)
{
    CRC32 crc;
    EXPECT_EQ(crc.result(), 0u);  // nothing added
    crc.update(reinterpret_cast<const unsigned char*>("123456789"), 9);
    EXPECT_EQ(crc.result(), 0xCBF43926u);

    EXPECT_EQ(CRC32::m_tab[0], 0x00000000u);
    EXPECT_EQ(CRC32::m_tab[1], 0x77073096u);
    // 128 shifts down to 1 in seven steps; the eighth leaves the bare polynomial.
    EXPECT_EQ(CRC32::m_tab[128], 0xEDB88320u);
    EXPECT_EQ(CRC32::m_tab[255], 0x2D02EF8Du);
}
}  // namespace crc32_test
