/*
 * Implements rectangle clipping, conversion from the toolkit's inclusive rectangles, and a value
 * type wrapping a pixman 16-bit region. TRegion owns one pixman_region16_t: each constructor
 * initialises it, the destructor finalises it, and copies and moves leave every object holding an
 * initialised region. Rectangles enter a region only through initFromRect, which clamps them to
 * the int16 range the boxes store. Iterator reads the boxes in place, straight out of the region's
 * storage.
 */
#include "foundation/geometry.h"

#include <algorithm>
#include <limits>

void TRect::intersectWith(const TRect& other) {
  left = std::max(left, other.left);
  top = std::max(top, other.top);
  right = std::min(right, other.right);
  bottom = std::min(bottom, other.bottom);
  // Clipping {0,0,10,10} to {20,20,30,30} gives left 20 and right 10, which is empty, so the
  // result becomes TRect() and compares equal to it.
  if (isEmpty()) *this = TRect();
}

TRect TGeometryQtHelper::qRectToRect(const QRect& r) {
  // QRect(0,0,10,10) reports right() 9 and bottom() 9, so adding 1 gives the exclusive edges 10
  // and 10.
  return TRect(r.left(), r.top(), r.right() + 1, r.bottom() + 1);
}

TSize TGeometryQtHelper::qSizeToSize(const QSize& s) { return TSize(s.width(), s.height()); }

namespace {

int32_t clampToInt16(int32_t v) {
  return std::clamp<int32_t>(v, std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max());
}

// The one-box region of `r` (clamped to the int16 range the boxes hold); empty for an empty rectangle.
void initFromRect(pixman_region16_t* region, const TRect& r) {
  // The clamp runs before the emptiness test, so a rectangle lying wholly outside the int16 range
  // can collapse to zero width and yield an empty region.
  const TRect c(clampToInt16(r.left), clampToInt16(r.top), clampToInt16(r.right), clampToInt16(r.bottom));
  if (c.isEmpty()) {
    pixman_region_init(region);
    return;
  }
  // Both casts are of positive values, because the empty case has already returned.
  pixman_region_init_rect(region, c.left, c.top, static_cast<unsigned>(c.width()), static_cast<unsigned>(c.height()));
}

}  // namespace

TRegion::TRegion() { pixman_region_init(&fRegion); }

TRegion::TRegion(const TRect& r) { initFromRect(&fRegion, r); }

TRegion::TRegion(const TRegion& other) {
  pixman_region_init(&fRegion);
  // The destination must be initialised before pixman_region_copy can write into it.
  pixman_region_copy(&fRegion, const_cast<pixman_region16_t*>(&other.fRegion));
}

TRegion::TRegion(TRegion&& other) noexcept {
  fRegion = other.fRegion;
  // The source is given a fresh empty region, so its destructor does not finalise the storage this
  // object now owns.
  pixman_region_init(&other.fRegion);
}

TRegion& TRegion::operator=(const TRegion& other) {
  if (this != &other) pixman_region_copy(&fRegion, const_cast<pixman_region16_t*>(&other.fRegion));
  return *this;
}

TRegion& TRegion::operator=(TRegion&& other) noexcept {
  if (this != &other) {
    // Our old region is released before we take over the other's; skipping this would leak its
    // rectangles.
    pixman_region_fini(&fRegion);
    fRegion = other.fRegion;
    pixman_region_init(&other.fRegion);
  }
  return *this;
}

TRegion::~TRegion() { pixman_region_fini(&fRegion); }

void TRegion::addRect(const TRect& r) {
  if (r.isEmpty()) return;
  pixman_region16_t box;
  initFromRect(&box, r);
  pixman_region_union(&fRegion, &fRegion, &box);
  pixman_region_fini(&box);
}

void TRegion::intersectWith(const TRect& r) {
  TRegion clip;
  // Building the clip with addRect makes an empty `r` give an empty clip, so the intersection
  // empties the region.
  clip.addRect(r);
  pixman_region_intersect(&fRegion, &fRegion, &clip.fRegion);
}

TRegion::Iterator::Iterator(const TRegion& region) {
  // `boxes` points into the region's own storage, so any change to the region invalidates the
  // iterator.
  boxes = pixman_region_rectangles(const_cast<pixman_region16_t*>(&region.fRegion), &count);
}
