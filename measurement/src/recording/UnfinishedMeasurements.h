#pragma once
// What a measurement that ended without its stop (a power loss, a kill)
// leaves on a medium: its files keep the hidden names they are written under
// ("." and the final name), and its text files have no checksum section.
// At the next start the recording thread finishes them from what was
// written: each text file gets the checksum section over its bytes as they
// are, under the serial number its own header names, and every such file
// takes its final name, so that nothing of the measurement stays hidden.
// Among them are the report and result file the measurement kept rewriting
// while it ran (recording/ProvisionalResult.h); the part of one whose rewrite
// was cut short is removed, the last whole one beside it stays.
//
// Recording thread only, and only while it writes no measurement (a hidden
// file then belongs to the one being written).

#include <string>

namespace Qor_Engine
{
struct SUnfinishedResult
{
    unsigned uFolders = 0;    // measurement folders that held hidden files
    unsigned uSealed = 0;     // text files that got their checksum section
    unsigned uRevealed = 0;   // files that took their final name
    unsigned uRemoved = 0;    // parts of a rewrite that was cut short
    unsigned uFailed = 0;     // files left as they were (logged)
};

// Looks below the instrument path of a medium's folder, at most a few
// folders deep (projects, project, measurement; the noise-monitoring year
// and month), never into hidden folders.
SUnfinishedResult finishUnfinishedMeasurements(const std::string& strFolder);
}  // namespace Qor_Engine
