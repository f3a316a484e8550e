#pragma once
// The export kinds the window offers: each one's menu caption and what its save dialog
// proposes.

#include <span>

struct SaveFormat {
    const char* defaultExtension; // without the dot; empty for none
    const char* filter;           // "description|pattern|description|pattern..."; empty for none
};

struct ExportMenuFormat {
    const char* caption;
    int kind; // as exportLog numbers it
};

// The items of the "Export" submenu after "Custom Export", in menu order.
std::span<const ExportMenuFormat> exportMenuFormats();

// The save dialog's proposal for an export kind; unknown kinds propose nothing.
SaveFormat saveFormatOf(int kind);
