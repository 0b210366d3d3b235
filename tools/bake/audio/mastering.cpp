#include "bake/audio/mastering.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace glamlet {
namespace {

// Levels are in decibels below full scale. Music sits low and effects stop well short of the top,
// so that a few of them can sound together without the sum clipping.
constexpr float kLoopLoudnessDb = -24;
constexpr float kLoopCeilingDb = -2;
constexpr float kOneShotLoudnessDb = -18;
constexpr float kOneShotCeilingDb = -6;
constexpr float kSilenceDb = -70;

// A one-shot is as loud as its loudest moment, however long its tail is.
constexpr size_t kMomentFrames = FramesIn(0.1);
// It has died away once it stays this far below its own peak.
constexpr float kDiedAwayDb = -42;
constexpr size_t kFadeOutFrames = FramesIn(0.03);

float Amplitude(float decibels) { return std::pow(10.0f, decibels / 20); }

float Magnitude(const StereoFrame& frame) {
  return std::max(std::abs(frame.left), std::abs(frame.right));
}

void Scale(StereoFrame& frame, float factor) {
  frame.left *= factor;
  frame.right *= factor;
}

float Peak(const Recording& recording) {
  float peak = 0;
  for (const StereoFrame& frame : recording) peak = std::max(peak, Magnitude(frame));
  return peak;
}

float RootMeanSquare(std::span<const StereoFrame> frames) {
  double sum = 0;
  for (const StereoFrame& frame : frames)
    sum += frame.left * frame.left + frame.right * frame.right;
  return static_cast<float>(std::sqrt(sum / (2.0 * static_cast<double>(frames.size()))));
}

float LoudestMoment(std::span<const StereoFrame> frames) {
  float loudest = 0;
  for (size_t start = 0; start < frames.size(); start += kMomentFrames / 4) {
    const size_t count = std::min(kMomentFrames, frames.size() - start);
    loudest = std::max(loudest, RootMeanSquare(frames.subspan(start, count)));
  }
  return loudest;
}

// Brings `loudness` to the target, or as near as the ceiling on peaks allows.
void Level(Recording& recording, float loudness, float target_db, float ceiling_db) {
  const float factor =
      std::min(Amplitude(target_db) / loudness, Amplitude(ceiling_db) / Peak(recording));
  for (StereoFrame& frame : recording) Scale(frame, factor);
}

void FoldTail(Recording& recording, size_t length) {
  for (size_t i = length; i < recording.size(); ++i) {
    recording[i % length].left += recording[i].left;
    recording[i % length].right += recording[i].right;
  }
  recording.resize(length);
}

void CutTail(Recording& recording) {
  const float floor = Peak(recording) * Amplitude(kDiedAwayDb);
  while (Magnitude(recording.back()) < floor) recording.pop_back();

  const size_t fade = std::min(kFadeOutFrames, recording.size() / 2);
  for (size_t i = 0; i < fade; ++i) {
    Scale(recording[recording.size() - 1 - i], static_cast<float>(i) / static_cast<float>(fade));
  }
}

}  // namespace

bool IsSilent(const Recording& recording) { return Peak(recording) < Amplitude(kSilenceDb); }

Recording MasterLoop(Recording recording, size_t length, float gain_db) {
  FoldTail(recording, length);
  Level(recording, RootMeanSquare(recording), kLoopLoudnessDb + gain_db, kLoopCeilingDb);
  return recording;
}

Recording MasterOneShot(Recording recording, float gain_db) {
  CutTail(recording);
  Level(recording, LoudestMoment(recording), kOneShotLoudnessDb + gain_db, kOneShotCeilingDb);
  return recording;
}

}  // namespace glamlet
