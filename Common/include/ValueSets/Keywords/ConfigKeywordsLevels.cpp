/*
 * Supplies the configuration texts of CSlmLevelType as one constant array in which a text's
 * position is its member number. getConfigText hands these texts out, and findMemberByConfigText
 * walks them from 0 upwards to get from a text back to a member. The texts come as named constants
 * from ConfigStrings.h, so the array fixes nothing but the order.
 */
#include "ValueSets/Keywords/ConfigStrings.h"
#include "ValueSets/LevelTypes.h"

#include <iterator>

// Configuration keywords of the level types. A level and its running-value
// variant share one keyword (members 23/24, 26/27, 77/78, 80/81, 115/116), so a
// document that holds the variant reads back as the plain level.

namespace Qor_Engine
{
using namespace ConfigStrings;

// The index comments give the member number of the first entry on their row and have to be kept in
// step by hand. An entry put in the middle renumbers all that follow: one extra text before
// LVL_LCS would move it from 52 to 53.
const char* const TValueSetKeywords<CSlmLevelType>::m_pi8ConfigTextTable[] = {
    /*   0 */ LVL_LAS, LVL_LAS_k1, LVL_LASmax, LVL_LASmax_k1, LVL_LASmin, LVL_LASmin_k1, LVL_LAF, LVL_LAF_k1,
    /*   8 */ LVL_LAFmax, LVL_LAFmax_k1, LVL_LAFmin, LVL_LAFmin_k1, LVL_LAFinst, LVL_LAI, LVL_LAI_k1, LVL_LAImax,
    /*  16 */ LVL_LAImax_k1, LVL_LAImin, LVL_LAImin_k1, LVL_LAPK, LVL_LAPKmax, LVL_LAE, LVL_LAE_k1, LVL_LAeq,
    /*  24 */ LVL_LAeq, LVL_LAeq_dt, LVL_LAeq_k1, LVL_LAeq_k1, LVL_Prev_LAeq, LVL_Prev_LAeq_k1, LVL_LAeq_g1,
    /*  31 */ LVL_LAeq_g1_k1, LVL_LAeq_g1max, LVL_LAeq_g1max_k1, LVL_LAeq_g2, LVL_LAeq_g2_k1, LVL_LAeq_g2max,
    /*  37 */ LVL_LAeq_g2max_k1, LVL_LAeq_g3, LVL_LAeq_g3_k1, LVL_LAeq_g3max, LVL_LAeq_g3max_k1, LVL_LAeq_g4,
    /*  43 */ LVL_LAeq_g4_k1, LVL_LAeq_g4max, LVL_LAeq_g4max_k1, LVL_LAIeq, LVL_LAIeq_k1, LVL_LAFT3, LVL_LAFT3eq,
    /*  50 */ LVL_LAFT5, LVL_LAFT5eq, LVL_LCS, LVL_LCS_k2, LVL_LCSmax, LVL_LCSmax_k2, LVL_LCSmin, LVL_LCSmin_k2,
    /*  58 */ LVL_LCF, LVL_LCF_k2, LVL_LCFmax, LVL_LCFmax_k2, LVL_LCFmin, LVL_LCFmin_k2, LVL_LCFinst, LVL_LCI,
    /*  66 */ LVL_LCI_k2, LVL_LCImax, LVL_LCImax_k2, LVL_LCImin, LVL_LCImin_k2, LVL_LCPK, LVL_LCPK_k2, LVL_LCPKmax,
    /*  74 */ LVL_LCPKmax_k2, LVL_LCE, LVL_LCE_k2, LVL_LCeq, LVL_LCeq, LVL_LCeq_dt, LVL_LCeq_k2, LVL_LCeq_k2,
    /*  82 */ LVL_Prev_LCeq, LVL_Prev_LCeq_k2, LVL_LCeq_g1, LVL_LCeq_g1_k2, LVL_LCeq_g1max, LVL_LCeq_g1max_k2,
    /*  88 */ LVL_LCeq_g2, LVL_LCeq_g2_k2, LVL_LCeq_g2max, LVL_LCeq_g2max_k2, LVL_LCeq_g3, LVL_LCeq_g3_k2,
    /*  94 */ LVL_LCeq_g3max, LVL_LCeq_g3max_k2, LVL_LCeq_g4, LVL_LCeq_g4_k2, LVL_LCeq_g4max, LVL_LCeq_g4max_k2,
    /* 100 */ LVL_LCIeq, LVL_LCIeq_k2, LVL_LZS, LVL_LZSmax, LVL_LZSmin, LVL_LZF, LVL_LZFmax, LVL_LZFmin, LVL_LZFinst,
    /* 109 */ LVL_LZI, LVL_LZImax, LVL_LZImin, LVL_LZPK, LVL_LZPKmax, LVL_LZE, LVL_LZeq, LVL_LZeq, LVL_LZeq_dt,
    /* 118 */ LVL_Prev_LZeq, LVL_LZIeq, LVL_Lperc1, LVL_Lperc2, LVL_Lperc3, LVL_Lperc4, LVL_Lperc5, LVL_Lperc6,
    /* 126 */ LVL_Lperc7, LVL_k1, LVL_k2, LVL_EvtCount, TXT_DASHES, LVL_LAFT5eq_LAeq, LVL_LAIeq_LAeq, LVL_LCeq_LAeq,
    /* 134 */ LVL_LCeq_g1_LAeq_g1, LVL_LCeq_g2_LAeq_g2, LVL_LCeq_g3_LAeq_g3, LVL_LCeq_g4_LAeq_g4, LVL_ImpPenalty,
    /* 139 */ LVL_ImpPen_max, LVL_ImpOnset, LVL_ImpLvlDif,
};
// This checks the length and not the order: 142 entries have to meet ENUM_N, the last being
// LVL_ImpLvlDif at 141. Two swapped neighbours still compile and give both members the wrong text.
static_assert(std::size(TValueSetKeywords<CSlmLevelType>::m_pi8ConfigTextTable) == CSlmLevelType::ENUM_N);

}  // namespace Qor_Engine
