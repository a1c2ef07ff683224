/*
 * Turns a polygon's volumes and area into the dialog's five figures, computed once in the
 * constructor and then read by field number. Captions and values share that numbering, so they
 * must be reordered together.
 */
#include "dialogs/BedChangeVolumeValues.h"

namespace {

// m^3 to 1000 m^3 and m^2 to 1000 m^2.
constexpr double kThousands = 0.001;

const char* const kCaptions[CBedChangeVolumeValues::kFieldCount] = {
    "Total Area (1000 m^2)", "Deposition (1000 m^3)", "Mean Bed Change (m)", "Erosion (1000 m^3)",
    "Total Change (1000 m^3)"};

}  // namespace

CBedChangeVolumeValues::CBedChangeVolumeValues(double depositionVolume, double erosionVolume,
                                               double polygonArea)
    : area(polygonArea * kThousands),
      deposition(depositionVolume * kThousands),
      erosion(erosionVolume * kThousands) {
  // Erosion carries its sign, so adding gives the net change: 5000 and -2000 m^3 over 10000 m^2
  // become 3 over 10, and the thousands cancel to a mean of 0.3 m.
  totalChange = deposition + erosion;
  // A polygon without area has no mean change to report (as the polygon's own report gives 0).
  meanBedChange = area != 0.0 ? totalChange / area : 0.0;
}

const char* CBedChangeVolumeValues::FieldCaption(int field) {
  return field >= 0 && field < kFieldCount ? kCaptions[field] : "";
}

double CBedChangeVolumeValues::FieldValue(int field) const {
  switch (field) {
    case 0:
      return area;
    case 1:
      return deposition;
    case 2:
      return meanBedChange;
    case 3:
      return erosion;
    case 4:
      return totalChange;
    default:
      return 0.0;
  }
}

std::optional<ExchangeFailure> CBedChangeVolumeValues::CheckField(const std::string& text) {
  double value = 0.0;
  return ReadNumber(text, value);
}
