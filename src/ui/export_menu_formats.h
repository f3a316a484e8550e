#pragma once
// The export kinds the window offers, taken from the table of export formats.

#include "ui/core.h"

#include <vector>

// The formats with an Export menu item, in menu order.
std::vector<const ExportFormat*> exportMenuFormats();
