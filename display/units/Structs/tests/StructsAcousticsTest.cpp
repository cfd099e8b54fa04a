// Acoustics records: row access to the result arrays, what a received
// result table creates and refills, and the records the display sends.
#include "DisplayLinkFixture.h"
#include "Parameters/Parameters.h"
#include "Structs/Structs.h"
#include "StructsTestSupport.h"
#include "kit/testing/KitHarness.h"

#include "Payloads/Rt60Records.h"
#include "Payloads/SiRecords.h"
#include "Payloads/StipaRecords.h"

#include <gtest/gtest.h>

#include <cmath>

namespace structs_acoustics_test
{
namespace
{
using namespace Qor_Engine;
using structstest::Bytes;

// Fills a service-side SData struct, turns it into bytes, applies them to a display record and
// reads the result back through the row getters. A first apply creates the nested objects and a
// second one refills them, so a pointer taken after the first must still be good after the second.
// The last test goes the other way: it sets rows on a record of the link fixture and compares the
// message that leaves. There sending is locked before the rows are set, and unlocked before the
// record is published.
class StructsAcousticsTest : public ::testing::Test
{
protected:
    KitHarness m_Kit;
};

TEST_F(StructsAcousticsTest, AResultTableIsCreatedOnceRefilledInPlaceAndReadBandByBand)
{
    CRt60ResultTable::SData d{};
    d.NumValidBands = 11;
    // Each value sits at the first or last band of a different array, so a mixed-up array or a
    // shift by one row shows in the reads below.
    d.Data.EDT.Data[0] = 0.42f;
    d.Data.T30.Data[35] = 1.25f;
    d.Data.T30.Status[35] = 3;
    d.Data.T20.Status[0] = 1;
    const KitRef<StructsS_RT60_RESULT_TABLE> table = KitNew<StructsS_RT60_RESULT_TABLE>();
    ASSERT_TRUE(structstest::applyReceived(table, structstest::bytesOf(d)));
    ASSERT_NE(table->Data.get(), nullptr);
    StructsS_RT60_REPORT_DATA* pData = table->Data;
    StructsS_RT60_RESULT* apResult[] = {pData->T30, pData->T20, pData->T15, pData->EDT};
    for (auto* p : apResult)
        ASSERT_NE(p, nullptr);
    EXPECT_EQ(table->NumValidBands, 11u);
    EXPECT_EQ(apResult[3]->GetFloatData(0), 0.42f);
    EXPECT_EQ(apResult[0]->GetNoOfData(), 36);
    EXPECT_EQ(apResult[0]->GetFloatData(35), 1.25f);
    EXPECT_EQ(apResult[0]->GetInt32Data_Status(35), 3);  // the last band
    EXPECT_EQ(apResult[1]->GetInt32Data_Status(0), 1);
    testing::internal::CaptureStdout();
    // Row 36 is one past the last of the 36 rows: the getter answers zero and prints one error
    // line, so two reads leave two lines.
    EXPECT_EQ(apResult[0]->GetInt32Data_Status(36), 0);
    EXPECT_EQ(apResult[0]->GetFloatData(36), 0.0f);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "ERROR: Invalid data size ! Size: 4\n"
                                                      "ERROR: Invalid data size ! Size: 4\n");

    const SParamData* pOldBlock = apResult[0]->Data.get();
    d.Data.T30.Data[35] = 2.5f;
    ASSERT_TRUE(structstest::applyReceived(table, structstest::bytesOf(d)));
    // Pointers taken before the second apply stay good: apResult[0] reads 2.5 without being
    // fetched again.
    EXPECT_EQ(table->Data.get(), pData);
    EXPECT_EQ(pData->T30.get(), apResult[0]);
    EXPECT_EQ(pData->EDT.get(), apResult[3]);
    EXPECT_NE(apResult[0]->Data.get(), pOldBlock);  // every array is a new block
    EXPECT_EQ(apResult[0]->GetFloatData(35), 2.5f);
}

TEST_F(StructsAcousticsTest, TheStipaTableAndTheRatingReadTheirColumnsByRow)
{
    CStipaMfTable::SData mf{};
    for (int i = 0; i < 7; ++i)
    {
        // Row and column both show in the value: LZeq[6] is 66, MF1[3] about 0.53, Status[5] is 5
        // % 3 = 2.
        mf.LZeq[i] = 60.0f + static_cast<float>(i);
        mf.MF1[i] = 0.5f + 0.01f * static_cast<float>(i);
        mf.MF2[i] = 0.25f;
        mf.Status[i] = static_cast<uint32_t>(i % 3);
    }
    const KitRef<StructsS_STIPA_MF_TABLE> table = KitNew<StructsS_STIPA_MF_TABLE>();
    ASSERT_TRUE(structstest::applyReceived(table, structstest::bytesOf(mf)));
    EXPECT_EQ(table->GetNoOfData(), 7);
    EXPECT_EQ(table->GetFloatData(6), 66.0f);
    // Compared with the stored float, since 0.5f + 0.01f * 3 need not round to the same bits as a
    // literal 0.53f.
    EXPECT_EQ(table->GetFloatData_MF1(3), mf.MF1[3]);
    EXPECT_EQ(table->GetFloatData_MF2(0), 0.25f);
    EXPECT_EQ(table->GetInt32Data_Status(5), 2);

    CSiRatingResult::SData rating{};
    rating.SpecAdaptTerms[0] = 1;
    rating.SpecAdaptTerms[2] = 4;
    rating.SpecAdaptValues[0] = -2;
    // The largest int32_t must come back unchanged, like the negative value in row 0.
    rating.SpecAdaptValues[2] = 0x7FFFFFFF;
    rating.ValidValues = 3;
    const KitRef<StructsS_SI_RATING_RESULT> result = KitNew<StructsS_SI_RATING_RESULT>();
    ASSERT_TRUE(structstest::applyReceived(result, structstest::bytesOf(rating)));
    // ValidValues does not shorten the rows: 3 are valid, 8 are reported.
    EXPECT_EQ(result->GetNoOfData(), 8);
    EXPECT_EQ(result->GetInt32Data(2), 4);
    EXPECT_EQ(result->GetNoOfData_SpecAdaptValues(), 8);
    EXPECT_EQ(result->GetInt32Data_SpecAdaptValues(0), -2);
    EXPECT_EQ(result->GetInt32Data_SpecAdaptValues(2), 0x7FFFFFFF);
    EXPECT_EQ(result->ValidValues, 3u);

    CSiImportEntry::SData entry{};
    entry.AvailableMeas[0] = 1;
    entry.AvailableMeas[1] = 3;
    const KitRef<StructsS_SI_IMPORT_ENTRY> import = KitNew<StructsS_SI_IMPORT_ENTRY>();
    ASSERT_TRUE(structstest::applyReceived(import, structstest::bytesOf(entry)));
    EXPECT_EQ(import->GetNoOfData(), 2);
    EXPECT_EQ(import->GetInt32Data(1), 3);
}

TEST_F(StructsAcousticsTest, AnAveragingGivesEachCycleAndANaNAlwaysCountsAsAChange)
{
    CStipaAveraging::SData d{};
    d.AverageValue.Value = 0.61f;
    d.Cycles[4].StiValue = 0.58f;
    d.Cycles[4].LAeqValue = 71.5f;
    d.Cycles[4].Status = 1;
    d.Cycles[4].Deletable = 1;
    const KitRef<StructsS_STIPA_AVERAGING> averaging = KitNew<StructsS_STIPA_AVERAGING>();
    ASSERT_TRUE(structstest::applyReceived(averaging, structstest::bytesOf(d)));
    EXPECT_EQ(averaging->GetNoOfData(), 8);
    ASSERT_NE(averaging->AverageValue.get(), nullptr);
    EXPECT_EQ(averaging->AverageValue->Value, 0.61f);
    const KitRef<StructsS_STIPA_AVERAGING_CYCLE> cycle =
        EwCastObject<StructsS_STIPA_AVERAGING_CYCLE>(averaging->GetObjectData(4));
    ASSERT_NE(cycle.get(), nullptr);
    EXPECT_EQ(cycle->StiValue, 0.58f);
    EXPECT_EQ(cycle->LAeqValue, 71.5f);
    EXPECT_EQ(cycle->Status->ID, 1);
    EXPECT_EQ(cycle->Deletable->ID, 1);

    const KitRef<structstest::CWatcher> watcher = KitNew<structstest::CWatcher>();
    watcher->watch(cycle);
    // The first NaN replaces 0.58 and would differ anyway; the second replaces a NaN and counts
    // because NaN is unequal to itself. Settling after each set lets the count be checked step by
    // step.
    for (int iTime = 1; iTime <= 2; ++iTime)
    {
        cycle->OnSetStiValue(NAN);
        m_Kit.Settle();
        EXPECT_EQ(watcher->iCount, iTime);
    }
}

class StructsAcousticsLinkTest : public displaytest::DisplayLinkFixture
{
};

// The averaging popup writes its selection with sending locked: the whole
// selection is one message.
TEST_F(StructsAcousticsLinkTest, DeletingCyclesTwoAndFiveIsOneMessage)
{
    const KitRef<StructsS_STIPA_AVRG_CYCLE_DELETE> deletion = EwGetAutoObject(ParametersSTIPA_DELETE_AVRG_CYCLES);
    ready();
    // Bits 2 and 5 give 0x24. Shifts bind tighter than & and |, so for i = 2 the loop writes 36 >>
    // 2 & 1 = 1, and for i = 3 it writes 4 & 1 = 0.
    const uint32_t u32Mask = 1u << 2 | 1u << 5;
    deletion->lockSending();
    for (int32_t i = 0; i < 8; ++i)
        deletion->SetInt32Data(i, static_cast<int32_t>(u32Mask >> i & 1));
    EXPECT_TRUE(sent().empty());
    deletion->unlockSending();
    deletion->Publish();
    // One little-endian word for each of the eight rows, 32 bytes, with 1 in rows 2 and 5.
    Bytes expected;
    for (const uint32_t u32 : {0u, 0u, 1u, 0u, 0u, 1u, 0u, 0u})
    {
        const Bytes word = displaytest::le32(u32);
        expected.insert(expected.end(), word.begin(), word.end());
    }
    EXPECT_EQ(sent(), (std::vector<Bytes>{displaytest::message(551, expected)}));
}
}  // namespace
}  // namespace structs_acoustics_test
