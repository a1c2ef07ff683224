/*
 * Gives the shared results dialog the sediment family and its texts; listing and choosing happen
 * in the base.
 */
#include "dialogs/ui/DLGSelectSedimentResults.h"

CDLGSelectSedimentResults::CDLGSelectSedimentResults(QWidget* parent)
    : CDLGSelectResults(RunResultsFamily::Sediment,
                        {"Select Sediment Results File", "Display Sediment Results at Time",
                         "No Sediment Results are Available"},
                        parent) {}
