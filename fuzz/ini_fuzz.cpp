// Feeds arbitrary bytes to the settings reader through a real file, then checks that what it
// writes back reads in as the same sections and entries.
#include "config/ini_file.h"
#include "fuzz_support.h"

#include <tuple>
#include <vector>

namespace {

using Shape = std::vector<std::tuple<std::string, bool, std::string, std::string>>;

// Flattens the settings into one list in walk order, each section's row followed by its entries'
// rows, so that a single == compares names, flags, values and order. The last string is "entry"
// only on entry rows, which keeps a section from matching an entry of the same name.
Shape shapeOf(const INI_File& ini)
{
    Shape shape;
    ini.forEach([&](WMchain& s) {
        auto& section = static_cast<INI_Section&>(s);
        shape.emplace_back(section.name, section.hasHeader, "", "");
        section.entries.forEach([&](WMchain& e) {
            auto& entry = static_cast<INI_Entry&>(e);
            shape.emplace_back(entry.name, entry.named, entry.value, "entry");
            return true;
        });
        return true;
    });
    return shape;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::quietMessages();
    const fuzz::InputFile input("tavrin_ini_fuzz", ".ini", data, size);
    const std::string& path = input.path();

    Shape written;
    {
        INI_File ini(path);
        const bool read = ini.refresh();
        std::string out;
        ini.getString("?Comments", std::nullopt, "", out, 64);
        if (ini.first)
            ini.getString(static_cast<INI_Section*>(ini.first)->name, std::nullopt, "", out, 1024);
        ini.getInt("Fuzz", "k", 1);
        ini.writeString("Fuzz", "k", "v");
        // After a failed refresh, flush must refuse even though a value has just been set, or the
        // input file would be replaced.
        if (!read) {
            fuzz::check(!ini.flush(), "a file without sections was overwritten");
            return 0;
        }
        // Taken after writeString and before flush, so the added Fuzz entry is part of the
        // comparison.
        written = shapeOf(ini);
        fuzz::check(ini.flush(), "the settings were not written back");
    }
    // A second object has to read the file itself, so nothing held in memory can hide a loss.
    INI_File again(path);
    fuzz::check(again.refresh() && shapeOf(again) == written, "what was written back reads differently");
    return 0;
}
