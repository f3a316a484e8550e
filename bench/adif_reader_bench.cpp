// Reading generated ADIF files of 6,000 and 60,000 contest records (about 260 bytes each, in
// the style other loggers write) with a handler that only counts. The time should grow
// linearly, and 60,000 records should take well under a second.

#include "exchange/adif_reader.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::string tag(const std::string& name, const std::string& content)
{
    return "<" + name + ":" + std::to_string(content.size()) + ">" + content;
}

std::string number(int value, int width)
{
    std::string text = std::to_string(value);
    return std::string(width > static_cast<int>(text.size()) ? width - text.size() : 0, '0') + text;
}

// Files generated in a temporary folder on first use, removed at exit.
class Files {
public:
    static Files& instance()
    {
        static Files files;
        return files;
    }

    const std::string& of(int records)
    {
        std::string& path = paths_[records];
        if (path.empty())
            path = generate(records);
        return path;
    }

    ~Files() { fs::remove_all(dir_); }

private:
    Files() : dir_(fs::temp_directory_path() / ("tavrin-adif-bench-" + std::to_string(getpid())))
    {
        fs::create_directories(dir_);
    }

    std::string generate(int records) const
    {
        const fs::path path = dir_ / ("log-" + std::to_string(records) + ".adi");
        std::ofstream out(path, std::ios::binary);
        out << "Generated for a benchmark\r\n" << tag("ADIF_VER", "3.1.4") << tag("PROGRAMID", "Bench") << "<EOH>\r\n";
        for (int i = 1; i <= records; ++i) {
            const std::string call = "G" + std::to_string(i % 10) + char('A' + i % 26) + char('A' + i / 26 % 26) +
                                     char('A' + i / 676 % 26);
            const std::string locator = {char('I' + i % 4), char('J' + i / 4 % 4), char('0' + i % 10),
                                         char('0' + i / 10 % 10), char('a' + i % 24), char('a' + i / 24 % 24)};
            out << tag("call", call) << "<qso_date:8:d>2024" << number(1 + i % 12, 2) << number(1 + i % 28, 2)
                << tag("time_on", number(i % 24, 2) + number(i % 60, 2) + "00") << tag("band", "2m")
                << "<freq:7:N>144.300" << tag("mode", "SSB") << tag("rst_sent", "59") << tag("stx", number(i, 4))
                << tag("rst_rcvd", "57") << tag("srx", number(i % 997, 3)) << tag("gridsquare", locator)
                << tag("qso_pts", std::to_string(i % 700)) << tag("comment", "Generated record") << "<eor>\r\n";
        }
        if (!out.flush())
            throw std::runtime_error("cannot write " + path.string());
        return path.string();
    }

    fs::path dir_;
    std::map<int, std::string> paths_;
};

class Counter : public ADIFImportHandler {
public:
    void OnErrorFileOpen(std::string_view) override { throw std::runtime_error("cannot open the file"); }
    bool OnFileOpen(std::string_view) override { return true; }
    bool OnHeader(std::string_view) override { return true; }
    bool OnFieldDecode(std::string_view, int FieldLength, std::string_view, std::string_view) override
    {
        ++fields;
        bytes += FieldLength;
        return true;
    }
    bool OnEndOfRecord() override
    {
        ++records;
        return true;
    }
    void OnEndOfFile(std::string_view) override {}

    long fields = 0, records = 0, bytes = 0;
};

void BM_ReadAdif(benchmark::State& state)
{
    const int records = static_cast<int>(state.range(0));
    TADIFImport reader;
    reader.Filename = Files::instance().of(records);
    for (auto _ : state) {
        Counter counter;
        reader.Execute(counter);
        if (counter.records != records) {
            state.SkipWithError("records lost");
            break;
        }
        benchmark::DoNotOptimize(counter.bytes);
    }
    state.SetItemsProcessed(state.iterations() * records);
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(fs::file_size(reader.Filename)));
}

} // namespace

BENCHMARK(BM_ReadAdif)->ArgName("records")->Arg(6000)->Arg(60000)->Unit(benchmark::kMillisecond);
