// Reading the plain text that all the sources are made of: files, words, numbers and tables.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace art {

using Words = std::vector<std::string>;

struct Table {
  Words columns;
  std::vector<Words> rows;  // Each as long as `columns`.
};

std::string readFile(const std::filesystem::path& file);

// The files with this extension in or below a folder, in a fixed order.
std::vector<std::filesystem::path> findFiles(const std::filesystem::path& folder,
                                             std::string_view extension);

Words split(const std::string& text, char separator);
Words splitWords(const std::string& text);
double toNumber(std::string_view text);

// Reads tab-separated values under a header row. Cells missing from a row's end are empty.
Table readTable(const std::filesystem::path& file);

}  // namespace art
