/*
 * Encodes interleaved samples with libsndfile, then reads the finished file back and patches each
 * Ogg page, so that the bytes do not depend on the clock. The patching walks from header to header
 * by computed page sizes, and a page whose header changes needs a new checksum.
 */
#include "art/tool/SoundFile.h"

#include <sndfile.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <span>

#include "art/tool/Handle.h"
#include "art/tool/Synthesiser.h"
#include "art/tool/Text.h"

namespace art {
namespace {

// Offsets in the header of an Ogg page.
constexpr size_t kSerialAt = 14;
constexpr size_t kChecksumAt = 22;
constexpr size_t kSegmentCountAt = 26;

void encode(const std::filesystem::path& file, const std::vector<float>& samples) {
  SF_INFO format{};
  format.samplerate = kSampleRate;
  format.channels = kChannels;
  format.format = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
  const Handle<SNDFILE, sf_close> sound{sf_open(file.c_str(), SFM_WRITE, &format)};
  if (!sound) throw std::runtime_error(sf_strerror(nullptr));
  double quality = 0.6;
  sf_command(sound.get(), SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);
  // The encoder puts what it is given on the stack, so it is fed a little at a time.
  constexpr sf_count_t kChunk = 8192;
  // Counts single values, not stereo pairs; 8192 is even, so no pair is split. 20000 values go as
  // 8192, 8192 and 3616.
  for (sf_count_t at = 0; at < std::ssize(samples); at += kChunk) {
    const sf_count_t count = std::min<sf_count_t>(kChunk, std::ssize(samples) - at);
    if (sf_write_float(sound.get(), samples.data() + at, count) != count) {
      throw std::runtime_error(sf_strerror(sound.get()));
    }
  }
}

// Adds the 27 fixed header bytes, one table byte per segment, and the lengths in that table:
// segments of 255 and 10 bytes make 27 + 2 + 265 = 294. The casts keep lengths above 127 from
// turning negative where char is signed.
size_t pageSize(const std::string& bytes, size_t page) {
  const size_t segments = static_cast<std::uint8_t>(bytes.at(page + kSegmentCountAt));
  size_t size = kSegmentCountAt + 1 + segments;
  for (size_t segment = 1; segment <= segments; ++segment) {
    size += static_cast<std::uint8_t>(bytes.at(page + kSegmentCountAt + segment));
  }
  if (page + size > bytes.size()) throw std::runtime_error("the file was cut short");
  return size;
}

// A CRC-32 that takes the highest bit first, starts at zero and is not inverted at the end, unlike
// the one in zip files.
std::uint32_t checksum(std::span<const char> page) {
  std::uint32_t sum = 0;
  for (const char byte : page) {
    sum ^= static_cast<std::uint32_t>(byte) << 24;
    for (int bit = 0; bit < 8; ++bit) sum = (sum << 1) ^ (sum >> 31 ? 0x04C11DB7 : 0);
  }
  return sum;
}

void putWord(std::span<char> page, size_t at, std::uint32_t word) {
  for (size_t byte = 0; byte < 4; ++byte) page[at + byte] = static_cast<char>(word >> (8 * byte));
}

// libsndfile draws the stream's serial number from the clock.
void fixSerialNumber(const std::filesystem::path& file) {
  std::string bytes = readFile(file);
  for (size_t at = 0; at < bytes.size(); at += pageSize(bytes, at)) {
    const std::span page(bytes.data() + at, pageSize(bytes, at));
    putWord(page, kSerialAt, 1);
    // The checksum is defined over the page with its own field zeroed, so this must come after the
    // serial number and before the sum.
    putWord(page, kChecksumAt, 0);
    putWord(page, kChecksumAt, checksum(page));
  }
  std::ofstream stream(file, std::ios::binary);
  // The flush makes a failed write show up in this test.
  if (!(stream << bytes << std::flush)) throw std::runtime_error("cannot write the file");
}

}  // namespace

// The encoder's handle goes out of scope when encode returns, so the file is complete before it is
// read back.
void writeSound(const std::filesystem::path& file, const std::vector<float>& samples) {
  encode(file, samples);
  fixSerialNumber(file);
}

}  // namespace art
