/*
 * Loads whole files into memory and cuts them into words, cells and numbers. An unreadable file, a
 * malformed number or an overlong row throws an error that quotes the culprit.
 */
#include "art/tool/Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

namespace art {

std::string readFile(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) throw std::runtime_error(fmt::format("cannot read {}", file.string()));
  return {std::istreambuf_iterator<char>(stream), {}};
}

std::vector<std::filesystem::path> findFiles(const std::filesystem::path& folder,
                                             std::string_view extension) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.path().extension() == extension) files.push_back(entry.path());
  }
  // Directory iteration has no specified order, so sorting is what makes the result repeatable.
  std::ranges::sort(files);
  return files;
}

// Empty pieces in the middle are kept, but a separator at the very end adds none: "a,,b" gives
// three pieces and "a,b," gives two.
Words split(const std::string& text, char separator) {
  Words pieces;
  std::istringstream stream(text);
  for (std::string piece; std::getline(stream, piece, separator);) pieces.push_back(piece);
  return pieces;
}

Words splitWords(const std::string& text) {
  std::istringstream stream(text);
  return {std::istream_iterator<std::string>(stream), {}};
}

double toNumber(std::string_view text) {
  double number = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
  // The second test rejects trailing characters, as in "12x", where the parse itself succeeds.
  if (error != std::errc{} || end != text.end()) {
    throw std::runtime_error(fmt::format("\"{}\" is not a number", text));
  }
  return number;
}

Table readTable(const std::filesystem::path& file) {
  Table table;
  for (const std::string& line : split(readFile(file), '\n')) {
    if (line.empty()) continue;
    Words cells = split(line, '\t');
    if (table.columns.empty()) {
      table.columns = std::move(cells);
      continue;
    }
    if (cells.size() > table.columns.size()) {
      throw std::runtime_error(fmt::format("{}: too many cells in \"{}\"", file.string(), line));
    }
    // Since split drops an empty last cell, a row can come out short; padding lets callers index
    // each row by column.
    cells.resize(table.columns.size());
    table.rows.push_back(std::move(cells));
  }
  return table;
}

}  // namespace art
