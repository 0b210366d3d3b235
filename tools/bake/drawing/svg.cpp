/*
 * Parses SVG text with librsvg and draws it with Cairo straight into a bitmap's bytes. The
 * constructor applies the style sheet and reads the viewBox, which Render needs to place the
 * drawing so that the wanted area fills the picture. Failures that librsvg reports as a GError are
 * thrown as Error.
 */
#include "bake/drawing/svg.h"

#include <numbers>

#include <librsvg/rsvg.h>

#include "engine/core/error.h"
#include "engine/core/owned.h"

namespace glamlet {
namespace {

const guint8* AsBytes(std::string_view text) {
  return reinterpret_cast<const guint8*>(text.data());
}

// Takes ownership of `failure` and passes on the first line of its message. Without a line break,
// find gives npos and substr keeps the whole text.
void ThrowIfSet(GError* failure) {
  if (!failure) return;
  const Owned<GError, g_error_free> owned(failure);
  const std::string_view message = failure->message;
  throw Error("{}", message.substr(0, message.find('\n')));
}

// Cairo joins each arc to the one before with a straight line, so four quarter circles, clockwise
// from the bottom right, make the whole outline.
void ClipToRoundedBox(cairo_t* canvas, PixelSize size, double radius) {
  constexpr double kQuarter = std::numbers::pi / 2;
  cairo_arc(canvas, size.x - radius, size.y - radius, radius, 0, kQuarter);
  cairo_arc(canvas, radius, size.y - radius, radius, kQuarter, 2 * kQuarter);
  cairo_arc(canvas, radius, radius, radius, 2 * kQuarter, 3 * kQuarter);
  cairo_arc(canvas, size.x - radius, radius, radius, 3 * kQuarter, 4 * kQuarter);
  cairo_clip(canvas);
}

}  // namespace

Svg::Svg(std::string_view text, std::string_view style_sheet) : handle_(nullptr, &g_object_unref) {
  GError* failure = nullptr;
  handle_.reset(rsvg_handle_new_from_data(AsBytes(text), text.size(), &failure));
  ThrowIfSet(failure);
  if (!style_sheet.empty()) {
    rsvg_handle_set_stylesheet(handle_.get(), AsBytes(style_sheet), style_sheet.size(), &failure);
    ThrowIfSet(failure);
  }

  gboolean has_box = false;
  RsvgRectangle box;
  rsvg_handle_get_intrinsic_dimensions(handle_.get(), nullptr, nullptr, nullptr, nullptr, &has_box,
                                       &box);
  if (!has_box) throw Error("the drawing needs a viewBox");
  view_box_ = {{box.x, box.y}, {box.x + box.width, box.y + box.height}};
}

Bitmap Svg::Render(const Rect& area, PixelSize pixels, const std::string& id,
                   float corner_radius) const {
  Bitmap bitmap(pixels, Bitmap::kRgba);
  // The surface draws into the bitmap's own memory, so the bytes must neither move nor be freed
  // while it exists.
  const Owned<cairo_surface_t, cairo_surface_destroy> surface(
      cairo_image_surface_create_for_data(bitmap.bytes.data(), CAIRO_FORMAT_ARGB32, pixels.x,
                                          pixels.y, static_cast<int>(bitmap.row_bytes())));
  const Owned<cairo_t, cairo_destroy> canvas(cairo_create(surface.get()));
  if (corner_radius > 0) {
    // The drawing is finished first, so that the layers under its top one leave no fringe.
    ClipToRoundedBox(canvas.get(), pixels, corner_radius);
    cairo_push_group(canvas.get());
  }
  // Comes after the clip, whose radius is in pixels. An area 50 units wide over 100 pixels is
  // drawn at a scale of 2.
  cairo_scale(canvas.get(), pixels.x / double{area.size().x}, pixels.y / double{area.size().y});

  // Moves the area's corner to the canvas origin: with a viewBox from (0, 0) and an area from (10,
  // 0), the drawing is placed at (-10, 0).
  const Vec2 corner = view_box_.min - area.min;
  const RsvgRectangle viewport{corner.x, corner.y, view_box_.size().x, view_box_.size().y};
  GError* failure = nullptr;
  // The temporary "#" text lives until the call has returned, so its c_str() stays valid for it.
  rsvg_handle_render_layer(handle_.get(), canvas.get(), id.empty() ? nullptr : ("#" + id).c_str(),
                           &viewport, &failure);
  ThrowIfSet(failure);
  if (corner_radius > 0) {
    cairo_pop_group_to_source(canvas.get());
    cairo_paint(canvas.get());
  }
  // Cairo has to finish its pending writes before the bytes are changed behind its back.
  cairo_surface_flush(surface.get());

  // Cairo keeps blue first.
  for (size_t i = 0; i < bitmap.bytes.size(); i += Bitmap::kRgba) {
    std::swap(bitmap.bytes[i], bitmap.bytes[i + 2]);
  }
  return bitmap;
}

}  // namespace glamlet
