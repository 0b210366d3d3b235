// Draws the pictures of glyphs on a few threads of its own, ahead of the frames that show them.
#pragma once

#include <memory>

#include "engine/text/font.h"

namespace glamlet {

class GlyphQueue {
 public:
  struct Order {
    Glyph glyph;
    int em_pixels = 0;
    float outline_pixels = 0;
  };
  struct Job;
  using Ticket = std::shared_ptr<Job>;

  // Queues the picture for the next free thread. Call Finish or Cancel on the main thread.
  static Ticket Start(const Order& order);
  // Wakes the threads for what has been started since the last call.
  static void Wake();
  // The picture, waited for, or drawn right here when no thread has taken it yet. Throws what
  // drawing it threw.
  static GlyphPicture Finish(const Ticket& ticket);
  // A picture that no thread has taken yet is never drawn.
  static void Cancel(const Ticket& ticket);
};

}  // namespace glamlet
