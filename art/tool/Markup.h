// A picture source as a tree of XML elements that remember where they were written.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace art {

struct Element {
  std::string tag;  // Empty for a run of text.
  std::string text;
  std::string place;  // "file:line", for error messages.
  std::vector<std::pair<std::string, std::string>> attributes;
  std::vector<Element> children;

  // An attribute's value, or null.
  const std::string* find(std::string_view name) const;
  // An attribute's value; it is an error if there is none.
  const std::string& require(std::string_view name) const;
};

// Returns the file's root element.
Element readMarkup(const std::filesystem::path& file);

std::string escapeMarkup(const std::string& text);

}  // namespace art
