/*
 * Checks the territory-to-GEOID lookup. Listed territories give fixed GEOIDs, three territories
 * share 343, and values without a row or outside the table give 0. TGeoId::LocationMap itself
 * holds each territory at most once, with distinct GEOIDs. The last test reads the table directly
 * and cross-checks it against countryToGeoId for every value from 1 to 261.
 */
#include <gtest/gtest.h>

#include <QLocale>
#include <set>

#include "foundation/geo_id.h"

namespace {

struct Case {
  int territory;
  int geoId;
};

TEST(GeoId, KnownTerritoriesGiveTheirGeoIds) {
  const Case kCases[] = {
      {QLocale::Afghanistan, 3},          {QLocale::Albania, 6},
      {QLocale::Anguilla, 300},           {QLocale::AntiguaAndBarbuda, 2},
      {QLocale::Australia, 12},           {QLocale::Japan, 122},
      {QLocale::Russia, 203},             {QLocale::UnitedKingdom, 242},
      {QLocale::UnitedStates, 244},       {QLocale::CaribbeanNetherlands, 161832258},
      {QLocale::Kosovo, 9914689},         {QLocale::SaintBarthelemy, 161832015},
      {QLocale::SaintMartin, 31706},      {QLocale::SintMaarten, 30967},
      {QLocale::IsleOfMan, 15126},        {QLocale::Germany, 94},
      {QLocale::France, 84},              {QLocale::TimorLeste, 7299303},
      {QLocale::UnitedStatesOutlyingIslands, 161832256},
  };
  for (const Case& c : kCases) {
    // SCOPED_TRACE labels a failure with the numeric territory value, since the loop otherwise
    // gives no hint which row failed.
    SCOPED_TRACE(c.territory);
    EXPECT_EQ(TGeoId::countryToGeoId(c.territory), c.geoId);
  }
}

TEST(GeoId, SaintHelenaAscensionAndTristanShareOneGeoId) {
  EXPECT_EQ(TGeoId::countryToGeoId(QLocale::AscensionIsland), 343);
  EXPECT_EQ(TGeoId::countryToGeoId(QLocale::SaintHelena), 343);
  EXPECT_EQ(TGeoId::countryToGeoId(QLocale::TristanDaCunha), 343);
}

TEST(GeoId, TerritoriesWithoutRowAndOutOfRangeValuesGiveZero) {
  // Mixes 0, gaps inside the range, values past 261 and a negative value; each must give 0.
  const int kNoRow[] = {0, 2, 42, 47, 52, 66, 78, 79, 130, 177, 204, 257, 258, 262, 1000, -1};
  for (int territory : kNoRow) {
    SCOPED_TRACE(territory);
    EXPECT_EQ(TGeoId::countryToGeoId(territory), 0);
  }
}

// Every territory value up to the last one the toolkit knows either has a non-zero GEOID or is one of the
// deliberate gaps; territory values are unique and only the three above share a GEOID.
TEST(GeoId, TableCoversEveryTerritoryOnceWithDistinctIds) {
  const std::set<int> kGaps = {2, 42, 47, 52, 66, 78, 79, 130, 177, 204, 257, 258};
  std::set<int> territories;
  std::set<int> geoIds;
  for (const TGeoId::Location& row : TGeoId::LocationMap) {
    EXPECT_TRUE(territories.insert(row.territory).second) << "duplicate territory " << row.territory;
    // 343 is skipped here because the three territories of the previous test share it.
    if (row.geoId != 343) {
      EXPECT_TRUE(geoIds.insert(row.geoId).second) << "duplicate GEOID " << row.geoId;
    }
  }
  EXPECT_EQ(TGeoId::LocationMap[0].territory, 0);
  EXPECT_EQ(TGeoId::LocationMap[0].geoId, 0);
  for (int t = 1; t <= 261; ++t) {
    SCOPED_TRACE(t);
    // Having a row must be exactly the opposite of being a listed gap: a gap with a row fails, and
    // so does a missing territory that is not a gap.
    EXPECT_EQ(territories.count(t) == 1, kGaps.count(t) == 0);
    if (!kGaps.count(t)) {
      EXPECT_NE(TGeoId::countryToGeoId(t), 0);
    }
  }
}

}  // namespace
