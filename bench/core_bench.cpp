// The recalculation and the text conversions, without any toolkit.
#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <string_view>

#include "core/numbers.h"
#include "core/recalculation.h"
#include "core/scaling.h"
#include "tests/support/result_texts.h"

namespace vostramelid {
namespace {

// A full run, all four stages, from the start-up values, into a plain store of
// 14 texts that costs next to nothing.
void BM_CrunchyStartUp(benchmark::State& state) {
  ScaleTable LD_Table, K_Table;
  FillScaleTables(LD_Table, K_Table);
  TaggedValue LD_Ratio, K;
  testing_support::BoxTexts boxes;
  const CrunchyInputs inputs{kStartUpFrequency, kStartUpVelocityFactor, TaggedValue::Integer(kStartUpDiameter),
                             LD_Table, K_Table};
  for (auto _ : state) {
    crunchy(inputs, LD_Ratio, K, boxes);
    benchmark::DoNotOptimize(boxes.texts.data());
    benchmark::ClobberMemory();
  }
  if (boxes.texts != testing_support::kStartUpResults) state.SkipWithError("wrong result");
}
BENCHMARK(BM_CrunchyStartUp);

// Text to number: NumberFromText for what the user types, ReadBack for the
// program's own texts (crunchy reads the full wavelength back four times and
// each of the other three free-space lengths three times: 13 in all).
template <double (*Parse)(std::string_view)>
void BM_Parse(benchmark::State& state, std::string_view text) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(text);
    benchmark::DoNotOptimize(Parse(text));
  }
}
void BM_NumberFromText(benchmark::State& state, std::string_view text) { BM_Parse<NumberFromText>(state, text); }
void BM_ReadBack(benchmark::State& state, std::string_view text) { BM_Parse<ReadBack>(state, text); }

BENCHMARK_CAPTURE(BM_NumberFromText, frequency, std::string_view("100"));
BENCHMARK_CAPTURE(BM_NumberFromText, velocity, std::string_view("0.66"));
BENCHMARK_CAPTURE(BM_NumberFromText, with_unit, std::string_view("12.5 MHz"));
BENCHMARK_CAPTURE(BM_NumberFromText, seventeen_digits, std::string_view("0.10000000000000001"));

void BM_TextFromNumber(benchmark::State& state, double x) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(x);
    std::string text = TextFromNumber(x);
    benchmark::DoNotOptimize(text);
  }
}
BENCHMARK_CAPTURE(BM_TextFromNumber, wavelength, 299.793 / 100);
BENCHMARK_CAPTURE(BM_TextFromNumber, five_eighths, 299.793 / 100 * 0.625);
BENCHMARK_CAPTURE(BM_TextFromNumber, cut_length, 2.997);
BENCHMARK_CAPTURE(BM_TextFromNumber, fifteen_digits, 2.0 / 3);
BENCHMARK_CAPTURE(BM_TextFromNumber, zero, 0.0);

BENCHMARK_CAPTURE(BM_ReadBack, wavelength, std::string_view("2.99793"));
BENCHMARK_CAPTURE(BM_ReadBack, cut_length, std::string_view("2.997"));

}  // namespace
}  // namespace vostramelid
