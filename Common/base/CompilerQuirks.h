#pragma once
// Known compiler false positives, silenced only around the code where they
// occur, so that every build type keeps warnings as errors.
//
// GCC 12 at -O3 (the Release build) reports some std::string concatenations
// and assignments of short literals ("a" + str, str = "b") as a memcpy of an
// impossible size into overlapping memory (-Wrestrict; GCC bug 105329). The
// copies are sound. Put ZEL_GCC12_RESTRICT_FALSE_POSITIVE_BEGIN before and
// ZEL_GCC12_RESTRICT_FALSE_POSITIVE_END after the one function that GCC names
// in the warning's "inlined from" line; other compilers see nothing.

#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ == 12
#define ZEL_GCC12_RESTRICT_FALSE_POSITIVE_BEGIN                                                                        \
    _Pragma("GCC diagnostic push") _Pragma("GCC diagnostic ignored \"-Wrestrict\"")
#define ZEL_GCC12_RESTRICT_FALSE_POSITIVE_END _Pragma("GCC diagnostic pop")
#else
#define ZEL_GCC12_RESTRICT_FALSE_POSITIVE_BEGIN
#define ZEL_GCC12_RESTRICT_FALSE_POSITIVE_END
#endif

// GCC 12 at -O3 also reports a std::vector<uint8_t>::insert of a few bytes at
// the end of a short vector as a copy out of the bounds of the vector's old
// storage (-Warray-bounds, or -Wstringop-overread for a read "from a region
// of size 0"; GCC bug 107852). The copy goes to the new storage and is
// sound. Used as the pair above, around the function the warning's last
// "inlined from" line names.
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ == 12
#define ZEL_GCC12_ARRAY_BOUNDS_FALSE_POSITIVE_BEGIN                                                                    \
    _Pragma("GCC diagnostic push") _Pragma("GCC diagnostic ignored \"-Warray-bounds\"")                                \
        _Pragma("GCC diagnostic ignored \"-Wstringop-overread\"")
#define ZEL_GCC12_ARRAY_BOUNDS_FALSE_POSITIVE_END _Pragma("GCC diagnostic pop")
#else
#define ZEL_GCC12_ARRAY_BOUNDS_FALSE_POSITIVE_BEGIN
#define ZEL_GCC12_ARRAY_BOUNDS_FALSE_POSITIVE_END
#endif
