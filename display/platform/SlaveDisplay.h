#pragma once
// The slave side of the shared frame: the system display program owns no
// display device and draws into the two frames of "ShadowFrameBuffer", which
// Frontis shows while it has handed the screen over. Display start, the
// keep-alive the master watches, the dirty rectangle it copies, and the
// commit of each update (GfxEndUpdate, the kit viewport's update hook).
// Keypad, touch and the shared flags are BoardSupport.h's, in the slave form.
// GUI thread only.

#include "BoardSupport.h"
#include "ShadowFrameBuffer.h"

// EwBspDisplayInit (BoardSupport.h), in this form: maps the whole object
// (the description's display size), opens the semaphores, writes words 6
// and 7 and fills the description (frame 1 as frame buffer, frame 2 as
// double buffer); false, after the open-failure line, when the object cannot
// be opened or mapped. EwBspDisplayDone does nothing: the mapping stays
// until the process ends.

// Unites (x, y, x + w, y + h) into the dirty rectangle, under "/SEM", and
// announces it to the master (SlaveInfo_AnnounceNews).
void EwBspSetUpdateArea(int32_t x, int32_t y, int32_t iWidth, int32_t iHeight);
// 1 takes "/SEMFB" (at most 1 s); any other value gives back what was taken.
void EwBspSyncDrawing(int32_t iLock);
// Writes the monotonic second into word 0 when it changed, and announces
// it: once per main-loop pass.
void EwBspKeepAlive();
// The viewport's update hook: copies the union of the previous and this
// update's area from the off-screen surface into the frame committed now
// (the frames alternate), commits it (word 8) and reports this area alone.
// An empty area does nothing at all.
void GfxEndUpdate(KitViewport* pViewport, int32_t x, int32_t y, int32_t iWidth, int32_t iHeight);
