/*
 * Renders each note to a mono wave, adds it to a growing stereo mix, and adds it again later and
 * on the opposite side if the instrument has an echo. Only then is a loop's tail folded back and
 * the whole mix scaled, because both mixing and folding change the loudest sample.
 */
#include "art/tool/Synthesiser.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace art {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kVibratoRate = 5.5;
constexpr double kEchoDelay = 0.18;
constexpr double kHighestPartial = 16000;

size_t toFrames(double seconds) { return static_cast<size_t>(std::lround(seconds * kSampleRate)); }

// White noise through a state-variable band-pass filter.
class NoiseBand {
 public:
  explicit NoiseBand(unsigned seed) : random_(seed) {}

  // The two fields carry the filter's state from sample to sample, so the frequency may change on
  // each call. The cap keeps the tangent's argument below a quarter turn, where it would grow
  // without bound.
  double next(double frequency) {
    const double white = 2.0 * static_cast<double>(random_()) / std::mt19937::max() - 1;
    const double g =
        std::tan(std::numbers::pi * std::min(frequency, kHighestPartial) / kSampleRate);
    const double band = (band_ + g * (white - low_)) / (1 + g * (g + 1));
    low_ += 2 * g * band;
    band_ = 2 * band - band_;
    return band / std::sqrt(g);  // A low band is narrow, and would be much quieter.
  }

 private:
  std::mt19937 random_;
  double band_ = 0;
  double low_ = 0;
};

// A linear rise times an exponential decay times a squared release. With a length of 1 and a
// release of 0.5, time 1.25 gives a fall of 0.5, so a factor of 0.25; before the note's end the
// clamp holds it at 1.
double envelope(const Note& note, double time) {
  const Instrument& instrument = note.instrument;
  const double rise = std::min(1.0, time / instrument.attack);
  const double fall = std::clamp(1 - (time - note.length) / instrument.release, 0.0, 1.0);
  return rise * std::exp(-time / instrument.decay) * fall * fall;
}

// The glide is reached at the note's end and then held; 12 semitones double the frequency.
double frequencyAt(const Note& note, double time) {
  const double semitones = note.instrument.glide * std::min(1.0, time / note.length) +
                           note.instrument.vibrato * std::sin(kTurn * kVibratoRate * time);
  return note.frequency * std::exp2(semitones / 12);
}

// Higher partials die sooner, as they do in anything struck or plucked.
double tone(const Note& note, double phase, double time) {
  double sum = 0;
  for (const auto [ratio, level] : note.instrument.partials) {
    // Tests the note's own frequency, not the gliding one, so a partial does not drop in or out
    // midway.
    if (ratio * note.frequency > kHighestPartial) continue;
    // Ratios up to 1 are not damped here. A ratio of 4 falls to 1/e after one decay time.
    const double damping = std::exp(-time * std::max(0.0, ratio - 1) / (3 * note.instrument.decay));
    sum += level * damping * std::sin(ratio * phase);
  }
  return sum;
}

std::vector<double> play(const Note& note) {
  std::vector<double> wave(toFrames(note.length + note.instrument.release));
  // Seeding from the start frame makes the noise repeatable; notes that start on the same frame
  // share a sequence.
  NoiseBand noise(static_cast<unsigned>(toFrames(note.start)));
  double phase = 0;
  for (size_t frame = 0; frame < wave.size(); ++frame) {
    const double time = static_cast<double>(frame) / kSampleRate;
    const double frequency = frequencyAt(note, time);
    const double hiss =
        note.instrument.noise > 0 ? note.instrument.noise * noise.next(frequency) : 0;
    wave[frame] = envelope(note, time) * (tone(note, phase, time) + hiss);
    // Summing the phase step by step keeps the wave continuous while the frequency moves.
    phase += kTurn * frequency / kSampleRate;
  }
  return wave;
}

void mixIn(std::vector<float>& mix, const std::vector<double>& wave, double start, double gain,
           double pan) {
  const size_t first = kChannels * toFrames(start);
  // Notes may come in any order, so the mix only grows here, and new samples start at zero.
  mix.resize(std::max(mix.size(), first + kChannels * wave.size()));
  for (size_t frame = 0; frame < wave.size(); ++frame) {
    // A pan of 0.5 gives the left 0.5 and the right 1.5 times the gain.
    mix[first + kChannels * frame] += static_cast<float>(wave[frame] * gain * (1 - pan));
    mix[first + kChannels * frame + 1] += static_cast<float>(wave[frame] * gain * (1 + pan));
  }
}

// The remainder folds a tail of several loop lengths too: with length 4, samples 4 to 9 land on 0,
// 1, 2, 3, 0, 1. The length must be a whole number of stereo pairs, or the sides would swap. A
// shorter mix is padded with silence.
void wrapRound(std::vector<float>& mix, size_t length) {
  for (size_t at = length; at < mix.size(); ++at) mix[at % length] += mix[at];
  mix.resize(length);
}

void normalise(std::vector<float>& mix, double peak) {
  float loudest = 0;
  for (const float sample : mix) loudest = std::max(loudest, std::abs(sample));
  // Silence has no peak to scale by, and would divide by zero.
  if (loudest == 0) return;
  for (float& sample : mix) sample *= static_cast<float>(peak) / loudest;
}

}  // namespace

std::vector<float> synthesise(const Score& score) {
  std::vector<float> mix;
  for (const Note& note : score.notes) {
    const Instrument& instrument = note.instrument;
    const std::vector<double> wave = play(note);
    mixIn(mix, wave, note.start, instrument.gain, instrument.pan);
    if (instrument.echo > 0) {
      mixIn(mix, wave, note.start + kEchoDelay, instrument.gain * instrument.echo, -instrument.pan);
    }
  }
  if (score.loop) wrapRound(mix, kChannels * toFrames(score.length));
  normalise(mix, score.peak);
  return mix;
}

}  // namespace art
