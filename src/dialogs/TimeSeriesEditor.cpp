/*
 * Holds the program's single editor pointer, null until one is installed.
 */
#include "dialogs/TimeSeriesEditor.h"

namespace {
ITimeSeriesEditor* g_editor = nullptr;
}

void InstallTimeSeriesEditor(ITimeSeriesEditor* editor) { g_editor = editor; }

ITimeSeriesEditor* InstalledTimeSeriesEditor() { return g_editor; }
