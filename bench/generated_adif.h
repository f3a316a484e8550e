/*
 * Builds ADIF text from record numbers alone, so a given count yields the same bytes in every run.
 * A request by record count writes the file once and remembers its path for later requests. The
 * benchmarks share one instance, whose files last until the program exits.
 */
#pragma once
// Generated ADIF files of contest records (about 260 bytes each, in the style other loggers
// write) for the benchmarks and the comparison with other ADIF parsers.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <ostream>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace generated_adif_detail {

inline std::string tag(const std::string& name, const std::string& content)
{
    return "<" + name + ":" + std::to_string(content.size()) + ">" + content;
}

inline std::string number(int value, int width)
{
    std::string text = std::to_string(value);
    // The comparison guards an unsigned subtraction that would wrap. Longer values are not cut:
    // 12345 at width 4 stays 12345.
    return std::string(width > static_cast<int>(text.size()) ? width - text.size() : 0, '0') + text;
}

} // namespace generated_adif_detail

// Writes a header and records numbered 1 to records.
inline void writeGeneratedAdif(std::ostream& out, int records)
{
    using namespace generated_adif_detail;
    out << "Generated for a benchmark\r\n" << tag("ADIF_VER", "3.1.4") << tag("PROGRAMID", "Bench") << "<EOH>\r\n";
    for (int i = 1; i <= records; ++i) {
        // Calls repeat only after 87,880 records; record 27 gives G7BBA.
        const std::string call =
            "G" + std::to_string(i % 10) + char('A' + i % 26) + char('A' + i / 26 % 26) + char('A' + i / 676 % 26);
        const std::string locator = {char('I' + i % 4),       char('J' + i / 4 % 4), char('0' + i % 10),
                                     char('0' + i / 10 % 10), char('a' + i % 24),    char('a' + i / 24 % 24)};
        // The day stays within 1 to 28, so it is valid in every month, and the padding keeps the
        // date at its declared 8 characters.
        out << tag("call", call) << "<qso_date:8:d>2024" << number(1 + i % 12, 2) << number(1 + i % 28, 2)
            << tag("time_on", number(i % 24, 2) + number(i % 60, 2) + "00") << tag("band", "2m") << "<freq:7:N>144.300"
            << tag("mode", "SSB") << tag("rst_sent", "59") << tag("stx", number(i, 4)) << tag("rst_rcvd", "57")
            << tag("srx", number(i % 997, 3)) << tag("gridsquare", locator) << tag("qso_pts", std::to_string(i % 700))
            << tag("comment", "Generated record") << "<eor>\r\n";
    }
}

namespace fs = std::filesystem;

// Files generated in a temporary folder on first use, removed at exit.
class GeneratedAdif {
public:
    static GeneratedAdif& instance()
    {
        static GeneratedAdif files;
        return files;
    }

    const std::string& of(int records)
    {
        // A map reference survives later insertions, so returned paths stay valid. If generation
        // throws, the entry stays empty and the next call tries again.
        std::string& path = paths_[records];
        if (path.empty())
            path = generate(records);
        return path;
    }

    // Also removes whatever callers put beside the sources, such as an imported contest file.
    ~GeneratedAdif() { fs::remove_all(dir_); }

private:
    GeneratedAdif() : dir_(fs::temp_directory_path() / ("tavrin-adif-bench-" + std::to_string(getpid())))
    {
        fs::create_directories(dir_);
    }

    std::string generate(int records) const
    {
        const fs::path path = dir_ / ("log-" + std::to_string(records) + ".adi");
        std::ofstream out(path, std::ios::binary);
        writeGeneratedAdif(out, records);
        // A failed open or write leaves the stream failed, so this one check catches both.
        if (!out.flush())
            throw std::runtime_error("cannot write " + path.string());
        return path.string();
    }

    fs::path dir_;
    std::map<int, std::string> paths_;
};
