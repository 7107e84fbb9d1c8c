// Costs of the data layer the game leans on every frame or every level load: preference reads
// (tunables are read uncached at every use), writes and the checkpoint that syncs them,
// parsing a level-sized JSON file and drawing random numbers.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "engine/json/JsonReader.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/store/PreferenceStore.h"

namespace {

namespace fs = std::filesystem;

// A store file in a fresh temporary folder, removed when the program ends.
class BenchStore {
 public:
  BenchStore() {
    std::string pattern = (fs::temp_directory_path() / "pepperloft-bench-XXXXXX").string();
    // mkdtemp overwrites the X's in pattern with the name it chose, so pattern has to be a mutable
    // string and is read only after the call.
    folder_ = mkdtemp(pattern.data()) ? fs::path(pattern) : fs::temp_directory_path();
    store_ = std::make_unique<engine::PreferenceStore>(engine::PreferenceStore::FileIn(folder_));
    // The read benchmarks look these keys up, so they have to be stored before any of them runs.
    store_->SetInt("CCoin", 42);
    store_->SetFloat("Monster1Speed", 5.0f);
    store_->SetString("ActiveModernMap", "1");
  }
  ~BenchStore() {
    // The store is destroyed first, so that it is gone before its folder is deleted. The
    // error_code overload reports a failure without throwing, which matters in a destructor.
    store_.reset();
    std::error_code error;
    fs::remove_all(folder_, error);
  }
  engine::PreferenceStore& Store() { return *store_; }

 private:
  fs::path folder_;
  std::unique_ptr<engine::PreferenceStore> store_;
};

// The store is created on the first call and kept until the program exits, so the store benchmarks
// share one file and the seeding runs once. A run that selects none of them creates no folder.
engine::PreferenceStore& SharedStore() {
  static BenchStore store;
  return store.Store();
}

void BM_StoreSetInt(benchmark::State& state) {
  engine::PreferenceStore& store = SharedStore();
  // Counting up makes each write in a run differ from the one before it.
  int value = 0;
  for (auto _ : state) store.SetInt("CScore", ++value);
}
BENCHMARK(BM_StoreSetInt);

// A write followed by the full checkpoint a level end makes: the disk sync the writes skip.
void BM_StoreSetIntAndCheckpoint(benchmark::State& state) {
  engine::PreferenceStore& store = SharedStore();
  int value = 0;
  for (auto _ : state) {
    store.SetInt("CScore", ++value);
    benchmark::DoNotOptimize(store.Checkpoint());
  }
}
BENCHMARK(BM_StoreSetIntAndCheckpoint);

void BM_StoreGetInt(benchmark::State& state) {
  engine::PreferenceStore& store = SharedStore();
  for (auto _ : state) benchmark::DoNotOptimize(store.GetInt("CCoin"));
}
BENCHMARK(BM_StoreGetInt);

void BM_StoreGetIntMissing(benchmark::State& state) {
  engine::PreferenceStore& store = SharedStore();
  // Nothing here writes this key, so the benchmark times a lookup that misses, with 3 as the
  // fallback.
  for (auto _ : state) benchmark::DoNotOptimize(store.GetInt("NoSuchKey", 3));
}
BENCHMARK(BM_StoreGetIntMissing);

void BM_StoreGetFloat(benchmark::State& state) {
  engine::PreferenceStore& store = SharedStore();
  for (auto _ : state) benchmark::DoNotOptimize(store.GetFloat("Monster1Speed"));
}
BENCHMARK(BM_StoreGetFloat);

void BM_StoreGetString(benchmark::State& state) {
  engine::PreferenceStore& store = SharedStore();
  for (auto _ : state) benchmark::DoNotOptimize(store.GetString("ActiveModernMap", "0"));
}
BENCHMARK(BM_StoreGetString);

// A map shaped like a level file: tile layers of ids, an object layer, properties.
std::string LevelLikeDocument(std::size_t targetBytes) {
  std::string text = R"({"width": 400, "height": 15, "tilewidth": 32, "layers": [)";
  int layer = 0;
  // Whole pairs of a tile layer and an object layer are added, so targetBytes is a lower bound and
  // the text usually runs past it.
  while (text.size() < targetBytes) {
    text +=
        "{\"name\": \"Tiles" + std::to_string(layer) + "\", \"type\": \"tilelayer\", \"data\": [";
    for (int i = 0; i < 6000; ++i) {
      if (i) text += ',';
      // 37 and 97 share no factor, so the ids pass through all of 0 to 96 before repeating: layer
      // 0 starts 0, 37, 74, 14. The layer number shifts the sequence.
      text += std::to_string((i * 37 + layer) % 97);
    }
    text += "]},{\"name\": \"Objects" + std::to_string(layer) +
            "\", \"type\": \"objectgroup\", \"objects\": [";
    for (int i = 0; i < 150; ++i) {
      if (i) text += ",";
      text += "{\"id\": ";
      text += std::to_string(i);
      text += ", \"name\": \"Coin\", \"x\": ";
      text += std::to_string(i * 32);
      text += ".5, \"y\": 128.25, \"properties\": [{\"name\": \"speed\", \"value\": \"1.50\"}]}";
    }
    text += "]},";
    ++layer;
  }
  // Each pair above ends in a comma, so this empty layer has to follow to keep the JSON valid,
  // even if the loop added nothing.
  text += R"({"name": "End", "type": "objectgroup", "objects": []}]})";
  return text;
}

void BM_JsonParseLevel(benchmark::State& state) {
  const std::string text = LevelLikeDocument(200 * 1024);
  for (auto _ : state) {
    // The result goes out of scope in each iteration, so freeing what it owns is part of the
    // measured time.
    engine::JsonParseResult result = engine::JsonReader::Parse(text);
    benchmark::DoNotOptimize(result.root);
  }
  // Uses the real text size, not the requested 200 KiB, so the throughput is right.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
  state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_JsonParseLevel)->Unit(benchmark::kMicrosecond);

void BM_RandomRangeInt(benchmark::State& state) {
  // Reseeding makes each run draw the same sequence.
  engine::Random::Seed(1);
  for (auto _ : state) benchmark::DoNotOptimize(engine::Random::Range(-50, 50));
}
BENCHMARK(BM_RandomRangeInt);

void BM_RandomRangeFloat(benchmark::State& state) {
  engine::Random::Seed(1);
  // The float arguments select a different Range overload from the integer benchmark.
  for (auto _ : state) benchmark::DoNotOptimize(engine::Random::Range(-2.5f, 7.5f));
}
BENCHMARK(BM_RandomRangeFloat);

}  // namespace

// Written out in place of BENCHMARK_MAIN so that the log echo is off before any benchmark opens
// the store.
int main(int argc, char** argv) {
  engine::Log::SetEchoToStderr(false);
  benchmark::Initialize(&argc, argv);
  // Initialize has already removed the flags it knows from argv; anything left over ends the
  // program with status 1 before a benchmark runs.
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
