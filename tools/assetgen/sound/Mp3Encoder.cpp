/*
 * Encodes a whole take with LAME in one call, flushes the encoder, then overwrites the start of
 * the stream with the finished info tag. Settings must precede lame_init_params, and the tag is
 * fetched only after the flush. A failure in set-up or encoding returns an empty vector.
 */
#include "tools/assetgen/sound/Mp3Encoder.h"

#include <lame/lame.h>

#include <cstdio>
#include <memory>

#include "tools/assetgen/sound/Dsp.h"

namespace assetgen {

std::vector<uint8_t> encodeMp3(const std::vector<float>& left, const std::vector<float>* right, int kbps) {
  // The deleter closes the encoder on each return path and is skipped when lame_init gives null.
  std::unique_ptr<lame_global_flags, int (*)(lame_global_flags*)> lame(lame_init(), lame_close);
  if (!lame) return {};
  lame_set_in_samplerate(lame.get(), kSampleRate);
  lame_set_out_samplerate(lame.get(), kSampleRate);
  lame_set_num_channels(lame.get(), right ? 2 : 1);
  lame_set_mode(lame.get(), right ? JOINT_STEREO : MONO);
  lame_set_VBR(lame.get(), vbr_off);
  lame_set_brate(lame.get(), kbps);
  lame_set_quality(lame.get(), 5);
  lame_set_bWriteVbrTag(lame.get(), 1);
  if (lame_init_params(lame.get()) < 0) {
    std::fprintf(stderr, "assetgen: the MP3 encoder refused its settings\n");
    return {};
  }
  const int frames = static_cast<int>(left.size());
  // Room for 1.25 bytes a frame plus slack for the encode and flush calls: 1000 frames reserve
  // 15650 bytes.
  std::vector<uint8_t> bytes(left.size() * 5 / 4 + 7200 * 2);
  // The frame count comes from `left` alone, so `right` must be at least as long.
  int written = lame_encode_buffer_ieee_float(lame.get(), left.data(), right ? right->data() : left.data(), frames,
                                              bytes.data(), static_cast<int>(bytes.size()));
  if (written < 0) return {};
  int flushed = lame_encode_flush(lame.get(), bytes.data() + written, static_cast<int>(bytes.size()) - written);
  if (flushed < 0) return {};
  bytes.resize(static_cast<size_t>(written + flushed));
  // The encoder left its first frame empty for the tag, which it can only write once it knows
  // the whole stream.
  uint8_t tag[2880];
  size_t tagSize = lame_get_lametag_frame(lame.get(), tag, sizeof tag);
  if (tagSize > 0 && tagSize <= sizeof tag && tagSize <= bytes.size()) std::copy(tag, tag + tagSize, bytes.begin());
  return bytes;
}

}  // namespace assetgen
