// Basic and level-meter records: what they send, what a received one
// creates and reuses, and whom it tells.
#include "DisplayLinkFixture.h"
#include "Parameters/Parameters.h"
#include "Structs/Structs.h"
#include "StructsTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
using namespace displaytest;

class StructsBasicTest : public DisplayLinkFixture
{
protected:
    void SetUp() override
    {
        DisplayLinkFixture::SetUp();
        m_Watcher = KitNew<structstest::CWatcher>();
    }
    KitRef<structstest::CWatcher> m_Watcher;
};

TEST_F(StructsBasicTest, AMeasuredValueWithoutAttributesSendsFourZeroBytes)
{
    const KitRef<StructsS_MEAS_VAL> value = EwGetAutoObject(ParametersSLM_PANEL_1_VALUE);
    ready();
    EXPECT_TRUE(std::isnan(value->Value));
    EXPECT_EQ(value->Attr.get(), nullptr);
    value->OnSetValue(94.25f);  // 0x42BC8000
    EXPECT_EQ(sent(), (std::vector<Bytes>{message(39, Bytes{0x00, 0x80, 0xBC, 0x42, 0, 0, 0, 0})}));
    value->OnSetValue(94.25f);
    EXPECT_TRUE(sent().empty());
    // Not defined is never equal to itself: each assignment goes out.
    value->OnSetValue(NAN);
    value->OnSetValue(NAN);
    const Bytes notDefined = message(39, Bytes{0xFF, 0xFF, 0xFF, 0x7F, 0, 0, 0, 0});
    EXPECT_EQ(sent(), (std::vector<Bytes>{notDefined, notDefined}));
}

TEST_F(StructsBasicTest, AReceivedMeasuredValueCreatesItsAttributesOnceAndTellsEachTime)
{
    const KitRef<StructsS_MEAS_VAL> value = EwGetAutoObject(ParametersSLM_PANEL_1_VALUE);
    ready();
    m_Watcher->watch(value);

    receive(39, Bytes{0x00, 0x00, 0xC8, 0x42, 2, 1, 3, 4});  // 100.0, over range, limit 1, state 3, scale 4
    EXPECT_EQ(value->Value, 100.0f);
    ASSERT_NE(value->Attr.get(), nullptr);
    StructsS_MEAS_ATTR* pAttr = value->Attr;
    EXPECT_EQ(pAttr->RangeViolation, 2);
    EXPECT_EQ(pAttr->LimitViolation, 1);
    EXPECT_EQ(pAttr->State, 3);
    EXPECT_EQ(pAttr->UnitScale, 4);
    const int32_t iFirst = m_Watcher->iCount;
    EXPECT_GE(iFirst, 1);

    // The same value with other attributes: read into the same object, and
    // the value's observers hear of it.
    receive(39, Bytes{0x00, 0x00, 0xC8, 0x42, 0, 0, 1, 4});
    EXPECT_EQ(value->Attr.get(), pAttr);
    EXPECT_EQ(pAttr->RangeViolation, 0);
    EXPECT_EQ(pAttr->State, 1);
    EXPECT_GT(m_Watcher->iCount, iFirst);
    EXPECT_TRUE(sent().empty());  // nothing goes back

    // Once the attributes exist they go out with the value.
    value->OnSetValue(1.0f);
    EXPECT_EQ(sent(), (std::vector<Bytes>{message(39, Bytes{0x00, 0x00, 0x80, 0x3F, 0, 0, 1, 4})}));
}
}  // namespace
