// The sources of the sounds: instruments, and the notes that they play in each sound.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace art {

// Times are in seconds.
struct Instrument {
  struct Partial {
    double ratio;  // Of the note's frequency.
    double level;
  };

  std::vector<Partial> partials;
  double noise = 0;  // The level of a band of noise round the note's frequency.
  double attack = 0.003;
  double decay = 1;  // The time in which a held note falls to about a third.
  double release = 0.05;
  double glide = 0;    // Semitones by which the pitch moves over the note.
  double vibrato = 0;  // Semitones.
  double echo = 0;     // The level of a repeat on the opposite side.
  double gain = 1;
  double pan = 0;  // From -1, left, to 1, right.
};

struct Note {
  Instrument instrument;
  double frequency;
  double start;
  double length;
};

struct Score {
  std::string name;
  double step = 0.1;  // The time that one symbol of a line stands for.
  double peak = 0.5;  // The level to which the loudest sample is brought.
  bool loop = false;
  double length = 0;  // Without the ringing of the last notes.
  std::vector<Note> notes;
};

// Reads every .score file in the folder; those files share the instruments of its instruments.txt.
std::vector<Score> readScores(const std::filesystem::path& folder);

}  // namespace art
