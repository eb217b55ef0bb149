/*
 * Loads the picture sources and tables once and then answers lookups by name. The constructor
 * reads the documents first and indexes their named parts afterwards. The index holds pointers
 * into the document trees, so these must stay in place and unchanged for as long as the library is
 * used.
 */
#include "art/tool/Library.h"

#include <fmt/format.h>

#include <stdexcept>

namespace art {

namespace fs = std::filesystem;

Library::Library(const fs::path& source) {
  for (const fs::path& file : findFiles(source / "pictures", ".svg")) {
    documents_.push_back(readMarkup(file));
  }
  for (const Element& document : documents_) addParts(document);
  for (const fs::path& file : findFiles(source / "tables", ".tsv")) {
    // The key is the path below the folder without its extension, with forward slashes:
    // tables/a/b.tsv becomes "a/b".
    const fs::path name = file.lexically_relative(source / "tables").replace_extension();
    tables_.emplace(name.generic_string(), readTable(file));
  }
}

void Library::addParts(const Element& parent) {
  for (const Element& element : parent.children) {
    // Descending first also registers definitions nested at any depth. Names share one space
    // across all documents.
    addParts(element);
    if (element.tag != "define") continue;
    const std::string* name = element.find("name");
    if (!name) throw std::runtime_error(fmt::format("{}: <define> needs a name", element.place));
    // A failed emplace keeps the first entry, which is how the message can tell where the earlier
    // definition stands.
    if (const auto [earlier, isNew] = parts_.emplace(*name, &element); !isNew) {
      throw std::runtime_error(fmt::format("{}: \"{}\" is already defined at {}", element.place,
                                           *name, earlier->second->place));
    }
  }
}

const Element* Library::findPart(const std::string& name) const {
  const auto found = parts_.find(name);
  return found == parts_.end() ? nullptr : found->second;
}

const Table& Library::table(const std::string& name) const {
  const auto found = tables_.find(name);
  if (found == tables_.end()) throw std::runtime_error(fmt::format("unknown table \"{}\"", name));
  return found->second;
}

std::shared_ptr<const Scope> Library::palette() const {
  auto scope = std::make_shared<Scope>();
  for (const Words& row : table("palette").rows) {
    // Weak, so that a colour does not displace the default of a part's variable that has the same
    // name.
    scope->set(row.at(0), row.at(1), Scope::Strength::Weak);
  }
  return scope;
}

}  // namespace art
