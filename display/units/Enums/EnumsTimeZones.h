#pragma once
// The time zones the instrument offers (the value of TIME_ZONE) and the
// result codes with which a service program answers a set from the remote
// service or a configuration load. Time zones list ids 0..373 in id order;
// the result codes have no id 10. Part of Enums/Enums.h, which includes it
// where the table shape is known.

extern const SEnumsTable kEnumsTimeZone;
extern const SEnumsTable kEnumsRemoteResponseError;

ENUMS_CLASS(TIME_ZONE, kEnumsTimeZone);
ENUMS_CLASS(REMOTE_RESPONSE_ERROR, kEnumsRemoteResponseError);
