/*
 * Reads the instruments first and then the score files whose lines refer to them by name. Each
 * heading opens an Arrangement, and the lines after it add notes to the latest one until the next
 * heading. Positions are counted in whole steps and turned into seconds only when a note or a
 * length is stored. A score is checked as a whole once its file has been read.
 */
#include "art/tool/Score.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <span>
#include <stdexcept>

#include "art/tool/Text.h"

namespace art {
namespace {

using Line = std::span<const std::string>;
using Instruments = std::map<std::string, Instrument>;

// Returns a reference into the map, so the map must outlive its use. The kind only serves the
// error message.
template <typename Map>
const auto& lookUp(const Map& map, const std::string& key, std::string_view kind) {
  const auto found = map.find(key);
  if (found == map.end()) throw std::runtime_error(fmt::format("unknown {} \"{}\"", kind, key));
  return found->second;
}

// Hands the words of each line that is neither blank nor a comment to `read`.
void forEachLine(const std::filesystem::path& file, auto read) {
  int number = 0;
  for (const std::string& line : split(readFile(file), '\n')) {
    // Skipped lines count too, so the number in an error matches the file.
    ++number;
    const Words words = splitWords(line);
    if (words.empty() || words.front().starts_with('#')) continue;
    try {
      // The span only borrows the words, which last for this iteration. A reader must copy
      // whatever it keeps.
      read(Line(words));
    } catch (const std::runtime_error& error) {
      throw std::runtime_error(fmt::format("{}:{}: {}", file.string(), number, error.what()));
    }
  }
}

std::pair<std::string, double> readSetting(const std::string& word) {
  const Words sides = split(word, '=');
  // Exactly one equals sign is accepted: "echo=0.3" gives the name echo and the number 0.3.
  if (sides.size() != 2) throw std::runtime_error(fmt::format("\"{}\" is not name=number", word));
  return {sides[0], toNumber(sides[1])};
}

Instrument readInstrument(Line settings) {
  // Maps names to member pointers, so a new plain setting needs just a field and an entry here. It
  // must not begin with x, which is reserved for partials.
  static const std::map<std::string, double Instrument::*> kSettings{
      {"noise", &Instrument::noise}, {"attack", &Instrument::attack},
      {"decay", &Instrument::decay}, {"release", &Instrument::release},
      {"glide", &Instrument::glide}, {"vibrato", &Instrument::vibrato},
      {"echo", &Instrument::echo},   {"gain", &Instrument::gain},
      {"pan", &Instrument::pan}};
  Instrument instrument;
  for (const std::string& word : settings) {
    const auto [name, value] = readSetting(word);
    if (name.starts_with('x')) {
      // "x2=0.5" adds a partial at twice the note's frequency with level 0.5. Partials add up,
      // whereas a repeated plain setting replaces the earlier value.
      instrument.partials.push_back({toNumber(name.substr(1)), value});
    } else {
      instrument.*lookUp(kSettings, name, "setting") = value;
    }
  }
  return instrument;
}

Score readHeading(Line words) {
  static const std::map<std::string, double Score::*> kSettings{{"step", &Score::step},
                                                                {"peak", &Score::peak}};
  if (words.size() < 2) throw std::runtime_error("a sound needs a name");
  Score score;
  score.loop = words[0] == "loop";
  score.name = words[1];
  for (const std::string& word : words.subspan(2)) {
    const auto [name, value] = readSetting(word);
    score.*lookUp(kSettings, name, "setting") = value;
  }
  return score;
}

// "A4" is 440 Hz. The black keys are spelt C#, Eb, F#, Ab and Bb.
double frequencyOf(const std::string& pitch) {
  static const std::map<std::string, int> kSemitonesFromA{
      {"C", -9},  {"C#", -8}, {"D", -7},  {"Eb", -6}, {"E", -5}, {"F", -4},
      {"F#", -3}, {"G", -2},  {"Ab", -1}, {"A", 0},   {"Bb", 1}, {"B", 2}};
  // The last character is the octave and the rest is the note. An empty pitch leaves an empty
  // note, which the lookup rejects.
  const std::string letter = pitch.substr(0, pitch.size() - 1);
  const int semitones = lookUp(kSemitonesFromA, letter, "note");
  // Octaves begin at C, so C4 lies nine semitones below A4. "C5" gives 440 * 2^(5 - 4 - 9/12),
  // about 523.25 Hz.
  return 440 * std::exp2(toNumber(pitch.substr(letter.size())) - 4 + semitones / 12.0);
}

// The symbols of a line, one for each step: without bar lines, and with a closing "*N" spelt out.
Words readSteps(Line words) {
  const bool repeats = !words.empty() && words.back().starts_with('*');
  const double times = repeats ? toNumber(words.back().substr(1)) : 1;
  // The flag counts as 1 here and cuts off the repeat word. "C4 - | *2" becomes C4 - C4 - once the
  // bar lines are erased.
  const Line once = words.first(words.size() - repeats);
  Words steps;
  for (int time = 0; time < times; ++time) steps.insert(steps.end(), once.begin(), once.end());
  std::erase(steps, "|");
  return steps;
}

// Builds one score. Each instrument goes on from where its previous line ended.
class Arrangement {
 public:
  explicit Arrangement(Score score) : score_(std::move(score)) {}

  void addLine(const std::string& player, const Instrument& instrument, const Words& steps) {
    // A player's first line starts at step 0, because the map creates a missing entry as zero.
    size_t& position = positions_[player];
    for (size_t at = 0; at < steps.size(); ++at) {
      // A dash that follows a note was already counted in that note's length. One that opens a
      // line acts as a rest, since holds do not carry over from the previous line.
      if (steps[at] == "." || steps[at] == "-") continue;
      size_t held = 1;
      while (at + held < steps.size() && steps[at + held] == "-") ++held;
      for (const std::string& pitch : split(steps[at], '+')) {
        // With a step of 0.1 from position 0, "A4 - . C4+E4" gives A4 at 0 for 0.2 seconds, then
        // C4 and E4 together at 0.3 for 0.1. The instrument is copied into each note, as the map
        // it comes from is gone once readScores returns.
        score_.notes.push_back(
            {instrument, frequencyOf(pitch), seconds(position + at), seconds(held)});
      }
    }
    position += steps.size();
    score_.length = std::max(score_.length, seconds(position));
  }

  const Score& finish() const {
    if (score_.notes.empty()) throw std::runtime_error(fmt::format("{} is silent", score_.name));
    for (const auto& [player, position] : positions_) {
      // In a loop, each player that appears must fill the whole length, or it would fall silent
      // before the restart. Both sides come from the same multiplication, so equal step counts
      // compare as equal.
      if (score_.loop && seconds(position) < score_.length) {
        throw std::runtime_error(fmt::format("{} ends early in {}", player, score_.name));
      }
    }
    return score_;
  }

 private:
  double seconds(size_t steps) const { return static_cast<double>(steps) * score_.step; }

  Score score_;
  std::map<std::string, size_t> positions_;
};

std::vector<Arrangement> readArrangements(const std::filesystem::path& file,
                                          const Instruments& instruments) {
  std::vector<Arrangement> arrangements;
  forEachLine(file, [&](Line words) {
    // These two words always open a heading, so an instrument with either name could not be given
    // notes.
    if (words[0] == "sound" || words[0] == "loop") {
      arrangements.emplace_back(readHeading(words));
      return;
    }
    if (arrangements.empty()) throw std::runtime_error("notes before the first sound");
    // Adds to the latest sound, with the first word as both the instrument's name and the key to
    // its position.
    arrangements.back().addLine(words[0], lookUp(instruments, words[0], "instrument"),
                                readSteps(words.subspan(1)));
  });
  return arrangements;
}

}  // namespace

std::vector<Score> readScores(const std::filesystem::path& folder) {
  Instruments instruments;
  // A later line with the same name replaces the whole instrument.
  forEachLine(folder / "instruments.txt",
              [&](Line words) { instruments[words[0]] = readInstrument(words.subspan(1)); });
  std::vector<Score> scores;
  for (const auto& file : findFiles(folder, ".score")) {
    for (const Arrangement& arrangement : readArrangements(file, instruments)) {
      // Runs after the last line, since only then is the final length known. Its errors name the
      // sound instead of a line.
      scores.push_back(arrangement.finish());
    }
  }
  return scores;
}

}  // namespace art
