#pragma once
// Which display program the display units are compiled for. The units are
// built twice, once per program, and the library of each gives this one
// definition: 1 for the system display, 0 for the measurement display. A
// constant, so that no path of one program can take the other's branch at
// run time.

#ifndef ZEL_SYSTEM_DISPLAY_BUILD
// A unit that includes this header is compiled once per program; the build
// finds such units when it is configured.
#error "this unit asks which display program it is in: configure the build again, or define ZEL_SYSTEM_DISPLAY_BUILD as 0 or 1"
#endif

// On: no data streams, screen 0 an ordinary id, slides change nothing.
inline constexpr bool kSystemDisplayBuild = ZEL_SYSTEM_DISPLAY_BUILD != 0;
