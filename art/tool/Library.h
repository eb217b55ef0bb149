// Everything the pictures are composed from: the source files, their named parts and the tables.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "art/tool/Markup.h"
#include "art/tool/Scope.h"
#include "art/tool/Text.h"

namespace art {

class Library {
 public:
  explicit Library(const std::filesystem::path& source);
  Library(const Library&) = delete;
  Library& operator=(const Library&) = delete;

  const std::vector<Element>& documents() const { return documents_; }
  // The <define> of that name, or null.
  const Element* findPart(const std::string& name) const;
  const Table& table(const std::string& name) const;
  // The outermost scope, which holds the named colours.
  std::shared_ptr<const Scope> palette() const;

 private:
  void addParts(const Element& parent);

  std::vector<Element> documents_;
  std::map<std::string, const Element*> parts_;
  std::map<std::string, Table> tables_;
};

}  // namespace art
