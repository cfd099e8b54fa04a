#pragma once
// What differs between the board support of the two display programs, the
// rest being one code. The master form (SlaveView.cpp) is the measurement
// display's: it owns the frame buffer and shows the system display when that
// program has the input. The slave form (SlaveDisplay.cpp) is the system
// display's: it draws into the shared frame and takes the input only while
// the master shows it. A program links exactly one form.

#include "ShadowFrameBuffer.h"

#include <atomic>
#include <cstdint>

// True while the input readers leave the devices to the other program.
bool BspForm_ReaderIdles(const volatile SlaveInfo* pInfo);
// One code for both forms (BspWake.cpp): returns once the reader may read
// again or stop is set. It sleeps on the active word, which the master
// announces when it writes it (SlaveInfo_SetActive), and until the slave's
// keep-alive runs out, which nobody announces.
void BspForm_WaitWhileReaderIdles(const volatile SlaveInfo* pInfo, const std::atomic<uint32_t>& stop);
// True while this program's GUI takes what the readers read.
bool BspForm_GuiTakesInput(const volatile SlaveInfo* pInfo);
// After a semaphore wait timed out: true when the holder counts as gone, so
// that this side gives the semaphore back at the end of its operation.
bool BspForm_OwnsTimedOutSemaphore();
