#pragma once
// The parts of the core the window works with, gathered in one place so that the window's
// files depend on the core's layout only here.

#include "base/messages.h"
#include "geo/locator_calculator.h"
#include "log/Contestapp.h"
#include "log/contest.h"
#include "log/export.h"
#include "log/qso_table.h"
