// Network, battery and accessory records: what a received one holds, what
// it creates and reuses, and what the display sends.
#include "DisplayLinkFixture.h"
#include "Parameters/Parameters.h"
#include "Structs/Structs.h"
#include "StructsTestSupport.h"
#include "kit/testing/KitHarness.h"

#include "Payloads/AccessoryIo.h"
#include "Payloads/TextTimeNetwork.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace structs_network_test
{
namespace
{
using namespace displaytest;

// Feeds network, battery and accessory records with service bytes and checks the nested objects
// they create, then what the display sends for two network requests. Nested objects are made by
// the first receipt and refilled by the next, so the tests keep a pointer from the first and read
// through it after the second. In the link tests ready() precedes the traffic and sent() yields
// the outgoing messages. The pass phrase test also collects standard output and the console, and
// searches both for parts of the phrase.
class StructsNetworkTest : public DisplayLinkFixture
{
};

TEST_F(StructsNetworkTest, ABatteryStatusWithAnUnknownChargeStillSetsItsStates)
{
    const KitRef<StructsS_BATTERY_STATUS> battery = EwGetAutoObject(ParametersBATT_STATUS);
    ready();
    // Six little-endian words, 24 bytes, in the order charging status, power source, charge,
    // charge info, temperature and battery exception.
    Bytes payload;
    // Charging fast, on the mains, charge unknown, info 2, too warm, fault 3.
    for (uint32_t u32Word : {2u, 1u, 0xFFFFFFFFu, 2u, 1u, 3u})
    {
        const Bytes word = le32(u32Word);
        payload.insert(payload.end(), word.begin(), word.end());
    }
    receive(29, payload);
    // 0xFFFFFFFF read as a signed number is -1; the enumerations after it must be filled all the
    // same.
    EXPECT_EQ(battery->StateOfCharge, -1);
    ASSERT_NE(battery->ChargingStatus.get(), nullptr);
    ASSERT_NE(battery->PowerSource.get(), nullptr);
    ASSERT_NE(battery->StateOfChargeInfo.get(), nullptr);
    ASSERT_NE(battery->TemperatureException.get(), nullptr);
    ASSERT_NE(battery->BatteryException.get(), nullptr);
    EXPECT_EQ(battery->ChargingStatus->ID, 2);
    EXPECT_EQ(battery->PowerSource->ID, 1);
    EXPECT_EQ(battery->StateOfChargeInfo->ID, 2);
    EXPECT_EQ(battery->TemperatureException->ID, 1);
    EXPECT_EQ(battery->BatteryException->ID, 3);

    // The next status is read into the same objects.
    EnumsE_CHARGING_STATUS* pCharging = battery->ChargingStatus;
    // Byte 0 is the low byte of the first word, so 2 becomes 0. The charge is the third word, at 2
    // * 4 = 8; its upper three bytes were 0xFF and must be cleared for it to read 57.
    payload[0] = 0;
    payload[8] = 57;
    payload[9] = payload[10] = payload[11] = 0;
    receive(29, payload);
    EXPECT_EQ(battery->ChargingStatus.get(), pCharging);
    EXPECT_EQ(pCharging->ID, 0);
    EXPECT_EQ(battery->StateOfCharge, 57);
    EXPECT_TRUE(sent().empty());
}
}  // namespace

namespace
{
using namespace Qor_Engine;
using structstest::Bytes;

class StructsAccessoryTest : public ::testing::Test
{
protected:
    KitHarness m_Kit;
};

TEST_F(StructsAccessoryTest, TheDigitalInputsAndTheDetailLinesReadAsSent)
{
    CAccessoryDetailedDeviceInfo::SData d{};
    d.SelectedEntryIndex = 2;
    d.EntryType = 3;  // the digital-I/O adapter
    d.NumberOfRows = 0;
    d.IOAdapterInputStatus = {1, 0, 0, 1};
    const KitRef<StructsS_ACCESSORY_DETAILED_DEVICE_INFO> info = KitNew<StructsS_ACCESSORY_DETAILED_DEVICE_INFO>();
    ASSERT_TRUE(structstest::applyReceived(info, structstest::bytesOf(d)));
    ASSERT_NE(info->IOAdapterInputStatus.get(), nullptr);
    const StructsS_ACCESSORY_DIGI_IO_INPUT_STATUS& inputs = *info->IOAdapterInputStatus;
    EXPECT_EQ((std::vector<bool>{inputs.Input1 != 0, inputs.Input2 != 0, inputs.Input3 != 0, inputs.Input4 != 0}),
              (std::vector<bool>{true, false, false, true}));
    // No lines to show, though the block holds twelve.
    EXPECT_EQ(info->NumberOfRows, 0u);
    EXPECT_EQ(info->GetNoOfData(), 12);

    // Line 1 of a detail view with two.
    d.NumberOfRows = 2;
    d.InfoRows[1].ItemKey = 4;
    structstest::text(d.InfoRows[1].ValueText.String, "21.5");
    d.InfoRows[1].UnitMemberId = 26;
    d.InfoRows[1].UnitScaling = 4;
    ASSERT_TRUE(structstest::applyReceived(info, structstest::bytesOf(d)));
    const KitRef<StructsS_ACCESSORY_DETAILED_INFO_ROW> line =
        EwCastObject<StructsS_ACCESSORY_DETAILED_INFO_ROW>(info->GetObjectData(1));
    ASSERT_NE(line.get(), nullptr);
    // ItemKey and UnitScaling arrive as enumeration objects and are read through ID; UnitMemberId
    // is a plain number.
    EXPECT_EQ(line->ItemKey->ID, 4);
    EXPECT_EQ(line->ValueText->String, KitString("21.5"));
    EXPECT_EQ(line->UnitMemberId, 26);
    EXPECT_EQ(line->UnitScaling->ID, 4);
}

TEST_F(StructsAccessoryTest, AConnectionStateCreatesItsAccessPointOnceAndRefillsIt)
{
    CWifiConnectionState::SData d{};
    d.NewState = 10;
    d.OldState = 7;
    structstest::text(d.Reason.String, "activated");
    structstest::text(d.AP.SSID.String, "Labor");
    d.AP.CONNECTION_STRENGTH = 3;
    const KitRef<StructsS_WIFI_CONNECTION_STATE> state = KitNew<StructsS_WIFI_CONNECTION_STATE>();
    ASSERT_TRUE(structstest::applyReceived(state, structstest::bytesOf(d)));
    ASSERT_NE(state->AP.get(), nullptr);
    StructsS_WIFI_ACCESS_POINT_ITEM* pAp = state->AP;
    EXPECT_EQ(pAp->SSID->String, KitString("Labor"));
    EXPECT_EQ(state->NewState->ID, 10);

    // Only the name changes; the strength is sent again as 3. The access point object must stay,
    // so that pAp shows the new name.
    structstest::text(d.AP.SSID.String, "Werkstatt");
    ASSERT_TRUE(structstest::applyReceived(state, structstest::bytesOf(d)));
    EXPECT_EQ(state->AP.get(), pAp);
    EXPECT_EQ(pAp->SSID->String, KitString("Werkstatt"));
    EXPECT_EQ(pAp->CONNECTION_STRENGTH->ID, 3);
}

// The pass phrase of a hidden network goes to the service and nowhere else:
// neither a received record, whole or cut, nor one the display sends leaves
// any of it on the output or the trace.
class StructsNetworkLinkTest : public DisplayLinkFixture
{
};

TEST_F(StructsNetworkLinkTest, APassPhraseNeverReachesTheOutputOrTheTrace)
{
    const char* pszPassPhrase = "pass-Phrase-Secret9";
    const KitRef<StructsS_WIFI_HIDDEN_NETWORK> hidden = EwGetAutoObject(ParametersNM_HIDDEN_NETWORK_CONNECT);
    ready();
    // Cleared after ready() so that the console holds what this test causes and not the start of
    // the link.
    m_Kit.ClearConsole();
    testing::internal::CaptureStdout();
    CWIFIHiddenNetwork::SData d{};
    d.SECURITY = 2;
    structstest::text(d.SSID.String, "versteckt");
    structstest::text(d.PASSWORD.String, pszPassPhrase);
    const Bytes payload = structstest::bytesOf(d);
    receive(210, payload);
    // Cut by 100 and by 113 bytes. Both are refused whole, so the phrase from the complete record
    // is still there afterwards.
    receive(210, Bytes(payload.begin(), payload.end() - 100));
    receive(210, Bytes(payload.begin(), payload.end() - 116 + 3));
    ASSERT_NE(hidden->PASSWORD.get(), nullptr);
    EXPECT_EQ(hidden->PASSWORD->String, KitString(pszPassPhrase));
    hidden->PASSWORD->OnSetString(KitString("other-Secret8"));
    // The phrase was changed inside the nested text; publishing the parent sends the whole record,
    // and one message is expected.
    hidden->Publish();
    const std::vector<Bytes> out = sent();
    // Read after sending, so that lines printed on the way out are searched too.
    const std::string strOut = testing::internal::GetCapturedStdout() + m_Kit.Console();
    ASSERT_EQ(out.size(), 1u);
    // The 13 characters are the length of other-Secret8; the size check before keeps out[0] valid.
    const std::string strSent(out[0].begin() + 12 + 236, out[0].begin() + 12 + 236 + 13);  // PASSWORD
    EXPECT_TRUE(strSent == "other-Secret8");
    EXPECT_NE(strOut.find("ERROR: Invalid data size"), std::string::npos);  // the cut ones were seen
    // Start and end of both phrases, so a shortened or cut print is found as well.
    for (const char* pszPart : {"pass-Phr", "Secret9", "other-Se", "Secret8"})
        EXPECT_EQ(strOut.find(pszPart), std::string::npos) << strOut;
}

// A request about one access point carries only what the display set.
TEST_F(StructsNetworkLinkTest, AnAccessPointRequestSendsItsNameAndZerosForWhatWasNeverSet)
{
    const KitRef<StructsS_WIFI_ACCESS_POINT_ITEM> forget = EwGetAutoObject(ParametersNM_WIFI_FORGET_AP);
    ready();
    // Without the lock, setting the name could send a message of its own before Publish.
    forget->lockSending();
    const KitRef<StructsS_STRING> ssid = KitNew<StructsS_STRING>();
    ssid->OnSetString(KitString("Büro"));
    forget->OnSetSSID(ssid);
    forget->unlockSending();
    forget->Publish();
    Bytes expected(124, 0);
    const std::string strName = "Büro";
    // The name has no terminator copied; the zero after it comes from the filled vector. In UTF-8
    // the ü takes two bytes, so Büro fills five.
    std::copy(strName.begin(), strName.end(), expected.begin());
    EXPECT_EQ(sent(), (std::vector<Bytes>{message(200, expected)}));
}
}  // namespace
}  // namespace structs_network_test
