#pragma once
// The parts of the core the window works with, gathered in one place so that the window's
// files depend on the core's layout only here.

#include "base/messages.h"
#include "base/safe_file.h"
#include "exchange/check/entry_check.h"
#include "exchange/export_formats.h"
#include "exchange/import_formats.h"
#include "exchange/map/contest_map.h"
#include "exchange/map/map_style.h"
#include "exchange/map/svg_map.h"
#include "exchange/table/qso_table.h"
#include "geo/locator_calculator.h"
#include "log/contact_editor.h"
#include "log/contest.h"
#include "session/contact_fields.h"
#include "session/contact_hints.h"
#include "session/contest_app.h"
#include "session/contest_save.h"
#include "session/contest_summary.h"
#include "session/entry_details.h"
#include "session/log_import.h"
#include "session/working_folder.h"
