// Entry of the benchmark program: Google Benchmark's run, then the reports that gather
// several benchmarks into one table. The tables go to standard output with the console
// format and to standard error when another format (json, csv) owns standard output.
#include <cstdio>
#include <cstring>

#include <benchmark/benchmark.h>

#include "bench_support.h"

int main(int argc, char** argv)
{
  std::FILE* tables = stdout;
  for (int a = 1; a < argc; a++)
    if (std::strncmp(argv[a], "--benchmark_format=", 19) == 0 && std::strcmp(argv[a] + 19, "console") != 0)
      tables = stderr;
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  for (auto report : vx::bench::finalreports()) report(tables);
  std::fflush(tables);
  benchmark::Shutdown();
  return 0;
}
