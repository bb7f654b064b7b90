/*
 * Runs the registered benchmarks inside a test environment, or returns 1 before making it if an
 * argument is unknown.
 */
#include "support/environment.hpp"

#include <benchmark/benchmark.h>

int main(int count, char** arguments) {
    benchmark::Initialize(&count, arguments);
    if (benchmark::ReportUnrecognizedArguments(count, arguments)) {
        return 1;
    }
    const Fenwyr::Testing::Environment environment;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
