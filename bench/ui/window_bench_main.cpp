// The window benchmarks' program: they need a Qt application, and the core's messages kept
// quiet. Run with QT_QPA_PLATFORM=offscreen when there is no display.

#include "base/messages.h"

#include <QApplication>

#include <benchmark/benchmark.h>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    SilentMessageSink sink;
    ScopedMessageSink seam(sink);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
