/*
 * Builds a tree of elements from GLib's streaming XML parser. The callbacks share a TreeBuilder,
 * whose stack holds the chain of open elements: a start tag pushes one, and its end tag moves it
 * into the children of the one below. When parsing ends, only the bottom entry is left, and its
 * children are the roots of the file.
 */
#include "art/tool/Markup.h"

#include <fmt/format.h>

#include "art/tool/Handle.h"
#include "art/tool/Text.h"

namespace art {
namespace {

struct TreeBuilder {
  std::string file;
  std::vector<Element> open{1};  // The document, then every element not yet closed.
};

void onStart(GMarkupParseContext* parser, const char* tag, const char** names, const char** values,
             void* data, GError**) {
  auto& builder = *static_cast<TreeBuilder*>(data);
  int line = 0;
  g_markup_parse_context_get_position(parser, &line, nullptr);
  Element& element = builder.open.emplace_back();
  element.tag = tag;
  element.place = fmt::format("{}:{}", builder.file, line);
  // Names and values are parallel arrays that end with a null pointer.
  for (; *names; ++names, ++values) element.attributes.emplace_back(*names, *values);
}

void onEnd(GMarkupParseContext*, const char*, void* data, GError**) {
  auto& open = static_cast<TreeBuilder*>(data)->open;
  // The element is moved out before the pop destroys its slot. Only then is its parent the last
  // entry.
  Element closed = std::move(open.back());
  open.pop_back();
  open.back().children.push_back(std::move(closed));
}

void onText(GMarkupParseContext*, const char* text, gsize length, void* data, GError**) {
  const std::string_view run(text, length);
  // Indentation between tags is dropped, but a run with any other character keeps its surrounding
  // blanks.
  if (run.find_first_not_of(" \t\r\n") == run.npos) return;
  Element& parent = static_cast<TreeBuilder*>(data)->open.back();
  Element& child = parent.children.emplace_back();
  child.text = run;
  child.place = parent.place;
}

void parse(const std::string& text, TreeBuilder& builder) {
  // The null entries are the handlers for passthrough, such as XML comments, and for errors. CDATA
  // would also count as passthrough without the flag below, and its text would be lost.
  static constexpr GMarkupParser kCallbacks{onStart, onEnd, onText, nullptr, nullptr};
  const Handle<GMarkupParseContext, g_markup_parse_context_free> parser{
      g_markup_parse_context_new(&kCallbacks, G_MARKUP_TREAT_CDATA_AS_TEXT, &builder, nullptr)};
  orThrow([&](GError** error) {
    // Ending the parse is what detects elements left open. It runs only after success, because a
    // GError that is already set must not be set again.
    if (g_markup_parse_context_parse(parser.get(), text.data(), std::ssize(text), error)) {
      g_markup_parse_context_end_parse(parser.get(), error);
    }
  });
}

}  // namespace

const std::string* Element::find(std::string_view name) const {
  for (const auto& [key, value] : attributes) {
    if (key == name) return &value;
  }
  return nullptr;
}

const std::string& Element::require(std::string_view name) const {
  if (const std::string* value = find(name)) return *value;
  throw std::runtime_error(fmt::format("<{}> needs the attribute \"{}\"", tag, name));
}

Element readMarkup(const std::filesystem::path& file) {
  const std::string text = readFile(file);
  TreeBuilder builder{.file = file.string()};
  try {
    parse(text, builder);
    std::vector<Element>& roots = builder.open.front().children;
    // Counts the roots only; the tag is not compared with svg.
    if (roots.size() != 1) throw std::runtime_error("expected one <svg> element");
    return std::move(roots.front());
  } catch (const std::runtime_error& error) {
    // Adds the file name, which errors from parsing do not carry.
    throw std::runtime_error(fmt::format("{}: {}", builder.file, error.what()));
  }
}

std::string escapeMarkup(const std::string& text) {
  return Handle<char, g_free>{g_markup_escape_text(text.data(), std::ssize(text))}.get();
}

}  // namespace art
