#pragma once
// The result file of a measurement that has just been reported, written from
// the core database by the report-end handlers of each function. Each answers
// whether the file was written, signed and given its final name. Recording
// thread only.

#include "Payloads/RecordingSetup.h"

namespace Qor_Engine
{
bool writeSlmZelFile(const CRecordingPathSetup::SData& setup);
bool writeRT60ZelFile(const CRecordingPathSetup::SData& setup);
bool writeStipaZelFile(const CRecordingPathSetup::SData& setup);
bool writeSlmZelMsFile(const CRecordingPathSetup::SData& setup);
bool writeRT60ZelMsFile(const CRecordingPathSetup::SData& setup);
bool writeSiZelFile(const CRecordingPathSetup::SData& setup);
// The flags with the overwrite bit added when the measurement continues in
// existing files.
unsigned getOvwrtFlag(const CRecordingPathSetup::SData& setup, unsigned flags);
}  // namespace Qor_Engine
