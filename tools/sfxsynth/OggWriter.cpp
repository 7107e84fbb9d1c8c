/*
 * Encodes a sound buffer into an Ogg Vorbis stream in memory and hands the finished bytes to
 * WriteClipFile. The order is fixed: headers first, then the frames in chunks, then an end mark
 * that flushes what the encoder still holds. Samples become blocks, blocks become packets, and
 * packets are gathered into pages that are appended to one byte vector.
 */
#include "tools/sfxsynth/OggWriter.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <stdexcept>

#include "tools/sfxsynth/ClipFile.h"

namespace sfxsynth {
namespace {

// Any fixed number: a stream's serial is normally random, which would change every build.
constexpr int kStreamSerial = 0x70657070;
// Frames handed to the encoder at a time.
constexpr int kChunkFrames = 4096;

// The encoder's state for one stream, torn down in reverse order of setting up.
class Encoder {
 public:
  explicit Encoder(int channels) {
    vorbis_info_init(&info_);
    if (vorbis_encode_init_vbr(&info_, channels, kSampleRate, OggWriter::kQuality) != 0) {
      // The destructor does not run when a constructor throws, so the info is cleared by hand
      // here.
      vorbis_info_clear(&info_);
      throw std::runtime_error("the Vorbis encoder refuses " + std::to_string(channels) +
                               " channels at " + std::to_string(kSampleRate) + " Hz");
    }
    vorbis_comment_init(&comment_);
    vorbis_analysis_init(&dsp_, &info_);
    vorbis_block_init(&dsp_, &block_);
    ogg_stream_init(&stream_, kStreamSerial);
  }
  // The libvorbis structures point at one another, so a member-by-member copy would refer to the
  // original and be cleared twice.
  Encoder(const Encoder&) = delete;
  Encoder& operator=(const Encoder&) = delete;
  ~Encoder() {
    ogg_stream_clear(&stream_);
    vorbis_block_clear(&block_);
    vorbis_dsp_clear(&dsp_);
    vorbis_comment_clear(&comment_);
    vorbis_info_clear(&info_);
  }

  void WriteHeaders() {
    ogg_packet identification, comments, codebooks;
    vorbis_analysis_headerout(&dsp_, &comment_, &identification, &comments, &codebooks);
    ogg_stream_packetin(&stream_, &identification);
    ogg_stream_packetin(&stream_, &comments);
    ogg_stream_packetin(&stream_, &codebooks);
    // The audio starts on a page of its own, as decoders expect.
    ogg_page page;
    while (ogg_stream_flush(&stream_, &page) != 0) Append(page);
  }

  void WriteFrames(const AudioBuffer& buffer, std::size_t first, int count) {
    float** planes = vorbis_analysis_buffer(&dsp_, count);
    const auto channels = static_cast<std::size_t>(buffer.channels);
    for (int i = 0; i < count; ++i) {
      for (std::size_t c = 0; c < channels; ++c) {
        // Splits interleaved samples into one plane per channel and limits peaks that mixing
        // pushed past full scale.
        planes[c][i] = std::clamp(buffer.samples[(first + i) * channels + c], -1.0f, 1.0f);
      }
    }
    vorbis_analysis_wrote(&dsp_, count);
    Drain();
  }

  void Finish() {
    // Zero frames tells libvorbis that the stream has ended, so it can mark the last packet.
    vorbis_analysis_wrote(&dsp_, 0);
    Drain();
    ogg_page page;
    while (ogg_stream_flush(&stream_, &page) != 0) Append(page);
  }

  std::vector<std::uint8_t> bytes;

 private:
  // Empties the encoder completely after each write: one write may complete several blocks or
  // none, and a packet does not always fill a page.
  void Drain() {
    ogg_packet packet;
    ogg_page page;
    while (vorbis_analysis_blockout(&dsp_, &block_) == 1) {
      vorbis_analysis(&block_, nullptr);
      vorbis_bitrate_addblock(&block_);
      while (vorbis_bitrate_flushpacket(&dsp_, &packet) == 1) {
        ogg_stream_packetin(&stream_, &packet);
        while (ogg_stream_pageout(&stream_, &page) != 0) Append(page);
      }
    }
  }
  void Append(const ogg_page& page) {
    // The page only points into the stream's own storage, which later calls reuse, so its bytes
    // are copied at once.
    bytes.insert(bytes.end(), page.header, page.header + page.header_len);
    bytes.insert(bytes.end(), page.body, page.body + page.body_len);
  }

  vorbis_info info_;
  vorbis_comment comment_;
  vorbis_dsp_state dsp_;
  vorbis_block block_;
  ogg_stream_state stream_;
};

}  // namespace

std::vector<std::uint8_t> OggWriter::Encode(const AudioBuffer& buffer) {
  Encoder encoder(buffer.channels);
  encoder.WriteHeaders();
  const std::size_t frames = buffer.Frames();
  // 10000 frames go in as 4096, 4096 and 1808. A chunk is never empty, which would end the stream
  // early.
  for (std::size_t first = 0; first < frames; first += kChunkFrames) {
    encoder.WriteFrames(buffer, first,
                        static_cast<int>(std::min<std::size_t>(kChunkFrames, frames - first)));
  }
  encoder.Finish();
  // The bytes are a member, not a local variable, so without the move they would be copied.
  return std::move(encoder.bytes);
}

void OggWriter::Write(const AudioBuffer& buffer, const std::string& path) {
  WriteClipFile(Encode(buffer), path);
}

}  // namespace sfxsynth
