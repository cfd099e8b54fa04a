// Network, battery and accessory records: what a received one holds, what
// it creates and reuses, and what the display sends.
#include "DisplayLinkFixture.h"
#include "Parameters/Parameters.h"
#include "Structs/Structs.h"
#include "StructsTestSupport.h"

#include <gtest/gtest.h>

namespace
{
using namespace displaytest;

class StructsNetworkTest : public DisplayLinkFixture
{
};

TEST_F(StructsNetworkTest, ABatteryStatusWithAnUnknownChargeStillSetsItsStates)
{
    const KitRef<StructsS_BATTERY_STATUS> battery = EwGetAutoObject(ParametersBATT_STATUS);
    ready();
    Bytes payload;
    // Charging fast, on the mains, charge unknown, info 2, too warm, fault 3.
    for (uint32_t u32Word : {2u, 1u, 0xFFFFFFFFu, 2u, 1u, 3u})
    {
        const Bytes word = le32(u32Word);
        payload.insert(payload.end(), word.begin(), word.end());
    }
    receive(29, payload);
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
