#pragma once
// The host's country as peers on every platform read it: the Windows geographical location id (GEOID)
// of a Qt territory.
#include <cstdint>

class TGeoId {
 public:
  // GEOID of `territory` (a QLocale::Territory value); 0 for territory 0 and for values with no row.
  static int countryToGeoId(int territory);

  struct Location {
    int32_t territory;  // QLocale::Territory value
    int32_t geoId;      // Windows GEOID
  };
  static constexpr int kLocationCount = 250;
  // Not sorted; looked up in table order.
  static const Location LocationMap[kLocationCount];
};
