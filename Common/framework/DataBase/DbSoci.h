#pragma once
// SOCI for the table handlers and the classes derived from them. Include this
// header instead of <soci/soci.h>.
//
// The distribution's SOCI build declares Boost support, and its headers then
// include Boost.Fusion, which the build machines do not carry. Only templates
// depend on it (binding of Boost sequences, unused here), so the library's
// binary interface is the same without it.

#include <soci/soci-config.h>
#undef SOCI_HAVE_BOOST
#undef SOCI_HAVE_BOOST_DATE_TIME

#include <soci/soci.h>
