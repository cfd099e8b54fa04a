/*
 * Defines the remote texts of two value sets as constant arrays indexed by member number, so
 * turning a member into its text is a plain array read. The arrays are static members declared in
 * ValueSetKeywords.h, which leaves their length open; the initializers here fix it. After each
 * array a compile-time check compares that length with the ENUM_N of its set, which needs the
 * complete set class and not just its forward declaration. Position alone ties a text to a member,
 * so the order of the entries matters as much as their count.
 */
#include "ValueSets/LevelTypes.h"
#include "ValueSets/RunRecordingStreaming.h"

#include <iterator>

// Remote keywords of the level types and of the streamed signals. "\xA7" holds
// the place of the number of a gliding level, a percentile or a statistic.

namespace Qor_Engine
{
// The number before a row is the index of its first entry: row 20 starts with LAPKmax at 20, so
// LAeq stands at 23 and again at 24. Several members can share a text: LAeq_g\xA7 serves 30, 34,
// 38 and 42, and L\xA7% serves 120 to 126. A text alone therefore does not identify a member, and
// a search from the front stops at 23 for LAeq. A hex escape swallows all hex digits after it, so
// a text that continues with 0-9 or a-f has to be split into two literals behind \xA7.
const char* const TValueSetKeywords<CSlmLevelType>::m_pi8RemoteTextTable[] = {
    /*   0 */ "LAS", "LAS+k1", "LASmax", "LASmax+k1", "LASmin", "LASmin+k1", "LAF", "LAF+k1", "LAFmax", "LAFmax+k1",
    /*  10 */ "LAFmin", "LAFmin+k1", "LAFinst", "LAI", "LAI+k1", "LAImax", "LAImax+k1", "LAImin", "LAImin+k1", "LAPK",
    /*  20 */ "LAPKmax", "LAE", "LAE+k1", "LAeq", "LAeq", "LAeq_dt", "LAeq+k1", "LAeq+k1", "Prev_LAeq",
    /*  29 */ "Prev_LAeq+k1", "LAeq_g\xA7", "LAeq_g\xA7+k1", "LAeq_g\xA7max", "LAeq_g\xA7max+k1", "LAeq_g\xA7",
    /*  35 */ "LAeq_g\xA7+k1", "LAeq_g\xA7max", "LAeq_g\xA7max+k1", "LAeq_g\xA7", "LAeq_g\xA7+k1", "LAeq_g\xA7max",
    /*  41 */ "LAeq_g\xA7max+k1", "LAeq_g\xA7", "LAeq_g\xA7+k1", "LAeq_g\xA7max", "LAeq_g\xA7max+k1", "LAIeq",
    /*  47 */ "LAIeq+k1", "LAFT3", "LAFT3eq", "LAFT5", "LAFT5eq", "LCS", "LCS+k2", "LCSmax", "LCSmax+k2", "LCSmin",
    /*  57 */ "LCSmin+k2", "LCF", "LCF+k2", "LCFmax", "LCFmax+k2", "LCFmin", "LCFmin+k2", "LCFinst", "LCI", "LCI+k2",
    /*  67 */ "LCImax", "LCImax+k2", "LCImin", "LCImin+k2", "LCPK", "LCPK+k2", "LCPKmax", "LCPKmax+k2", "LCE",
    /*  76 */ "LCE+k2", "LCeq", "LCeq", "LCeq_dt", "LCeq+k2", "LCeq+k2", "Prev_LCeq", "Prev_LCeq+k2", "LCeq_g\xA7",
    /*  85 */ "LCeq_g\xA7+k2", "LCeq_g\xA7max", "LCeq_g\xA7max+k2", "LCeq_g\xA7", "LCeq_g\xA7+k2", "LCeq_g\xA7max",
    /*  91 */ "LCeq_g\xA7max+k2", "LCeq_g\xA7", "LCeq_g\xA7+k2", "LCeq_g\xA7max", "LCeq_g\xA7max+k2", "LCeq_g\xA7",
    /*  97 */ "LCeq_g\xA7+k2", "LCeq_g\xA7max", "LCeq_g\xA7max+k2", "LCIeq", "LCIeq+k2", "LZS", "LZSmax", "LZSmin",
    /* 105 */ "LZF", "LZFmax", "LZFmin", "LZFinst", "LZI", "LZImax", "LZImin", "LZPK", "LZPKmax", "LZE", "LZeq",
    /* 116 */ "LZeq", "LZeq_dt", "Prev_LZeq", "LZIeq", "L\xA7%", "L\xA7%", "L\xA7%", "L\xA7%", "L\xA7%", "L\xA7%",
    /* 126 */ "L\xA7%", "k1", "k2", "EvtCount", "---", "LAFT5eq-LAeq", "LAIeq-LAeq", "LCeq-LAeq",
    /* 134 */ "LCeq_g\xA7-LAeq_g\xA7", "LCeq_g\xA7-LAeq_g\xA7", "LCeq_g\xA7-LAeq_g\xA7", "LCeq_g\xA7-LAeq_g\xA7",
    /* 138 */ "ImpPenalty", "ImpPen_max", "ImpOnset", "ImpLvlDif",
};
// std::size works only below the definition, since the declaration in the header has no bound. The
// last row starts at 138 and holds four texts, which gives 142. A forgotten comma is caught too:
// the compiler joins the two neighboring literals into one entry and the size drops to 141. Two
// swapped texts keep the size and pass.
static_assert(std::size(TValueSetKeywords<CSlmLevelType>::m_pi8RemoteTextTable) == CSlmLevelType::ENUM_N);

// Large parts follow a grid, so an index can be computed. From 113 to 280 each number N1 to N7
// takes twelve entries, six for OCT and then six for 3OCT, in the order AF, AS, CF, CS, ZF, ZS.
// 3OCT_CFN4 is thus 113 + 3*12 + 6 + 2 = 157, and its form with \xA7 lies 84 further on, at 241.
// Entries 31 to 90 are four blocks of fifteen built in a similar way. Related texts can still lie
// far apart: OCT_AEQ is at 31, OCT_AE at 101.
const char* const TValueSetKeywords<CDataStreamSignal>::m_pi8RemoteTextTable[] = {
    /*   0 */ "", "LASMAX", "LASMIN", "LAFMAX", "LAFMIN", "LAIMAX", "LAIMIN", "LAEQ", "LAIEQ", "LAE", "LAPKMAX",
    /*  11 */ "LCSMAX", "LCSMIN", "LCFMAX", "LCFMIN", "LCIMAX", "LCIMIN", "LCEQ", "LCIEQ", "LCE", "LCPKMAX", "LZSMAX",
    /*  22 */ "LZSMIN", "LZFMAX", "LZFMIN", "LZIMAX", "LZIMIN", "LZEQ", "LZIEQ", "LZE", "LZPKMAX", "OCT_AEQ",
    /*  32 */ "OCT_AFMIN", "OCT_AFMAX", "OCT_ASMIN", "OCT_ASMAX", "OCT_CEQ", "OCT_CFMIN", "OCT_CFMAX", "OCT_CSMIN",
    /*  40 */ "OCT_CSMAX", "OCT_ZEQ", "OCT_ZFMIN", "OCT_ZFMAX", "OCT_ZSMIN", "OCT_ZSMAX", "3OCT_AEQ", "3OCT_AFMIN",
    /*  48 */ "3OCT_AFMAX", "3OCT_ASMIN", "3OCT_ASMAX", "3OCT_CEQ", "3OCT_CFMIN", "3OCT_CFMAX", "3OCT_CSMIN",
    /*  55 */ "3OCT_CSMAX", "3OCT_ZEQ", "3OCT_ZFMIN", "3OCT_ZFMAX", "3OCT_ZSMIN", "3OCT_ZSMAX", "OCT\xA7_AEQ",
    /*  62 */ "OCT\xA7_AFMIN", "OCT\xA7_AFMAX", "OCT\xA7_ASMIN", "OCT\xA7_ASMAX", "OCT\xA7_CEQ", "OCT\xA7_CFMIN",
    /*  68 */ "OCT\xA7_CFMAX", "OCT\xA7_CSMIN", "OCT\xA7_CSMAX", "OCT\xA7_ZEQ", "OCT\xA7_ZFMIN", "OCT\xA7_ZFMAX",
    /*  74 */ "OCT\xA7_ZSMIN", "OCT\xA7_ZSMAX", "3OCT\xA7_AEQ", "3OCT\xA7_AFMIN", "3OCT\xA7_AFMAX", "3OCT\xA7_ASMIN",
    /*  80 */ "3OCT\xA7_ASMAX", "3OCT\xA7_CEQ", "3OCT\xA7_CFMIN", "3OCT\xA7_CFMAX", "3OCT\xA7_CSMIN",
    /*  85 */ "3OCT\xA7_CSMAX", "3OCT\xA7_ZEQ", "3OCT\xA7_ZFMIN", "3OCT\xA7_ZFMAX", "3OCT\xA7_ZSMIN",
    /*  90 */ "3OCT\xA7_ZSMAX", "LAEQ_G1", "LAEQ_G2", "LAEQ_G3", "LAEQ_G4", "LCEQ_G1", "LCEQ_G2", "LCEQ_G3",
    /*  98 */ "LCEQ_G4", "LAFT3", "LAFT5", "OCT_AE", "OCT_CE", "OCT_ZE", "3OCT_AE", "3OCT_CE", "3OCT_ZE",
    /* 107 */ "OCT\xA7_AE", "OCT\xA7_CE", "OCT\xA7_ZE", "3OCT\xA7_AE", "3OCT\xA7_CE", "3OCT\xA7_ZE", "OCT_AFN1",
    /* 114 */ "OCT_ASN1", "OCT_CFN1", "OCT_CSN1", "OCT_ZFN1", "OCT_ZSN1", "3OCT_AFN1", "3OCT_ASN1", "3OCT_CFN1",
    /* 122 */ "3OCT_CSN1", "3OCT_ZFN1", "3OCT_ZSN1", "OCT_AFN2", "OCT_ASN2", "OCT_CFN2", "OCT_CSN2", "OCT_ZFN2",
    /* 130 */ "OCT_ZSN2", "3OCT_AFN2", "3OCT_ASN2", "3OCT_CFN2", "3OCT_CSN2", "3OCT_ZFN2", "3OCT_ZSN2", "OCT_AFN3",
    /* 138 */ "OCT_ASN3", "OCT_CFN3", "OCT_CSN3", "OCT_ZFN3", "OCT_ZSN3", "3OCT_AFN3", "3OCT_ASN3", "3OCT_CFN3",
    /* 146 */ "3OCT_CSN3", "3OCT_ZFN3", "3OCT_ZSN3", "OCT_AFN4", "OCT_ASN4", "OCT_CFN4", "OCT_CSN4", "OCT_ZFN4",
    /* 154 */ "OCT_ZSN4", "3OCT_AFN4", "3OCT_ASN4", "3OCT_CFN4", "3OCT_CSN4", "3OCT_ZFN4", "3OCT_ZSN4", "OCT_AFN5",
    /* 162 */ "OCT_ASN5", "OCT_CFN5", "OCT_CSN5", "OCT_ZFN5", "OCT_ZSN5", "3OCT_AFN5", "3OCT_ASN5", "3OCT_CFN5",
    /* 170 */ "3OCT_CSN5", "3OCT_ZFN5", "3OCT_ZSN5", "OCT_AFN6", "OCT_ASN6", "OCT_CFN6", "OCT_CSN6", "OCT_ZFN6",
    /* 178 */ "OCT_ZSN6", "3OCT_AFN6", "3OCT_ASN6", "3OCT_CFN6", "3OCT_CSN6", "3OCT_ZFN6", "3OCT_ZSN6", "OCT_AFN7",
    /* 186 */ "OCT_ASN7", "OCT_CFN7", "OCT_CSN7", "OCT_ZFN7", "OCT_ZSN7", "3OCT_AFN7", "3OCT_ASN7", "3OCT_CFN7",
    /* 194 */ "3OCT_CSN7", "3OCT_ZFN7", "3OCT_ZSN7", "OCT\xA7_AFN1", "OCT\xA7_ASN1", "OCT\xA7_CFN1", "OCT\xA7_CSN1",
    /* 201 */ "OCT\xA7_ZFN1", "OCT\xA7_ZSN1", "3OCT\xA7_AFN1", "3OCT\xA7_ASN1", "3OCT\xA7_CFN1", "3OCT\xA7_CSN1",
    /* 207 */ "3OCT\xA7_ZFN1", "3OCT\xA7_ZSN1", "OCT\xA7_AFN2", "OCT\xA7_ASN2", "OCT\xA7_CFN2", "OCT\xA7_CSN2",
    /* 213 */ "OCT\xA7_ZFN2", "OCT\xA7_ZSN2", "3OCT\xA7_AFN2", "3OCT\xA7_ASN2", "3OCT\xA7_CFN2", "3OCT\xA7_CSN2",
    /* 219 */ "3OCT\xA7_ZFN2", "3OCT\xA7_ZSN2", "OCT\xA7_AFN3", "OCT\xA7_ASN3", "OCT\xA7_CFN3", "OCT\xA7_CSN3",
    /* 225 */ "OCT\xA7_ZFN3", "OCT\xA7_ZSN3", "3OCT\xA7_AFN3", "3OCT\xA7_ASN3", "3OCT\xA7_CFN3", "3OCT\xA7_CSN3",
    /* 231 */ "3OCT\xA7_ZFN3", "3OCT\xA7_ZSN3", "OCT\xA7_AFN4", "OCT\xA7_ASN4", "OCT\xA7_CFN4", "OCT\xA7_CSN4",
    /* 237 */ "OCT\xA7_ZFN4", "OCT\xA7_ZSN4", "3OCT\xA7_AFN4", "3OCT\xA7_ASN4", "3OCT\xA7_CFN4", "3OCT\xA7_CSN4",
    /* 243 */ "3OCT\xA7_ZFN4", "3OCT\xA7_ZSN4", "OCT\xA7_AFN5", "OCT\xA7_ASN5", "OCT\xA7_CFN5", "OCT\xA7_CSN5",
    /* 249 */ "OCT\xA7_ZFN5", "OCT\xA7_ZSN5", "3OCT\xA7_AFN5", "3OCT\xA7_ASN5", "3OCT\xA7_CFN5", "3OCT\xA7_CSN5",
    /* 255 */ "3OCT\xA7_ZFN5", "3OCT\xA7_ZSN5", "OCT\xA7_AFN6", "OCT\xA7_ASN6", "OCT\xA7_CFN6", "OCT\xA7_CSN6",
    /* 261 */ "OCT\xA7_ZFN6", "OCT\xA7_ZSN6", "3OCT\xA7_AFN6", "3OCT\xA7_ASN6", "3OCT\xA7_CFN6", "3OCT\xA7_CSN6",
    /* 267 */ "3OCT\xA7_ZFN6", "3OCT\xA7_ZSN6", "OCT\xA7_AFN7", "OCT\xA7_ASN7", "OCT\xA7_CFN7", "OCT\xA7_CSN7",
    /* 273 */ "OCT\xA7_ZFN7", "OCT\xA7_ZSN7", "3OCT\xA7_AFN7", "3OCT\xA7_ASN7", "3OCT\xA7_CFN7", "3OCT\xA7_CSN7",
    /* 279 */ "3OCT\xA7_ZFN7", "3OCT\xA7_ZSN7", "LN1", "LN2", "LN3", "LN4", "LN5", "LN6", "LN7", "LAFT3EQ", "LAFT5EQ",
    /* 290 */ "LCEQ-LAEQ", "LAFINST", "LCFINST", "LZFINST", "LCEQ_G1-LAEQ_G1", "LCEQ_G2-LAEQ_G2", "LCEQ_G3-LAEQ_G3",
    /* 297 */ "LCEQ_G4-LAEQ_G4", "NL", "OCT_NL", "OCT\xA7_NL", "NL_LP", "NL_LI", "NL_AZ", "NL_EL", "OCT\xA7_NL_LP",
    /* 306 */ "OCT\xA7_NL_LI", "OCT\xA7_NL_AZ", "OCT\xA7_NL_EL", "OCT_AFINST", "OCT_CFINST", "OCT_ZFINST",
    /* 312 */ "OCT_ASINST", "OCT_CSINST", "OCT_ZSINST", "3OCT_AFINST", "3OCT_CFINST", "3OCT_ZFINST", "3OCT_ASINST",
    /* 319 */ "3OCT_CSINST", "3OCT_ZSINST", "OCT\xA7_AFINST", "OCT\xA7_CFINST", "OCT\xA7_ZFINST", "OCT\xA7_ASINST",
    /* 325 */ "OCT\xA7_CSINST", "OCT\xA7_ZSINST", "3OCT\xA7_AFINST", "3OCT\xA7_CFINST", "3OCT\xA7_ZFINST",
    /* 330 */ "3OCT\xA7_ASINST", "3OCT\xA7_CSINST", "3OCT\xA7_ZSINST",
};
// The last row starts at 330 and holds three texts, so the set must have 333 members. A member
// inserted in the middle of the set needs its text at the same index. With the text appended at
// the end instead, this check would still pass while the entries from the insertion point on were
// one member off.
static_assert(std::size(TValueSetKeywords<CDataStreamSignal>::m_pi8RemoteTextTable) == CDataStreamSignal::ENUM_N);

}  // namespace Qor_Engine
