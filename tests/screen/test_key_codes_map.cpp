// The virtual-key table: lookups by virtual key, rows without a key, repeated codes and codes it lacks.
#include <gtest/gtest.h>

#include <climits>
#include <set>

#include "screen/key_codes_map.h"

namespace {

TEST(KeyCodesMap, Lookups) {
  struct Case {
    int vk;
    int keyCode;
  };
  const Case cases[] = {
      {8, 51},     {9, 48},     {13, 36},    {27, 53},    {32, 49},    {65, 0},     {67, 8},    {90, 6},
      {48, 29},    {57, 25},    {112, 122},  {123, 111},  {131, 90},   {37, 123},   {40, 125},  {46, 117},
      {186, 41},   {222, 39},   {96, 82},    {111, 75},   {93, 54},    {254, 71},   {10, 8676},
      // Rows without a key, and a repeated code whose first row has one.
      {19, -1},    {42, -1},    {144, -1},   {132, -1},   {25, -1},    {21, 104},
      // Codes the table lacks.
      {0, -1},     {1, -1},     {22, -1},    {184, -1},   {255, -1},   {256, -1},  {-1, -1},   {INT_MAX, -1},
      {INT_MIN, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.vk);
    EXPECT_EQ(keyboard::mapWindowsVKToMacOSKeyCode(c.vk), c.keyCode);
  }
}

TEST(KeyCodesMap, ShapeOfTheTable) {
  for (int column = 0; column < 3; ++column) EXPECT_EQ(keyboard::kKeyCodesMap[keyboard::kKeyCodesRows][column], 0u);
  // Every row has a code; only 21 and 25 appear twice.
  std::multiset<uint32_t> codes;
  for (int row = 0; row < keyboard::kKeyCodesRows; ++row) {
    EXPECT_NE(keyboard::kKeyCodesMap[row][0], 0u) << row;
    codes.insert(keyboard::kKeyCodesMap[row][0]);
  }
  for (uint32_t code : codes) EXPECT_EQ(codes.count(code), code == 21 || code == 25 ? 2u : 1u) << code;
}

}  // namespace
