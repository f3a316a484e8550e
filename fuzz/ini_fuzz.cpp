// Feeds arbitrary bytes to the settings reader through a real file, then checks that what it
// writes back reads in as the same sections and entries.
#include "base/messages.h"
#include "config/ini_file.h"
#include "silent_sink.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <tuple>
#include <unistd.h>
#include <vector>

namespace {

using Shape = std::vector<std::tuple<std::string, bool, std::string, std::string>>;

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

void writeFile(const std::string& path, const uint8_t* data, size_t size)
{
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        std::abort();
    std::fwrite(data, 1, size, f);
    std::fclose(f);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static SilentSink sink;
    static ScopedMessageSink scope(sink);
    static const std::string path = "/tmp/tavrin_ini_fuzz_" + std::to_string(getpid()) + ".ini";
    writeFile(path, data, size);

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
        if (!read) {
            if (ini.flush()) // a file without sections must never be overwritten
                std::abort();
            std::remove(path.c_str());
            return 0;
        }
        written = shapeOf(ini);
        if (!ini.flush())
            std::abort();
    }
    INI_File again(path);
    if (!again.refresh() || shapeOf(again) != written)
        std::abort();
    std::remove(path.c_str());
    return 0;
}
