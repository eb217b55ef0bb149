/*
 * Expands the art elements into SVG in two passes. listPictures() walks the documents and records
 * each picture with its element and the context in force there; compose() later expands that
 * element's children in the saved context and appends the shared definitions. Expander does the
 * walking for both, and a Context carries the variables, the part being expanded and the nesting
 * depth. Entering a part or a row of a loop makes a new scope, so the caller's variables stay as
 * they were. Pictures point at their elements, so the library must outlive them.
 */
#include "art/tool/Composer.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <set>
#include <stdexcept>

#include "art/tool/Emoji.h"

namespace art {

// A linked list of the parts being expanded, innermost first. <content/> uses it to find the
// children that the caller wrote inside the part, and outer to find the part around that.
struct Context::Call {
  const Element* part;
  Words defaulted;  // The variables that took the part's own defaults.
  std::shared_ptr<const Call> outer;
};

namespace {

// Stops a part that contains itself. Depth 64 can still draw, but entering another part from there
// throws.
constexpr int kMaxDepth = 64;

// An error whose message already says where in the sources it arose.
struct PlacedError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Reserved names steer the placing and lookup of a part, so they are not handed to it as
// variables.
bool isVariable(std::string_view partAttribute) {
  constexpr std::array kReserved{"name", "optional", "x", "y", "rotate", "scale"};
  return std::ranges::find(kReserved, partAttribute) == kReserved.end();
}

std::string attribute(const Element& element, std::string_view name, const Context& context) {
  return context.scope->substitute(element.require(name));
}

std::string attributeOr(const Element& element, std::string_view name, const Context& context,
                        const char* fallback) {
  return element.find(name) ? attribute(element, name, context) : fallback;
}

// SVG applies the list from right to left: the drawing is scaled, then turned, then moved. Scale
// stays text, so a pair such as "-1 1" can mirror it.
std::string placement(const Element& element, const Context& context) {
  return fmt::format("translate({} {}) rotate({}) scale({})",
                     toNumber(attributeOr(element, "x", context, "0")),
                     toNumber(attributeOr(element, "y", context, "0")),
                     toNumber(attributeOr(element, "rotate", context, "0")),
                     attributeOr(element, "scale", context, "1"));
}

// Splits a list into words, and spells out ranges such as "1..25".
Words listItems(const std::string& list) {
  Words items;
  for (const std::string& word : splitWords(list)) {
    const size_t dots = word.find("..");
    if (dots == word.npos) {
      items.push_back(word);
      continue;
    }
    const int first = static_cast<int>(toNumber(word.substr(0, dots)));
    const int last = static_cast<int>(toNumber(word.substr(dots + 2)));
    // Both ends count, so "1..3" gives 1, 2 and 3, while "3..1" gives nothing.
    for (int n = first; n <= last; ++n) items.push_back(std::to_string(n));
  }
  return items;
}

// The parallel lists of an <each>, as the columns of a table.
Table tabulateLists(const Element& each, const Context& context) {
  Table table;
  for (const auto& [name, list] : each.attributes) {
    // Lists are resolved outside the loop, so one list cannot use the values of another.
    const Words items = listItems(context.scope->substitute(list));
    // The first list sets the number of rows, and the check below holds the others to it.
    if (table.columns.empty()) table.rows.resize(items.size());
    if (items.size() != table.rows.size()) {
      throw std::runtime_error(
          fmt::format("\"{}\" has {} items, not {}", name, items.size(), table.rows.size()));
    }
    table.columns.push_back(name);
    for (size_t row = 0; row < items.size(); ++row) table.rows[row].push_back(items[row]);
  }
  return table;
}

Context enterPart(const Element& part, const Element& definition, const Context& caller) {
  if (caller.depth == kMaxDepth) throw std::runtime_error("parts are nested without end");
  auto scope = std::make_shared<Scope>(caller.scope);
  for (const auto& [name, value] : part.attributes) {
    // Arguments are resolved in the caller's scope, so size="$(size*2)" refers to the caller's
    // size and not to the one being set.
    if (isVariable(name)) scope->set(name, caller.scope->substitute(value));
  }
  Words defaulted;
  for (const auto& [name, value] : definition.attributes) {
    if (name == "name" || scope->overridesDefault(name)) continue;
    // Defaults are resolved in the new scope, so they can use the arguments and the defaults
    // before them.
    scope->set(name, scope->substitute(value));
    defaulted.push_back(name);
  }
  auto call =
      std::make_shared<Context::Call>(Context::Call{&part, std::move(defaulted), caller.call});
  return {scope, call, caller.depth + 1};
}

// Wrapping something in a part must not change it, so the wrapper's defaults turn weak here.
Context enterContent(const Context& context) {
  auto scope = std::make_shared<Scope>(context.scope);
  // Say a wrapper has the default size 10, and the content holds a part with its own default size
  // 5. As a weak value the 10 gives way, and the inner part draws at 5 as it would unwrapped.
  for (const std::string& name : context.call->defaulted) {
    scope->set(name, context.scope->get(name), Scope::Strength::Weak);
  }
  // Steps out to the outer call, so that a <content/> inside the content means the enclosing
  // part's and does not expand itself again. The depth is kept, not reset, so recursion by way of
  // content still reaches the limit.
  return {scope, context.call->outer, context.depth};
}

// Walks elements, gathering the SVG that they draw and the pictures that they declare.
class Expander {
 public:
  explicit Expander(const Library& library) : library_(library) {}

  void expandChildren(const Element& parent, const Context& context) {
    for (const Element& child : parent.children) {
      try {
        expand(child, context);
      } catch (const PlacedError&) {
        throw;
      } catch (const std::runtime_error& error) {
        throw PlacedError(fmt::format("{}: {}", child.place, error.what()));
      }
    }
  }

  const std::string& svg() const { return svg_; }
  const std::vector<Picture>& pictures() const { return pictures_; }

 private:
  void expand(const Element& element, const Context& context) {
    // A definition draws nothing where it stands; expandPart fetches it by name.
    if (element.tag == "define") return;
    if (element.tag == "part") return expandPart(element, context);
    if (element.tag == "content") return expandContent(context);
    if (element.tag == "each") return expandEach(element, context);
    if (element.tag == "if") return expandIf(element, context);
    if (element.tag == "emoji") return expandEmoji(element, context);
    if (element.tag == "picture") return declarePicture(element, context);
    copy(element, context);
  }

  void expandPart(const Element& part, const Context& context) {
    const std::string name = attribute(part, "name", context);
    const Element* definition = library_.findPart(name);
    if (!definition) {
      // Read only when the part is unknown: "yes" then draws nothing instead of throwing.
      if (attributeOr(part, "optional", context, "no") == "yes") return;
      throw std::runtime_error(fmt::format("unknown part \"{}\"", name));
    }
    // An unplaced part gets no group, which a <clipPath> or a <text> could not hold.
    const bool placed =
        part.find("x") || part.find("y") || part.find("rotate") || part.find("scale");
    // The placement is worked out in the caller's context, before the part's own variables exist.
    if (placed) svg_ += fmt::format(R"(<g transform="{}">)", placement(part, context));
    // Expands the definition's children, not the part's. Those appear where the definition has
    // <content/>, once for each time it occurs.
    expandChildren(*definition, enterPart(part, *definition, context));
    if (placed) svg_ += "</g>";
  }

  void expandContent(const Context& context) {
    if (!context.call) throw std::runtime_error("<content/> is outside any part");
    expandChildren(*context.call->part, enterContent(context));
  }

  void expandEach(const Element& each, const Context& context) {
    // With a table attribute, the other attributes are ignored; without one, each attribute is a
    // list.
    const Table table = each.find("table") ? library_.table(attribute(each, "table", context))
                                           : tabulateLists(each, context);
    for (size_t row = 0; row < table.rows.size(); ++row) {
      auto scope = std::make_shared<Scope>(context.scope);
      // Counts from 0 and is set first, so cells can use it, as they can use the columns to their
      // left.
      scope->set("index", std::to_string(row));
      for (size_t column = 0; column < table.columns.size(); ++column) {
        scope->set(table.columns[column], scope->substitute(table.rows[row][column]));
      }
      // Keeps the call, so <content/> also works inside a loop.
      expandChildren(each, {scope, context.call, context.depth});
    }
  }

  void expandIf(const Element& condition, const Context& context) {
    const bool negated = condition.find("not");
    const std::string value = attribute(condition, "test", context);
    const Words words = listItems(attribute(condition, negated ? "not" : "is", context));
    // An empty list matches just the empty value, which allows a test for emptiness.
    const bool matches = words.empty() ? value.empty() : std::ranges::count(words, value) > 0;
    // With test="3" and not="1..5" the value matches and the condition is negated, so nothing is
    // drawn.
    if (matches != negated) expandChildren(condition, context);
  }

  void expandEmoji(const Element& emoji, const Context& context) {
    // The ink colour comes from the scope and not from an attribute, so the palette or a
    // surrounding part must set it.
    const std::string image = emojiImage(
        attribute(emoji, "glyph", context), toNumber(attributeOr(emoji, "size", context, "64")),
        toNumber(attributeOr(emoji, "outline", context, "3")), context.scope->get("ink"));
    svg_ += fmt::format(R"(<g transform="{}">{}</g>)", placement(emoji, context), image);
  }

  void declarePicture(const Element& picture, const Context& context) {
    const auto pixels = [&](std::string_view name) {
      return static_cast<int>(toNumber(attribute(picture, name, context)));
    };
    // Does not expand the children; compose() does that. The saved context lets a picture inside
    // <each> be drawn later with the values of its own row.
    pictures_.push_back({attribute(picture, "path", context), pixels("width"), pixels("height"),
                         &picture, context});
  }

  void copy(const Element& element, const Context& context) {
    const auto resolve = [&](const std::string& text) {
      // Substitutes first and escapes afterwards, so an & or < that comes from a variable is
      // escaped too.
      return escapeMarkup(context.scope->substitute(text));
    };
    // An element without a tag is plain text.
    if (element.tag.empty()) {
      svg_ += resolve(element.text);
      return;
    }
    svg_ += "<" + element.tag;
    for (const auto& [name, value] : element.attributes) {
      svg_ += fmt::format(R"( {}="{}")", name, resolve(value));
    }
    svg_ += ">";
    expandChildren(element, context);
    svg_ += "</" + element.tag + ">";
  }

  const Library& library_;
  std::string svg_;
  std::vector<Picture> pictures_;
};

// Parts are global, so the gradients and clips in any file's own <defs> are too.
std::string sharedDefinitions(const Library& library) {
  Expander expander(library);
  for (const Element& document : library.documents()) {
    for (const Element& element : document.children) {
      // Takes the children of top-level <defs> and leaves the tag to compose(), which writes a
      // single one around them. There is no call here, so <content/> would throw.
      if (element.tag == "defs") expander.expandChildren(element, {library.palette(), nullptr});
    }
  }
  return expander.svg();
}

}  // namespace

std::vector<Picture> listPictures(const Library& library) {
  Expander expander(library);
  for (const Element& document : library.documents()) {
    // The SVG that arises on the way is not used; the walk serves to find the pictures, including
    // those in loops and parts.
    expander.expandChildren(document, {library.palette(), nullptr});
  }
  std::set<std::string> paths;
  for (const Picture& picture : expander.pictures()) {
    // Two pictures with one path would claim the same name; the message gives the place of the
    // second.
    if (!paths.insert(picture.path).second) {
      throw PlacedError(fmt::format("{}: {} is drawn twice", picture.element->place, picture.path));
    }
  }
  return expander.pictures();
}

std::string compose(const Picture& picture, const Library& library) {
  Expander expander(library);
  expander.expandChildren(*picture.element, picture.context);
  // The definitions may follow the drawing, since SVG references go by id and not by order.
  return fmt::format(
      R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )"
      R"(width="{}" height="{}">{}<defs>{}</defs></svg>)",
      picture.width, picture.height, expander.svg(), sharedDefinitions(library));
}

}  // namespace art
