/*
 * Describes the level picker's tree as a constant table and finds the branch that leads to a given
 * level type. The class lookups go straight to one shared SelectorTree, built on first use from
 * the table and its factories. A branch request takes a longer way: the id is turned into its
 * member name, the name into a list of node paths, and the tree is asked for the branch along
 * those paths. The path spellings in the node table and in the two name tables therefore have to
 * change together.
 */
#include "LevelSelector/LevelSelector.h"

#include "Enums/Enums.h"
#include "Parameters/Parameters.h"
#include "Selectors/SelectorTree.h"

#include <array>
#include <iterator>
#include <string>
#include <vector>

namespace
{
// Used twice: for the top-level branch beside A, C and Z, and again for the MORE_MATH node inside
// that branch.
constexpr KitStringConstant kCaptionMore{{u"More"}};
// Stands beside Slow and Fast as a time weighting. Unlike those two it also has an Eq reading:
// level types 40 and 41 for A, 90 and 91 for C, 110 for Z.
constexpr KitStringConstant kCaptionImpulse{{u"I"}};
// Sits at the depth of the time weightings but under the reading headline. A and Z end at Live and
// Max (44 and 45, 112 and 113); C divides each of them once more by correction, 94 to 97.
constexpr KitStringConstant kCaptionPeak{{u"pk"}};
// The three leaves with this caption, 134 to 136, are the only rows of the table whose hideable
// flag is set.
constexpr KitStringConstant kCaptionInst{{u"inst"}};
// This caption and the next three belong to leaves 46 to 49, which the tree has below A and Fast
// only.
constexpr KitStringConstant kCaptionT3{{u"T3"}};
// The leaf's path ends in FT3eq, in mixed case, while the member name's part is matched as FT3EQ.
// The Segments in kaLevelRests carry the path's spelling, its Rest the name's.
constexpr KitStringConstant kCaptionT3eq{{u"T3eq"}};
constexpr KitStringConstant kCaptionT5{{u"T5"}};
// The same mixed spelling as for T3eq: path ending FT5eq, name part FT5EQ.
constexpr KitStringConstant kCaptionT5eq{{u"T5eq"}};
// A sibling of the live Eq reading below each of the three weightings: 22 and 23 for A, 72 and 73
// for C, 109 for Z.
constexpr KitStringConstant kCaptionPrev{{u"Prev"}};
// A leaf directly below each weighting's node. The level types run against the order of the tree:
// 133 for A, 132 for C, 131 for Z.
constexpr KitStringConstant kCaptionEqDt{{u"eq_dt"}};
// Groups the four gliding times, below A and C only. Each gliding node is an inner node that still
// needs its parameter, so its row writes out -1 for the level type and false for the flag to reach
// the parameter's position.
constexpr KitStringConstant kCaptionEqG{{u"eq_g"}};
// The leaf without a correction, with a path ending in KOFF. It appears only where a corrected
// sibling exists; a level without that choice is itself the leaf, such as ZWTD_SLOW_LIVE.
constexpr KitStringConstant kCaptionCorrectionOff{{u"off"}};
// Within the weightings, K1 is offered below A and K2 below C, while Z has neither. Each also has
// a leaf of its own below More, 125 and 126.
constexpr KitStringConstant kCaptionK1{{u"k`1"}};
// The leading blank belongs to the text.
constexpr KitStringConstant kCaptionK2{{u" k`2"}};
// Caption of the leaves 21, 71 and 108. For A and C the leaf hangs below EQ_LIVE; for Z it hangs
// directly below EQ, because ZWTD_EQ_LIVE is already a leaf. This is why kaLevelRests needs two
// rows for EQ_LOG_ABS.
constexpr KitStringConstant kCaptionHidden{{u"HIDDEN"}};
// Leaf 137. Its member name, EvtCount, does not begin with L, so only a row in kaMoreLeaves can
// lead to it.
constexpr KitStringConstant kCaptionEventCount{{u"#Evt"}};
// The difference captions are written with U+2212, the minus sign, and not with the hyphen of the
// keyboard.
constexpr KitStringConstant kCaptionLaft5eqMinusLaeq{{u"L`AFT5eq\u00B4 \u2212L`Aeq"}};
constexpr KitStringConstant kCaptionLaieqMinusLaeq{{u"L`AIeq\u00B4 \u2212L`Aeq"}};
constexpr KitStringConstant kCaptionLceqMinusLaeq{{u"L`Ceq\u00B4 \u2212L`Aeq"}};
// Shared by the four leaves 138 to 141. They differ only in path, level type and the gliding-time
// parameter each row carries.
constexpr KitStringConstant kCaptionLceqgMinusLaeqg{{u"L`Ceq_g§\u00B4 \u2212L`Aeq_g§"}};
constexpr KitStringConstant kCaptionImpPenalty{{u"ImpPenalty"}};
// Belongs to leaf 128, a sibling of the penalty's leaf 127; both hang directly below MORE_MATH.
constexpr KitStringConstant kCaptionImpPenaltyMax{{u"ImpPen_max"}};
constexpr KitStringConstant kCaptionEmpty{{u""}};
// Heads the event count and the MORE_MATH node. The leaves inside MORE_MATH go back to the reading
// headline.
constexpr KitStringConstant kHeadlineSpecial{{u"Special"}};
// Goes with kCaptionHidden on the same three leaves; caption and headline are separate columns, so
// each has its own constant.
constexpr KitStringConstant kHeadlineHidden{{u"HIDDEN"}};

// The tree as the picker offers it: depth, path, caption, headline, then a
// leaf's level type, the hideable flag and the parameters.
// clang-format off
constexpr SSelectorNode kaNodes[] = {
    {0, "Root", &SelectorCaptionRoot, &SelectorHeadlineRoot},
    {1, "AWTD", &SelectorCaptionA, &SelectorHeadlineFrequencyWeighting},
    {2, "AWTD_SLOW", &SelectorCaptionSlow, &SelectorHeadlineTimeWeighting},
    {3, "AWTD_SLOW_LIVE", &SelectorCaptionLive, &SelectorHeadlineReading},
    {4, "AWTD_SLOW_LIVE_KOFF", &kCaptionCorrectionOff, &SelectorHeadlineCorrection, 0},
    {4, "AWTD_SLOW_LIVE_K1", &kCaptionK1, &SelectorHeadlineCorrection, 1},
    {3, "AWTD_SLOW_MAX", &SelectorCaptionMax, &SelectorHeadlineReading},
    {4, "AWTD_SLOW_MAX_KOFF", &kCaptionCorrectionOff, &SelectorHeadlineCorrection, 2},
    {4, "AWTD_SLOW_MAX_K1", &kCaptionK1, &SelectorHeadlineCorrection, 3},
    {3, "AWTD_SLOW_MIN", &SelectorCaptionMin, &SelectorHeadlineReading},
    {4, "AWTD_SLOW_MIN_KOFF", &kCaptionCorrectionOff, &SelectorHeadlineCorrection, 4},
    {4, "AWTD_SLOW_MIN_K1", &kCaptionK1, &SelectorHeadlineCorrection, 5},
    {2, "AWTD_FAST", &SelectorCaptionFast, &SelectorHeadlineTimeWeighting},
    {3, "AWTD_FAST_LIVE", &SelectorCaptionLive, &SelectorHeadlineReading},
    {4, "AWTD_FAST_LIVE_KOFF", &kCaptionCorrectionOff, &SelectorHeadlineCorrection, 6},
    {4, "AWTD_FAST_LIVE_K1", &kCaptionK1, &SelectorHeadlineCorrection, 7},
    {3, "AWTD_FAST_MAX", &SelectorCaptionMax, &SelectorHeadlineReading},
    {4, "AWTD_FAST_MAX_KOFF", &kCaptionCorrectionOff, &SelectorHeadlineCorrection, 8},
    {4, "AWTD_FAST_MAX_K1", &kCaptionK1, &SelectorHeadlineCorrection, 9},
    {3, "AWTD_FAST_MIN", &SelectorCaptionMin, &SelectorHeadlineReading},
    {4, "AWTD_FAST_MIN_KOFF", &kCaptionCorrectionOff, &SelectorHeadlineCorrection, 10},
    {4, "AWTD_FAST_MIN_K1", &kCaptionK1, &SelectorHeadlineCorrection, 11},
    {3, "AWTD_FAST_INST", &kCaptionInst, &SelectorHeadlineReading, 134, true},
    {3, "AWTD_FAST_FT3", &kCaptionT3, &SelectorHeadlineReading, 46},
    {3, "AWTD_FAST_FT3eq", &kCaptionT3eq, &SelectorHeadlineReading, 47},
    {3, "AWTD_FAST_FT5", &kCaptionT5, &SelectorHeadlineReading, 48},
    {3, "AWTD_FAST_FT5eq", &kCaptionT5eq, &SelectorHeadlineReading, 49},
    {2, "AWTD_IMPULS", &kCaptionImpulse, &SelectorHeadlineTimeWeighting},
    {3, "AWTD_IMPULS_LIVE", &SelectorCaptionLive, &SelectorHeadlineReading},
    {4, "AWTD_IMPULS_LIVE_KOFF", &kCaptionCorrectionOff, &SelectorHeadlineCorrection, 12},
    {4, "AWTD_IMPULS_LIVE_K1", &kCaptionK1, &SelectorHeadlineCorrection, 13},
    {3, "AWTD_IMPULS_MAX", &SelectorCaptionMax, &SelectorHeadlineReading},
    {4, "AWTD_IMPULS_MAX_KOFF", &kCaptionCorrectionOff, &SelectorHeadlineCorrection, 14},
    {4, "AWTD_IMPULS_MAX_K1", &kCaptionK1, &SelectorHeadlineCorrection, 15},
    {3, "AWTD_IMPULS_MIN", &SelectorCaptionMin, &SelectorHeadlineReading},
    {4, "AWTD_IMPULS_MIN_KOFF", &kCaptionCorrectionOff, &SelectorHeadlineCorrection, 16},
    {4, "AWTD_IMPULS_MIN_K1", &kCaptionK1, &SelectorHeadlineCorrection, 17},
    {3, "AWTD_IMPULS_EQ", &SelectorCaptionEq, &SelectorHeadlineReading},
    {4, "AWTD_IMPULS_EQ_KOFF", &kCaptionCorrectionOff, &SelectorHeadlineCorrection, 40},
    {4, "AWTD_IMPULS_EQ_K1", &kCaptionK1, &SelectorHeadlineCorrection, 41},
    {2, "AWTD_PEAK", &kCaptionPeak, &SelectorHeadlineReading},
    {3, "AWTD_PEAK_LIVE", &SelectorCaptionLive, &SelectorHeadlineReading, 44},
    {3, "AWTD_PEAK_MAX", &SelectorCaptionMax, &SelectorHeadlineReading, 45},
    {2, "AWTD_EXPO", &SelectorCaptionExposure, &SelectorHeadlineReading},
    {3, "AWTD_EXPO_KOFF", &kCaptionCorrectionOff, &SelectorHeadlineCorrection, 42},
    {3, "AWTD_EXPO_K1", &kCaptionK1, &SelectorHeadlineCorrection, 43},
    {2, "AWTD_EQ", &SelectorCaptionEq, &SelectorHeadlineReading},
    {3, "AWTD_EQ_LIVE", &SelectorCaptionLive, &SelectorHeadlineReading},
    {4, "AWTD_EQ_LIVE_KOFF", &kCaptionCorrectionOff, &SelectorHeadlineCorrection, 18},
    {4, "AWTD_EQ_LIVE_HIDDEN", &kCaptionHidden, &kHeadlineHidden, 21},
    {4, "AWTD_EQ_LIVE_K1", &kCaptionK1, &SelectorHeadlineCorrection, 20},
    {3, "AWTD_EQ_PRE", &kCaptionPrev, &SelectorHeadlineReading},
    {4, "AWTD_EQ_PRE_KOFF", &kCaptionCorrectionOff, &SelectorHeadlineCorrection, 22},
    {4, "AWTD_EQ_PRE_K1", &kCaptionK1, &SelectorHeadlineCorrection, 23},
    {2, "AWTD_EQDT", &kCaptionEqDt, &SelectorHeadlineReading, 133},
    {2, "AWTD_EQT", &kCaptionEqG, &SelectorHeadlineReading},
    {3, "AWTD_EQT_GLID1", &SelectorCaptionValue, &SelectorHeadlineGlidingTime, -1, false, &SelectorParameter<ParametersSLM_GLIDLEQ_1>},
    {4, "AWTD_EQT_GLID1_LIVE", &SelectorCaptionLive, &SelectorHeadlineReading},
    {5, "AWTD_EQT_GLID1_LIVE_KOFF", &kCaptionCorrectionOff, &SelectorHeadlineCorrection, 24},
    {5, "AWTD_EQT_GLID1_LIVE_K1", &kCaptionK1, &SelectorHeadlineCorrection, 25},
    {4, "AWTD_EQT_GLID1_MAX", &SelectorCaptionMax, &SelectorHeadlineReading},
    {5, "AWTD_EQT_GLID1_MAX_KOFF", &kCaptionCorrectionOff, &SelectorHeadlineCorrection, 26},
    {5, "AWTD_EQT_GLID1_MAX_K1", &kCaptionK1, &SelectorHeadlineCorrection, 27},
    {3, "AWTD_EQT_GLID2", &SelectorCaptionValue, &SelectorHeadlineGlidingTime, -1, false, &SelectorParameter<ParametersSLM_GLIDLEQ_2>},
    {4, "AWTD_EQT_GLID2_LIVE", &SelectorCaptionLive, &SelectorHeadlineReading},
    {5, "AWTD_EQT_GLID2_LIVE_KOFF", &kCaptionCorrectionOff, &SelectorHeadlineCorrection, 28},
    {5, "AWTD_EQT_GLID2_LIVE_K1", &kCaptionK1, &SelectorHeadlineCorrection, 29},
    {4, "AWTD_EQT_GLID2_MAX", &SelectorCaptionMax, &SelectorHeadlineReading},
    {5, "AWTD_EQT_GLID2_MAX_KOFF", &kCaptionCorrectionOff, &SelectorHeadlineCorrection, 30},
    {5, "AWTD_EQT_GLID2_MAX_K1", &kCaptionK1, &SelectorHeadlineCorrection, 31},
    {3, "AWTD_EQT_GLID3", &SelectorCaptionValue, &SelectorHeadlineGlidingTime, -1, false, &SelectorParameter<ParametersSLM_GLIDLEQ_3>},
    {4, "AWTD_EQT_GLID3_LIVE", &SelectorCaptionLive, &SelectorHeadlineReading},
    {5, "AWTD_EQT_GLID3_LIVE_KOFF", &kCaptionCorrectionOff, &SelectorHeadlineCorrection, 32},
    {5, "AWTD_EQT_GLID3_LIVE_K1", &kCaptionK1, &SelectorHeadlineCorrection, 33},
    {4, "AWTD_EQT_GLID3_MAX", &SelectorCaptionMax, &SelectorHeadlineReading},
    {5, "AWTD_EQT_GLID3_MAX_KOFF", &kCaptionCorrectionOff, &SelectorHeadlineCorrection, 34},
    {5, "AWTD_EQT_GLID3_MAX_K1", &kCaptionK1, &SelectorHeadlineCorrection, 35},
    {3, "AWTD_EQT_GLID4", &SelectorCaptionValue, &SelectorHeadlineGlidingTime, -1, false, &SelectorParameter<ParametersSLM_GLIDLEQ_4>},
    {4, "AWTD_EQT_GLID4_LIVE", &SelectorCaptionLive, &SelectorHeadlineReading},
    {5, "AWTD_EQT_GLID4_LIVE_KOFF", &kCaptionCorrectionOff, &SelectorHeadlineCorrection, 36},
    {5, "AWTD_EQT_GLID4_LIVE_K1", &kCaptionK1, &SelectorHeadlineCorrection, 37},
    {4, "AWTD_EQT_GLID4_MAX", &SelectorCaptionMax, &SelectorHeadlineReading},
    {5, "AWTD_EQT_GLID4_MAX_KOFF", &kCaptionCorrectionOff, &SelectorHeadlineCorrection, 38},
    {5, "AWTD_EQT_GLID4_MAX_K1", &kCaptionK1, &SelectorHeadlineCorrection, 39},
    {1, "CWTD", &SelectorCaptionC, &SelectorHeadlineFrequencyWeighting},
    {2, "CWTD_SLOW", &SelectorCaptionSlow, &SelectorHeadlineTimeWeighting},
    {3, "CWTD_SLOW_LIVE", &SelectorCaptionLive, &SelectorHeadlineReading},
    {4, "CWTD_SLOW_LIVE_KOFF", &kCaptionCorrectionOff, &SelectorHeadlineCorrection, 50},
    {4, "CWTD_SLOW_LIVE_K2", &kCaptionK2, &SelectorHeadlineCorrection, 51},
    {3, "CWTD_SLOW_MAX", &SelectorCaptionMax, &SelectorHeadlineReading},
    {4, "CWTD_SLOW_MAX_KOFF", &kCaptionCorrectionOff, &SelectorHeadlineCorrection, 52},
    {4, "CWTD_SLOW_MAX_K2", &kCaptionK2, &SelectorHeadlineCorrection, 53},
    {3, "CWTD_SLOW_MIN", &SelectorCaptionMin, &SelectorHeadlineReading},
    {4, "CWTD_SLOW_MIN_KOFF", &kCaptionCorrectionOff, &SelectorHeadlineCorrection, 54},
    {4, "CWTD_SLOW_MIN_K2", &kCaptionK2, &SelectorHeadlineCorrection, 55},
    {2, "CWTD_FAST", &SelectorCaptionFast, &SelectorHeadlineTimeWeighting},
    {3, "CWTD_FAST_LIVE", &SelectorCaptionLive, &SelectorHeadlineReading},
    {4, "CWTD_FAST_LIVE_KOFF", &kCaptionCorrectionOff, &SelectorHeadlineCorrection, 56},
    {4, "CWTD_FAST_LIVE_K2", &kCaptionK2, &SelectorHeadlineCorrection, 57},
    {3, "CWTD_FAST_MAX", &SelectorCaptionMax, &SelectorHeadlineReading},
    {4, "CWTD_FAST_MAX_KOFF", &kCaptionCorrectionOff, &SelectorHeadlineCorrection, 58},
    {4, "CWTD_FAST_MAX_K2", &kCaptionK2, &SelectorHeadlineCorrection, 59},
    {3, "CWTD_FAST_MIN", &SelectorCaptionMin, &SelectorHeadlineReading},
    {4, "CWTD_FAST_MIN_KOFF", &kCaptionCorrectionOff, &SelectorHeadlineCorrection, 60},
    {4, "CWTD_FAST_MIN_K2", &kCaptionK2, &SelectorHeadlineCorrection, 61},
    {3, "CWTD_FAST_INST", &kCaptionInst, &SelectorHeadlineReading, 135, true},
    {2, "CWTD_IMPULS", &kCaptionImpulse, &SelectorHeadlineTimeWeighting},
    {3, "CWTD_IMPULS_LIVE", &SelectorCaptionLive, &SelectorHeadlineReading},
    {4, "CWTD_IMPULS_LIVE_KOFF", &kCaptionCorrectionOff, &SelectorHeadlineCorrection, 62},
    {4, "CWTD_IMPULS_LIVE_K2", &kCaptionK2, &SelectorHeadlineCorrection, 63},
    {3, "CWTD_IMPULS_MAX", &SelectorCaptionMax, &SelectorHeadlineReading},
    {4, "CWTD_IMPULS_MAX_KOFF", &kCaptionCorrectionOff, &SelectorHeadlineCorrection, 64},
    {4, "CWTD_IMPULS_MAX_K2", &kCaptionK2, &SelectorHeadlineCorrection, 65},
    {3, "CWTD_IMPULS_MIN", &SelectorCaptionMin, &SelectorHeadlineReading},
    {4, "CWTD_IMPULS_MIN_KOFF", &kCaptionCorrectionOff, &SelectorHeadlineCorrection, 66},
    {4, "CWTD_IMPULS_MIN_K2", &kCaptionK2, &SelectorHeadlineCorrection, 67},
    {3, "CWTD_IMPULS_EQ", &SelectorCaptionEq, &SelectorHeadlineReading},
    {4, "CWTD_IMPULS_EQ_KOFF", &kCaptionCorrectionOff, &SelectorHeadlineCorrection, 90},
    {4, "CWTD_IMPULS_EQ_K2", &kCaptionK2, &SelectorHeadlineCorrection, 91},
    {2, "CWTD_PEAK", &kCaptionPeak, &SelectorHeadlineReading},
    {3, "CWTD_PEAK_LIVE", &SelectorCaptionLive, &SelectorHeadlineReading},
    {4, "CWTD_PEAK_LIVE_KOFF", &kCaptionCorrectionOff, &SelectorHeadlineCorrection, 94},
    {4, "CWTD_PEAK_LIVE_K2", &kCaptionK2, &SelectorHeadlineCorrection, 95},
    {3, "CWTD_PEAK_MAX", &SelectorCaptionMax, &SelectorHeadlineReading},
    {4, "CWTD_PEAK_MAX_KOFF", &kCaptionCorrectionOff, &SelectorHeadlineCorrection, 96},
    {4, "CWTD_PEAK_MAX_K2", &kCaptionK2, &SelectorHeadlineCorrection, 97},
    {2, "CWTD_EXPO", &SelectorCaptionExposure, &SelectorHeadlineReading},
    {3, "CWTD_EXPO_KOFF", &kCaptionCorrectionOff, &SelectorHeadlineCorrection, 92},
    {3, "CWTD_EXPO_K2", &kCaptionK2, &SelectorHeadlineCorrection, 93},
    {2, "CWTD_EQ", &SelectorCaptionEq, &SelectorHeadlineReading},
    {3, "CWTD_EQ_LIVE", &SelectorCaptionLive, &SelectorHeadlineReading},
    {4, "CWTD_EQ_LIVE_KOFF", &kCaptionCorrectionOff, &SelectorHeadlineCorrection, 68},
    {4, "CWTD_EQ_LIVE_HIDDEN", &kCaptionHidden, &kHeadlineHidden, 71},
    {4, "CWTD_EQ_LIVE_K2", &kCaptionK2, &SelectorHeadlineCorrection, 70},
    {3, "CWTD_EQ_PRE", &kCaptionPrev, &SelectorHeadlineReading},
    {4, "CWTD_EQ_PRE_KOFF", &kCaptionCorrectionOff, &SelectorHeadlineCorrection, 72},
    {4, "CWTD_EQ_PRE_K2", &kCaptionK2, &SelectorHeadlineCorrection, 73},
    {2, "CWTD_EQDT", &kCaptionEqDt, &SelectorHeadlineReading, 132},
    {2, "CWTD_EQT", &kCaptionEqG, &SelectorHeadlineReading},
    {3, "CWTD_EQT_GLID1", &SelectorCaptionValue, &SelectorHeadlineGlidingTime, -1, false, &SelectorParameter<ParametersSLM_GLIDLEQ_1>},
    {4, "CWTD_EQT_GLID1_LIVE", &SelectorCaptionLive, &SelectorHeadlineReading},
    {5, "CWTD_EQT_GLID1_LIVE_KOFF", &kCaptionCorrectionOff, &SelectorHeadlineCorrection, 74},
    {5, "CWTD_EQT_GLID1_LIVE_K2", &kCaptionK2, &SelectorHeadlineCorrection, 75},
    {4, "CWTD_EQT_GLID1_MAX", &SelectorCaptionMax, &SelectorHeadlineReading},
    {5, "CWTD_EQT_GLID1_MAX_KOFF", &kCaptionCorrectionOff, &SelectorHeadlineCorrection, 76},
    {5, "CWTD_EQT_GLID1_MAX_K2", &kCaptionK2, &SelectorHeadlineCorrection, 77},
    {3, "CWTD_EQT_GLID2", &SelectorCaptionValue, &SelectorHeadlineGlidingTime, -1, false, &SelectorParameter<ParametersSLM_GLIDLEQ_2>},
    {4, "CWTD_EQT_GLID2_LIVE", &SelectorCaptionLive, &SelectorHeadlineReading},
    {5, "CWTD_EQT_GLID2_LIVE_KOFF", &kCaptionCorrectionOff, &SelectorHeadlineCorrection, 78},
    {5, "CWTD_EQT_GLID2_LIVE_K2", &kCaptionK2, &SelectorHeadlineCorrection, 79},
    {4, "CWTD_EQT_GLID2_MAX", &SelectorCaptionMax, &SelectorHeadlineReading},
    {5, "CWTD_EQT_GLID2_MAX_KOFF", &kCaptionCorrectionOff, &SelectorHeadlineCorrection, 80},
    {5, "CWTD_EQT_GLID2_MAX_K2", &kCaptionK2, &SelectorHeadlineCorrection, 81},
    {3, "CWTD_EQT_GLID3", &SelectorCaptionValue, &SelectorHeadlineGlidingTime, -1, false, &SelectorParameter<ParametersSLM_GLIDLEQ_3>},
    {4, "CWTD_EQT_GLID3_LIVE", &SelectorCaptionLive, &SelectorHeadlineReading},
    {5, "CWTD_EQT_GLID3_LIVE_KOFF", &kCaptionCorrectionOff, &SelectorHeadlineCorrection, 82},
    {5, "CWTD_EQT_GLID3_LIVE_K2", &kCaptionK2, &SelectorHeadlineCorrection, 83},
    {4, "CWTD_EQT_GLID3_MAX", &SelectorCaptionMax, &SelectorHeadlineReading},
    {5, "CWTD_EQT_GLID3_MAX_KOFF", &kCaptionCorrectionOff, &SelectorHeadlineCorrection, 84},
    {5, "CWTD_EQT_GLID3_MAX_K2", &kCaptionK2, &SelectorHeadlineCorrection, 85},
    {3, "CWTD_EQT_GLID4", &SelectorCaptionValue, &SelectorHeadlineGlidingTime, -1, false, &SelectorParameter<ParametersSLM_GLIDLEQ_4>},
    {4, "CWTD_EQT_GLID4_LIVE", &SelectorCaptionLive, &SelectorHeadlineReading},
    {5, "CWTD_EQT_GLID4_LIVE_KOFF", &kCaptionCorrectionOff, &SelectorHeadlineCorrection, 86},
    {5, "CWTD_EQT_GLID4_LIVE_K2", &kCaptionK2, &SelectorHeadlineCorrection, 87},
    {4, "CWTD_EQT_GLID4_MAX", &SelectorCaptionMax, &SelectorHeadlineReading},
    {5, "CWTD_EQT_GLID4_MAX_KOFF", &kCaptionCorrectionOff, &SelectorHeadlineCorrection, 88},
    {5, "CWTD_EQT_GLID4_MAX_K2", &kCaptionK2, &SelectorHeadlineCorrection, 89},
    {1, "ZWTD", &SelectorCaptionZ, &SelectorHeadlineFrequencyWeighting},
    {2, "ZWTD_SLOW", &SelectorCaptionSlow, &SelectorHeadlineTimeWeighting},
    {3, "ZWTD_SLOW_LIVE", &SelectorCaptionLive, &SelectorHeadlineReading, 98},
    {3, "ZWTD_SLOW_MAX", &SelectorCaptionMax, &SelectorHeadlineReading, 99},
    {3, "ZWTD_SLOW_MIN", &SelectorCaptionMin, &SelectorHeadlineReading, 100},
    {2, "ZWTD_FAST", &SelectorCaptionFast, &SelectorHeadlineTimeWeighting},
    {3, "ZWTD_FAST_LIVE", &SelectorCaptionLive, &SelectorHeadlineReading, 101},
    {3, "ZWTD_FAST_MAX", &SelectorCaptionMax, &SelectorHeadlineReading, 102},
    {3, "ZWTD_FAST_MIN", &SelectorCaptionMin, &SelectorHeadlineReading, 103},
    {3, "ZWTD_FAST_INST", &kCaptionInst, &SelectorHeadlineReading, 136, true},
    {2, "ZWTD_IMPULS", &kCaptionImpulse, &SelectorHeadlineTimeWeighting},
    {3, "ZWTD_IMPULS_LIVE", &SelectorCaptionLive, &SelectorHeadlineReading, 104},
    {3, "ZWTD_IMPULS_MAX", &SelectorCaptionMax, &SelectorHeadlineReading, 105},
    {3, "ZWTD_IMPULS_MIN", &SelectorCaptionMin, &SelectorHeadlineReading, 106},
    {3, "ZWTD_IMPULS_EQ", &SelectorCaptionEq, &SelectorHeadlineReading, 110},
    {2, "ZWTD_PEAK", &kCaptionPeak, &SelectorHeadlineReading},
    {3, "ZWTD_PEAK_LIVE", &SelectorCaptionLive, &SelectorHeadlineReading, 112},
    {3, "ZWTD_PEAK_MAX", &SelectorCaptionMax, &SelectorHeadlineReading, 113},
    {2, "ZWTD_EXPO", &SelectorCaptionExposure, &SelectorHeadlineReading, 111},
    {2, "ZWTD_EQ", &SelectorCaptionEq, &SelectorHeadlineReading},
    {3, "ZWTD_EQ_LIVE", &SelectorCaptionLive, &SelectorHeadlineReading, 107},
    {3, "ZWTD_EQ_HIDDEN", &kCaptionHidden, &kHeadlineHidden, 108},
    {3, "ZWTD_EQ_PRE", &kCaptionPrev, &SelectorHeadlineReading, 109},
    {2, "ZWTD_EQDT", &kCaptionEqDt, &SelectorHeadlineReading, 131},
    {1, "MORE", &kCaptionMore, &SelectorHeadlineFrequencyWeighting},
    {2, "MORE_PERZ", &SelectorCaptionPercentileGroup, &SelectorHeadlineReading},
    {3, "MORE_PERZ_P1", &SelectorCaptionValue, &SelectorHeadlinePercentiles, 118, false, &SelectorParameter<ParametersSLM_PERCENTILE_1>, &SelectorParameter<ParametersSLM_WB_PERCENTILE_SOURCE_SELECTION>},
    {3, "MORE_PERZ_P2", &SelectorCaptionValue, &SelectorHeadlinePercentiles, 119, false, &SelectorParameter<ParametersSLM_PERCENTILE_2>, &SelectorParameter<ParametersSLM_WB_PERCENTILE_SOURCE_SELECTION>},
    {3, "MORE_PERZ_P3", &SelectorCaptionValue, &SelectorHeadlinePercentiles, 120, false, &SelectorParameter<ParametersSLM_PERCENTILE_3>, &SelectorParameter<ParametersSLM_WB_PERCENTILE_SOURCE_SELECTION>},
    {3, "MORE_PERZ_P4", &SelectorCaptionValue, &SelectorHeadlinePercentiles, 121, false, &SelectorParameter<ParametersSLM_PERCENTILE_4>, &SelectorParameter<ParametersSLM_WB_PERCENTILE_SOURCE_SELECTION>},
    {3, "MORE_PERZ_P5", &SelectorCaptionValue, &SelectorHeadlinePercentiles, 122, false, &SelectorParameter<ParametersSLM_PERCENTILE_5>, &SelectorParameter<ParametersSLM_WB_PERCENTILE_SOURCE_SELECTION>},
    {3, "MORE_PERZ_P6", &SelectorCaptionValue, &SelectorHeadlinePercentiles, 123, false, &SelectorParameter<ParametersSLM_PERCENTILE_6>, &SelectorParameter<ParametersSLM_WB_PERCENTILE_SOURCE_SELECTION>},
    {3, "MORE_PERZ_P7", &SelectorCaptionValue, &SelectorHeadlinePercentiles, 124, false, &SelectorParameter<ParametersSLM_PERCENTILE_7>, &SelectorParameter<ParametersSLM_WB_PERCENTILE_SOURCE_SELECTION>},
    {2, "MORE_K1", &kCaptionK1, &SelectorHeadlineCorrection, 125},
    {2, "MORE_K2", &kCaptionK2, &SelectorHeadlineCorrection, 126},
    {2, "MORE_EVT_CNT", &kCaptionEventCount, &kHeadlineSpecial, 137},
    {2, "MORE_OFF", &SelectorCaptionNone, &SelectorHeadlineReading, 114},
    {2, "MORE_MATH", &kCaptionMore, &kHeadlineSpecial},
    {3, "MORE_MATH_LAFTm5_m_LAEQ", &kCaptionLaft5eqMinusLaeq, &SelectorHeadlineReading, 115},
    {3, "MORE_MATH_LAIEQ_m_LAEQ", &kCaptionLaieqMinusLaeq, &SelectorHeadlineReading, 116},
    {3, "MORE_MATH_LCEQ_m_LAEQ", &kCaptionLceqMinusLaeq, &SelectorHeadlineReading, 117},
    {3, "MORE_MATH_LCEQG1_m_LAEQG1", &kCaptionLceqgMinusLaeqg, &SelectorHeadlineReading, 138, false, &SelectorParameter<ParametersSLM_GLIDLEQ_1>},
    {3, "MORE_MATH_LCEQG2_m_LAEQG2", &kCaptionLceqgMinusLaeqg, &SelectorHeadlineReading, 139, false, &SelectorParameter<ParametersSLM_GLIDLEQ_2>},
    {3, "MORE_MATH_LCEQG3_m_LAEQG3", &kCaptionLceqgMinusLaeqg, &SelectorHeadlineReading, 140, false, &SelectorParameter<ParametersSLM_GLIDLEQ_3>},
    {3, "MORE_MATH_LCEQG4_m_LAEQG4", &kCaptionLceqgMinusLaeqg, &SelectorHeadlineReading, 141, false, &SelectorParameter<ParametersSLM_GLIDLEQ_4>},
    {3, "MORE_MATH_IMP_PNLTY", &kCaptionImpPenalty, &SelectorHeadlineReading, 127},
    {3, "MORE_MATH_IMP_PNLTY_MAX", &kCaptionImpPenaltyMax, &SelectorHeadlineReading, 128},
    {3, "MORE_MATH_IMP_OSR", &kCaptionEmpty, &SelectorHeadlineReading, 129},
    {3, "MORE_MATH_IMP_LVL_DIF", &kCaptionEmpty, &SelectorHeadlineReading, 130},
};
// clang-format on
static_assert(SelectorTableIsATree(kaNodes));

// The declaration has to come first: the factories below are instantiated with this function's
// address, and the function's body uses the factories.
const SelectorTree& tree();
// The index sequence is sized from kaNodes, so a row added to the table gets its factory without a
// second edit.
constexpr auto kaFactories = SelectorFactories<&tree>(std::make_index_sequence<std::size(kaNodes)>());

const SelectorTree& tree()
{
    // A function-local static: the tree is built on the first call, and each later call hands out
    // a reference to the same object, which lives until the program ends.
    static const SelectorTree s_Tree("LevelSelector", kaNodes, kaFactories);
    return s_Tree;
}

// The branch again, this time from the member's name, so that the table and
// the names keep each other right.
//
// The members that hang below "More": the leaf's path and the node between.
struct SMoreLeaf
{
    // The whole member name, compared exactly and with regard to case, so EvtCount has to stay as
    // it is spelled here.
    const char* Member;
    const char* Between;  // null: directly below "More"
    // The full path, MORE_ included, as it stands in kaNodes. Nothing is put in front of it,
    // unlike the segments in SLevelRest, which are joined later.
    const char* Leaf;
};
// Searched before a name is taken apart. Names such as LAIEQmAEQ also begin with L and a weighting
// letter, but what follows, IEQmAEQ, equals no Rest in kaLevelRests, so without a row here they
// would yield no path.
constexpr SMoreLeaf kaMoreLeaves[] = {
    {"OFF_STD", nullptr, "MORE_OFF"},
    {"LAFT5mEQ", "MORE_MATH", "MORE_MATH_LAFTm5_m_LAEQ"},
    {"LAIEQmAEQ", "MORE_MATH", "MORE_MATH_LAIEQ_m_LAEQ"},
    {"LCEQmLAEQ", "MORE_MATH", "MORE_MATH_LCEQ_m_LAEQ"},
    {"PERZ1", "MORE_PERZ", "MORE_PERZ_P1"},
    {"PERZ2", "MORE_PERZ", "MORE_PERZ_P2"},
    {"PERZ3", "MORE_PERZ", "MORE_PERZ_P3"},
    {"PERZ4", "MORE_PERZ", "MORE_PERZ_P4"},
    {"PERZ5", "MORE_PERZ", "MORE_PERZ_P5"},
    {"PERZ6", "MORE_PERZ", "MORE_PERZ_P6"},
    {"PERZ7", "MORE_PERZ", "MORE_PERZ_P7"},
    {"K1", nullptr, "MORE_K1"},
    {"K2", nullptr, "MORE_K2"},
    {"IMP_PNLTY", "MORE_MATH", "MORE_MATH_IMP_PNLTY"},
    // Beside the penalty, not below it.
    {"IMP_PNLTY_MAX", "MORE_MATH", "MORE_MATH_IMP_PNLTY_MAX"},
    {"IMP_OSR", "MORE_MATH", "MORE_MATH_IMP_OSR"},
    {"IMP_LVL_DIF", "MORE_MATH", "MORE_MATH_IMP_LVL_DIF"},
    {"EvtCount", nullptr, "MORE_EVT_CNT"},
    {"LCEQG1mLAEQG1", "MORE_MATH", "MORE_MATH_LCEQG1_m_LAEQG1"},
    {"LCEQG2mLAEQG2", "MORE_MATH", "MORE_MATH_LCEQG2_m_LAEQG2"},
    {"LCEQG3mLAEQG3", "MORE_MATH", "MORE_MATH_LCEQG3_m_LAEQG3"},
    {"LCEQG4mLAEQG4", "MORE_MATH", "MORE_MATH_LCEQG4_m_LAEQG4"},
};

// Every other member is L, the weighting letter, a rest and a correction
// ending (_K1, _K2 or none; the _LOG_ABS levels end in _LOG_ABS after it).
// The rest gives the segments between the weighting's and the correction's,
// for the weightings the row names; the correction's segment (KOFF, K1, K2)
// follows only for the weightings in Corrected.
struct SLevelRest
{
    // What remains of the name once L, the weighting letter and the correction ending are gone. It
    // is compared as a whole, so S does not catch SMAX and the order of the rows is free.
    const char* Rest;
    // Single letters, tested one by one. Two rows may share a Rest only if their letters do not
    // overlap, as the EQ_LOG_ABS rows do with AC and Z; otherwise the first would hide the second.
    const char* Weightings;
    // Pieces of a path, not whole paths. A row that gives fewer than three leaves the others null,
    // and levelPaths skips those. A longer branch needs a larger array.
    std::array<const char*, 3> Segments;
    // A subset of Weightings. Empty means that the path ends with the last segment for each
    // weighting. Z is in no row, since its levels have no correction node in the tree.
    const char* Corrected;
};
// As an example, LASMAX_K1 splits into A, SMAX and K1. The SMAX row supplies SLOW and MAX, and A
// is in Corrected, so the last path is AWTD_SLOW_MAX_K1, the leaf of level type 3.
constexpr SLevelRest kaLevelRests[] = {
    {"S", "ACZ", {"SLOW", "LIVE"}, "AC"},
    {"F", "ACZ", {"FAST", "LIVE"}, "AC"},
    {"I", "ACZ", {"IMPULS", "LIVE"}, "AC"},
    {"SMAX", "ACZ", {"SLOW", "MAX"}, "AC"},
    {"FMAX", "ACZ", {"FAST", "MAX"}, "AC"},
    {"IMAX", "ACZ", {"IMPULS", "MAX"}, "AC"},
    {"SMIN", "ACZ", {"SLOW", "MIN"}, "AC"},
    {"FMIN", "ACZ", {"FAST", "MIN"}, "AC"},
    {"IMIN", "ACZ", {"IMPULS", "MIN"}, "AC"},
    {"EQ", "ACZ", {"EQ", "LIVE"}, "AC"},
    {"EQ_PRE", "ACZ", {"EQ", "PRE"}, "AC"},
    {"EQ_LOG_ABS", "AC", {"EQ", "LIVE", "HIDDEN"}, ""},
    {"EQ_LOG_ABS", "Z", {"EQ", "HIDDEN"}, ""},
    {"EQG1", "ACZ", {"EQT", "GLID1", "LIVE"}, "AC"},
    {"EQG2", "ACZ", {"EQT", "GLID2", "LIVE"}, "AC"},
    {"EQG3", "ACZ", {"EQT", "GLID3", "LIVE"}, "AC"},
    {"EQG4", "ACZ", {"EQT", "GLID4", "LIVE"}, "AC"},
    {"EQG1MAX", "ACZ", {"EQT", "GLID1", "MAX"}, "AC"},
    {"EQG2MAX", "ACZ", {"EQT", "GLID2", "MAX"}, "AC"},
    {"EQG3MAX", "ACZ", {"EQT", "GLID3", "MAX"}, "AC"},
    {"EQG4MAX", "ACZ", {"EQT", "GLID4", "MAX"}, "AC"},
    {"IEQ", "ACZ", {"IMPULS", "EQ"}, "AC"},
    {"E", "ACZ", {"EXPO"}, "AC"},
    // The A-weighted peaks have no correction.
    {"PEAK", "ACZ", {"PEAK", "LIVE"}, "C"},
    {"PEAKMAX", "ACZ", {"PEAK", "MAX"}, "C"},
    {"FT3", "ACZ", {"FAST", "FT3"}, ""},
    {"FT3EQ", "ACZ", {"FAST", "FT3eq"}, ""},
    {"FT5", "ACZ", {"FAST", "FT5"}, ""},
    {"FT5EQ", "ACZ", {"FAST", "FT5eq"}, ""},
    {"FINST", "ACZ", {"FAST", "INST"}, ""},
    {"EQ_DT", "ACZ", {"EQDT"}, ""},
};

// The name the enumeration gives to an id, or null for an unknown one. The text belongs to the
// enumeration's table and is not to be freed.
const char* memberName(int32_t iId)
{
    // Compares the stored Id and not the position, so the ids need be neither in order nor without
    // gaps. If an id stood there twice, the first entry would count.
    for (int32_t i = 0; i < kEnumsSlmLevelType.MemberCount; ++i)
        if (kEnumsSlmLevelType.Members[i].Id == iId)
            return kEnumsSlmLevelType.Members[i].Name;
    return nullptr;
}

// The paths of the nodes below the root, root side first; none for an id
// that is no level type.
std::vector<std::string> levelPaths(int32_t iId)
{
    const char* pszName = memberName(iId);
    // Has to come before the string_view below, which must not be made from a null pointer.
    if (!pszName)
        return {};
    // Only looks at the enumeration's text; the steps below shorten views of it and copy no
    // characters until the key is built.
    const std::string_view name = pszName;
    // The exact names go first, because the general rule further down would find no row for them.
    for (const SMoreLeaf& more : kaMoreLeaves)
        if (name == more.Member)
        {
            // PERZ3 gives MORE, MORE_PERZ and MORE_PERZ_P3, one path for each level of the tree
            // below the root.
            if (more.Between)
                return {"MORE", more.Between, more.Leaf};
            // K1 gives MORE and MORE_K1. A null Between must not get into the list, since a string
            // cannot be made from it.
            return {"MORE", more.Leaf};
        }

    // The shortest name with a meaning here has three characters, such as LAS: L, the weighting
    // and one letter of the rest. The length is tested first, so reading the second character and
    // cutting off two are both within the text.
    if (name.size() < 3 || name[0] != 'L')
        return {};
    const char cWeighting = name[1];
    const std::string_view weightings = "ACZ";
    // The letter becomes part of a node path below, so anything but A, C or Z ends the search
    // here.
    if (weightings.find(cWeighting) == std::string_view::npos)
        return {};
    // For LCIEQ_K2 this is IEQ_K2.
    std::string_view rest = name.substr(2);
    constexpr std::string_view kLogAbs = "_LOG_ABS";
    // Looked for before the correction, because it stands behind it: EQ_K1_LOG_ABS ends in _K1
    // only after _LOG_ABS has been taken off.
    const bool bLogAbs = rest.ends_with(kLogAbs);
    if (bLogAbs)
        rest.remove_suffix(kLogAbs.size());
    // The segment for a name without an ending. It is spelled as in the node paths, and whether it
    // is used at all depends on the row found below.
    std::string_view correction = "KOFF";
    // Both endings are tried for any weighting; it is the tree that offers K1 below A and K2 below
    // C.
    for (std::string_view ending : {"_K1", "_K2"})
        if (rest.ends_with(ending))
        {
            // Drops the underscore, leaving K1 or K2, since the join below puts an underscore
            // before each segment. The view refers to a literal and so stays valid after the loop.
            correction = ending.substr(1);
            // Without this the rest would still be SMAX_K1 and would equal no row.
            rest.remove_suffix(ending.size());
        }
    // Puts _LOG_ABS back after the correction has gone, so EQ_K1_LOG_ABS and EQ_LOG_ABS both look
    // for the row EQ_LOG_ABS. A plain EQ keeps its own row and leads to the live level.
    const std::string key = std::string(rest) + (bLogAbs ? std::string(kLogAbs) : std::string());

    for (const SLevelRest& row : kaLevelRests)
    {
        // Both tests are needed. For LZEQ_LOG_ABS the first row with that Rest names only A and C,
        // so the search goes on to the row for Z.
        if (key != row.Rest || std::string_view(row.Weightings).find(cWeighting) == std::string_view::npos)
            continue;
        // The letter and WTD together name the node at depth 1, such as AWTD.
        std::vector<std::string> aSegments{std::string(1, cWeighting) + "WTD"};
        // Unused places in the array are null and are passed over, so E contributes EXPO alone.
        for (const char* pszSegment : row.Segments)
            if (pszSegment)
                aSegments.emplace_back(pszSegment);
        // LCPEAK goes on to CWTD_PEAK_LIVE_KOFF, while LAPEAK stops at AWTD_PEAK_LIVE, which is
        // already a leaf. For a weighting outside Corrected the correction found above has no
        // effect on the path.
        if (std::string_view(row.Corrected).find(cWeighting) != std::string_view::npos)
            aSegments.emplace_back(correction);
        // The segments are single pieces, but the nodes are known by full paths, so the pieces are
        // accumulated here.
        std::vector<std::string> aPaths;
        // Each path is the one before it plus an underscore and the next segment. LCEQG2MAX_K2
        // gives CWTD, CWTD_EQT, CWTD_EQT_GLID2, CWTD_EQT_GLID2_MAX and CWTD_EQT_GLID2_MAX_K2, the
        // last being leaf 81. The new text is complete before it is added, so a growing vector
        // does not disturb it.
        for (const std::string& segment : aSegments)
            aPaths.push_back(aPaths.empty() ? segment : aPaths.back() + "_" + segment);
        // At most one row fits a key and a weighting, so the first hit is final.
        return aPaths;
    }
    // A name of the right form whose rest has no row ends like an unknown id, with an empty list.
    return {};
}
}  // namespace

// Hands out the root's class and makes no node. The first use of any of these three functions also
// builds the shared tree.
const KitClass* LevelSelectorRootClass()
{
    return tree().RootClass();
}

// Looks the name up in the same shared tree that the branches are made from, so both work with one
// set of classes.
const KitClass* LevelSelectorClass(std::string_view name)
{
    return tree().ClassByName(name);
}

// Finds the branch by way of the member's name and not through the level types in kaNodes. A new
// level type therefore needs its row in the tree and also a row in kaMoreLeaves or kaLevelRests
// that fits its name.
ComponentsTreeNode* LevelSelectorBranchByEnum(int32_t iId)
{
    // The paths run from depth 1 to the leaf, without the root. An id that has none is not stopped
    // here but reaches Branch as an empty list.
    return tree().Branch(levelPaths(iId));
}
