/*
 * Builds a sequence by handing each tween's timeline over to the sequence's own, which grows to
 * hold it.
 */
#include "engine/motion/sequence.h"

#include "engine/motion/timeline.h"

namespace glamlet {

Sequence& Sequence::Append(Tween tween) {
  const auto whole = whole_.timeline_.lock();
  return Insert(whole ? whole->seconds() : 0, tween);
}

Sequence& Sequence::Insert(double at_seconds, Tween tween) {
  const auto whole = whole_.timeline_.lock();
  const auto part = tween.timeline_.lock();
  if (whole && part) {
    whole->Insert(at_seconds, part);
  } else {
    // With no sequence to drive it, the tween would otherwise play on its own.
    tween.Kill();
  }
  return *this;
}

}  // namespace glamlet
