#pragma once
// Which level type ZelNonTA is asked for when a client names a wideband
// signal: an item of SlmWbSignalSelect's list, with the numeric insertion of
// the percentile item. Most items name their level type directly; a gliding
// average names a gliding time, which is looked up among the four mirrored
// gliding slots, and the percentile item a percentile, looked up among the
// seven mirrored percentile settings.
//
// The tables are built once, at construction, from the item list and the
// level types' remote keywords; afterwards they are only read.

#include "ValueSets/LevelTypes.h"
#include "api/SlmWbSignalSelect.h"

#include <array>
#include <cstdint>

namespace Qor_Engine
{
class CMirrorData;

class CSlmWbSignalHndl
{
public:
    // The selector operations, in this order.
    enum EFcnSelect : uint8_t
    {
        FORWARD = 0,
        GLIDING_LAEQ,
        GLIDING_LAEQ_K1,
        GLIDING_LAEQ_MAX,
        GLIDING_LAEQ_MAX_K1,
        GLIDING_LCEQ,
        GLIDING_LCEQ_K2,
        GLIDING_LCEQ_MAX,
        GLIDING_LCEQ_MAX_K2,
        GLIDING_LCEQ_MINUS_LAEQ,
        PERCENTILE,
        FCN_SELECT_N,
    };
    static constexpr CSlmLevelType::Enum NOT_AVAILABLE = CSlmLevelType::OFF_STD;  // 130, "---"

    explicit CSlmWbSignalHndl(const CMirrorData& mirror);

    // The level type of the item, NOT_AVAILABLE when the item names none or
    // its gliding time or percentile is not set. The gliding and percentile
    // items throw mirrordata_exception while the mirror was never filled.
    CSlmLevelType::Enum getSignal(uint32_t u32Item, uint32_t u32InsValue, uint32_t u32InsDecimals) const;
    // The percentile level type (120..126) of a percentile given as digits
    // and decimals; false when no percentile setting equals it.
    bool getPercentile(CSlmLevelType::Enum& eLevel, uint32_t u32InsValue, uint32_t u32InsDecimals) const;

    EFcnSelect fcnSelect(uint32_t u32Item) const;
    // The level type of a forward item (NOT_AVAILABLE for the others).
    CSlmLevelType::Enum forwardSignal(uint32_t u32Item) const;

private:
    CSlmLevelType::Enum selectGliding(EFcnSelect eFcn, CGlidingTime::Enum eTime) const;
    void buildTables();

    const CMirrorData& m_Mirror;
    std::array<EFcnSelect, SlmWbSignalSelect::NUM_ITEMS> eFcnSelectTable{};
    std::array<CSlmLevelType::Enum, SlmWbSignalSelect::NUM_ITEMS> eSignalTable{};
    std::array<CGlidingTime::Enum, SlmWbSignalSelect::NUM_ITEMS> eGlidingTimeTable{};
};

extern const CSlmWbSignalHndl SlmWbSignalHndl;
}  // namespace Qor_Engine
