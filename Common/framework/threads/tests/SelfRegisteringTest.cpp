#include "threads/SelfRegistering.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace self_registering_test
{

using namespace Qor_Engine;

namespace
{
// Two families side by side: each has a list of its own.
struct SFirstFamily : TSelfRegistering<SFirstFamily>
{
    explicit SFirstFamily(int i) : iTag(i) {}
    int iTag;
};
struct SSecondFamily : TSelfRegistering<SSecondFamily>
{
    explicit SSecondFamily(int i) : iTag(i) {}
    int iTag;
};

template <class T>
std::vector<int> tags()
{
    std::vector<int> a;
    for (T* p = T::firstObj(); p != nullptr; p = p->nextObj())
        a.push_back(p->iTag);
    return a;
}
}  // namespace

TEST(SelfRegistering, ObjectsListThemselvesInConstructionOrderAndLeaveWhenDestroyed)
{
    EXPECT_EQ(tags<SFirstFamily>(), std::vector<int>{});
    {
        std::vector<std::unique_ptr<SFirstFamily>> objects;
        for (int i = 1; i <= 4; ++i)
            objects.push_back(std::make_unique<SFirstFamily>(i));
        const SSecondFamily other(9);
        EXPECT_EQ(tags<SFirstFamily>(), (std::vector<int>{1, 2, 3, 4}));
        EXPECT_EQ(tags<SSecondFamily>(), std::vector<int>{9});

        objects[1].reset();  // from the middle
        EXPECT_EQ(tags<SFirstFamily>(), (std::vector<int>{1, 3, 4}));
        objects[3].reset();  // the last: a later one is appended behind the new last
        objects.push_back(std::make_unique<SFirstFamily>(5));
        EXPECT_EQ(tags<SFirstFamily>(), (std::vector<int>{1, 3, 5}));
        objects[0].reset();  // the first
        EXPECT_EQ(tags<SFirstFamily>(), (std::vector<int>{3, 5}));
    }
    EXPECT_EQ(tags<SFirstFamily>(), std::vector<int>{});
    EXPECT_EQ(tags<SSecondFamily>(), std::vector<int>{});
    const SFirstFamily again(7);  // an emptied list starts afresh
    EXPECT_EQ(tags<SFirstFamily>(), std::vector<int>{7});
}
}  // namespace self_registering_test
