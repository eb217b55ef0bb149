// lustrance-art: renders the game's pictures and sounds from their sources in art/.
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <atomic>
#include <functional>
#include <thread>

#include "art/tool/Composer.h"
#include "art/tool/ImageFile.h"
#include "art/tool/SoundFile.h"
#include "art/tool/Synthesiser.h"

namespace art {
namespace {

namespace fs = std::filesystem;

struct Options {
  std::string source;
  std::string output;
  std::string only;
};

// The path is relative to the output folder and is also what --only is matched against. Rendering
// happens inside write, so an asset that is filtered out costs no rendering.
struct Asset {
  std::string path;
  std::function<void(const fs::path&)> write;
};

void addPictures(std::vector<Asset>& assets, const Library& library) {
  for (const Picture& picture : listPictures(library)) {
    // The picture is copied because the list ends with this function. The library is only referred
    // to, so it must outlive the assets.
    const auto write = [picture, &library](const fs::path& file) {
      writeImage(file, compose(picture, library), picture.width, picture.height);
    };
    assets.push_back({picture.path, write});
  }
}

void addSounds(std::vector<Asset>& assets, const fs::path& folder) {
  for (const Score& score : readScores(folder)) {
    const auto write = [score](const fs::path& file) { writeSound(file, synthesise(score)); };
    assets.push_back({fmt::format("Sound/{}.ogg", score.name), write});
  }
}

// Returns what went wrong, or an empty string.
std::string tryToWrite(const Asset& asset, const fs::path& output) {
  // An exception that left a worker thread would end the program, so it is turned into text here.
  try {
    const fs::path file = output / asset.path;
    fs::create_directories(file.parent_path());
    asset.write(file);
    return {};
  } catch (const std::exception& error) {
    return fmt::format("{} (while making {})", error.what(), asset.path);
  }
}

// Workers draw indices from a shared counter, so each index goes to one worker. The errors are
// sized beforehand, and each worker writes only the slots it drew, so they need no lock.
void writeOnAllCores(const std::vector<Asset>& assets, const fs::path& output) {
  std::vector<std::string> errors(assets.size());
  std::atomic<size_t> next = 0;
  const auto work = [&] {
    for (size_t at = next++; at < assets.size(); at = next++) {
      errors[at] = tryToWrite(assets[at], output);
    }
  };
  // The number of cores may be reported as 0 when it is unknown.
  std::vector<std::jthread> workers(std::max(1u, std::thread::hardware_concurrency()));
  for (std::jthread& worker : workers) worker = std::jthread(work);
  // The errors may be read only after all workers have ended.
  for (std::jthread& worker : workers) worker.join();
  // One failure does not stop the other assets. The error thrown is the first in asset order,
  // whichever happened first.
  for (const std::string& error : errors) {
    if (!error.empty()) throw std::runtime_error(error);
  }
}

void run(const Options& options) {
  const Library library(options.source);
  std::vector<Asset> assets;
  addSounds(assets, fs::path(options.source) / "sounds");
  addPictures(assets, library);
  // Without --only the text is empty, is found in every path, and nothing is erased.
  std::erase_if(assets, [&](const Asset& asset) {
    return asset.path.find(options.only) == std::string::npos;
  });
  if (assets.empty()) throw std::runtime_error("nothing matches, so nothing was written");
  writeOnAllCores(assets, options.output);
  fmt::print("Wrote {} files to {}\n", assets.size(), options.output);
}

}  // namespace
}  // namespace art

int main(int argc, char** argv) {
  art::Options options;
  CLI::App app("Renders the pictures and sounds of Lustrance.");
  app.add_option("--source", options.source, "The art folder")
      ->required()
      ->check(CLI::ExistingDirectory);
  app.add_option("--output", options.output, "Where Image/ and Sound/ are written")->required();
  app.add_option("--only", options.only, "Write only the paths that contain this text");
  // Returns from main by itself after a usage error or a request for help.
  CLI11_PARSE(app, argc, argv);
  try {
    art::run(options);
  } catch (const std::exception& error) {
    fmt::print(stderr, "lustrance-art: {}\n", error.what());
    return 1;
  }
}
