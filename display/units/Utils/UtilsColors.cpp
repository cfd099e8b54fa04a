/*
 * Expands the header's colour list into the definitions behind its extern declarations, so one new
 * list entry both declares and defines a colour, and creates the shared helper.
 */
#include "Utils/UtilsColors.h"

#define UTILS_DEFINE_SCHEME_COLOR(Name, Light, Blue, Dark)                                                             \
    const KitColorResource Name{UtilsRgba(Light), {{1, UtilsRgba(Blue)}, {2, UtilsRgba(Dark)}}};
#define UTILS_DEFINE_PLAIN_COLOR(Name, All) const KitColorResource Name{UtilsRgba(All)};
UTILS_COLOR_RESOURCES(UTILS_DEFINE_SCHEME_COLOR, UTILS_DEFINE_PLAIN_COLOR)
#undef UTILS_DEFINE_SCHEME_COLOR
#undef UTILS_DEFINE_PLAIN_COLOR

const KitAutoObject<UtilsColorsHelperClass> UtilsColors{{"UtilsColors"}, nullptr};
