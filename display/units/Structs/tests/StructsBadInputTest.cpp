// A record from a peer that is not the record's size: the size error is
// printed, the record keeps what it had and tells nobody, whatever kind of
// field the missing or extra bytes would have met.
#include "Structs/Structs.h"
#include "SocketDriver.h"
#include "StructsTestSupport.h"
#include "kit/testing/KitHarness.h"

#include "Payloads/HealthBattery.h"
#include "Payloads/LevelSpectrum.h"
#include "Payloads/StipaRecords.h"
#include "Payloads/StorageExplorer.h"
#include "Payloads/TextTimeNetwork.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace structs_bad_input_test
{
namespace
{
using namespace Qor_Engine;
using structstest::Bytes;

// Runs one refusal check over a table of record kinds, each case holding a function that makes a
// display record and one that gives the matching service bytes. A valid payload is applied first,
// then five payloads of wrong length. After each of those the refusal counter must have risen by
// one, while the record's payload and the watcher's count stay as they were.
struct SRecordCase
{
    const char* pszName;
    std::function<ParameterParameter*()> record;
    std::function<Bytes()> service;
};

template <class TDisplay, class TService>
SRecordCase recordCase(const char* pszName, const TService& type)
{
    // The second function keeps a reference to type and is called after this one has returned, so
    // type must outlive the case; a temporary must not be passed.
    return {pszName, [] { return static_cast<ParameterParameter*>(KitNew<TDisplay>()); },
            [&type] { return structstest::serviceBytes(type); }};
}

TEST(StructsBadInputTest, ARecordOfTheWrongSizeIsRefusedWhole)
{
    KitHarness kit;
    const SRecordCase aCases[] = {
        recordCase<StructsS_STRING>("text", String),
        recordCase<StructsS_MEAS_VAL>("value and nested attributes", MeasVal),
        recordCase<StructsS_BATTERY_STATUS>("enumerations", BatteryStatus),
        recordCase<StructsS_SPECTRUM_RESULTS>("nested arrays", SpectrumResults),
        recordCase<StructsS_EXPLORER_ENTRIES_LIST>("paged list", ExplorerEntryList),
        recordCase<StructsS_STIPA_AVERAGING>("records and rows", StipaAveraging),
    };
    for (const SRecordCase& c : aCases)
    {
        SCOPED_TRACE(c.pszName);
        const KitRef<ParameterParameter> record = c.record();
        record->OnSetPid(structstest::kSparePid);
        const Bytes good = c.service();
        ASSERT_TRUE(structstest::applyReceived(record, good));
        // Settling first delivers what the good record set off, so the watcher attached next
        // starts from zero.
        kit.Settle();
        const KitRef<structstest::CWatcher> watcher = KitNew<structstest::CWatcher>();
        watcher->watch(record);
        for (const size_t uLength : {size_t{0}, size_t{1}, good.size() - 1, good.size() + 1, good.size() + 200})
        {
            SCOPED_TRACE(uLength);
            // Good bytes come first and 0x5A fills what lies beyond them: at good.size() + 200 the
            // last 200 bytes are filler, at the shorter lengths there is none.
            Bytes bad(uLength, 0x5A);
            std::copy_n(good.begin(), std::min(uLength, good.size()), bad.begin());
            // Refused as a datagram: counted, its line told at most once
            // per interval.
            const uint32_t u32Refused = SocketDriver_refusals().refused();
            testing::internal::CaptureStdout();
            structstest::applyReceived(record, bad);
            kit.Settle();
            const std::string strOut = testing::internal::GetCapturedStdout();
            EXPECT_TRUE(strOut.empty() || strOut == "ERROR: Invalid data size ! Size: " + std::to_string(uLength) + "\n")
                << strOut;
            EXPECT_EQ(SocketDriver_refusals().refused(), u32Refused + 1);
            EXPECT_EQ(structstest::payloadOf(record), good);
            EXPECT_EQ(watcher->iCount, 0);
        }
        // Gives up the spare id before the next case's record takes it.
        record->OnSetPid(-1);
    }
}
}  // namespace
}  // namespace structs_bad_input_test
