#pragma once
// The coastlines and country borders the maps are drawn on (data/world_map.bin, made by
// scripts/make_world_map.py), built into the program: maps need no files at run time.

#include "base/embedded_file.h"

#include <span>

std::span<const EmbeddedFile> worldMapData();
