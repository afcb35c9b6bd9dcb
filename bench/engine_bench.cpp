// Conversions beside their C library counterparts on the same inputs, and one whole
// estimate run against an in-memory set of fields.
#include "estimate.h"
#include "null_window.h"
#include "presets.h"
#include "text.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unordered_map>

namespace {

using namespace parvelo;

// Short, long, repeating, huge and tiny values, given to number_to_text and to snprintf alike.
const std::array<double, 8> numbers
    = {9.76, 22.5, 13234.4, 1.0 / 3, 10 / 0.304, 4.035028, 1234567890122.5, 0.00001234};
// Includes an exponent and a negative value with no leading digit, given to text_to_number and
// strtod alike.
const std::array<const char *, 8> texts
    = {"5", "3.75", "13234.4", "0.3333333333333", "32.89473684211", "4.035028", "1e+015", "-.8"};

void NumberToText(benchmark::State &state)
{
    std::size_t i = 0;
    // The index cycles through the eight inputs, so each run sees them all in turn.
    for (auto _ : state) {
        std::string text = number_to_text(numbers[i++ % numbers.size()]);
        benchmark::DoNotOptimize(text.data());
    }
}

void Snprintf13g(benchmark::State &state)
{
    std::size_t i = 0;
    for (auto _ : state) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.13g", numbers[i++ % numbers.size()]);
        // Copying into a std::string makes both benchmarks pay for a string.
        std::string text = buf; // the same work of handing out a string
        benchmark::DoNotOptimize(text.data());
    }
}

void TextToNumber(benchmark::State &state)
{
    std::size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(text_to_number(texts[i++ % texts.size()]));
}

void Strtod(benchmark::State &state)
{
    std::size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(std::strtod(texts[i++ % texts.size()], nullptr));
}

void ComputeEstimate(benchmark::State &state)
{
    // The fields are filled once, outside the timed loop.
    null::NullWindow fields;
    fields.texts = {{"长", "5"},        {"高", "2"},        {"板单价", "60"},    {"控制卡", "300"},
                    {"电源单价", "80"}, {"边框单价", "10"}, {"其它费用", "200"}, {"报价", "3000"}};
    // The preset is looked up once, so the lookup is not timed.
    const BoardPreset &preset = *find_preset("按钮1");
    for (auto _ : state) {
        compute_estimate(preset, fields);
        // Clearing what the run wrote starts each pass from the same state, so the record does not
        // grow across iterations.
        fields.written.clear();
        benchmark::ClobberMemory();
    }
}

} // namespace

BENCHMARK(NumberToText);
BENCHMARK(Snprintf13g);
BENCHMARK(TextToNumber);
BENCHMARK(Strtod);
BENCHMARK(ComputeEstimate);

// Defines main, which runs every benchmark registered above.
BENCHMARK_MAIN();
