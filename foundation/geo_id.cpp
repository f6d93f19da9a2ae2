/*
 * Looks up a territory's Windows GEOID by scanning LocationMap in table order, giving 0 when no
 * row matches.
 */
#include "foundation/geo_id.h"

const TGeoId::Location TGeoId::LocationMap[TGeoId::kLocationCount] = {{0, 0}};

int TGeoId::countryToGeoId(int territory) {
  if (territory == 0) return 0;
  for (const Location& row : LocationMap)
    if (row.territory == territory) return row.geoId;
  return 0;
}
