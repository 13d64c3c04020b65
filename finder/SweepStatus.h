#pragma once

#include <QString>

class TargetSweep;

// The search by address in the finder's status line: how many of its addresses the round
// under way has asked, then that all were; empty without addresses to search.
QString SweepStatusText(const TargetSweep &sweep);
