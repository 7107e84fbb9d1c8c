// artmaker: turns pixel-art sources (.sprites) into PNG sheets and slice descriptions.
//
//   artmaker --palette PALETTE --out ASSET_ROOT [--tiled-copy] SOURCE...
//   artmaker --palette PALETTE --preview OUT.png [--zoom N] SOURCE
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "tools/artmaker/ArtMaker.h"
#include "tools/artmaker/PngCodec.h"
#include "tools/artmaker/PreviewRenderer.h"

namespace {

// An empty string means the option was not given; a non-empty preview selects preview mode.
struct Options {
  std::string palette;
  std::string outDir;
  std::string preview;
  int zoom = 8;
  bool tiledCopy = false;
  std::vector<std::string> sources;
};

// Exit codes: 1 for any exception thrown while running, 2 for a bad command line.
constexpr int kSourceError = 1;
constexpr int kUsageError = 2;

int Usage() {
  std::fprintf(stderr,
               "usage: artmaker --palette PALETTE --out ASSET_ROOT [--tiled-copy] SOURCE...\n"
               "       artmaker --palette PALETTE --preview OUT.png [--zoom N] SOURCE\n");
  return kUsageError;
}

// Returns false for an unknown option, a missing value or a combination that neither mode accepts.
bool ParseOptions(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // An option that needs a value but comes last matches no branch above the final else, so it is
    // refused there.
    const bool hasValue = i + 1 < argc;
    if (arg == "--palette" && hasValue) {
      options.palette = argv[++i];
    } else if (arg == "--out" && hasValue) {
      options.outDir = argv[++i];
    } else if (arg == "--preview" && hasValue) {
      options.preview = argv[++i];
    } else if (arg == "--zoom" && hasValue) {
      // atoi gives 0 for text that is not a number, which the zoom check below then refuses.
      options.zoom = std::atoi(argv[++i]);
    } else if (arg == "--tiled-copy") {
      options.tiledCopy = true;
    } else if (!arg.starts_with("--")) {
      options.sources.push_back(arg);
    } else {
      return false;
    }
  }
  const bool previewMode = !options.preview.empty();
  if (options.palette.empty() || options.sources.empty() || options.zoom < 1) return false;
  // Preview takes exactly one source and needs no output folder; sheet mode takes one or more and
  // requires the folder.
  return previewMode ? options.sources.size() == 1 : !options.outDir.empty();
}

// Preview mode writes a single PNG and returns, ignoring outDir and tiledCopy.
void Run(const Options& options) {
  const auto palette = artmaker::Palette::Load(options.palette);
  if (!options.preview.empty()) {
    const auto source = artmaker::LoadSource(options.sources[0], palette);
    artmaker::WriteBinaryFile(options.preview,
                              artmaker::EncodePng(artmaker::RenderPreview(source, options.zoom)));
    return;
  }
  // Parse everything first so that one bad file leaves no half-updated set of sheets.
  std::vector<artmaker::SheetOutput> outputs;
  // LoadSource and MakeSheet throw on a fault, which leaves this loop before the first WriteSheet
  // call. All finished sheets are held in memory until then.
  for (const auto& path : options.sources) {
    outputs.push_back(artmaker::MakeSheet(artmaker::LoadSource(path, palette), options.tiledCopy));
  }
  for (const auto& output : outputs) artmaker::WriteSheet(output, options.outDir);
}

}  // namespace

// Errors travel up as exceptions and are printed here as a single message, so the first fault ends
// the run.
int main(int argc, char** argv) {
  Options options;
  if (!ParseOptions(argc, argv, options)) return Usage();
  try {
    Run(options);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return kSourceError;
  }
  return 0;
}
