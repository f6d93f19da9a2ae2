/*
 * Exercises the geometry types. It covers TRect intersection, emptiness and size, conversion from
 * QRect and QSize, and TRegion union, clipping, iteration, copying, moving and coordinate
 * clamping. Region tests build a region with addRect or a constructor, then read it back as a list
 * of boxes through TRegion::Iterator using boxesOf. Expectations therefore describe the region's
 * banded form: boxes ordered top to bottom, left to right within a band, with touching bands of
 * equal columns merged.
 */
#include <gtest/gtest.h>

#include <vector>

#include "foundation/geometry.h"

// Readable failure output for rectangles (found by argument-dependent lookup, so in TRect's namespace).
static void PrintTo(const TRect& r, std::ostream* os) {
  *os << "(" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << ")";
}

namespace {

// Walks the iterator until isAtEnd, collecting each box as a TRect; an empty region gives an empty
// vector.
std::vector<TRect> boxesOf(const TRegion& region) {
  std::vector<TRect> out;
  for (TRegion::Iterator it(region); !it.isAtEnd(); it.advance()) out.push_back(it.rect());
  return out;
}

using Boxes = std::vector<TRect>;

TEST(GeometryRect, IntersectWith) {
  struct Case {
    const char* name;
    TRect a, b, expected;
  };
  // Rectangles are left, top, right, bottom with exclusive right and bottom edges, which is why
  // edges that only touch give the all-zero empty result.
  const Case kCases[] = {
      {"touching edges do not intersect", {0, 0, 10, 10}, {10, 0, 20, 10}, {0, 0, 0, 0}},
      {"overlap", {0, 0, 10, 10}, {5, 2, 20, 8}, {5, 2, 10, 8}},
      {"inside", {0, 0, 10, 10}, {2, 3, 4, 5}, {2, 3, 4, 5}},
      {"disjoint", {0, 0, 10, 10}, {20, 20, 30, 30}, {0, 0, 0, 0}},
      {"with empty", {0, 0, 10, 10}, {5, 5, 5, 5}, {0, 0, 0, 0}},
      {"negative coordinates", {-10, -10, 5, 5}, {-20, -5, 0, 20}, {-10, -5, 0, 5}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    TRect r = c.a;
    r.intersectWith(c.b);
    EXPECT_EQ(r, c.expected);
  }
}

TEST(GeometryRect, EmptinessAndExtent) {
  EXPECT_TRUE(TRect().isEmpty());
  // A zero width or a bottom above the top both count as empty.
  EXPECT_TRUE(TRect(5, 0, 5, 10).isEmpty());
  EXPECT_TRUE(TRect(0, 5, 10, 4).isEmpty());
  EXPECT_FALSE(TRect(0, 0, 1, 1).isEmpty());
  EXPECT_EQ(TRect(2, 3, 12, 23).width(), 10);
  EXPECT_EQ(TRect(2, 3, 12, 23).height(), 20);
}

TEST(GeometryQtHelper, ConvertsInclusiveEdges) {
  // QRect keeps inclusive right and bottom edges, so the conversion adds one: QRect(5, 6, 10, 20)
  // with width 10 and height 20 becomes right 15, bottom 26, and a null QRect becomes the zero
  // rectangle.
  EXPECT_EQ(TGeometryQtHelper::qRectToRect(QRect(5, 6, 10, 20)), TRect(5, 6, 15, 26));
  EXPECT_EQ(TGeometryQtHelper::qRectToRect(QRect()), TRect(0, 0, 0, 0));
  EXPECT_EQ(TGeometryQtHelper::qSizeToSize(QSize(1920, 1080)), TSize(1920, 1080));
}

TEST(GeometryRegion, UnionMergesAndOrdersBoxes) {
  struct Case {
    const char* name;
    Boxes added;
    Boxes expected;
  };
  // In the split case {0,0,10,10} and {5,5,15,15} become three bands: y 0..5 covers x 0..10, y
  // 5..10 covers x 0..15, and y 10..15 covers x 5..15.
  const Case kCases[] = {
      {"overlapping in one band", {{0, 0, 10, 10}, {5, 0, 15, 10}}, {{0, 0, 15, 10}}},
      {"touching in one band", {{0, 0, 10, 10}, {10, 0, 20, 10}}, {{0, 0, 20, 10}}},
      {"bands with the same columns merge", {{0, 0, 10, 10}, {0, 10, 10, 20}}, {{0, 0, 10, 20}}},
      {"two boxes in one band, left first", {{20, 0, 30, 10}, {0, 0, 10, 10}}, {{0, 0, 10, 10}, {20, 0, 30, 10}}},
      {"bands top to bottom", {{0, 20, 10, 30}, {0, 0, 10, 10}}, {{0, 0, 10, 10}, {0, 20, 10, 30}}},
      {"overlap splits into bands",
       {{0, 0, 10, 10}, {5, 5, 15, 15}},
       {{0, 0, 10, 5}, {0, 5, 15, 10}, {5, 10, 15, 15}}},
      {"empty rectangles change nothing", {{0, 0, 0, 0}, {3, 3, 1, 9}, {1, 2, 3, 4}}, {{1, 2, 3, 4}}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    TRegion region;
    for (const TRect& r : c.added) region.addRect(r);
    EXPECT_EQ(boxesOf(region), c.expected);
  }
}

TEST(GeometryRegion, IteratorOverEmptyAndSingleBox) {
  TRegion empty;
  TRegion::Iterator it(empty);
  EXPECT_TRUE(it.isAtEnd());
  // count is read directly to confirm an empty region exposes zero boxes, not only an end state.
  EXPECT_EQ(it.count, 0);

  TRegion one(TRect(1, 2, 3, 4));
  EXPECT_EQ(boxesOf(one), Boxes({TRect(1, 2, 3, 4)}));
  TRegion::Iterator single(one);
  ASSERT_FALSE(single.isAtEnd());
  EXPECT_EQ(single.box().x1, 1);
  EXPECT_EQ(single.box().y2, 4);

  // A zero-width rectangle yields a region with no boxes at all.
  EXPECT_TRUE(boxesOf(TRegion(TRect(5, 5, 5, 9))).empty());
}

TEST(GeometryRegion, IntersectWith) {
  TRegion region;
  region.addRect({0, 0, 10, 10});
  region.addRect({20, 0, 30, 10});
  // clipped, emptied and outside are each copies, so every intersection starts from the same two
  // boxes.
  TRegion clipped = region;
  clipped.intersectWith({5, 5, 25, 20});
  EXPECT_EQ(boxesOf(clipped), Boxes({{5, 5, 10, 10}, {20, 5, 25, 10}}));

  TRegion emptied = region;
  emptied.intersectWith(TRect());
  EXPECT_TRUE(boxesOf(emptied).empty());

  TRegion outside = region;
  outside.intersectWith({100, 100, 200, 200});
  EXPECT_TRUE(boxesOf(outside).empty());
}

TEST(GeometryRegion, CopiesAreDeepAndMovesLeaveTheSourceEmpty) {
  TRegion original;
  original.addRect({0, 0, 10, 10});
  original.addRect({20, 0, 30, 10});  // two boxes: the region holds its own box array

  TRegion copy(original);
  // Adding to the copy must leave the original at two boxes, which fails if the copy shares its
  // box array.
  copy.addRect({40, 0, 50, 10});
  EXPECT_EQ(boxesOf(original).size(), 2u);
  EXPECT_EQ(boxesOf(copy).size(), 3u);

  TRegion assigned;
  assigned = original;
  // Shrinking the source after assignment must not reach the assigned region.
  original.intersectWith({0, 0, 5, 5});
  EXPECT_EQ(boxesOf(assigned).size(), 2u);

  TRegion moved(std::move(assigned));
  EXPECT_EQ(boxesOf(moved).size(), 2u);
  // The moved-from region must iterate as empty.
  EXPECT_TRUE(boxesOf(assigned).empty());

  TRegion target(TRect(1, 1, 2, 2));
  target = std::move(moved);
  EXPECT_EQ(boxesOf(target), Boxes({{0, 0, 10, 10}, {20, 0, 30, 10}}));
  EXPECT_TRUE(boxesOf(moved).empty());

  TRegion& self = target;
  // Self-assignment and self-move assignment must both keep the two boxes.
  target = self;
  target = std::move(self);
  EXPECT_EQ(boxesOf(target).size(), 2u);
}

// The screen code's pattern: adjust each changed box, clip it to the monitor, collect, clip the result.
TEST(GeometryRegion, CollectClippedBoxes) {
  TRegion changed;
  changed.addRect({100, 100, 200, 150});
  changed.addRect({1900, 1000, 2000, 1100});
  const TRect monitor(0, 0, 1920, 1080);
  TRegion collected;
  for (TRegion::Iterator it(changed); !it.isAtEnd(); it.advance()) {
    TRect r = it.rect();
    r.intersectWith(monitor);
    collected.addRect(r);
  }
  collected.intersectWith(monitor);
  // The second box is cut at the monitor edge, 2000 to 1920 and 1100 to 1080; the first lies
  // wholly inside and is unchanged.
  EXPECT_EQ(boxesOf(collected), Boxes({{100, 100, 200, 150}, {1900, 1000, 1920, 1080}}));
}

TEST(GeometryRegion, CoordinatesOutsideInt16AreClamped) {
  TRegion region(TRect(-100000, 10, 100000, 20));
  // Coordinates are held to the signed 16-bit range, so -100000 and 100000 become -32768 and
  // 32767.
  EXPECT_EQ(boxesOf(region), Boxes({{-32768, 10, 32767, 20}}));
  TRegion beyond(TRect(40000, 0, 50000, 10));  // wholly past the range: nothing left
  // Clamping puts both x edges at 32767, leaving zero width.
  EXPECT_TRUE(boxesOf(beyond).empty());
}

}  // namespace
