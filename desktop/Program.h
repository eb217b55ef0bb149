// What the desktop programs have in common.
#pragma once

#include <CLI/App.hpp>
#include <filesystem>
#include <optional>

// The folder "assets" beside the running program.
std::filesystem::path assetsBesideProgram();

// A closed pipe or a limit on the size of files makes a write fail, instead of killing the program.
void surviveFailedWrites();

// Lets the memory that the decoding threads are done with serve the main thread, which makes a new
// screen's first frame shorter and the program smaller. Call it before any thread starts.
void shareOneHeap();

// Also starts the log, under the program's name. Answers with an exit code if the program has
// nothing more to do: after --help, or after a bad option, which gets one line.
std::optional<int> parseCommandLine(CLI::App& app, int argc, char** argv);
