#pragma once
// Kept to the Enums folder: builds a family table from its member array and
// its index order.

#include "Enums/Enums.h"

#include <array>
#include <cstddef>

namespace enums_detail
{
// 0, 1, 2, … for the tables whose index i lists id i; long enough for the
// longest of them.
inline constexpr std::array<int32_t, ParameterTypeEnum::MAX_ENTRIES> kaiIdOrder = [] {
    std::array<int32_t, ParameterTypeEnum::MAX_ENTRIES> a{};
    for (size_t i = 0; i < a.size(); ++i)
        a[i] = static_cast<int32_t>(i);
    return a;
}();
}  // namespace enums_detail

template <size_t nMembers, size_t nOrder>
constexpr SEnumsTable EnumsTableOf(const SEnumsMember (&aMembers)[nMembers], const int32_t (&aiOrder)[nOrder],
                                   int32_t iDefault)
{
    return {
        aMembers, static_cast<int32_t>(nMembers), aiOrder, static_cast<int32_t>(nOrder), static_cast<int32_t>(nMembers),
        iDefault};
}

// Members with the ids 0..n-1 in id order.
template <size_t nMembers>
constexpr SEnumsTable EnumsTableInIdOrder(const SEnumsMember (&aMembers)[nMembers], int32_t iDefault)
{
    static_assert(nMembers <= enums_detail::kaiIdOrder.size());
    return {aMembers,
            static_cast<int32_t>(nMembers),
            enums_detail::kaiIdOrder.data(),
            static_cast<int32_t>(nMembers),
            static_cast<int32_t>(nMembers),
            iDefault};
}
