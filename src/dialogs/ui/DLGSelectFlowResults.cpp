/*
 * Gives the shared results dialog the flow family and its texts; listing and choosing happen in
 * the base.
 */
#include "dialogs/ui/DLGSelectFlowResults.h"

CDLGSelectFlowResults::CDLGSelectFlowResults(QWidget* parent)
    : CDLGSelectResults(RunResultsFamily::Flow,
                        {"Select Flow Final Results", "Display Flow Filed at Time",
                         "No Flow Results are Available"},
                        parent) {}
