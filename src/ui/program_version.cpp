/*
 * Builds the program's own version block in code, once, and hands out the same constant object to
 * every caller.
 */
#include "ui/version_resource.h"

#include "base/version.h"

namespace {

constexpr std::uint32_t usEnglish = 0x0409;
constexpr std::uint32_t westernEuropean = 0x04E4; // code page 1252

version_resource makeProgramVersion()
{
    version_resource block;
    // The language sits in the low half here, giving 0x04E40409, while the table path below spells
    // the language first. Change one and the other must follow, or lookups by translation miss the
    // strings.
    block.translations = {westernEuropean << 16 | usEnglish};
    const std::string table = "\\StringFileInfo\\040904e4\\";
    const std::pair<const char*, const char*> values[] = {
        {"CompanyName", "Tavrin"},
        {"FileDescription", "Tavrin Contest Log Export Program"},
        {"ProductName", "Tavrin Contest Log Export Program"},
        {"FileVersion", tavrinFileVersion},
        {"ProductVersion", tavrinFileVersion},
        {"Comments", "Beta version"},
        {"LegalCopyright", "Copyright (C) The Tavrin developers"},
        {"InternalName", ""},
        {"LegalTrademarks", ""},
        {"OriginalFilename", ""},
    };
    for (const auto& [key, value] : values)
        block.strings[table + key] = value;
    return block;
}

} // namespace

const version_resource& programVersionResource()
{
    static const version_resource block = makeProgramVersion();
    return block;
}
