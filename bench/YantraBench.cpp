// How long the yantra arithmetic takes for one keystroke's worth of work: a
// date root, a whole personal or composite square, and converting one box text.

#include "Yantra.h"

#include <benchmark/benchmark.h>

#include <array>
#include <string_view>

using namespace amuletta;

namespace {

void DateRoot(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(amuletta::DateRoot({"12", "5", "75"}));
}
BENCHMARK(DateRoot);

void PersonalSquare(benchmark::State &state)
{
    const BirthDate person{"12", "5", "75"};
    for (auto _ : state)
        benchmark::DoNotOptimize(PersonalYantra(person));
}
BENCHMARK(PersonalSquare);

void CompositeSquare(benchmark::State &state)
{
    const BirthDate person{"12", "5", "75"};
    const BirthDate partner{"1", "1", "80"};
    for (auto _ : state)
        benchmark::DoNotOptimize(CompositeYantra(person, partner));
}
BENCHMARK(CompositeSquare);

// Box texts as typed: short decimals, a signed bound and the hex forms.
constexpr std::array<std::string_view, 4> ValidTexts{"75", "  -2147483648", "$FFFFFFFF", "0x1F"};

void TextToNumberValid(benchmark::State &state)
{
    for (auto _ : state)
        for (const std::string_view text : ValidTexts)
            benchmark::DoNotOptimize(TextToNumber(text));
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(ValidTexts.size()));
}
BENCHMARK(TextToNumberValid);

// A rejected text costs a thrown and caught ConversionError.
void TextToNumberInvalid(benchmark::State &state)
{
    for (auto _ : state) {
        try {
            benchmark::DoNotOptimize(TextToNumber("12 a"));
        } catch (const ConversionError &error) {
            benchmark::DoNotOptimize(error.what());
        }
    }
}
BENCHMARK(TextToNumberInvalid);

} // namespace

BENCHMARK_MAIN();
