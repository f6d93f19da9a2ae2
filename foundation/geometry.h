#pragma once
// Pixel areas of the screen code: rectangles with exclusive right and bottom edges, sizes, and regions
// (sets of rectangles) kept in pixman's 16-bit banded form.
#include <pixman.h>

#include <QRect>
#include <QSize>
#include <cstdint>

class TRect {
 public:
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;   // exclusive
  int32_t bottom = 0;  // exclusive

  TRect() = default;
  TRect(int32_t l, int32_t t, int32_t r, int32_t b) : left(l), top(t), right(r), bottom(b) {}
  TRect(const TRect&) = default;
  TRect& operator=(const TRect&) = default;
  bool operator==(const TRect&) const = default;

  int32_t width() const { return right - left; }
  int32_t height() const { return bottom - top; }
  bool isEmpty() const { return left >= right || top >= bottom; }

  // Clips this rectangle to `other`; an empty result becomes all zeros.
  void intersectWith(const TRect& other);
};

class TSize {
 public:
  int32_t width = 0;
  int32_t height = 0;

  TSize() = default;
  TSize(int32_t w, int32_t h) : width(w), height(h) {}
  bool operator==(const TSize&) const = default;
};

class TGeometryQtHelper {
 public:
  // The toolkit's right and bottom are inclusive; ours are not.
  static TRect qRectToRect(const QRect& r);
  static TSize qSizeToSize(const QSize& s);
};

// A set of rectangles. Coordinates are limited to the int16 range; values outside it are clamped.
class TRegion {
 public:
  TRegion();
  explicit TRegion(const TRect& r);
  TRegion(const TRegion& other);
  TRegion(TRegion&& other) noexcept;
  TRegion& operator=(const TRegion& other);
  TRegion& operator=(TRegion&& other) noexcept;
  ~TRegion();

  // Union with `r`; an empty `r` changes nothing.
  void addRect(const TRect& r);
  // Intersection with `r`; an empty `r` empties the region.
  void intersectWith(const TRect& r);

  // Walks the boxes band by band from the top, left to right within a band. The region must outlive it.
  class Iterator {
   public:
    explicit Iterator(const TRegion& region);
    bool isAtEnd() const { return index >= count; }
    void advance() { ++index; }
    const pixman_box16_t& box() const { return boxes[index]; }
    TRect rect() const { return TRect(boxes[index].x1, boxes[index].y1, boxes[index].x2, boxes[index].y2); }

    const pixman_box16_t* boxes = nullptr;
    int count = 0;
    int index = 0;
  };

 private:
  pixman_region16_t fRegion;
};
